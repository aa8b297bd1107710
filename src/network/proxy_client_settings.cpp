/*
 * Translates the stored proxy settings into the client's QNetworkProxy; a server name of blanks
 * counts as none and selects DefaultProxy, which also undoes a proxy set earlier.
 */
#include "network/proxy_client_settings.h"

#include "foundation/proxy_params.h"
#include "network/network_http_client.h"

void SetIdHttpParameters(const TProxyParams &proxy, NetworkHttpClient &client)
{
    if (proxy.ProxyServer.trimmed().isEmpty()) {
        client.setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        return;
    }
    client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.ProxyServer.trimmed(), quint16(proxy.ProxyPort),
                                  proxy.ProxyUserName, proxy.ProxyPassWord));
}
