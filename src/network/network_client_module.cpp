#include "network/network_client_module.h"

#include "network/network_http_client.h"

extern "C" Q_DECL_EXPORT HttpClient *VANDREL_NETWORK_CLIENT_FACTORY(int timeoutMs)
{
    return new NetworkHttpClient(timeoutMs);
}
