#include "foundation/proxy_params.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/outside_numbers.h"
#include "foundation/text_file.h"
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
        return reported(QStringLiteral("File not found: ") + fileName);
    XmlDocument document;
    if (OperationResult loaded = LoadXmlFileReportingDamage(document, fileName); !loaded)
        return loaded;
    if (!document.hasDocumentElement("proxyparams"))
        return reported(fileName + QStringLiteral(" is not a valid ") + RootTag + QStringLiteral("-file"));

    const pugi::xml_node root = document.documentElement();
    ProxyServer = XmlChildText(root, "proxyserver");
    ProxyUserName = XmlChildText(root, "proxyusername");
    ProxyPassWord = XmlChildText(root, "proxypassword");
    const QString portText = XmlChildText(root, "proxyport");
    const std::optional<int> port = CheckedWholeNumber(portText, OutsideRange::PortNumber);
    if (!port)
        return reported(fileName + QStringLiteral(": the proxy port ")
                        + RefusedWholeNumberReason(portText, OutsideRange::PortNumber));
    ProxyPort = *port;
    return OperationResult::success();
}

QString TProxyParams::GetSettings() const
{
    const QString password = ProxyPassWord.isEmpty()
        ? QStringLiteral("Password not set  [Password if Proxy requires authentication]")
        : QStringLiteral("Proxy Password = ") + ProxyPassWord
            + QStringLiteral("  [Password if Proxy requires authentication]");
    return QStringLiteral("Current Proxy settings for Vandrel HTTP communication...") + CRLF + CRLF + password + CRLF
        + QStringLiteral("Proxy port   = ") + QString::number(ProxyPort)
        + QStringLiteral("  [Port the HTTP Proxy listens on]") + CRLF + QStringLiteral("Proxy server = ") + ProxyServer
        + QStringLiteral("  [DNS name of the Proxy server]") + CRLF + QStringLiteral("Proxy username = ")
        + ProxyUserName + QStringLiteral("[Username if Proxy requires authentication]") + CRLF;
}
