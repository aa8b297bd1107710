/*
 * Exports the function through which a loader obtains a web client from this library, with the
 * proxy set before the caller takes ownership. The static assertion ties its signature to
 * NetworkClientFactory, because a lookup by name checks no types.
 */
#include "foundation/network_client_module.h"

#include "foundation/proxy_params.h"
#include "network/network_http_client.h"
#include "network/proxy_client_settings.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT HttpClient *VANDREL_NETWORK_CLIENT_FACTORY(int timeoutMs, const TProxyParams &proxy,
                                                                      const HttpFailureTexts &texts)
{
    auto *client = new NetworkHttpClient(timeoutMs, texts);
    SetIdHttpParameters(proxy, *client);
    return client;
}

// The loader calls the entry as a NetworkClientFactory.
static_assert(std::is_same_v<decltype(&VANDREL_NETWORK_CLIENT_FACTORY), NetworkClientFactory>);
