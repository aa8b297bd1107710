/*
 * Checks the catalogue of feed brands: looking up names, IDs and web addresses, keeping a local
 * XML copy, and taking over a new list from the web service. The fixture points both server
 * addresses at a fake service and the catalogue at a temporary folder, so a test controls replies
 * and files and can inspect both. A download is saved to a file first and read into the catalogue
 * from there. The rule behind the failure tests is that a bad reply or file leaves the brands
 * already held, and the last good file, as they were.
 */
#include "feeds_test_support.h"

#include "foundation/preferences.h"
#include "nutrition/brands.h"
#include "support/fake_web_service.h"
#include "support/web_test_client.h"
#include "support/shipped_translation.h"

namespace {
std::unique_ptr<TBrand> brand(int id, const QString &name)
{
    return std::make_unique<TBrand>(id, name);
}

// Starts each test with an empty catalogue; tests that need brands call fillCatalogue or write a
// file and load it.
class BrandsTest : public FeedsTest
{
protected:
    BrandsTest()
    {
        // The context and the calls under test must use the same client, and both addresses must
        // lead to the fake service, before anything is fetched.
        test.context.http = &client;
        test.context.webService.ProductionServerURL = service.baseURL();
        test.context.webService.ResourceHostURL = service.baseURL();
        brands.SetTempDirectory(TPreferences::TempFolder());
    }

    // The entries are chosen for their edge cases: 12 and 50 share a name, 48 has GENERIC inside
    // its name without a country number, and 6 is the brand that unknown IDs fall back to.
    void fillCatalogue()
    {
        brands.AddBrand(6, brand(6, QStringLiteral("MYFEED")));
        brands.AddBrand(12, brand(12, QStringLiteral("Oats & Co")));
        brands.AddBrand(47, brand(47, QStringLiteral("GENERIC47")));
        brands.AddBrand(48, brand(48, QStringLiteral("NONGENERIC")));
        brands.AddBrand(50, brand(50, QStringLiteral("Oats & Co")));
    }

    // Gives the raw bytes, so that a comparison also catches changes in line ends, indentation or
    // escaping.
    QByteArray localCopy() const { return root.read(temp(QStringLiteral("BrandsCollection.xml"))); }

    WebTestClient client;
    FakeWebService service;
    TBrands brands;
};
} // namespace

TEST_F(BrandsTest, LookupsOfNamesAndIDs)
{
    fillCatalogue();
    // A taken ID is refused and the first brand stays, as the next line confirms.
    EXPECT_FALSE(brands.AddBrand(12, brand(12, QStringLiteral("Second"))));
    EXPECT_EQ(brands.GetBrandName(12), QStringLiteral("Oats & Co"));
    // An unknown ID gives the name of the user's own brand instead of an empty text, while an
    // unknown name gives -1 as its ID.
    EXPECT_EQ(brands.GetBrandName(999), QStringLiteral("MYFEED"));
    EXPECT_EQ(brands.GetBrandID(QStringLiteral("Oats & Co")), 50); // the last of two with that name
    EXPECT_EQ(brands.GetBrandID(QStringLiteral("Nobody")), -1);
    // No brand 64 is in the catalogue, so this answer cannot come from a search of the names. The
    // spelling with the replacement character has to be recognised by itself.
    EXPECT_EQ(brands.GetBrandID(QStringLiteral("H\uFFFDVELER")), 64);
    EXPECT_EQ(brands.GetBrandLogoName(12), QStringLiteral("oats & co"));
    EXPECT_TRUE(brands.IsGenericBrand(47));
    EXPECT_TRUE(brands.IsGenericBrand(48)); // "GENERIC" anywhere in the name
    EXPECT_FALSE(brands.IsGenericBrand(999));
    // The country is the number behind GENERIC in the name; a brand without it gives 0.
    EXPECT_EQ(brands.GetBrand(47)->GenericBrandCountryID(), 47);
    EXPECT_EQ(brands.GetBrand(12)->GenericBrandCountryID(), 0);
    EXPECT_TRUE(brands.GetBrand(6)->IsMyFeedsBrand());
    EXPECT_EQ(brands.ReportInfo(), QStringLiteral("Brand Count = 5"));

    QStringList lines;
    brands.GetBrandIDNameList(lines);
    // IDs are padded with zeros to three digits.
    EXPECT_EQ(lines.first(), QStringLiteral("006: MYFEED"));
    EXPECT_EQ(lines.size(), 5);
    // The same list is passed again and must be emptied first, or the five old lines would remain.
    // The names come sorted and without repeats, so five brands give four names.
    brands.GetBrandNameList(lines);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("GENERIC47"), QStringLiteral("MYFEED"), QStringLiteral("NONGENERIC"),
                           QStringLiteral("Oats & Co")}));
}

TEST_F(BrandsTest, NationalAndGlobalNamesAreInverse)
{
    fillCatalogue();
    struct Case
    {
        int id;
        const char *national;
        const char *global;
    };
    // Without translations every text is its key.
    const Case table[] = {
        {999, "MyFeedTxt", "MYFEED"},
        {6, "MyFeedTxt", "MYFEED"},
        {12, "Oats & Co", "Oats & Co"},
        {47, "GenericFeedTxt-Country47Txt", "GENERIC47"},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(brands.TranslateToNationalBrandName(c.id), QLatin1String(c.national));
        // The national name goes straight back in. The inverse holds for names and not for IDs:
        // 999 and 6 both become MyFeedTxt and return as MYFEED.
        EXPECT_EQ(brands.TranslateToGlobalBrandName(QLatin1String(c.national)), QLatin1String(c.global));
    }
    // Blanks around the hyphen are accepted. No brand for country 45 is in the catalogue, so the
    // global name is built from the country number.
    EXPECT_EQ(brands.TranslateToGlobalBrandName(QStringLiteral("GenericFeedTxt - Country45Txt")),
              QStringLiteral("GENERIC45"));
    // Without a country in the text, the active country is put in.
    EXPECT_EQ(brands.TranslateToGlobalBrandName(QStringLiteral("GenericFeedTxt")),
              QStringLiteral("GENERIC%1").arg(TPreferences::ActiveCountry()));
    EXPECT_EQ(brands.GetNationalGenericName(12), QString());
}

TEST_F(BrandsTest, TheLocalCopyRoundTripsByteForByte)
{
    const QByteArray fixture = FeedFixture(QStringLiteral("brands/BrandsCollection.xml"));
    root.write(temp(QStringLiteral("BrandsCollection.xml")), fixture);

    ASSERT_TRUE(brands.LoadFromXMLFile());
    ASSERT_EQ(brands.Count(), 3);
    const TBrand *oats = brands.GetBrand(12);
    // The name holds an ampersand, angle brackets and quotes, which must be unescaped on reading
    // and escaped the same way on saving for the bytes to match.
    EXPECT_EQ(oats->Name, QStringLiteral("Oats & Co <Nordic> \"Best\""));
    EXPECT_TRUE(oats->GuarantyBrand);
    EXPECT_EQ(oats->GetCountryURL(45), QStringLiteral("https://oats.example/dk?a=1&b=2"));
    EXPECT_EQ(oats->GetCountryURL(46), QString());

    // Overwrites the file, so the comparison below can succeed only if saving really wrote it
    // anew.
    root.write(temp(QStringLiteral("BrandsCollection.xml")), "replaced");
    ASSERT_TRUE(brands.SaveToXMLFile());
    EXPECT_EQ(localCopy(), fixture);
}

TEST_F(BrandsTest, TheServerListIsReadAcrossCompaniesAndSkipsBadBrands)
{
    root.write(temp(QStringLiteral("VarnokFeedBrands.xml")), FeedFixture(QStringLiteral("web/brandlist.xml")));
    ASSERT_TRUE(brands.LoadFromVarnokXMLFile());
    EXPECT_EQ(brands.Count(), 4);
    // Bad entries are counted and passed over without a message, and the rest of the list is still
    // taken. For a repeated ID the first entry stays, as with AddBrand.
    EXPECT_EQ(brands.SkippedBrands(), 2); // "x7" and the second 12
    EXPECT_EQ(brands.GetBrandName(12), QStringLiteral("Oats & Co"));
    EXPECT_TRUE(brands.GetBrand(12)->GuarantyBrand);
    EXPECT_EQ(brands.GetBrand(101)->GetCountryURL(47), QStringLiteral("https://generic.example/no"));
    EXPECT_TRUE(brands.HasBrand(102));
    EXPECT_NE(brands.LastUpdated(), NoDate);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(BrandsTest, ABadServerListNeverWipesTheCatalogue)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        QByteArray content;
        bool told;
    };
    // A user message is expected when the content is empty, cannot be parsed or has the wrong
    // root. A list with the right root but no usable brand is refused silently. In the third case
    // a valid company follows, but the list is still refused because its first child is something
    // else.
    const Case table[] = {
        {"not XML", "<companylist><company>", true},
        {"wrong root", "<brandcollection><brand id=\"1\" name=\"X\"/></brandcollection>", true},
        {"first child not a company",
         "<companylist><other/><company><brand id=\"1\" name=\"X\"/></company></companylist>", false},
        {"no brands", "<companylist><company/></companylist>", false},
        {"empty", "", true},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        // Empties and refills the catalogue so that each bad file meets the same five brands;
        // without this, damage from one case would carry into the next.
        brands.Clear();
        fillCatalogue();
        test.prompter.clearMessages();
        root.write(temp(QStringLiteral("VarnokFeedBrands.xml")), c.content);

        EXPECT_FALSE(brands.LoadFromVarnokXMLFile());

        EXPECT_EQ(brands.Count(), 5);
        EXPECT_EQ(brands.GetBrandName(12), QStringLiteral("Oats & Co"));
        EXPECT_EQ(test.prompter.toldUser(QStringLiteral("Error in ")), c.told);
    }
}

TEST_F(BrandsTest, ADamagedLocalCopyKeepsTheCatalogue)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    fillCatalogue();
    // Well-formed, but with the root of the server's list instead of that of the local copy.
    root.write(temp(QStringLiteral("BrandsCollection.xml")), "<companylist/>");
    EXPECT_FALSE(brands.LoadFromXMLFile());
    EXPECT_EQ(brands.Count(), 5);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Error in ") + brands.CollFilePath()));
}

TEST_F(BrandsTest, TheDownloadSavesTheReplyOrTellsWhyNot)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    service.serve(QStringLiteral("feedcompany/brandlist/"),
                  FakeReply::withBody(FeedFixture(QStringLiteral("web/brandlist.xml"))));
    ASSERT_TRUE(brands.GetBrandListFromVarnok(client));
    const QByteArray saved = root.read(temp(QStringLiteral("VarnokFeedBrands.xml")));
    // The saved file is the reply with a UTF-8 byte order mark in front and a line end behind it,
    // so it is not equal to the reply itself.
    EXPECT_EQ(saved, "\xEF\xBB\xBF" + FeedFixture(QStringLiteral("web/brandlist.xml")) + "\r\n");

    struct Case
    {
        const char *name;
        FakeReply reply;
        const char *message;
    };
    // A reply with an error status is told with its code. The three cases where no complete HTTP
    // reply arrives share one message.
    const Case table[] = {
        {"status 500", FakeReply::withStatus(500, "<html/>"),
         "Vandrel server could not deliver updated Brand list\r\nCode = 500"},
        {"time-out", FakeReply::hanging(), "Http error: GetBrand list"},
        {"not HTTP", FakeReply::garbage(), "Http error: GetBrand list"},
        {"truncated", FakeReply::truncated("<companylist>"), "Http error: GetBrand list"},
    };
    // Shortens the wait for this path, or the hanging reply would hold up the test for the full
    // time-out.
    client.timeOutQuicklyOn(QStringLiteral("feedcompany/brandlist/"));
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        test.prompter.clearMessages();
        service.serve(QStringLiteral("feedcompany/brandlist/"), c.reply);
        EXPECT_FALSE(brands.GetBrandListFromVarnok(client));
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.message)));
        // Still the file from the good download above: a failed one must neither empty nor replace
        // it.
        EXPECT_EQ(root.read(temp(QStringLiteral("VarnokFeedBrands.xml"))), saved);
    }
}

TEST_F(BrandsTest, TheStartOnLineTakesTheServerListAndItsAddresses)
{
    service.serve(QStringLiteral("feedcompany/brandlist/"),
                  FakeReply::withBody(FeedFixture(QStringLiteral("web/brandlist.xml"))));
    service.serve(QStringLiteral("brands/brandurls.csv"),
                  FakeReply::withBody(FeedFixture(QStringLiteral("web/brandurls.csv"))));

    // On line, this one call fetches the list, fills the catalogue, writes the local copy and
    // fetches the addresses.
    brands.LoadBrandCatalogue(true, &client);

    EXPECT_EQ(brands.Count(), 4);
    EXPECT_TRUE(root.exists(temp(QStringLiteral("BrandsCollection.xml"))));
    // Unlike the brand list, the address file is stored exactly as received.
    EXPECT_EQ(root.read(temp(QStringLiteral("brandurls.csv"))), FeedFixture(QStringLiteral("web/brandurls.csv")));
    EXPECT_EQ(brands.GetBrandURL(12), QStringLiteral("https://oats.example/")); // the first line of 12
    EXPECT_EQ(brands.GetBrandURL(101), QString());
    EXPECT_EQ(brands.GetBrandURL(999), QString());
}

TEST_F(BrandsTest, ABadReplyAtStartKeepsTheLocalCopy)
{
    const QByteArray fixture = FeedFixture(QStringLiteral("brands/BrandsCollection.xml"));
    root.write(temp(QStringLiteral("BrandsCollection.xml")), fixture);
    // An empty list, a page that is not a brand list at all, and no content: replies that arrive
    // without an HTTP error and still bring no brands.
    const QByteArray replies[] = {"<companylist></companylist>", "<html>maintenance</html>", QByteArray()};
    for (const QByteArray &reply : replies) {
        SCOPED_TRACE(reply.toStdString());
        // Clearing first means that the three brands found below were read from the local copy and
        // did not linger from the pass before.
        brands.Clear();
        service.serve(QStringLiteral("feedcompany/brandlist/"), FakeReply::withBody(reply));

        brands.LoadBrandCatalogue(true, &client);

        EXPECT_EQ(brands.Count(), 3);
        EXPECT_EQ(brands.GetBrandName(101), QStringLiteral("GENERIC47"));
        EXPECT_EQ(localCopy(), fixture);
    }
}

TEST_F(BrandsTest, OffLineTheLocalCopyIsReadWithoutAddresses)
{
    root.write(temp(QStringLiteral("BrandsCollection.xml")),
               FeedFixture(QStringLiteral("brands/BrandsCollection.xml")));
    // An address for brand 12 is on disk, and yet GetBrandURL must return nothing: off line, the
    // start does not read this file.
    root.write(temp(QStringLiteral("brandurls.csv")), "12=https://oats.example/\r\n");

    brands.LoadBrandCatalogue(false, &client);

    EXPECT_EQ(brands.Count(), 3);
    EXPECT_EQ(brands.GetBrandURL(12), QString());
    // The client is handed over even off line, so this check is needed to show that it was left
    // alone.
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(BrandsTest, TheAddressOfABrandIsItsFirstLineWithAnEqualsSign)
{
    fillCatalogue();
    // The lines cover the edges of the format: "12" has no equals sign and is passed over, the
    // second address of 12 loses to the first, "47=" gives an empty address, and for 48 the line
    // is split at its first equals sign so that "?b=c=d" stays whole.
    root.write(temp(QStringLiteral("brandurls.csv")),
               "12\r\n12=https://oats.example/\r\n12=https://second.example/\r\nx=1\r\n47=\r\n48=https://a.example/"
               "?b=c=d\r\n");

    brands.LoadBrandURLsFromResFile();

    EXPECT_EQ(brands.GetBrandURL(12), QStringLiteral("https://oats.example/"));
    EXPECT_EQ(brands.GetBrandURL(47), QString());
    EXPECT_EQ(brands.GetBrandURL(48), QStringLiteral("https://a.example/?b=c=d"));
    // Loading the addresses from the file must not contact the service.
    EXPECT_TRUE(service.requests().empty());
}
