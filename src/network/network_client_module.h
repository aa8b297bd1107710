#pragma once

// The network module: a shared library that holds the web client on Qt's network library, which
// the program loads when it first makes a request rather than at its start (see LoadedHttpClient).
// Its one entry makes a client: HttpClient *VandrelNewNetworkHttpClient(int timeoutMs), owned by
// the caller.
#define VANDREL_NETWORK_CLIENT_FACTORY VandrelNewNetworkHttpClient
#define VANDREL_NETWORK_CLIENT_FACTORY_NAME "VandrelNewNetworkHttpClient"
