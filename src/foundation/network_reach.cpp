#include "foundation/network_reach.h"

#include "foundation/proxy_params.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>

bool OutsideNetworkInterfaceUp()
{
    ifaddrs *interfaces = nullptr;
    // Without the list the machine's state is unknown: the request is sent.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool up = false;
    for (const ifaddrs *entry = interfaces; entry && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

bool HostNameFound(const QString &host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    const bool found = getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &addresses) == 0;
    if (addresses)
        freeaddrinfo(addresses);
    return found;
}

std::optional<HttpResponse> AnswerWithoutNetwork(const QUrl &url, const TProxyParams &proxy,
                                                 const NetworkReachProbe &probe)
{
    const QString host = url.host();
    if (host.isEmpty() || !proxy.ProxyServer.trimmed().isEmpty() || probe.outsideInterfaceUp()
        || probe.hostFound(host))
        return std::nullopt;
    return UnfoundHostResponse(host);
}
