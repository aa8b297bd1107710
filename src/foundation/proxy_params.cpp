#include "foundation/proxy_params.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/outside_numbers.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QFileInfo>

namespace {
const QString RootTag = QStringLiteral("proxyparams");

OperationResult reported(const QString &message)
{
    ShowClassicMessage(message);
    return OperationResult::failure(message);
}
} // namespace

TProxyParams::TProxyParams(const QString &password, int port, const QString &serverName, const QString &userName)
    : ProxyServer(serverName), ProxyPort(port), ProxyUserName(userName), ProxyPassWord(password)
{
}

TProxyParams TProxyParams::CreateFromFile(const QString &fileName)
{
    TProxyParams params;
    (void)params.LoadfromFile(fileName);
    return params;
}

QString TProxyParams::GetAsXml() const
{
    const QString indent = XMLIndent(2);
    return XMLDeclaration() + CRLF + XMLStartTag(RootTag) + CRLF + indent
        + XMLElement(QStringLiteral("proxyserver"), ProxyServer) + CRLF + indent
        + XMLElement(QStringLiteral("proxyport"), QString::number(ProxyPort)) + CRLF + indent
        + XMLElement(QStringLiteral("proxyusername"), ProxyUserName) + CRLF + indent
        + XMLElement(QStringLiteral("proxypassword"), ProxyPassWord) + CRLF + XMLEndTag(RootTag) + CRLF;
}

OperationResult TProxyParams::SaveToFile(const QString &fileName) const
{
    return SaveUTF8TextFile(fileName, GetAsXml());
}

OperationResult TProxyParams::LoadfromFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return reported(TranslateKey("ProxyFileNotFoundTxt").arg(fileName));
    XmlDocument document;
    if (OperationResult loaded = LoadXmlFileReportingDamage(document, fileName); !loaded)
        return loaded;
    if (!document.hasDocumentElement("proxyparams"))
        return reported(TranslateKey("FileIsNotAValidKindOfFileTxt").arg(fileName, RootTag));

    const pugi::xml_node root = document.documentElement();
    ProxyServer = XmlChildText(root, "proxyserver");
    ProxyUserName = XmlChildText(root, "proxyusername");
    ProxyPassWord = XmlChildText(root, "proxypassword");
    const QString portText = XmlChildText(root, "proxyport");
    const std::optional<int> port = CheckedWholeNumber(portText, OutsideRange::PortNumber);
    if (!port)
        return reported(TranslateKey("ProxyPortRefusedTxt")
                            .arg(fileName, RefusedWholeNumberReason(portText, OutsideRange::PortNumber)));
    ProxyPort = *port;
    return OperationResult::success();
}

QString TProxyParams::GetSettings() const
{
    const QString password = ProxyPassWord.isEmpty() ? TranslateKey("ProxyPasswordNotSetTxt")
                                                     : TranslateKey("ProxyPasswordIsTxt").arg(ProxyPassWord);
    return TranslateKey("CurrentProxySettingsTxt")
        .arg(password, QString::number(ProxyPort), ProxyServer, ProxyUserName);
}
