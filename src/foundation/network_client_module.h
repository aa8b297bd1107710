#pragma once

#include "foundation/http_client.h"

class TProxyParams;

// The network module: a shared library that holds the web client on Qt's network library, which
// the program loads when it first makes a request rather than at its start (see LoadedHttpClient).
// Its one entry, exported under VANDREL_NETWORK_CLIENT_FACTORY_NAME, makes a client that sends its
// requests through the given proxy settings and tells a failed request in the given texts, owned by
// the caller.
using NetworkClientFactory = HttpClient *(*)(int timeoutMs, const TProxyParams &proxy, const HttpFailureTexts &texts);
#define VANDREL_NETWORK_CLIENT_FACTORY VandrelNewProxiedNetworkHttpClient
#define VANDREL_NETWORK_CLIENT_FACTORY_NAME "VandrelNewProxiedNetworkHttpClient"
