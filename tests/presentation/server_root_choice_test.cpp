/*
 * Checks the choice of a server root: building the address of the status page, judging the reply,
 * recognising the cloud host, and switching to an alternative root and back. The first two work on
 * plain values and send no request. The others read or change the active web service settings, so
 * those tests create a test context first.
 */
#include "presentation/server_root_choice.h"

#include "foundation/http_client.h"
#include "foundation/web_service_settings.h"
#include "foundation/web_service_urls.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerRootChoiceTest, TheTestFetchesTheStatusPageBelowTheRoot)
{
    // With or without a closing slash, the root leads to the same address, with no doubled slash.
    const struct
    {
        const char *root;
        const char *url;
    } cases[] = {
        {"http://alt.example/api", "http://alt.example/api/status/"},
        {"http://alt.example/api/", "http://alt.example/api/status/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ServerTestURL(QString::fromLatin1(c.root)), QString::fromLatin1(c.url)) << c.root;
}

TEST(ServerRootChoiceTest, OnlyAWholeReplyWithStatus200IsReachable)
{
    // Both conditions must hold: a 200 with an error text is a reply that broke off, and status 0
    // means that no reply came.
    const struct
    {
        int status;
        const char *error;
        bool reachable;
    } cases[] = {
        {200, "", true}, {404, "", false}, {500, "", false}, {0, "timed out", false}, {200, "cut short", false}};
    for (const auto &c : cases) {
        HttpResponse response;
        response.status = c.status;
        response.error = QString::fromLatin1(c.error);
        EXPECT_EQ(ServerTestReachable(response), c.reachable) << c.status << " " << c.error;
    }
}

TEST(ServerRootChoiceTest, TheCloudHostIsRecognisedInAnyCase)
{
    TestContext context;
    // The host is taken from the settings rather than written out, so the test follows a change of
    // the configured address.
    const QString host = QUrl(ActiveWebService().CloudServerURL).host();
    EXPECT_TRUE(IsCloudServerRoot(QStringLiteral("HTTPS://") + host.toUpper() + QStringLiteral("/x/")));
    EXPECT_FALSE(IsCloudServerRoot(QStringLiteral("http://alt.example/")));
}

TEST(ServerRootChoiceTest, AnAlternativeRootTakesTheWebHorseRequestsAndResetEmptiesIt)
{
    TestContext context;
    ASSERT_TRUE(UseShippedTranslation(context.context));
    WebServiceSettings &settings = ActiveWebService();
    settings.ServiceServerIndex = 0;

    UseAlternativeServerRoot(QStringLiteral("http://alt.example/api"));
    // The missing closing slash is added when the root is taken over.
    EXPECT_EQ(WebHorseBaseURL(), QStringLiteral("http://alt.example/api/"));
    EXPECT_EQ(CurrentServerRootText(), QStringLiteral("Current root URL: http://alt.example/api/"));
    EXPECT_EQ(settings.ServiceServerIndex, 0) << "the other requests keep their server until the next start";

    ResetServerRootToDefault();
    EXPECT_EQ(WebHorseBaseURL(), settings.ProductionServerURL);
    EXPECT_TRUE(settings.ChosenServerRootURL.isEmpty());
}

} // namespace
