/*
 * Checks the URLs built for the web service: the endpoint path, the base address and the token.
 * Two settings choose the base: ServiceServerIndex for the service requests and ServerChoice for
 * the web horse requests, and InitializeServerChoice derives them from a root address. The URL
 * builders take no settings but read those of the active context, so a test changes them through
 * settings() before it builds a URL. Tokens hold random characters and are therefore decoded and
 * compared in parts, not as whole strings.
 */
#include "foundation/user_token.h"
#include "foundation/web_service_settings.h"
#include "foundation/web_service_urls.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {
class WebServiceUrlsTest : public ::testing::Test
{
protected:
    WebServiceUrlsTest() { UseTestWebService(settings()); }

    WebServiceSettings &settings() { return test.context.webService; }

    TestContext test;
};

// One URL builder: the URL is prefix + token + tail, and the token, decoded with the table and
// the key (0 to 3) the service expects, gives a text whose part after its random characters is
// decodedRest.
struct UrlCase
{
    const char *name;
    std::function<QString()> build;
    QString prefix;
    QString tail;
    bool webHorseTable;
    int keyNumber;
    int randomChars;
    QByteArray decodedRest;
};

// The token is what remains between prefix and tail, so both are asserted before the cut. A failed
// ASSERT leaves only this function, and the caller's loop goes on with the next case. The random
// characters cannot be predicted, so only their number is checked, through the total length: the
// usage log has 4 of them and "00012345", 12 characters in all.
void expectTokenUrl(const UrlCase &c, const WebServiceSettings &settings)
{
    SCOPED_TRACE(c.name);
    const QString url = c.build();
    ASSERT_TRUE(url.startsWith(c.prefix)) << url.toStdString();
    ASSERT_TRUE(url.endsWith(c.tail)) << url.toStdString();
    const QString token = url.mid(c.prefix.size(), url.size() - c.prefix.size() - c.tail.size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(token).hasMatch()) << token.toStdString();
    const QString &table = c.webHorseTable ? settings.WebHorseScrambleTable : settings.ScrambleTable;
    const QByteArray decoded = DecodeTestToken(token, table, settings.TokenKeys[size_t(c.keyNumber)]);
    EXPECT_EQ(decoded.size(), c.randomChars + c.decodedRest.size());
    EXPECT_EQ(decoded.mid(c.randomChars), c.decodedRest);
}
} // namespace

TEST_F(WebServiceUrlsTest, EndpointPathsByRequestKind)
{
    using R = TServiceRequest;
    const std::pair<R, const char *> table[] = {
        {R::srServerTest, "status/"},
        {R::srUsageLog, "use_log/add/"},
        {R::srFeedOrderList, "feed/userlist/"},
        {R::srFeedGet, "feed/userget/"},
        {R::srBrandList, "feedcompany/brandlist/"},
        {R::srFeedEditorUpload, "feed/editor_upload/"},
        {R::srOrganisations, "xml/organisations/"},
        {R::srFeedOrderListAsync, "feed/userlist_async/"},
        {R::srBackupCreate, "vandrel/create_backup_vandrel/"},
        {R::srBackupGet, "vandrel/get_backup/"},
        {R::srBackupList, "vandrel/backup_list/"},
        {R::srUserFeedList, "feed/userfeed_list/"},
        {R::srUserFeedGet, "feed/userfeed_get/"},
        {R::srUserFeedAdd, "feed/userfeed_add/"},
        {R::srUserFeedUpdate, "feed/userfeed_update/"},
    };
    for (const auto &[request, path] : table)
        EXPECT_EQ(ServiceEndpointPath(request), QLatin1String(path)) << path;
    // A value outside the enumeration gives a text that ends in " not implemented", not an empty
    // path that would address the server's root.
    EXPECT_TRUE(ServiceEndpointPath(static_cast<R>(99)).endsWith(QLatin1String(" not implemented")));
}

TEST_F(WebServiceUrlsTest, ServerIndexOfURL)
{
    // No address counts as production (1), and case does not matter. An address that is not one of
    // the first three servers gives 3, the choice for a custom root; the cloud-service address
    // falls there too.
    const std::pair<QString, int> table[] = {
        {QString(), 1},
        {QStringLiteral("https://development.test/"), 0},
        {QStringLiteral("https://production.test/"), 1},
        {QStringLiteral("HTTPS://PRODUCTION.TEST/"), 1},
        {QStringLiteral("https://cloud.test/"), 2},
        {QStringLiteral("https://cloud-service.test/"), 3},
        {QStringLiteral("https://elsewhere.test/"), 3},
    };
    for (const auto &[url, index] : table)
        EXPECT_EQ(ServerIndexOfURL(url), index) << url.toStdString();
}

TEST_F(WebServiceUrlsTest, ServiceBaseFollowsTheServiceIndex)
{
    // The order is not that of ServerChoice: here 0 is production and 1 development, and 2 is the
    // cloud-service address, not the cloud one. An index without a server gives an empty base.
    const std::pair<int, const char *> table[] = {
        {0, "https://production.test/"},
        {1, "https://development.test/"},
        {2, "https://cloud-service.test/"},
        {3, ""},
    };
    for (const auto &[index, base] : table) {
        settings().ServiceServerIndex = index;
        EXPECT_EQ(ServiceBaseURL(), QLatin1String(base)) << index;
    }
}

TEST_F(WebServiceUrlsTest, WebHorseBaseFollowsTheServerChoice)
{
    settings().ChosenServerRootURL = QStringLiteral("https://Own.Server/api/");
    // Choice 3 hands back ChosenServerRootURL as it was set, capitals included, and a choice
    // beyond it gives an empty base.
    const std::pair<int, const char *> table[] = {
        {0, "https://development.test/"},
        {1, "https://production.test/"},
        {2, "https://cloud.test/"},
        {3, "https://Own.Server/api/"},
        {4, ""},
    };
    for (const auto &[choice, base] : table) {
        settings().ServerChoice = choice;
        EXPECT_EQ(WebHorseBaseURL(), QLatin1String(base)) << choice;
    }
}

TEST_F(WebServiceUrlsTest, InitializeServerChoiceFromThePreferredRoot)
{
    struct Case
    {
        QString root;
        int choice;
        int serviceIndex;
    };
    // Choice and service index are swapped for the first two servers: development is choice 0 but
    // index 1, production choice 1 but index 0. An empty root selects production, yet
    // ChosenServerRootURL stays empty.
    const Case table[] = {
        {QStringLiteral("https://development.test/"), 0, 1},
        {QStringLiteral("https://production.test/"), 1, 0},
        {QStringLiteral("https://cloud.test/"), 2, 2},
        {QString(), 1, 0},
    };
    for (const Case &c : table) {
        // No server has index 7, so a call that left the index untouched would be noticed in any
        // row.
        settings().ServiceServerIndex = 7;
        InitializeServerChoice(c.root);
        EXPECT_EQ(settings().ServerChoice, c.choice) << c.root.toStdString();
        EXPECT_EQ(settings().ServiceServerIndex, c.serviceIndex) << c.root.toStdString();
        EXPECT_EQ(settings().ChosenServerRootURL, c.root);
    }
}

TEST_F(WebServiceUrlsTest, CustomRootSendsOnlyTheWebHorseRequestsThere)
{
    settings().ServiceServerIndex = 0;
    InitializeServerChoice(QStringLiteral("https://Own.Server/api/"));
    EXPECT_EQ(settings().ServerChoice, 3);
    EXPECT_EQ(ServiceBaseURL(), QStringLiteral("https://production.test/"));
    EXPECT_EQ(WebHorseBaseURL(), QStringLiteral("https://Own.Server/api/"));
    // The doubled api/ is expected: the custom root already ends in api/, and the builder appends
    // api/webhorse/ to whatever the root is.
    EXPECT_TRUE(WebHorseUpdateConsultantURL().startsWith(QLatin1String("https://Own.Server/api/api/webhorse/")));
    EXPECT_TRUE(BrandListURL().startsWith(QLatin1String("https://production.test/")));
}

TEST_F(WebServiceUrlsTest, UrlsWithoutToken)
{
    // The two settings point to different servers, so a builder that used the wrong one would show
    // the wrong host.
    settings().ServiceServerIndex = 1;
    settings().ServerChoice = 2;
    EXPECT_EQ(BrandListURL(), QStringLiteral("https://development.test/feedcompany/brandlist/"));
    EXPECT_EQ(WebHorseUpdateConsultantURL(), QStringLiteral("https://cloud.test/api/webhorse/update_consultant/"));
    EXPECT_EQ(WebHorseGetURL(QStringLiteral("h-17")), QStringLiteral("https://cloud.test/api/webhorse/get/h-17/"));
    // A key from the service cannot reach another path.
    EXPECT_EQ(WebHorseGetURL(QStringLiteral("../a b")),
              QStringLiteral("https://cloud.test/api/webhorse/get/..%2Fa%20b/"));
}

TEST_F(WebServiceUrlsTest, UrlsWithTokensDecodeToTheUser)
{
    const QString base = QStringLiteral("https://production.test/");
    const QString horses = QStringLiteral("https://development.test/api/webhorse/");
    // Choice 0 sends the web horse URLs to development while the service URLs stay on production,
    // so the prefixes also prove which base a builder takes.
    settings().ServerChoice = 0;

    // Random characters and text together have an even length. "1234:56" has 7 characters and
    // makes 10 with 3 random ones. "1234:567" would make 11, so the number is padded to 0567,
    // giving 12. The web horse texts are padded at the end instead: "12345:99" would make 11 and
    // gets a third 9.
    const UrlCase table[] = {
        {"usage log", [] { return UsageLogURL(12345); }, base + "use_log/add/12345/", "/", false, 3, 4, "00012345"},
        {"feed orders", [] { return FeedOrderListURL(12345, QStringLiteral("3.33")); }, base + "feed/userlist/",
         "/?version=3.33", false, 2, 4, "00012345"},
        {"feed cache", [] { return FeedOrderListAsyncURL(12345, QStringLiteral("3.33")); },
         base + "feed/userlist_async/", "/?version=3.33", false, 2, 4, "00012345"},
        {"feed, even text", [] { return FeedGetURL(1234, QStringLiteral("56")); }, base + "feed/userget/", "/", false,
         2, 3, "1234:56"},
        {"feed, padded to even", [] { return FeedGetURL(1234, QStringLiteral("567")); }, base + "feed/userget/", "/",
         false, 2, 3, "1234:0567"},
        {"backup create", [] { return BackupCreateURL(42); }, base + "vandrel/create_backup_vandrel/", "/", false, 2, 3,
         "0000042"},
        {"backup list", [] { return BackupListURL(42); }, base + "vandrel/backup_list/", "/", false, 2, 3, "0000042"},
        {"backup get", [] { return BackupGetURL(1234, 89); }, base + "vandrel/get_backup/", "/", false, 2, 3,
         "0001234:0000089"},
        {"web horses, even text", [] { return WebHorseListURL(1234); }, horses + "list/", "/", true, 2, 3, "1234:99"},
        {"web horses, padded to even", [] { return WebHorseListURL(12345); }, horses + "list/", "/", true, 2, 3,
         "12345:999"},
        {"web horse count", [] { return WebHorseCountURL(1234); }, horses + "count/", "/", true, 2, 3, "1234:99"},
    };
    for (const UrlCase &c : table)
        expectTokenUrl(c, settings());
}

TEST(WebServiceSettings, EveryContextStartsWithTheDefaults)
{
    const WebServiceSettings defaults;
    {
        // This context ends with the block, before the second one is made. Settings kept outside
        // the context would carry the changes over and fail the checks below.
        AppContext first;
        ActiveWebService().ServerChoice = 3;
        ActiveWebService().ProductionServerURL = QStringLiteral("https://changed.test/");
    }
    AppContext second;
    EXPECT_EQ(ActiveWebService().ServerChoice, defaults.ServerChoice);
    EXPECT_EQ(ActiveWebService().ServiceServerIndex, 0);
    EXPECT_EQ(ActiveWebService().ProductionServerURL, defaults.ProductionServerURL);
}
