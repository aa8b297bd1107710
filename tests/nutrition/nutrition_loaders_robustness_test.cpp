// Damaged copies of the real nutrient, requirement, settings, brand, feed and feed-list files:
// every load returns, leaves a usable object and fails on a file that does not parse.
#include "feed_list_test_support.h"
#include "energy_protein_objects.h"
#include "feeds_test_support.h"

#include "foundation/preferences.h"
#include "nutrition/brands.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/requirement_system.h"
#include "nutrition/user_settings.h"
#include "nutrition/vandrel_utilities.h"
#include "support/byte_mutations.h"
#include "support/fixture_files.h"
#include "support/scoped_locale.h"

namespace {


// Fixture for the nutrient, requirement, settings, brand and single-feed loaders. A test gives
// LoadEveryVariant the original bytes, a mutation count and a load function that reports whether
// the loader accepted the bytes. The load functions also use the object after a failed load, so a
// loader has to leave it consistent on that path too.
class NutritionLoadersRobustnessTest : public FeedsTest
{
protected:
    NutritionLoadersRobustnessTest()
    {
        useNutrients(DigestibleEnergyMJ, CrudeProtein);
        brands.SetTempDirectory(TPreferences::TempFolder());
        // Brand 12 is the single brand in this catalogue. BrandAddresses counts on that when it
        // expects Count() to stay 1, and the CSV feed refers to the brand by number and name.
        brands.AddBrand(12, std::make_unique<TBrand>(12, QStringLiteral("Oats & Co")));
    }

    // Writes the bytes to the absolute path below the data root.
    QString writeAt(const QString &path, const QByteArray &bytes)
    {
        // Cuts the root and the separator after it, since root.write takes a relative path: with
        // root /tmp/r, the path /tmp/r/Temp/a.xml becomes Temp/a.xml. Nothing checks the prefix,
        // so the path must really lie below the root.
        return root.write(path.mid(root.path().size() + 1), bytes);
    }

    // As a member it is built before the constructor body runs and lives until the fixture is
    // destroyed, so the loads run under German number rules, where 87.5 is written 87,5.
    ScopedLocale locale{QLocale(QLocale::German, QLocale::Germany)};
    TBrands brands;
};

TEST_F(NutritionLoadersRobustnessTest, NutrientOrganizer)
{
    // A new organizer for each variant keeps the remains of one damaged file from hiding or
    // causing a failure in the next.
    const auto load = [&](const QByteArray &bytes) {
        TNutrientOrganizer organizer;
        const bool ok = bool(organizer.LoadfromXMLFile(root.write(QStringLiteral("NutrientOrganizer.xml"), bytes)));
        // Country choice, name look-up and count run whether or not the load succeeded, because
        // callers may go on with the object after a failure.
        organizer.SetActiveCountry(47);
        (void)organizer.NutrientInformation.GetDisplayName(QStringLiteral("Calcium"));
        EXPECT_GE(organizer.NutrientInformation.NutrientElementCount(), 0);
        return ok;
    };
    // The same load function runs over two originals, the small fixture and the file shipped as a
    // resource, each with its own mutation count.
    LoadEveryVariant(301, FixtureBytes(QStringLiteral("nutrients/NutrientOrganizer.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(401, ResourceBytes(QStringLiteral("NutrientOrganizer.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(NutritionLoadersRobustnessTest, RequirementSystemFile)
{
    const auto load = [&](const QByteArray &bytes) {
        T3RequirementSystem system;
        const QString file = root.write(QStringLiteral("VandrelT3Requirements.xml"), bytes);
        // A load that reports success but leaves no requirement is returned as a failure, so an
        // empty catalogue does not pass as a good file.
        const bool ok = bool(system.LoadFromXMLFile(file)) && system.RequirementCount() > 0;
        QStringList names;
        system.GetRequirementNames(names);
        // Names and count must agree even if reading broke off in the middle of the list.
        EXPECT_EQ(names.size(), system.RequirementCount());
        (void)system.GetEquationWithFallback(QStringLiteral("Calcium"), TAnimalCategory(0));
        return ok;
    };
    LoadEveryVariant(302, FixtureBytes(QStringLiteral("nutrition/VandrelT3Requirements.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(402, ResourceBytes(QStringLiteral("VandrelT3Requirements.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(NutritionLoadersRobustnessTest, UtilityDocument)
{
    const auto load = [&](const QByteArray &bytes) {
        TVandrelUtilities utilities;
        const bool ok = bool(utilities.LoadFromFile(root.write(QStringLiteral("UtilityClassData.xml"), bytes)));
        // Writing must still give a document after a failed load, so the object cannot be left in
        // a state that the writer does not handle.
        EXPECT_FALSE(utilities.ToText(true).isEmpty());
        return ok;
    };
    LoadEveryVariant(303, FixtureBytes(QStringLiteral("nutrition/UtilityClassData.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(403, ResourceBytes(QStringLiteral("UtilityClassData.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(NutritionLoadersRobustnessTest, UserSettingsDocument)
{
    TUserSettings written;
    // The original is what the program itself writes for default settings, so this test follows
    // changes of the written format without a fixture to update. It is an ASSERT because without
    // the saved file there would be nothing to damage.
    ASSERT_TRUE(written.SaveToFile(root.filePath(QStringLiteral("Original.xml")), true));
    LoadEveryVariant(
        304, root.read(QStringLiteral("Original.xml")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TUserSettings settings;
            const bool ok = bool(settings.LoadFromFile(root.write(QStringLiteral("UserSettings.xml"), bytes)));
            EXPECT_FALSE(settings.ToText(true).isEmpty());
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

// Found by the damaged copies above with more mutations: two different bytes that are no UTF-8 in
// the start and end tag of an element became the same replacement character, so the unmatched
// tags matched and the damaged file loaded as sound.
TEST_F(NutritionLoadersRobustnessTest, UserSettingsMarkedUtf8WithDamagedBytesFail)
{
    // The first three bytes are the UTF-8 byte order mark. 0x97 and 0xA6 are continuation bytes
    // without a lead byte, hence invalid UTF-8. The literals are split after them because a hex
    // escape takes as many hex digits as follow, and the e of "erNutrientSettings" would be read
    // as part of the number.
    const QByteArray damaged("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Vandrel DataVersion=\"1\">\r\n"
                             "  <U\x97"
                             "erNutrientSettings>\r\n    <UserNutrients />\r\n  </U\xA6"
                             "erNutrientSettings>\r\n"
                             "</Vandrel>\r\n");
    TUserSettings settings;
    EXPECT_FALSE(settings.LoadFromFile(root.write(QStringLiteral("UserSettings.xml"), damaged)));
    // Returning false is not enough: the user must also get a message that names the file.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("UserSettings.xml")));

    // The same bytes without the mark are read as Windows-1252, where the tags differ as well.
    TUserSettings unmarked;
    // mid(3) drops exactly the three bytes of the mark. A second settings object is used so that
    // nothing from the first load can influence the result.
    EXPECT_FALSE(unmarked.LoadFromFile(root.write(QStringLiteral("UserSettings.xml"), damaged.mid(3))));
}

TEST_F(NutritionLoadersRobustnessTest, BrandCollection)
{
    const auto load = [&](const QByteArray &bytes) {
        TBrands read;
        read.SetTempDirectory(TPreferences::TempFolder());
        // LoadFromXMLFile takes no path, so the bytes go where the collection itself says it will
        // look. The path is asked for after SetTempDirectory, on the same object that then loads.
        writeAt(read.CollFilePath(), bytes);
        const bool ok = bool(read.LoadFromXMLFile());
        (void)read.GetBrandName(12);
        QStringList names;
        read.GetBrandNameList(names);
        // The name list may be shorter than the collection but must not hold more names than there
        // are brands.
        EXPECT_LE(names.size(), read.Count());
        return ok;
    };
    LoadEveryVariant(305, FeedFixture(QStringLiteral("brands/BrandsCollection.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(405, ResourceBytes(QStringLiteral("BrandsCollection.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(NutritionLoadersRobustnessTest, ServerBrandList)
{
    LoadEveryVariant(
        306, FeedFixture(QStringLiteral("web/brandlist.xml")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TBrands read;
            read.SetTempDirectory(TPreferences::TempFolder());
            // This loader takes no path either; the file has to be in the temp folder under this
            // name before the call.
            root.write(temp(QStringLiteral("VarnokFeedBrands.xml")), bytes);
            const bool ok = bool(read.LoadFromVarnokXMLFile());
            (void)read.GetBrandName(101);
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(NutritionLoadersRobustnessTest, BrandAddresses)
{
    // The list is CSV and not XML, so there is no parser to say which variants must fail. The load
    // function returns true throughout, and what is tested is that loading returns and leaves the
    // catalogue at one brand.
    LoadEveryVariant(
        307, FeedFixture(QStringLiteral("web/brandurls.csv")), FixtureMutations,
        [&](const QByteArray &bytes) {
            writeAt(TBrands::URLsFileName(), bytes);
            // Unlike the other brand tests, this one loads into the fixture's own brands, so the
            // variants follow each other on one object. Rows for unknown brands must not add any.
            brands.LoadBrandURLsFromResFile();
            (void)brands.GetBrandURL(12);
            EXPECT_EQ(brands.Count(), 1);
            return true;
        },
        UnparsedFile::MayLoad);
}

// The quick reader takes the file element by element; it must still fail on a file that the
// whole-document parser rejects.
TEST_F(NutritionLoadersRobustnessTest, FeedCollectionFiles)
{
    const auto load = [&](const QByteArray &bytes) {
        TFeedCollection collection;
        const bool ok = bool(collection.LoadFromFileClearText(root.write(QStringLiteral("Feeds.xml"), bytes), brands));
        // Damage may remove a feed or change its number, so finding none is accepted. A feed that
        // is found must carry the number it was asked for, otherwise the index and the feeds have
        // come apart.
        for (int id : {1, 101, -1}) {
            if (const TFeed *feed = collection.GetFeed(id)) {
                EXPECT_EQ(feed->VarnokID, id);
            }
        }
        // User feeds are part of the total, so their number can never exceed it.
        EXPECT_GE(collection.Count(), collection.UserFeedCount());
        return ok;
    };
    LoadEveryVariant(308, FeedFixture(QStringLiteral("collections/GlobalFeedCollection.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(309, FeedFixture(QStringLiteral("collections/UserFeedCollection.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(408, ResourceBytes(QStringLiteral("GlobalFeedCollection.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(NutritionLoadersRobustnessTest, FeedElement)
{
    LoadEveryVariant(
        310, FeedFixture(QStringLiteral("feed/OatsFeed.xml")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TFeed feed;
            // The brand catalogue is passed along because a feed refers to its brand.
            const bool ok = feed.LoadFeedFromXMLFile(root.write(QStringLiteral("Feed.xml"), bytes), brands);
            (void)feed.FeedAsCSV();
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

// A downloaded feed record comes as bytes, not as a file.
TEST_F(NutritionLoadersRobustnessTest, WebFeedRecords)
{
    const auto load = [&](const QByteArray &bytes) {
        TFeed feed;
        // A marker to recognise a half-done load: if a refused record had already overwritten the
        // name, the check below would no longer find "Before".
        feed.FeedName = QStringLiteral("Before");
        QStringList problems;
        const bool ok = bool(feed.LoadfromVarnokFeed2(bytes, brands, problems));
        if (!ok) {
            EXPECT_EQ(feed.FeedName, QStringLiteral("Before")) << "a record that cannot be taken leaves the feed";
        }
        EXPECT_FALSE(feed.FeedAsCSV().isEmpty());
        return ok;
    };
    LoadEveryVariant(315, FeedFixture(QStringLiteral("web/userget/101.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(316, FeedFixture(QStringLiteral("web/userget/104.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(NutritionLoadersRobustnessTest, FeedCSVLines)
{
    // The feed holds the characters that are difficult in CSV: a semicolon in the name and
    // quotation marks in the user text. Its brand number and name match the one brand of the
    // fixture.
    TFeed oats;
    oats.FeedName = QStringLiteral("Oats; rolled");
    oats.BrandName = QStringLiteral("Oats & Co");
    oats.BrandID = 12;
    oats.Origin = 44;
    oats.VarnokID = 101;
    oats.DryMatter = 87.5;
    oats.UserText = QStringLiteral("Say \"oats\"");
    oats.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 1.25));
    QStringList lines;
    TFeed::CSV_ExcelFeedHeaders(lines, true);
    // The original is the header row, a line feed and the feed's row, so mutations can hit the
    // column names as well as the values.
    const QByteArray original = (lines.at(0) + QLatin1Char('\n') + oats.FeedAsCSV()).toUtf8();

    LoadEveryVariant(
        311, original, FixtureMutations,
        [&](const QByteArray &bytes) {
            // The first line is the header and the rest is joined again as the record, so a line
            // feed that a mutation adds stays in the data: "h\na\nb" gives header "h" and record
            // "a\nb". Without a line feed the record is empty.
            const QStringList parts = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
            for (bool dryMatter : {true, false}) {
                TFeed feed;
                (void)feed.LoadFromStandardCSV(parts.value(0), parts.mid(1).join(QLatin1Char('\n')), dryMatter, brands);
                EXPECT_FALSE(feed.FeedAsCSV().isEmpty());
            }
            // Whether a damaged row is accepted is left open; the test asks that loading returns
            // and that the feed can still be written.
            return true;
        },
        UnparsedFile::MayLoad);
}

// Fixture for feed lists. It installs two feeds and a list with one line for each, and its tests
// damage what that list, or a collection holding it, writes.
class FeedListRobustnessTest : public FeedListsTest
{
protected:
    FeedListRobustnessTest()
    {
        // The feeds are installed before the list gets its lines, because the lines refer to them
        // by number: 101 and -1, a positive and a negative one.
        installFeeds({{101, "Barley", TFeedType::grain, 44, 86.0, {{"Calcium", 0.6}}}},
                     {{-1, "Pellets", TFeedType::concentrate, 47, 90.0, {{"Calcium", 12.0}}}});
        list.Add(101, TFeedInfo(0.5, 3.0));
        list.Add(-1, TFeedInfo(2.0, 2.0));
    }

    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    // Initialised before the constructor body, which then adds the two lines to it.
    TFeedList list = listOf({});
};

TEST_F(FeedListRobustnessTest, FeedListFilesAndStreams)
{
    LoadEveryVariant(
        312, list.SaveToStream(), FixtureMutations,
        [&](const QByteArray &bytes) {
            TFeedList fromFile;
            const bool ok = bool(fromFile.LoadFromFile(root.write(QStringLiteral("List.xml"), bytes)));
            TFeedList fromStream;
            // The stream also refuses another document element, which the file reader passes over.
            if (fromStream.LoadfromStream(bytes)) {
                EXPECT_TRUE(ok);
            }
            // Compared after failed loads too, so where one reader refuses the bytes and the other
            // does not, both must still hold the same number of lines.
            EXPECT_EQ(fromFile.Count(), fromStream.Count());
            (void)fromFile.FeedListAsXMLString();
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(FeedListRobustnessTest, FeedListCollectionFile)
{
    TFeedListCollection written;
    // The collection gets its own copy, so it does not share the fixture's list.
    written.AddFeedList(std::make_shared<TFeedList>(list));
    // The name contains &, < and >, which have to be escaped in XML, so mutations can also strike
    // the escapes.
    auto mix = std::make_shared<TFeedList>(QStringLiteral("Mix & <more>"));
    mix->IsMixFeedList = true;
    mix->Add(101, TFeedInfo(0.0, 1.0));
    written.AddFeedList(mix);
    ASSERT_TRUE(written.Savetofile(root.filePath(QStringLiteral("Original.xml"))));

    LoadEveryVariant(
        313, root.read(QStringLiteral("Original.xml")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TFeedListCollection collection;
            const bool ok = bool(collection.LoadFromFile(root.write(QStringLiteral("Lists.xml"), bytes)));
            QStringList names;
            collection.GetFeedListNameList(names);
            // Each list must have a name entry, and the loop then looks up the names the
            // collection gave, so a name altered by damage must still lead to a list.
            EXPECT_EQ(names.size(), collection.Count());
            for (const QString &name : names)
                EXPECT_NE(collection.GetFeedList(name), nullptr);
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(FeedListRobustnessTest, ExchangeFiles)
{
    list.FeedListName = QStringLiteral("Winter");
    ASSERT_TRUE(list.SaveAsExportFile());
    // Drops whatever the export told the user, so the damaged loads start with an empty message
    // list.
    test.prompter.clearMessages();
    // The export name is an absolute path, while root.read wants one relative to the root; the cut
    // works as in writeAt.
    const QByteArray original = root.read(list.ExportImportFileName().mid(root.path().size() + 1));

    LoadEveryVariant(
        314, original, FixtureMutations,
        [&](const QByteArray &bytes) {
            const QString file = root.write(QStringLiteral("Exchange.xml"), bytes);
            TFeedList read;
            TFeedCollection feeds;
            // This overload also receives a feed collection to fill, while the one below has just
            // the file and must relate its lines to the installed feeds.
            const bool ok = read.ImportFromXMLExportFile(file, feeds);
            EXPECT_GE(read.Count(), 0);
            EXPECT_GE(feeds.Count(), 0);
            TFeedList matched;
            // Checked just for a successful import: a line whose number no installed feed has
            // would leave the list pointing at nothing.
            if (matched.ImportFromXMLExportFile(file)) {
                for (const auto &[id, line] : matched.Lines()) {
                    EXPECT_NE(TFeedList::GetFeed(id), nullptr) << id;
                }
            }
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

} // namespace
