#pragma once

// The network module: a shared library that holds the web client on Qt's network library, which
// the program loads when it first makes a request rather than at its start (see LoadedHttpClient).
// Its one entry makes a client that sends its requests through the given proxy settings:
// HttpClient *VandrelNewProxiedNetworkHttpClient(int timeoutMs, const TProxyParams &proxy), owned
// by the caller.
#define VANDREL_NETWORK_CLIENT_FACTORY VandrelNewProxiedNetworkHttpClient
#define VANDREL_NETWORK_CLIENT_FACTORY_NAME "VandrelNewProxiedNetworkHttpClient"
