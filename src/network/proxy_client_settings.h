#pragma once

class NetworkHttpClient;
class TProxyParams;

// Sends the client's later requests through the HTTP proxy of the settings, with the user name and
// password when the proxy asks for them. Without a server name the client keeps the system's proxy
// settings, since a proxy without a host would stop every request.
void SetIdHttpParameters(const TProxyParams &proxy, NetworkHttpClient &client);
