/*
 * Checks when a request is answered at once with a "not found" error instead of being passed to
 * the network. AnswerWithoutNetwork gets its knowledge of the machine through a NetworkReachProbe,
 * two functions that the test replaces with fixed answers, so the result does not depend on the
 * computer running it. The last test calls the real name lookup.
 */
#include "foundation/network_reach.h"
#include "foundation/proxy_params.h"

#include <gtest/gtest.h>

// A request is answered at once, without the network layer, only when nothing could carry it: no
// proxy of the program's own, no interface beyond loopback, and a host name the machine cannot find.
TEST(NetworkReach, ARequestIsAnsweredWithoutTheNetworkOnlyWhenNothingCouldCarryIt)
{
    const TProxyParams noProxy;
    const TProxyParams proxy(QString(), 8080, QStringLiteral("proxy.example"), QString());
    struct Case
    {
        const char *name;
        QString url;
        // Refers to one of the two objects above, which must outlive the table.
        const TProxyParams &proxy;
        bool interfaceUp;
        bool hostFound;
        bool answered;
    };
    // Every case after the first changes one condition of "no way out", and that change alone must
    // be enough to leave the request to the network.
    const Case cases[] = {
        {"no way out", QStringLiteral("https://service.vandrel.example/brands"), noProxy, false, false, true},
        {"an interface is up", QStringLiteral("https://service.vandrel.example/brands"), noProxy, true, false, false},
        {"the host table knows the host", QStringLiteral("https://service.vandrel.example/brands"), noProxy, false,
         true, false},
        {"the program's own proxy", QStringLiteral("https://service.vandrel.example/brands"), proxy, false, false,
         false},
        {"no host in the address", QStringLiteral("file:///tmp/brands.xml"), noProxy, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Collects the names the probe is asked for, fresh for each case.
        QStringList looked;
        const NetworkReachProbe probe{[&c] { return c.interfaceUp; },
                                      [&c, &looked](const QString &host) {
                                          looked << host;
                                          return c.hostFound;
                                      }};
        const std::optional<HttpResponse> answer = AnswerWithoutNetwork(QUrl(c.url), c.proxy, probe);
        // Stops before answer is dereferenced if it is unexpectedly empty.
        ASSERT_EQ(answer.has_value(), c.answered);
        if (c.answered) {
            // The probe is asked once, and with the bare host name, without scheme or path.
            EXPECT_EQ(looked, QStringList{QStringLiteral("service.vandrel.example")});
            // The answer looks like a failed request: status 0, not complete, and the same form of
            // error text that NetworkHttpClient gives for an unknown host.
            EXPECT_EQ(answer->status, 0);
            EXPECT_FALSE(answer->complete());
            EXPECT_EQ(answer->error, QStringLiteral("Host service.vandrel.example not found"));
        }
    }
}

TEST(NetworkReach, TheSystemResolverFindsTheMachineItself)
{
    // Covers both a name and a numeric address. Neither needs a connection to the outside, so the
    // test also holds on a machine without a network.
    for (const char *host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        EXPECT_TRUE(HostNameFound(QString::fromLatin1(host)));
    }
}
