#include "network/network_client_module.h"

#include "foundation/proxy_params.h"
#include "network/network_http_client.h"

#include <QNetworkProxyFactory>
#include <QUrl>

extern "C" Q_DECL_EXPORT HttpClient *VANDREL_NETWORK_CLIENT_FACTORY(int timeoutMs, const TProxyParams &proxy)
{
    auto *client = new NetworkHttpClient(timeoutMs);
    proxy.SetIdHttpParameters(*client);
    return client;
}

// The first query for a proxy starts the system's proxy library and has it read its configuration,
// which takes far longer than any later query: a request that decides whether it goes direct
// (the start's on-line test does) then finds it done.
extern "C" Q_DECL_EXPORT void VANDREL_NETWORK_PREPARATION(const QUrl &firstRequest)
{
    (void)QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(firstRequest));
}
