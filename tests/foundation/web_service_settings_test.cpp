/*
 * Checks how a JSON file overrides web service settings: values it names replace those in the
 * passed object, other fields stay, and a file of the wrong form is refused as a whole. The tests
 * write the JSON into a temporary data root, load it and compare the result with freshly built
 * settings.
 */
#include "foundation/web_service_settings.h"
#include "support/temp_data_root.h"

#include <gtest/gtest.h>

TEST(LoadWebServiceSettings, ReplacesTheDeploymentValuesItNames)
{
    TempDataRoot root;
    const QString file = root.write(QStringLiteral("web.json"), R"({
        "production": "https://prod.deploy",
        "cloudService": "https://cs.deploy/",
        "downloadHost": "https://get.deploy",
        "keys": ["aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                 "cccccccccccccccccccccccccccccccccccccccc", "dddddddddddddddddddddddddddddddddddddddd"],
        "webHorseScrambleTable": "0123456789012345678901234567890123456789"
    })");
    WebServiceSettings settings;
    // The file does not name this field, so the 3 must survive: loading changes the passed object
    // in place and does not reset it first.
    settings.ServerChoice = 3;
    const WebServiceSettings defaults;

    QString error;
    ASSERT_TRUE(LoadWebServiceSettings(file, settings, &error)) << error.toStdString();

    // The file gives this address without a final slash and the cloud address with one; both must
    // end in exactly one, since paths are appended directly.
    EXPECT_EQ(settings.ProductionServerURL, QStringLiteral("https://prod.deploy/"));
    EXPECT_EQ(settings.CloudServiceURL, QStringLiteral("https://cs.deploy/"));
    EXPECT_EQ(settings.DownloadHostURL, QStringLiteral("https://get.deploy/"));
    EXPECT_EQ(settings.DevelopmentServerURL, defaults.DevelopmentServerURL);
    EXPECT_EQ(settings.TokenKeys[3], QString(40, QLatin1Char('d')));
    EXPECT_EQ(settings.WebHorseScrambleTable, QStringLiteral("0123456789012345678901234567890123456789"));
    EXPECT_EQ(settings.ScrambleTable, defaults.ScrambleTable);
    EXPECT_EQ(settings.ServerChoice, 3);
}

TEST(LoadWebServiceSettings, RejectsAFileOfTheWrongFormAsAWhole)
{
    // The rows "short key" and "empty address" also hold a valid production address. Storing
    // values while reading, before the whole file has passed, would fail the ProductionServerURL
    // check below. The long table has 41 characters instead of 40.
    const std::pair<const char *, QByteArray> table[] = {
        {"not JSON", "{ \"production\": "},
        {"not an object", "[1, 2]"},
        {"short key", R"({"production": "https://p/", "keys": ["a", "b", "c", "d"]})"},
        {"three keys",
         R"({"keys": ["aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
                          "cccccccccccccccccccccccccccccccccccccccc"]})"},
        {"empty address", R"({"production": "https://p/", "development": " "})"},
        {"long table", R"({"scrambleTable": "01234567890123456789012345678901234567890"})"},
    };
    TempDataRoot root;
    for (const auto &[name, content] : table) {
        const QString file = root.write(QStringLiteral("web.json"), content);
        WebServiceSettings settings;
        const WebServiceSettings defaults;
        QString error;
        EXPECT_FALSE(LoadWebServiceSettings(file, settings, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_EQ(settings.ProductionServerURL, defaults.ProductionServerURL) << name;
    }
    WebServiceSettings settings;
    EXPECT_FALSE(LoadWebServiceSettings(root.filePath(QStringLiteral("missing.json")), settings));
}
