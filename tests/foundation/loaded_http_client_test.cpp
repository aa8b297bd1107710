/*
 * Checks LoadedHttpClient, which sends its requests through a network module loaded while the
 * program runs. FakeWebService plays the web server in one test and the proxy in another, and its
 * list of requests shows what really arrived. The tests cover where the module lies, each kind of
 * request, proxy settings that change during a client's life, and the replies given when the
 * module cannot be loaded.
 */
#include "foundation/app_context.h"
#include "foundation/loaded_http_client.h"
#include "support/fake_web_service.h"

#include <QFileInfo>
#include <functional>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

TEST(LoadedHttpClient, TheModuleLiesWhereTheProgramLooksFirst)
{
    const QStringList names = LoadedHttpClient::ModuleFileNames();
    ASSERT_EQ(names.size(), 2);
    // The first of the two names must be an existing file, so this test needs the module to be
    // built and in its place.
    EXPECT_TRUE(QFileInfo(names.first()).isFile()) << names.first().toStdString();
}

TEST(LoadedHttpClient, EveryKindOfRequestReachesTheServiceThroughTheModule)
{
    FakeWebService service;
    service.serve(QStringLiteral("data/"), FakeReply::withBody("hello"));
    service.serve(QStringLiteral("gone/"), FakeReply::withStatus(404, "gone"));
    const QUrl found(service.url(QStringLiteral("data/file.xml")));
    const QUrl missing(service.url(QStringLiteral("gone/file.xml")));
    // A started request first, on a new client: the module is then loaded on the request's thread.
    LoadedHttpClient startedFirst(5000);
    // startGet returns an object for the running request, and take() hands over its response.
    const HttpResponse started = startedFirst.startGet(found)->take();
    EXPECT_TRUE(started.ok()) << started.error.toStdString();
    EXPECT_EQ(started.body, QByteArray("hello"));

    LoadedHttpClient client(5000);
    struct Case
    {
        const char *name;
        HttpResponse response;
        int status;
    };
    // The requests are sent while this array is being filled, in the order written; the loop below
    // just examines the stored replies.
    const Case cases[] = {
        {"get", client.get(found), 200},
        {"get of a missing file", client.get(missing), 404},
        {"post", client.post(found, "a=1", "application/x-www-form-urlencoded"), 200},
        {"multipart post", client.postMultipart(found, {{QStringLiteral("a"), "1", {}, {}}}), 200},
        {"started once loaded", client.startGet(found)->take(), 200},
        {"started once loaded, missing file", client.startGet(missing)->take(), 404},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.response.status, c.status);
        // A 404 is still a complete response: the service answered, and the status tells the rest.
        EXPECT_TRUE(c.response.complete()) << c.response.error.toStdString();
        if (c.status == 200) {
            EXPECT_EQ(c.response.body, QByteArray("hello"));
        }
    }
}

// Every kind of request, on a client that lives through a change of the proxy settings and on
// clients made after it, goes through the user's proxy while one is stored and not once it is
// dropped.
TEST(LoadedHttpClient, RequestsFollowTheProxySettingsInForce)
{
    AppContext context;
    FakeWebService proxy;
    // Names ending in .invalid are reserved and do not resolve, so a request sent directly fails,
    // and a complete response can come only through the proxy.
    const QUrl url(QStringLiteral("http://resources.vandrel.invalid/general/file.xml"));
    // Created before any user proxy is stored, and kept through all three rounds, to show that a
    // client does not hold on to the settings it started with.
    LoadedHttpClient lasting(5000);
    struct Case
    {
        const char *name;
        // A function and not a stored response, because each request has to be sent again in every
        // round, under the settings then in force.
        std::function<HttpResponse()> send;
    };
    const Case cases[] = {
        {"get on a lasting client", [&] { return lasting.get(url); }},
        {"post on a lasting client", [&] { return lasting.post(url, "a=1", "application/x-www-form-urlencoded"); }},
        {"started on a lasting client", [&] { return lasting.startGet(url)->take(); }},
        {"started on a new client", [&] { return LoadedHttpClient(5000).startGet(url)->take(); }},
        {"get on a new client", [&] { return LoadedHttpClient(5000).get(url); }},
    };
    const auto sendAll = [&](bool throughProxy) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // The proxy's list keeps growing over the rounds, so each request is measured against
            // the count just before it.
            const size_t before = proxy.requests().size();
            const HttpResponse response = c.send();
            EXPECT_EQ(proxy.requests().size(), before + (throughProxy ? 1 : 0));
            EXPECT_EQ(response.complete(), throughProxy) << response.error.toStdString();
            if (throughProxy) {
                // The request names the host it is meant for, not the address of the proxy it
                // passed through.
                EXPECT_EQ(proxy.lastRequest().header("host"), "resources.vandrel.invalid");
            }
        }
    };
    {
        SCOPED_TRACE("the program's settings");
        sendAll(false);
    }
    // Points the user's proxy at the fake service on this machine; sendAll(true) then expects one
    // more request there for each case.
    context.GUserProxyParams =
        std::make_unique<TProxyParams>(QString(), proxy.port(), QStringLiteral("127.0.0.1"), QString());
    {
        SCOPED_TRACE("the user's settings stored");
        sendAll(true);
    }
    context.GUserProxyParams.reset();
    {
        SCOPED_TRACE("the user's settings dropped");
        sendAll(false);
    }
}

// Without the module, every kind of request fails at once with a reply that says why and marks the
// client as missing; nothing is sent.
TEST(LoadedHttpClient, WithoutTheModuleEveryRequestSaysTheClientIsMissing)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    FakeWebService service;
    const QUrl url(service.url(QStringLiteral("data/file.xml")));
    const QString missing = QStringLiteral("/nonexistent/folder/libvandrel_network.so");
    // The list of paths takes the place of the usual module names, so the load fails even where
    // the module is built.
    LoadedHttpClient client(5000, {missing});
    struct Case
    {
        const char *name;
        HttpResponse response;
    };
    // The first case has a client of its own, so that startGet is also tried where no earlier
    // request has attempted the load.
    const Case cases[] = {
        {"started before a request", LoadedHttpClient(5000, {missing}).startGet(url)->take()},
        {"get", client.get(url)},
        {"post", client.post(url, "a=1", "application/x-www-form-urlencoded")},
        {"multipart post", client.postMultipart(url, {{QStringLiteral("a"), "1", {}, {}}})},
        {"started", client.startGet(url)->take()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // clientMissing sets this failure apart from a network error, and the message must name
        // the path that was tried.
        EXPECT_TRUE(c.response.clientMissing);
        EXPECT_FALSE(c.response.complete());
        EXPECT_TRUE(c.response.error.startsWith(QStringLiteral("The network part of the program could not be loaded")))
            << c.response.error.toStdString();
        EXPECT_TRUE(c.response.error.contains(missing)) << c.response.error.toStdString();
    }
    EXPECT_TRUE(service.requests().empty());
}
