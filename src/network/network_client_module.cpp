#include "network/network_client_module.h"

#include "foundation/proxy_params.h"
#include "network/network_http_client.h"

extern "C" Q_DECL_EXPORT HttpClient *VANDREL_NETWORK_CLIENT_FACTORY(int timeoutMs, const TProxyParams &proxy)
{
    auto *client = new NetworkHttpClient(timeoutMs);
    proxy.SetIdHttpParameters(*client);
    return client;
}
