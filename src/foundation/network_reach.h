#pragma once

#include "foundation/http_client.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class TProxyParams;

// Whether a network interface other than loopback is up and running, the only way a request can
// leave the machine (a proxy on this machine has no way out either without one).
bool OutsideNetworkInterfaceUp();

// Whether the system's resolver finds an address for host (its host table, then its name servers).
bool HostNameFound(const QString &host);

// What the machine knows about its way out, asked by AnswerWithoutNetwork.
struct NetworkReachProbe
{
    std::function<bool()> outsideInterfaceUp = OutsideNetworkInterfaceUp;
    std::function<bool(const QString &)> hostFound = HostNameFound;
};

// The answer of a GET of url when the machine has no way out: no proxy of the program's own is set,
// no interface beyond loopback is up and the host's name is not found here. It is the answer the
// network layer would give after its own lookup ("Host ... not found"), without loading the network
// layer. nullopt when the request may reach its host and must be sent.
std::optional<HttpResponse> AnswerWithoutNetwork(const QUrl &url, const TProxyParams &proxy,
                                                 const NetworkReachProbe &probe = {});
