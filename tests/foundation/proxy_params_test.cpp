#include "foundation/proxy_params.h"
#include "network/network_http_client.h"
#include "network/proxy_client_settings.h"
#include "support/fake_web_service.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

TEST(ProxyParams, SettingsOfTheStartUpObject)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    EXPECT_EQ(test.context.GProxyParams.GetSettings(),
              QStringLiteral("Current Proxy settings for Vandrel HTTP communication...\r\n\r\n"
                             "Password not set  [Password if Proxy requires authentication]\r\n"
                             "Proxy port   = 0  [Port the HTTP Proxy listens on]\r\n"
                             "Proxy server =   [DNS name of the Proxy server]\r\n"
                             "Proxy username = [Username if Proxy requires authentication]\r\n"));
    EXPECT_EQ(test.context.GUserProxyParams, nullptr);
}

TEST(ProxyParams, SettingsWithAPassword)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const TProxyParams params(QStringLiteral("s3cret"), 8080, QStringLiteral("proxy.test"), QStringLiteral("ola"));
    const QString settings = params.GetSettings();
    EXPECT_TRUE(settings.contains(
        QStringLiteral("\r\nProxy Password = s3cret  [Password if Proxy requires authentication]\r\n")));
    EXPECT_TRUE(settings.contains(QStringLiteral("Proxy port   = 8080  [")));
    EXPECT_TRUE(settings.contains(QStringLiteral("Proxy server = proxy.test  [")));
    EXPECT_TRUE(settings.contains(QStringLiteral("Proxy username = ola[")));
}

TEST(ProxyParams, FileRoundTrip)
{
    TestContext test;
    TempDataRoot root;
    const TProxyParams written(QStringLiteral("p&<\"ø"), 3128, QStringLiteral("proxy.test"), QStringLiteral("Åse"));
    const QString file = root.filePath(QStringLiteral("UserProxySettings.xml"));
    ASSERT_TRUE(written.SaveToFile(file));

    EXPECT_TRUE(
        root.read(QStringLiteral("UserProxySettings.xml"))
            .endsWith("<proxyparams>\r\n  <proxyserver>proxy.test</proxyserver>\r\n  <proxyport>3128</proxyport>\r\n"
                      "  <proxyusername>\xc3\x85se</proxyusername>\r\n"
                      "  <proxypassword>p&amp;&lt;&quot;\xc3\xb8</proxypassword>\r\n</proxyparams>\r\n"));

    const TProxyParams read = TProxyParams::CreateFromFile(file);
    EXPECT_EQ(read.ProxyServer, written.ProxyServer);
    EXPECT_EQ(read.ProxyPort, 3128);
    EXPECT_EQ(read.ProxyUserName, written.ProxyUserName);
    EXPECT_EQ(read.ProxyPassWord, written.ProxyPassWord);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(ProxyParams, FilesThatChangeNothing)
{
    struct Case
    {
        const char *name;
        QByteArray content; // empty: no file
        const char *message;
    };
    const Case table[] = {
        {"missing file", {}, "File not found: "},
        {"root in other letter case", "<ProxyParams><proxyserver>x</proxyserver></ProxyParams>",
         " is not a valid proxyparams-file"},
        {"damaged", "<proxyparams><proxyserver>x</proxy", "_Error"},
    };
    for (const Case &c : table) {
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        const QString file = c.content.isEmpty() ? root.filePath(QStringLiteral("UserProxySettings.xml"))
                                                 : root.write(QStringLiteral("UserProxySettings.xml"), c.content);
        TProxyParams params(QStringLiteral("pw"), 1, QStringLiteral("old"), QStringLiteral("user"));

        EXPECT_FALSE(params.LoadfromFile(file)) << c.name;

        EXPECT_EQ(params.ProxyServer, QStringLiteral("old")) << c.name;
        EXPECT_EQ(params.ProxyPort, 1) << c.name;
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.message))) << c.name;
    }
}

// A port that is no whole number of a port (0 to 65535) keeps the old port and is told.
TEST(ProxyParams, UnreadablePortKeepsTheOldPort)
{
    for (const char *port : {"", "http", "-1", "65536", "2147483647", "99999999999"}) {
        SCOPED_TRACE(port);
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        const QString file = root.write(QStringLiteral("UserProxySettings.xml"),
                                        QByteArray("<proxyparams><proxyserver>new</proxyserver><proxyport>") + port
                                            + "</proxyport></proxyparams>");
        TProxyParams params(QStringLiteral("pw"), 8080, QStringLiteral("old"), QStringLiteral("user"));

        EXPECT_FALSE(params.LoadfromFile(file));

        EXPECT_EQ(params.ProxyServer, QStringLiteral("new"));
        EXPECT_TRUE(params.ProxyUserName.isEmpty()) << "a missing element reads as empty";
        EXPECT_EQ(params.ProxyPort, 8080);
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("proxy port \"") + QLatin1String(port) + u'"'));
    }
}

TEST(ProxyParams, ClientSendsItsRequestsThroughTheProxy)
{
    FakeWebService proxy;
    NetworkHttpClient client(5000);
    SetIdHttpParameters(
        TProxyParams(QStringLiteral("secret"), proxy.port(), QStringLiteral(" 127.0.0.1 "), QStringLiteral("anna")),
        client);

    EXPECT_EQ(client.proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(client.proxy().hostName(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(client.proxy().port(), proxy.port());
    EXPECT_EQ(client.proxy().user(), QStringLiteral("anna"));
    EXPECT_EQ(client.proxy().password(), QStringLiteral("secret"));

    client.get(QUrl(QStringLiteral("http://resources.vandrel.invalid/general/file.xml")));
    ASSERT_EQ(proxy.requests().size(), 1u) << "the request reached the proxy";
    EXPECT_EQ(proxy.lastRequest().header("host"), "resources.vandrel.invalid");
}

TEST(ProxyParams, WithoutAServerTheClientKeepsTheSystemSettings)
{
    NetworkHttpClient client(5000);
    client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("old.proxy"), 8080));
    SetIdHttpParameters(TProxyParams(QStringLiteral("secret"), 8080, QStringLiteral("  "), QStringLiteral("anna")),
                        client);
    EXPECT_EQ(client.proxy().type(), QNetworkProxy::DefaultProxy);
}
