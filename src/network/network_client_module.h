#pragma once

// The network module: a shared library that holds the web client on Qt's network library, which
// the program loads when it first makes a request rather than at its start (see LoadedHttpClient).
// Its one entry makes a client that sends its requests through the given proxy settings:
// HttpClient *VandrelNewProxiedNetworkHttpClient(int timeoutMs, const TProxyParams &proxy), owned
// by the caller.
#define VANDREL_NETWORK_CLIENT_FACTORY VandrelNewProxiedNetworkHttpClient
#define VANDREL_NETWORK_CLIENT_FACTORY_NAME "VandrelNewProxiedNetworkHttpClient"
// Its second entry sets up ahead of a first request what every request needs and is slow the first
// time: void VandrelPrepareNetwork(const QUrl &firstRequest) reads the system's proxy settings for
// the address the program asks first.
#define VANDREL_NETWORK_PREPARATION VandrelPrepareNetwork
#define VANDREL_NETWORK_PREPARATION_NAME "VandrelPrepareNetwork"
