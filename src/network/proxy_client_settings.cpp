#include "foundation/proxy_params.h"
#include "network/network_http_client.h"

void TProxyParams::SetIdHttpParameters(NetworkHttpClient &client) const
{
    if (ProxyServer.trimmed().isEmpty()) {
        client.setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        return;
    }
    client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer.trimmed(), quint16(ProxyPort), ProxyUserName,
                                  ProxyPassWord));
}
