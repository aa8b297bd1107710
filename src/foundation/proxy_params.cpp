#include "foundation/proxy_params.h"

#include "foundation/message_dialogs.h"
#include "foundation/network_http_client.h"
#include "foundation/text_file.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QFileInfo>

namespace {
const QString RootTag = QStringLiteral("proxyparams");
const QString LineEnd = QStringLiteral("\r\n");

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
    return XMLDeclaration() + LineEnd + XMLStartTag(RootTag) + LineEnd + indent
        + XMLElement(QStringLiteral("proxyserver"), ProxyServer) + LineEnd + indent
        + XMLElement(QStringLiteral("proxyport"), QString::number(ProxyPort)) + LineEnd + indent
        + XMLElement(QStringLiteral("proxyusername"), ProxyUserName) + LineEnd + indent
        + XMLElement(QStringLiteral("proxypassword"), ProxyPassWord) + LineEnd + XMLEndTag(RootTag) + LineEnd;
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
    bool ok = false;
    const QString portText = XmlChildText(root, "proxyport");
    const int port = portText.trimmed().toInt(&ok);
    if (!ok)
        return reported(fileName + QStringLiteral(": the proxy port \"") + portText
                        + QStringLiteral("\" is not a number"));
    ProxyPort = port;
    return OperationResult::success();
}

QString TProxyParams::GetSettings() const
{
    const QString password = ProxyPassWord.isEmpty()
        ? QStringLiteral("Password not set  [Password if Proxy requires authentication]")
        : QStringLiteral("Proxy Password = ") + ProxyPassWord
            + QStringLiteral("  [Password if Proxy requires authentication]");
    return QStringLiteral("Current Proxy settings for Vandrel HTTP communication...") + LineEnd + LineEnd + password
        + LineEnd + QStringLiteral("Proxy port   = ") + QString::number(ProxyPort)
        + QStringLiteral("  [Port the HTTP Proxy listens on]") + LineEnd + QStringLiteral("Proxy server = ")
        + ProxyServer + QStringLiteral("  [DNS name of the Proxy server]") + LineEnd
        + QStringLiteral("Proxy username = ") + ProxyUserName
        + QStringLiteral("[Username if Proxy requires authentication]") + LineEnd;
}

void TProxyParams::SetIdHttpParameters(NetworkHttpClient &client) const
{
    if (ProxyServer.trimmed().isEmpty()) {
        client.setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        return;
    }
    client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer.trimmed(), quint16(ProxyPort), ProxyUserName,
                                  ProxyPassWord));
}
