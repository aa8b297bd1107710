/*
 * Covers a feed collection in memory and on disk. The first tests build small collections by hand
 * and check IDs, names, look-ups and the change between values per kg feed and per kg dry matter.
 * The fixture tests then write a collection file, shipped or deliberately altered, into a test
 * folder and load it. Three rules run through them: the first feed under an ID stays, a refused
 * file leaves the collection as it was, and a file that loads adds its feeds to those present.
 */
#include "feeds_test_support.h"

#include "foundation/xml_reader.h"
#include "nutrition/brands.h"
#include "nutrition/feed_collection.h"
#include "support/shipped_translation.h"

#include <QStringDecoder>

namespace {
// The numbers are chosen for easy checking: 8 per kg dry matter at 50 % dry matter is 8 x 50 / 100
// = 4 per kg feed.
std::shared_ptr<TFeed> feedNamed(int id, const QString &name, double dryMatter = 50)
{
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = id;
    feed->FeedName = name;
    feed->DryMatter = dryMatter;
    feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 8));
    return feed;
}

TFeedCollection collectionOf(std::initializer_list<int> ids)
{
    TFeedCollection collection;
    for (int id : ids)
        collection.AddFeed(id, feedNamed(id, QStringLiteral("Feed %1").arg(id)));
    return collection;
}

class FeedCollectionTest : public FeedsTest
{
protected:
    // The loaders take the brands as an argument, so the fixture keeps a small catalogue of its
    // own for them.
    FeedCollectionTest() { brands.AddBrand(6, std::make_unique<TBrand>(6, QStringLiteral("MYFEED"))); }

    // Writes under the last part of the fixture's path into Feeds and returns the path written,
    // which the loaders need. A second call for the same fixture overwrites the first copy.
    QString writeFixture(const QString &fixture)
    {
        return root.write(QStringLiteral("Feeds/") + fixture.section(QLatin1Char('/'), -1),
                          FeedFixture(QStringLiteral("collections/") + fixture));
    }

    TBrands brands;
};
} // namespace

// The return value is the only sign of a refused feed. Removing the feed then makes GetFeed give
// null, so callers must check for it.
TEST(FeedCollection, AFeedUnderAPresentIDIsNotStored)
{
    TFeedCollection collection;
    EXPECT_TRUE(collection.AddFeed(5, feedNamed(5, QStringLiteral("First"))));
    EXPECT_FALSE(collection.AddFeed(5, feedNamed(5, QStringLiteral("Second"))));
    EXPECT_EQ(collection.GetFeed(5)->FeedName, QStringLiteral("First"));
    collection.Removefeed(5);
    EXPECT_FALSE(collection.HasFeed(5));
    EXPECT_EQ(collection.GetFeed(5), nullptr);
}

// Every way the feeds change, each followed by a look-up of every ID met, present or gone.
TEST(FeedCollection, LookUpsByIDFollowEveryChange)
{
    TFeedCollection collection = collectionOf({5, -1, 12});
    TFeedCollection donor = collectionOf({12, 30, -4});
    // Compares GetFeed with the map of feeds after each step. A look-up that kept its own stale
    // answer would show here, either as a feed that is gone or as one not found.
    const auto expectLookUpsMatchTheFeeds = [&](const char *after) {
        SCOPED_TRACE(after);
        // The IDs of both collections, and 77, which neither of them holds.
        for (int id : {5, -1, 12, 30, -4, 77}) {
            const auto found = collection.Feeds().find(id);
            EXPECT_EQ(collection.GetFeed(id), found == collection.Feeds().end() ? nullptr : found->second.get()) << id;
        }
    };
    expectLookUpsMatchTheFeeds("adding");
    collection.Removefeed(-1);
    expectLookUpsMatchTheFeeds("removing");
    // Only 30 and -4 come over, since 12 is already present.
    collection.CopyUniqueFeedsFromDonorFeedCollection(donor);
    expectLookUpsMatchTheFeeds("copying from a donor");
    // Feeds from a donor are copied, so a later change to one collection does not show in the
    // other.
    EXPECT_NE(collection.GetFeed(30), donor.GetFeed(30));
    // Hands the feeds over and leaves the collection empty; 5 must then be unknown until
    // RestoreFeeds puts the map back.
    TFeedCollection::FeedMap taken = collection.TakeFeeds();
    expectLookUpsMatchTheFeeds("taking the feeds");
    EXPECT_EQ(collection.GetFeed(5), nullptr);
    collection.RestoreFeeds(std::move(taken));
    expectLookUpsMatchTheFeeds("restoring them");
    EXPECT_NE(collection.GetFeed(5), nullptr);
    const TFeedCollection copied = collection;
    // Copying a whole collection differs from copying from a donor: both collections then point to
    // the same feeds.
    EXPECT_EQ(copied.GetFeed(30), collection.GetFeed(30));
    collection.Clear();
    expectLookUpsMatchTheFeeds("clearing");
}

TEST(FeedCollection, TheFirstFreeUserID)
{
    struct Case
    {
        std::initializer_list<int> ids;
        int expected;
    };
    // The free ID is one below the lowest negative one, or -1 if there is none. Gaps are not
    // filled: -1 and -4 give -5, although -2 and -3 are free.
    const Case table[] = {{{}, -1}, {{5, 9}, -1}, {{-1, -4, 7}, -5}, {{-1}, -2}};
    for (const Case &c : table)
        EXPECT_EQ(collectionOf(c.ids).GetFirstFreeUserFeedID(), c.expected);
}

// A name can therefore be reported as taken and still not be found: "OATS" gives true from
// HasFeedNamed and null from GetFeedNamed.
TEST(FeedCollection, NamesAreFoundIgnoringCaseButTakenExactly)
{
    TFeedCollection collection;
    collection.AddFeed(1, feedNamed(1, QStringLiteral("Hay1")));
    collection.AddFeed(2, feedNamed(2, QStringLiteral("Oats")));
    EXPECT_TRUE(collection.HasFeedNamed(QStringLiteral("OATS")));
    EXPECT_EQ(collection.GetFeedNamed(QStringLiteral("OATS")), nullptr);
    EXPECT_EQ(collection.GetFeedNamed(QStringLiteral("Oats")), collection.GetFeed(2));
    // Trailing digits are dropped before a number is added: "Hay12" becomes "Hay", "Hay1" is
    // taken, so "Hay2" is free. "42" leaves nothing, and MyFeedTxt takes its place.
    EXPECT_EQ(collection.GetFirstFreeFeedName(QStringLiteral("Hay12")), QStringLiteral("Hay2"));
    EXPECT_EQ(collection.GetFirstFreeFeedName(QStringLiteral("Oats")), QStringLiteral("Oats1"));
    EXPECT_EQ(collection.GetFirstFreeFeedName(QStringLiteral("42")), QStringLiteral("MyFeedTxt1"));
}

TEST(FeedCollection, ListsAndIDTexts)
{
    TFeedCollection collection = collectionOf({123, -5});
    collection.GetFeed(123)->BrandID = 7;
    // Seven characters with the sign included, so the padding after a minus is one digit shorter.
    EXPECT_EQ(TFeedCollection::IDText(123), QStringLiteral("0000123"));
    EXPECT_EQ(TFeedCollection::IDText(-5), QStringLiteral("-000005"));
    // The old entry must vanish, so GetFeedIDList replaces the content of the list it gets.
    QStringList list{QStringLiteral("old")};
    collection.GetFeedIDList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("-000005"), QStringLiteral("0000123")}));
    list.clear();
    collection.Get_ID_FeedNameList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("[-000005] Feed -5"), QStringLiteral("[0000123] Feed 123")}));
    list.clear();
    collection.GetBrandIDFeedNameList(list);
    // The brand is padded to three digits, and a feed whose brand was not set shows 000.
    EXPECT_EQ(list, (QStringList{QStringLiteral("000 Feed -5"), QStringLiteral("007 Feed 123")}));
    list.clear();
    collection.GetFeedsWithBrandID(7, list);
    EXPECT_EQ(list, QStringList{QStringLiteral("Feed 123")});
    EXPECT_EQ(collection.ReportInfo(), QStringLiteral("Count = 2"));
    // One of the two feeds counts as the user's own: the one with the negative ID.
    EXPECT_EQ(collection.UserFeedCount(), 1);
}

// A collection keeps all its feeds on one basis, so a copied feed is converted to the basis of the
// collection that receives it. Mixed bases would make the stored values impossible to compare.
TEST(FeedCollection, CopiesOfTheDonorComeOnThisCollectionsBasis)
{
    TFeedCollection donor = collectionOf({1, 2});
    TFeedCollection merged;
    merged.AddFeed(2, feedNamed(2, QStringLiteral("Already here")));
    merged.ExpressAllFeedValuesPerKGFeed(); // now per kg feed: 8 x 50 / 100
    merged.CopyUniqueFeedsFromDonorFeedCollection(donor);

    EXPECT_FALSE(merged.FeedsExpressedPerKgDM());
    EXPECT_EQ(merged.GetFeed(2)->FeedName, QStringLiteral("Already here"));
    EXPECT_DOUBLE_EQ(merged.GetFeed(2)->GetStoredValue(QStringLiteral("Calcium")), 4);
    EXPECT_DOUBLE_EQ(merged.GetFeed(1)->GetStoredValue(QStringLiteral("Calcium")), 4);
    EXPECT_NE(merged.GetFeed(1), donor.GetFeed(1));
    // The conversion works on the copy; the donor still holds 8 per kg dry matter.
    EXPECT_DOUBLE_EQ(donor.GetFeed(1)->GetStoredValue(QStringLiteral("Calcium")), 8);

    merged.ExpressAllFeedValuesPerKGFeed(); // already per kg feed: nothing changes
    EXPECT_DOUBLE_EQ(merged.GetFeed(1)->GetStoredValue(QStringLiteral("Calcium")), 4);

    // The opposite way: a new collection is on the dry matter basis, so 4 per kg feed comes back
    // as 4 x 100 / 50 = 8.
    TFeedCollection back;
    back.CopyUniqueFeedsFromDonorFeedCollection(merged);
    EXPECT_DOUBLE_EQ(back.GetFeed(1)->GetStoredValue(QStringLiteral("Calcium")), 8);
}

// Feeds 2 and 3 share a template but differ in origin, and only feed 3 has the generic brand of
// country 47. So origin 47 and brand GENERIC47 both lead to feed 3. No GENERIC45 exists, so the
// generic search for 45 gives null even though feed 2 has that origin.
TEST(FeedCollection, ATemplateFeedIsFoundByOriginOrGenericBrand)
{
    TBrands brands;
    brands.AddBrand(101, std::make_unique<TBrand>(101, QStringLiteral("GENERIC47")));
    TFeedCollection collection = collectionOf({1, 2, 3});
    collection.GetFeed(2)->FeedTemplate = TFeedTemplate::TemplateFeed_HayEarlyCut;
    collection.GetFeed(2)->Origin = 45;
    collection.GetFeed(3)->FeedTemplate = TFeedTemplate::TemplateFeed_HayEarlyCut;
    collection.GetFeed(3)->Origin = 47;
    collection.GetFeed(3)->BrandID = 101;
    EXPECT_EQ(collection.GetTemplateFeed(TFeedTemplate::TemplateFeed_HayEarlyCut, 47), collection.GetFeed(3));
    EXPECT_EQ(collection.GetTemplateFeed(TFeedTemplate::TemplateFeed_Straw, 47), nullptr);
    EXPECT_EQ(collection.GetGenericTemplateFeed(TFeedTemplate::TemplateFeed_HayEarlyCut, 47, brands),
              collection.GetFeed(3));
    EXPECT_EQ(collection.GetGenericTemplateFeed(TFeedTemplate::TemplateFeed_HayEarlyCut, 45, brands), nullptr);
    // The run's catalogue and the user's requirements country.
    TestContext test;
    // The call without a country takes the brands and the country from the run's state. It goes by
    // generic brand as well: with 45 selected it gives null in spite of the origin of feed 2.
    Nutrition().GBrands.AddBrand(101, std::make_unique<TBrand>(101, QStringLiteral("GENERIC47")));
    Nutrition().UserRequirementSetup.SetSelectedRequirementsCountry(47);
    EXPECT_EQ(collection.GetTemplateFeed(TFeedTemplate::TemplateFeed_HayEarlyCut), collection.GetFeed(3));
    Nutrition().UserRequirementSetup.SetSelectedRequirementsCountry(45);
    EXPECT_EQ(collection.GetTemplateFeed(TFeedTemplate::TemplateFeed_HayEarlyCut), nullptr);
    // Dry matter may differ slightly from the stored 50: 0.004 off still matches, 0.01 off does
    // not.
    EXPECT_EQ(collection.FindMatchingUserFeed(QStringLiteral("Feed 2"), 50.004), collection.GetFeed(2));
    EXPECT_EQ(collection.FindMatchingUserFeed(QStringLiteral("Feed 2"), 50.01), nullptr);
}

// Loading and saving must not change a single byte of either shipped file, so spacing, line ends
// and number formats all count.
TEST_F(FeedCollectionTest, CollectionFilesRoundTripByteForByte)
{
    for (const QString &fixture :
         {QStringLiteral("UserFeedCollection.xml"), QStringLiteral("GlobalFeedCollection.xml")}) {
        SCOPED_TRACE(fixture.toStdString());
        const QString path = writeFixture(fixture);
        TFeedCollection collection;
        collection.SetCollFileName(path);
        ASSERT_TRUE(collection.LoadFromFile(brands));
        EXPECT_EQ(collection.SkippedOnLoad(), 0);
        // Reads by ID and by nutrient leave nothing behind in the file.
        for (const auto &[id, feed] : collection.Feeds()) {
            // An assert, as the loop below goes on to use the same feed.
            ASSERT_EQ(collection.GetFeed(id), feed.get());
            for (const TNutrient &nutrient : feed->Nutrients())
                EXPECT_EQ(feed->GetStoredValue(nutrient.Name), feed->GetNutrient(TNutrientKey(nutrient.Name))->Value);
        }
        // Destroys the file on purpose, so that equal bytes afterwards can only come from
        // SaveToFile.
        root.write(QStringLiteral("Feeds/") + fixture, "overwritten");
        ASSERT_TRUE(collection.SaveToFile());
        EXPECT_EQ(root.read(QStringLiteral("Feeds/") + fixture), FeedFixture(QStringLiteral("collections/") + fixture));
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(FeedCollectionTest, TextsWithSpecialCharactersSurviveASaveAndLoad)
{
    TFeedCollection collection;
    auto feed = feedNamed(-1, QStringLiteral("Oats & <barley> \"best\" 'x'"));
    // The "&amp;" is typed by the user and must come back as those five characters. It does so
    // only if the ampersand is escaped once on saving and decoded once on loading.
    feed->UserText = QStringLiteral("a & b < c > d \" e &amp; f");
    feed->FeedUrl = QStringLiteral("https://x.example/?a=1&b=2");
    collection.AddFeed(-1, feed);
    collection.SetCollFileName(root.filePath(QStringLiteral("UserFeedCollection.xml")));
    ASSERT_TRUE(collection.SaveUserFeedsToFile());

    TFeedCollection back;
    back.SetCollFileName(collection.CollFileName());
    ASSERT_TRUE(back.LoadFromFile(brands));
    ASSERT_TRUE(back.HasFeed(-1));
    EXPECT_EQ(back.GetFeed(-1)->FeedName, feed->FeedName);
    EXPECT_EQ(back.GetFeed(-1)->UserText, feed->UserText);
    EXPECT_EQ(back.GetFeed(-1)->FeedUrl, feed->FeedUrl);
}

TEST_F(FeedCollectionTest, TheUserFileHoldsOnlyUserFeedsPerKgDryMatter)
{
    TFeedCollection collection = collectionOf({-1, 7});
    // Puts the values in memory on the other basis than the file uses: 4 in memory has to become
    // 8.000 in the file, without the save changing the feeds themselves.
    collection.ExpressAllFeedValuesPerKGFeed();
    collection.SetCollFileName(root.filePath(QStringLiteral("UserFeedCollection.xml")));
    ASSERT_TRUE(collection.SaveUserFeedsToFile());
    EXPECT_DOUBLE_EQ(collection.GetFeed(-1)->GetStoredValue(QStringLiteral("Calcium")), 4); // unchanged in memory

    const QByteArray bytes = root.read(QStringLiteral("UserFeedCollection.xml"));
    EXPECT_TRUE(bytes.contains("<VarnokID>-1</VarnokID>"));
    // Feed 7 has a positive ID and so is no user feed.
    EXPECT_FALSE(bytes.contains("<VarnokID>7</VarnokID>"));
    EXPECT_TRUE(bytes.contains("Value=\"8.000\""));
    // No line feed outside the Feed elements.
    EXPECT_TRUE(bytes.startsWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r<FeedCollection> \r \r  <Feed>\r\n"));
    EXPECT_TRUE(bytes.endsWith("  </Feed></FeedCollection>"));
}

TEST_F(FeedCollectionTest, AFileThatCannotBeReadLoadsNothingAndLeavesTheCollection)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        QByteArray content;
        const char *message;
    };
    // The source of the damaged variants. Cutting 200 bytes loses whole elements, while cutting 5
    // only breaks the closing tag of the root, so a file must be complete to its very end.
    QByteArray valid = FeedFixture(QStringLiteral("collections/UserFeedCollection.xml"));
    const Case table[] = {
        {"wrong root", "<?xml version=\"1.0\"?><Horse><Feed/></Horse>", "\rWrong DocumentElement Horse"},
        {"cut short", valid.left(valid.size() - 200), "Could not load feedcollection xml-file \r\n"},
        {"cut in the last tag", valid.left(valid.size() - 5), "Could not load feedcollection xml-file \r\n"},
        {"damaged element", QByteArray(valid).replace("</FeedName>", "</Feedname>"), "Could not load feedcollection"},
        {"empty", "", "Could not load feedcollection"},
        {"other end tag", QByteArray(valid).replace("</FeedCollection>", "</Collection>"), "mismatch"},
        {"content after the end", valid + "<Feed/>", "Content after the document element"},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        // Starts with one feed that no file contains. The count of 1 after the load shows both
        // that nothing was added and that nothing was lost.
        TFeedCollection collection = collectionOf({-9});
        // The prompter serves the whole table, so messages of the row before must go, or they
        // could satisfy this row's check.
        test.prompter.clearMessages();
        const QString path = root.write(QStringLiteral("Feeds/Bad.xml"), c.content);

        const OperationResult result = collection.LoadFromFileClearText(path, brands);

        EXPECT_FALSE(result);
        EXPECT_EQ(collection.Count(), 1);
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.message)))
            << (test.prompter.messages().empty() ? std::string("no message")
                                                 : test.prompter.messages().back().toStdString());
        // The quick test of a file must agree with the loader and refuse the same content.
        EXPECT_FALSE(TFeedCollection::IsFeedCollectionFile(path));
    }
    // The counterpart with an intact file: without it, a test that refused every file would pass
    // the loop above.
    EXPECT_TRUE(TFeedCollection::IsFeedCollectionFile(writeFixture(QStringLiteral("UserFeedCollection.xml"))));
}

// The loader scans the file for feeds, so markup between and around them could slip through. Each
// row breaks the XML in one such place, and a parse of the whole document sets the standard the
// scan has to meet.
TEST_F(FeedCollectionTest, MarkupAWholeParseRefusesIsRefusedByTheScanToo)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QByteArray valid = FeedFixture(QStringLiteral("collections/UserFeedCollection.xml"));
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // Works on a copy and changes every occurrence, so a row that alters "</Feed>" alters it in
    // each feed.
    auto replaced = [&](const QByteArray &what, const QByteArray &with) {
        return QByteArray(valid).replace(what, with);
    };
    const std::pair<const char *, QByteArray> table[] = {
        {"empty processing instruction first",
         replaced(declaration,
                  "<?"
                  "?>" + declaration)},
        {"empty processing instruction after the declaration",
         replaced(declaration,
                  declaration
                      + "<?"
                        "?>")},
        {"processing instruction without target", replaced(declaration, declaration + "<? pi?>")},
        {"junk in the root start tag", replaced("<FeedCollection>", "<FeedCollection junk>")},
        {"unquoted attribute in the root start tag", replaced("<FeedCollection>", "<FeedCollection version=1>")},
        {"attributes run together in the root start tag", replaced("<FeedCollection>", "<FeedCollection a='1'b='2'>")},
        {"junk in the root end tag", replaced("</FeedCollection>", "</FeedCollection junk>")},
        {"empty processing instruction between feeds",
         replaced("<FeedCollection>",
                  "<FeedCollection><?"
                  "?>")},
        {"empty processing instruction after the end",
         valid
             + "<?"
               "?>"},
        {"document type never closed",
         replaced(declaration, declaration + "<!DOCTYPE FeedCollection [<!ENTITY e \"x\">")},
        {"document type inside the collection",
         replaced("<FeedCollection>", "<FeedCollection><!DOCTYPE FeedCollection>")},
        // A null character ends a parse early, also a parse of one feed on its own.
        {"null character in a feed's end tag", replaced("</Feed>", QByteArray("</Feed\0>", 8))},
        {"null character in a feed's text", replaced("</FeedName>", QByteArray("\0</FeedName>", 12))},
        {"null character between feeds", replaced("<Feed>", QByteArray("\0<Feed>", 7))},
    };
    for (const auto &[name, content] : table) {
        SCOPED_TRACE(name);
        XmlDocument whole;
        // Also guards the table itself: if a replacement found nothing to replace, the content
        // would still be valid and the test would stop here.
        ASSERT_FALSE(whole.loadText(content)) << "a parse of the whole document refuses it";
        TFeedCollection collection = collectionOf({-9});
        test.prompter.clearMessages();
        const QString path = root.write(QStringLiteral("Feeds/Bad.xml"), content);

        EXPECT_FALSE(collection.LoadFromFileClearText(path, brands));
        EXPECT_EQ(collection.Count(), 1);
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Could not load feedcollection xml-file \r\n")));
        EXPECT_FALSE(TFeedCollection::IsFeedCollectionFile(path));
    }
}

// A document type is allowed, but what it declares has no effect: an entity reference stays in the
// name as written. That keeps the size of a feed bound to the size of its file.
TEST_F(FeedCollectionTest, AWellFormedFileWithADocumentTypeLoadsAndNoEntityIsExpanded)
{
    const QByteArray valid = FeedFixture(QStringLiteral("collections/UserFeedCollection.xml"));
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    QByteArray laughs = "<!DOCTYPE FeedCollection [\r\n  <!ENTITY lol \"lol\">\r\n";
    // Each level refers ten times to the one below, so &lol9; would stand for 10 to the power of 9
    // copies of "lol" if it were expanded.
    for (int level = 1; level <= 9; ++level) {
        laughs += "  <!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            laughs += level == 1 ? QByteArray("&lol;") : "&lol" + QByteArray::number(level - 1) + ';';
        laughs += "\">\r\n";
    }
    laughs += "]>";
    // The quoted "]>" and the one in the comment must not end the document type too early. The
    // external one names a host in the reserved domain .invalid, which never resolves, so loading
    // cannot depend on fetching it.
    const struct
    {
        const char *name;
        QByteArray doctype;
        QByteArray feedName; // the name of feed -2 in the file
    } table[] = {
        {"document type", "<!DOCTYPE FeedCollection>", "My hay &amp; clover"},
        {"external document type", "<!DOCTYPE FeedCollection SYSTEM \"http://example.invalid/feeds.dtd\">",
         "My hay &amp; clover"},
        {"internal entity declaration", "<!DOCTYPE FeedCollection [<!ENTITY farm \"North field\">]>", "&farm; hay"},
        {"brackets and > in a quoted value and a comment",
         "<!DOCTYPE FeedCollection [\r\n <!-- ]> -->\r\n <!ENTITY odd \"]>\">\r\n <!ENTITY other '>'>\r\n]>", "&odd;"},
        {"billion laughs", laughs, "&lol9;"},
    };
    for (const auto &c : table) {
        SCOPED_TRACE(c.name);
        QByteArray content = valid;
        // A document type has to follow the XML declaration and come before the root element.
        content.replace(declaration, declaration + "\r\n" + c.doctype + "\r\n");
        content.replace("<FeedName>My hay &amp; clover</FeedName>", "<FeedName>" + c.feedName + "</FeedName>");
        const QString path = root.write(QStringLiteral("Feeds/UserFeedCollection.xml"), content);
        test.prompter.clearMessages();

        EXPECT_TRUE(TFeedCollection::IsFeedCollectionFile(path));
        TFeedCollection collection;
        ASSERT_TRUE(collection.LoadFromFileClearText(path, brands));
        EXPECT_EQ(collection.Count(), 2);
        ASSERT_TRUE(collection.HasFeed(-2));
        // Only the predefined &amp; is decoded. Every other row expects its reference back
        // unchanged, such as "&farm; hay".
        const QString expected =
            c.feedName == "My hay &amp; clover" ? QStringLiteral("My hay & clover") : QString::fromUtf8(c.feedName);
        EXPECT_EQ(collection.GetFeed(-2)->FeedName, expected) << "an entity stays as it stands";
        EXPECT_TRUE(test.prompter.messages().empty());
    }
}

TEST_F(FeedCollectionTest, DamagedFeedsAreReportedOnceAndFeedsWithoutIDLeftOut)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    QByteArray text = FeedFixture(QStringLiteral("collections/GlobalFeedCollection.xml"));
    // Feeds 101 and 102 both carry this date, so one replacement damages two feeds. They stay in
    // the collection, 101 with NoDate and its nutrients.
    text.replace("<Updated>07/03/2022/14/05</Updated>", "<Updated>soon</Updated>");
    // The letter o makes the ID unreadable. Without an ID a feed has no place in the collection,
    // so this one is left out and counted.
    text.replace("<VarnokID>103</VarnokID>", "<VarnokID>1o3</VarnokID>");
    const QString path = root.write(QStringLiteral("Feeds/GlobalFeedCollection.xml"), text);
    TFeedCollection collection;
    ASSERT_TRUE(collection.LoadFromFileClearText(path, brands));

    EXPECT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection.SkippedOnLoad(), 1);
    EXPECT_EQ(collection.GetFeed(101)->LastUpDated, NoDate);
    EXPECT_EQ(collection.GetFeed(101)->NutrientCount(), 4);
    // All damage goes into one message, so a file with many bad feeds does not prompt the user for
    // each of them.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages().front();
    EXPECT_TRUE(message.contains(QStringLiteral("Error loading feed Oats, ID = 101\r\nUpdated")));
    EXPECT_TRUE(message.contains(QStringLiteral("Error loading feed Mineral mix, ID = 102\r\nUpdated")));
    EXPECT_TRUE(message.contains(QStringLiteral("1 feeds without a readable ID were left out")));
    // One entry for each unreadable date and one for the feed left out.
    EXPECT_EQ(collection.ReportList.size(), 3);
}

TEST_F(FeedCollectionTest, LoadingAddsAndARepeatedIDKeepsTheFirst)
{
    QByteArray text = FeedFixture(QStringLiteral("collections/UserFeedCollection.xml"));
    // Gives Haylage the ID of the other feed. Together with -7, which was there before the load,
    // two feeds remain, and -2 is still the one that stands first in the file.
    text.replace("<VarnokID>-1</VarnokID>", "<VarnokID>-2</VarnokID>");
    const QString path = root.write(QStringLiteral("Feeds/UserFeedCollection.xml"), text);
    TFeedCollection collection = collectionOf({-7});
    ASSERT_TRUE(collection.LoadFromFileClearText(path, brands));
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection.GetFeed(-2)->FeedName, QStringLiteral("My hay & clover"));
}

TEST_F(FeedCollectionTest, MarkupThatOnlyLooksLikeFeedsIsNotCounted)
{
    // Tags that are no tags: a Feed in a comment ahead of the root, a ">" inside an attribute, and
    // end tags in a comment, a CDATA section and a processing instruction. A scan that took one of
    // them for real would cut a feed in the wrong place. Feed -4 holds another Feed inside it, so
    // the scan also has to keep track of depth.
    const QByteArray text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- <Feed> -->\r\n<FeedCollection>"
        "<Feed><FeedName a=\"x>y\">A<!-- </Feed> --><![CDATA[</Feed>]]></FeedName>"
        "<VarnokID>-1</VarnokID></Feed><?pi </Feed>?>"
        "<Feed><FeedName>B</FeedName><VarnokID>-2</VarnokID><Nutrients/></Feed>"
        "<Feed><VarnokID>-3</VarnokID></Feed>"
        "<Feed><Feed><VarnokID>-9</VarnokID></Feed><FeedName>C</FeedName><VarnokID>-4</VarnokID></Feed>"
        "</FeedCollection>\r\n<!-- end -->\r\n";
    const QString path = root.write(QStringLiteral("Feeds/Tricky.xml"), text);
    TFeedCollection collection;
    ASSERT_TRUE(collection.LoadFromFileClearText(path, brands));
    // Feeds -1 to -4; the one without a name counts like the others.
    EXPECT_EQ(collection.Count(), 4);
    EXPECT_EQ(collection.GetFeed(-1)->FeedName, QStringLiteral("A")); // the first text of the element
    EXPECT_EQ(collection.GetFeed(-4)->FeedName, QStringLiteral("C")); // the inner Feed is no feed of the collection
    EXPECT_FALSE(collection.HasFeed(-9));
    EXPECT_EQ(collection.GetFeed(-2)->FeedName, QStringLiteral("B"));
}

TEST_F(FeedCollectionTest, AFileInAnotherEncodingIsReadWhole)
{
    // mid(3) drops the UTF-8 mark, and the declaration is changed to name the encoding the bytes
    // will really have.
    const QString text = QString::fromUtf8(FeedFixture(QStringLiteral("collections/UserFeedCollection.xml")).mid(3))
                             .replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
    // FF FE is the mark of little-endian UTF-16, which is how utf16() lays out the text on a
    // little-endian machine.
    QByteArray utf16("\xFF\xFE");
    // The length is given in bytes, two for each unit. It cannot be left out, as every ASCII
    // character has a zero byte that would end the text.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const QString path = root.write(QStringLiteral("Feeds/Utf16.xml"), utf16);
    TFeedCollection collection;
    ASSERT_TRUE(collection.LoadFromFileClearText(path, brands));
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection.GetFeed(-2)->FeedName, QStringLiteral("My hay & clover"));
    EXPECT_TRUE(TFeedCollection::IsFeedCollectionFile(path));
}

TEST_F(FeedCollectionTest, TheDeclarationTestLooksPastTheByteOrderMark)
{
    TFeedCollection collection;
    collection.SetCollFileName(root.filePath(QStringLiteral("Feeds/X.xml")));
    // The name alone is not enough: the file has to exist.
    EXPECT_FALSE(collection.HasSavedCollectionFile());
    root.write(QStringLiteral("Feeds/X.xml"), "<FeedCollection/>");
    EXPECT_TRUE(collection.HasSavedCollectionFile());
    // The file exists but has no XML declaration, and that decides the answer. The shipped file
    // below has one behind its byte order mark and gives true.
    EXPECT_FALSE(collection.HasSavedEncryptedCollectionFile());
    writeFixture(QStringLiteral("UserFeedCollection.xml"));
    collection.SetCollFileName(root.filePath(QStringLiteral("Feeds/UserFeedCollection.xml")));
    EXPECT_TRUE(collection.HasSavedEncryptedCollectionFile());
}

TEST_F(FeedCollectionTest, TheCollectionElementOfTheExchangeFilesReadsBack)
{
    const QString path = writeFixture(QStringLiteral("UserFeedCollection.xml"));
    TFeedCollection collection;
    ASSERT_TRUE(collection.LoadFromFileClearText(path, brands));
    // Stands in for the root of an exchange file. AsXML appends to the list, indented by the 2 it
    // is given, so the collection becomes a child element.
    QStringList lines{QStringLiteral("<FeedListExport>")};
    collection.AsXML(lines, 2);
    lines << QStringLiteral("</FeedListExport>");
    EXPECT_EQ(lines.at(1), QStringLiteral("  <FeedCollection>"));
    EXPECT_EQ(lines.at(2), QStringLiteral("    <Feed>"));

    XmlDocument document;
    ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()));
    TFeedCollection back;
    // Loads from a parsed element instead of a file. An empty result means that there was nothing
    // to report.
    EXPECT_TRUE(back.LoadFromXMLNode(document.documentElement().child("FeedCollection"), brands).isEmpty());
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetFeed(-1)->FeedName, QStringLiteral("Haylage"));
}
