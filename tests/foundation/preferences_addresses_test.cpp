#include "foundation/language_organizer.h"
#include "foundation/preferences.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
class AddressesTest : public ::testing::Test
{
protected:
    AddressesTest()
    {
        UseTestWebService(test.context.webService);
        test.shell.defaultCountryCode = 47;
    }

    TestContext test;
};

struct AddressCase
{
    const char *name;
    std::function<QString()> address;
    const char *expected;
};
} // namespace

TEST_F(AddressesTest, ResourceHostAddresses)
{
    const AddressCase table[] = {
        {"general", [] { return TPreferences::VarnokGeneralResourceURL(QStringLiteral("breeds.json")); },
         "https://resources.test/general/breeds.json"},
        {"guides",
         [] { return TPreferences::VarnokGuidesResourceURL(QStringLiteral("Vitamin_E"), QStringLiteral("a.pdf")); },
         "https://resources.test/guides/vitamin_e/a.pdf"},
        {"national", [] { return TPreferences::VarnokNationalResourceURL(QStringLiteral("x.xml")); },
         "https://resources.test/47/x.xml"},
        {"data resources", [] { return TPreferences::Varnok_vandrel_data_resourceURL(QStringLiteral("Breeds.xml")); },
         "https://resources.test/vandrel_data/resources/Breeds.xml"},
        {"images", [] { return TPreferences::VarnokImagesResourceURL(QStringLiteral("h.png")); },
         "https://resources.test/images/h.png"},
        {"logos", [] { return TPreferences::VarnokLogosResourceURL(QStringLiteral("l.png")); },
         "https://resources.test/logos/l.png"},
        {"brands", [] { return TPreferences::VarnokBrandURLs(QStringLiteral("brandurls.csv")); },
         "https://resources.test/brands/brandurls.csv"},
        {"installer", &TPreferences::InstallerURL, "https://download.test/install/installvandrel3.exe"},
    };
    for (const AddressCase &c : table)
        EXPECT_EQ(c.address(), QLatin1String(c.expected)) << c.name;
}

TEST_F(AddressesTest, WebSiteAddressesInTheLanguageOfTheActiveCountry)
{
    const QString n = QStringLiteral("https://www.site.test/index.php/nb/");
    const AddressCase table[] = {
        {"national", &TPreferences::NationalWebPage, "https://www.site.test/index.php/nb/"},
        {"guides", &TPreferences::JoomlaGuidesURL, "https://www.site.test/index.php/nb/"},
        {"manual", &TPreferences::TiskelManualPath, "https://www.site.test/index.php/nb/3manual"},
        {"mail help", &TPreferences::TiskelEmailHelp, "https://www.site.test/index.php/nb/3manual/3other/3mapi"},
        {"treatments", &TPreferences::JoomlaTreatmentInfo, "https://www.site.test/index.php/nb/3manual/3treatments/"},
        {"article", [] { return TPreferences::VarnokArticlesURL(QStringLiteral("12-hay")); },
         "https://www.site.test/index.php/nb/links/12-hay"},
        {"update", &TPreferences::URLUpdate, "https://www.site.test/index.php/nb/links/324-new-version"},
        {"local info", &TPreferences::LocalInfofilePath, "https://www.site.test/index.php/nb/manual"},
        {"about", &TPreferences::AboutFilePath, "https://www.site.test/index.php/nb/about"},
        {"start info", &TPreferences::StartInfoFileName, "https://www.site.test/index.php/nb/manual/start/demoversion"},
        {"norms", &TPreferences::NormsFilePath, "https://www.site.test/index.php/nb/articles/norms-requirements/"},
        {"digestion", &TPreferences::DigestionFilePath, "https://www.site.test/index.php/nb/articles/digestion/"},
        {"features", &TPreferences::ProgramVersionFeatures,
         "https://www.site.test/index.php/nb/program/3compare-features"},
        {"topic", &TPreferences::TopicOfTheMonthURL, "https://www.site.test/index.php/nb/articles/topic-of-the-month"},
        {"news", &TPreferences::NewsURL, "https://www.site.test/index.php/nb/start/3news"},
        {"first start", &TPreferences::FirstStartHelpURL, "https://www.site.test/index.php/nb/start/3help"},
        {"latest", &TPreferences::LatestVersionInfoURL, "https://www.site.test/index.php/nb/program/3latest-version"},
        {"stable quick feeds", &TPreferences::QuickFeedsHelpStableURL,
         "https://www.site.test/index.php/nb/3manual/3profeatures/3stablequickfeed"},
        {"quick feed list", &TPreferences::QuickFeedListHelpURL,
         "https://www.site.test/index.php/nb/3manual/3profeatures/3quickfeedlist"},
        {"decimals", &TPreferences::DecimalsHelpURL,
         "https://www.site.test/index.php/nb/3manual/3profeatures/3decimalsettings"},
        {"user breeds", &TPreferences::UserBreedsHelpURL,
         "https://www.site.test/index.php/nb/3manual/3profeatures/3my-breeds"},
    };
    for (const AddressCase &c : table)
        EXPECT_EQ(c.address(), QLatin1String(c.expected)) << c.name;
}

TEST_F(AddressesTest, LanguageCodeOfTheNationalPage)
{
    const std::pair<int, const char *> table[] = {{358, "fi"}, {99, "en"}, {45, "da"}, {44, "en"}};
    for (const auto &[country, code] : table) {
        test.shell.defaultCountryCode = country;
        EXPECT_EQ(TPreferences::NationalWebPage(),
                  QStringLiteral("https://www.site.test/index.php/%1/").arg(QLatin1String(code)))
            << country;
    }
    test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(49));
    test.context.LanguageOrganizer->SetActiveCountry(49);
    EXPECT_EQ(TPreferences::NationalWebPage(), QStringLiteral("https://www.site.test/index.php/de/"));
}

TEST_F(AddressesTest, EnglishFallbackOfANationalPage)
{
    EXPECT_EQ(TPreferences::EnglishTiskelFallBackURL(TPreferences::NormsFilePath()),
              QStringLiteral("https://www.site.test/index.php/en/articles/norms-requirements/"));
    // Not a national page of the active country: nothing to cut off.
    const QString other = QStringLiteral("https://www.site.test/index.php/da/articles/digestion/");
    EXPECT_EQ(TPreferences::EnglishTiskelFallBackURL(other), other);
}
