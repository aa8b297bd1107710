#include "feed_list_test_support.h"

#include "foundation/preferences.h"
#include "nutrition/brands.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

#include <QFile>
#include <climits>

namespace {
// Feeds 3 and 10 share a name but differ in brand, which is what the lookups by name and the tie
// in the sorted lists depend on. Feed 15 is the only one with 47 and brand 148, so it tells the
// active country's generic brand from the other one. ID 99 must stay unused here.
const std::vector<FeedEntry> WebFeeds = {
    {3, "Timothy hay", TFeedType::hay, 44, 85.0, {{"Calcium", 4.0}}, 147, "GENERIC44"},
    {9, "Spring pasture", TFeedType::pasture, 44, 20.0, {{"Calcium", 5.0}}, 147, "GENERIC44"},
    {10, "Timothy hay", TFeedType::hay, 44, 88.0, {{"Calcium", 3.0}}, 20, "Acme"},
    {12, "Oats", TFeedType::grain, 44, 87.0, {{"Calcium", 1.0}}, 147, "GENERIC44"},
    {14, "Cubes", TFeedType::concentrate, 44, 88.0, {{"Calcium", 9.0}}, 21, "Zeta"},
    {15, "Barley", TFeedType::grain, 47, 86.0, {{"Calcium", 0.6}}, 148, "GENERIC47"},
    {16, "Wormer", TFeedType::medical, 44, 95.0, {{"Calcium", 0.0}}, 20, "Acme"},
};
// Own feeds have negative IDs and brand 6. Together with the seven web feeds they make the nine
// feeds that the counts below expect.
const std::vector<FeedEntry> UserFeeds = {
    {-1, "Own hay", TFeedType::hay, 44, 84.0, {{"Calcium", 4.5}}, 6, "MYFEED"},
    {-2, "Own mix", TFeedType::concentrate, 44, 90.0, {{"Calcium", 8.0}}, 6, "MYFEED"},
};

class FeedListWithFeeds : public FeedListsTest
{
protected:
    // Installing in the constructor means the feeds exist before a test body, or a derived
    // fixture's constructor, runs.
    FeedListWithFeeds() { installFeeds(WebFeeds, UserFeeds); }

    // A line for every feed of the fixture, prices 1 to 9 in line order, and a line without feed.
    TFeedList wholeList() const
    {
        TFeedList list(QStringLiteral("All"));
        double price = 1.0;
        for (const auto &[ID, feed] : Nutrition().FeedSystem.GFeedCollection->Feeds())
            list.Add(ID, TFeedInfo(price++, 1.0));
        // Neither table has feed 99, so this tenth line shows how a method treats a line whose
        // feed cannot be found. It has a price all the same, which matters for PricedFeedCount.
        list.Add(99, TFeedInfo(5.0, 1.0));
        return list;
    }

    // Text that is not a number becomes 0, so a leftover entry such as "old" would show up as an
    // extra 0 and fail the comparison.
    static std::vector<int> IDsOf(const QStringList &texts)
    {
        std::vector<int> IDs;
        for (const QString &text : texts)
            IDs.push_back(text.toInt());
        return IDs;
    }
};
} // namespace

TEST_F(FeedListWithFeeds, LinesAndTheirFeeds)
{
    TFeedList list = wholeList();
    ASSERT_NE(list.GetFeed(3), nullptr);
    EXPECT_EQ(list.GetFeed(QStringLiteral("Timothy hay"))->VarnokID, 10) << "the last line of that name";
    EXPECT_EQ(list.GetInfoByName(QStringLiteral("Timothy hay")), list.GetInfo(10));
    EXPECT_EQ(list.GetInfoByName(QStringLiteral("timothy hay")), nullptr) << "names compare exactly";
    EXPECT_TRUE(list.IsFeedNameDuplicated(QStringLiteral("Oats")));
    EXPECT_TRUE(list.HasPastureFeed());
    ASSERT_NE(list.GetFirstPastureFeed(), nullptr);
    EXPECT_EQ(list.GetFirstPastureFeed()->VarnokID, 9);
    // The pointers are compared, not the contents: two separate lists must hand out the same feed
    // object for ID 9.
    EXPECT_EQ(listOf({{5, {}}, {9, {}}, {12, {}}}).GetFirstPastureFeed(), list.GetFeed(9))
        << "a line without feed is passed over";
    // Here -1 is the ID of Own hay, a real result. As own feeds use negative IDs, "none found"
    // needs a value far outside them, the -INT_MAX expected further down.
    EXPECT_EQ(list.GetFirstRoughageFeedID(), -1);

    // Removal by name takes one line only, and not the one that GetFeed finds by the same name:
    // lookup gives 10, removal takes 3.
    list.RemoveInfo(QStringLiteral("Timothy hay"));
    EXPECT_FALSE(list.HasFeed(3)) << "the merged collection's first feed of the name";
    EXPECT_TRUE(list.HasFeed(10));

    // The list of texts starts filled to show that the report adds to it and sorts the whole. The
    // old "9" stays although feed 9 exists, and -12 and 99 join it.
    QStringList missing{QStringLiteral("9"), QStringLiteral("-3")};
    list.Add(-12, TFeedInfo());
    list.ReportFeedsNotInFeedCollection(missing);
    EXPECT_EQ(missing,
              (QStringList{QStringLiteral("-12"), QStringLiteral("-3"), QStringLiteral("9"), QStringLiteral("99")}));
    list.RemoveFeedsNotInFeedCollection();
    EXPECT_FALSE(list.HasFeed(99));
    EXPECT_FALSE(list.HasFeed(-12));

    const TFeedList concentrates = listOf({{12, {}}, {14, {}}, {99, {}}});
    EXPECT_EQ(concentrates.GetFirstRoughageFeedID(), -INT_MAX);
    EXPECT_FALSE(concentrates.HasPastureFeed());
    EXPECT_EQ(concentrates.GetFirstPastureFeed(), nullptr);
}

TEST_F(FeedListWithFeeds, ListsRepresentingACollection)
{
    TFeedList list = listOf({{99, {}}});
    list.RepresentFeedsInFeedCollection(Nutrition().FeedSystem.GFeedCollection.get());
    EXPECT_EQ(list.Count(), 9);
    EXPECT_FALSE(list.HasFeed(99));
    list.RepresentUserFeedsInFeedCollection(Nutrition().FeedSystem.GFeedCollection.get());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.HasFeed(-2));
    // A null collection leaves the lines as they were, so the two own feeds remain.
    list.RepresentFeedsInFeedCollection(nullptr);
    EXPECT_EQ(list.Count(), 2);

    const std::unique_ptr<TFeedList> test = TFeedList::CreateTest();
    EXPECT_EQ(test->FeedListName, QStringLiteral("FeedListTest"));
    ASSERT_EQ(test->Count(), 2);
    EXPECT_EQ(test->GetKilo(3), 3.0);
    EXPECT_EQ(test->GetPrice(9), 22.5);
}

TEST_F(FeedListWithFeeds, CheckSumAddsTheFeedsOwnChecksum)
{
    TFeedList list = listOf({{3, TFeedInfo(1.5, 2.0)}, {99, TFeedInfo(1.5, 2.0)}});
    const int start = list.CheckSumNow();
    // A second list built from the same values must give the same sum, otherwise the inequality
    // below would prove nothing about the changed feed.
    EXPECT_EQ(listOf({{3, TFeedInfo(1.5, 2.0)}, {99, TFeedInfo(1.5, 2.0)}}).CheckSumNow(), start);
    // The change is made on the feed, not on the line's price or amount, so only a sum that
    // includes the feed's own data can notice it.
    list.GetFeed(3)->DryMatter = 50.0;
    EXPECT_NE(list.CheckSumNow(), start) << "a changed feed changes the list";
}

TEST_F(FeedListWithFeeds, SelectionsByClassTypeAndBrand)
{
    TFeedList list = wholeList();
    list.SelectFeed(99);
    list.SelectAllFeedClassIdenticalFeeds(7);
    EXPECT_EQ(list.SelectedCount(), 1) << "no class: every line with a feed is unselected, the others stay";
    EXPECT_TRUE(list.GetInfo(99)->Selected());

    list.SelectAllFeedClassIdenticalFeeds(3);
    QStringList digestive;
    list.GetIDsOfSelectedFeedsAsStringList(digestive);
    list.SelectAllFeedClassIdenticalFeeds(4);
    QStringList other;
    list.GetIDsOfSelectedFeedsAsStringList(other);
    EXPECT_EQ(digestive, other);
    EXPECT_EQ(digestive, (QStringList{QStringLiteral("16"), QStringLiteral("99")}));

    list.ClearFeedSelections();
    list.SelectAllFeedClassIdenticalFeeds(1);
    EXPECT_EQ(list.SelectedCount(), 4);
    list.AddSelectionOfFeedClassIdenticalFeeds(0);
    EXPECT_EQ(list.SelectedCount(), 8);
    EXPECT_EQ(list.SelectedCount(TFeedType::hay), 3);
    // Selecting by type replaces the earlier selection: of the eight lines only the grains 12 and
    // 15 are left.
    list.SelectAllFeedTypeIdenticalFeeds(TFeedType::grain);
    EXPECT_EQ(list.SelectedCount(), 2);

    list.SelectAllFeedTypeIdenticalGenericFeeds(TFeedType::hay);
    QStringList generic;
    list.GetNamesOfSelectedFeedsAsStringList(generic);
    EXPECT_EQ(generic, QStringList{QStringLiteral("Timothy hay")});
    EXPECT_EQ(list.GetNamesOfSelectedFeedsAsText(), QStringLiteral("Timothy hay\r\n"));
    // Feeds 3 and 10 have the same name, so the name check above cannot tell which was chosen. The
    // ID shows it was the generic one.
    EXPECT_TRUE(list.GetInfo(3)->Selected());

    list.ClearFeedSelections();
    EXPECT_EQ(list.GetNamesOfSelectedFeedsAsText(), QString());
    // Brand selections add up, unlike those by type. Acme gives 10 and 16, brand 21 adds 14, and
    // the name then adds only 3 because 10 is already selected.
    list.SelectBrandedFeeds(QStringLiteral("Acme"));
    EXPECT_EQ(list.SelectedCount(), 2);
    list.SelectBrandedFeeds(21);
    EXPECT_EQ(list.SelectedCount(), 3);
    list.SelectFeed(QStringLiteral("Timothy hay"));
    EXPECT_EQ(list.SelectedCount(), 4) << "both feeds of the name";
}

TEST_F(FeedListWithFeeds, NamesIDsAndCounts)
{
    TFeedList list = wholeList();
    QStringList ids;
    list.GetFeedIDsAsStringList(ids);
    // Nine IDs for ten lines: 99 is left out because it has no feed.
    EXPECT_EQ(ids.size(), 9);
    QStringList userIDs;
    list.GetUserFeedIDsAsStringList(userIDs);
    EXPECT_EQ(userIDs, (QStringList{QStringLiteral("-2"), QStringLiteral("-1")}));
    QStringList hay;
    list.GetFeedNamesForAFeedTypeAsStringList(hay, TFeedType::hay);
    EXPECT_EQ(hay,
              (QStringList{QStringLiteral("Own hay"), QStringLiteral("Timothy hay"), QStringLiteral("Timothy hay")}));
    // Three hay feeds, -1, 3 and 10, and the pasture 9.
    EXPECT_EQ(list.GetFeedCount(RoughageFeeds), 4);
    EXPECT_EQ(list.GetFeedCount(TFeedType::grain), 2);

    EXPECT_EQ(listOf({{99, {}}}).GetFeedNamesAsString(), QString()) << "lines without feeds name nothing";
    // A list without lines gives a text with a zero count, while a list whose lines lack feeds
    // gives an empty string. Callers cannot treat the two alike.
    EXPECT_EQ(TFeedList().GetFeedNamesAsString(), QStringLiteral("0 feedsTxt\r\n"));

    EXPECT_EQ(list.PricedFeedCount(-1), 10) << "lines without a feed count too";
    // Feeds 10 and 16 are the Acme feeds. Setting the price of 10 to zero then takes it out of the
    // count, so zero means unpriced.
    EXPECT_EQ(list.PricedFeedCount(20), 2);
    list.SetPrice(10, 0.0);
    EXPECT_EQ(list.PricedFeedCount(20), 1);
}

TEST_F(FeedListWithFeeds, TestListingKeepsTheFirstTwentyOneLines)
{
    // The expected texts have a decimal point, so the locale is pinned for the length of the test.
    ScopedLocale locale(QLocale::c());
    TFeedList list = listOf({{3, TFeedInfo(1.5, 2.0)}, {99, TFeedInfo(1.0, 1.0)}});
    QStringList report{QStringLiteral("x")};
    list.TestReport(report);
    EXPECT_EQ(report,
              (QStringList{QStringLiteral("x"), QString(), QStringLiteral("FeedList count = 2"),
                           QStringLiteral("Timothy hay  Amount(kg) =   2.00 Price =  1.50"), QString()}));
    EXPECT_EQ(list.TestReportText(),
              QStringLiteral("\r\nFeedList count = 2\r\nTimothy hay  Amount(kg) =   2.00 Price =  1.50\r\n\r\n"));

    std::vector<FeedEntry> many;
    for (int ID = 1; ID <= 25; ++ID)
        many.push_back({ID, "Hay", TFeedType::hay, 44, 85.0, {}});
    installFeeds(many, {});
    TFeedList whole;
    for (int ID = 1; ID <= 25; ++ID)
        whole.Add(ID, TFeedInfo());
    QStringList wholeReport;
    whole.TestReport(wholeReport);
    // An empty line, the count, 25 feeds and a closing empty line make 28. The text form stops
    // after 21 of these, so it shows 19 feeds and loses the closing empty line.
    EXPECT_EQ(wholeReport.size(), 28);
    EXPECT_EQ(whole.TestReportText(), wholeReport.mid(0, 21).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
        << "only the first 21 lines";
}

TEST_F(FeedListWithFeeds, TypeOrderKeepsFeedsOfTheSameNameApart)
{
    const TFeedList list = wholeList();
    EXPECT_EQ(list.TypeSortedFeedIDs(), (std::vector<int>{9, -1, 3, 10, 14, -2, 15, 12, 16}));
    // The "old" entry must be gone afterwards: this method replaces the contents instead of
    // appending.
    QStringList ids{QStringLiteral("old")};
    list.GetFeedIDsTypeSortedAsStringList(ids);
    EXPECT_EQ(IDsOf(ids), list.TypeSortedFeedIDs());
    QStringList names;
    list.GetFeedNamesTypeSortedAsStringList(names);
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Spring pasture"), QStringLiteral("Own hay"), QStringLiteral("Timothy hay"),
                           QStringLiteral("Timothy hay"), QStringLiteral("Cubes"), QStringLiteral("Own mix"),
                           QStringLiteral("Barley"), QStringLiteral("Oats"), QStringLiteral("Wormer")}));
}

TEST_F(FeedListWithFeeds, PriceOrderHighestFirst)
{
    TFeedList list = listOf({{3, TFeedInfo(2.0, 1.0)}, {14, TFeedInfo(5.0, 1.0)}, {99, TFeedInfo(9.0, 1.0)}});
    list.SelectAllFeeds();
    QStringList names{QStringLiteral("old")};
    list.GetNamesOfSelectedFeedsSortedOnPrice(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Cubes"), QStringLiteral("Timothy hay")}));
}

TEST_F(FeedListWithFeeds, GenericNamesLeaveTheLastTypeSelected)
{
    TFeedList list = wholeList();
    QStringList names;
    // The names are gathered by selecting one type after another, so the call overwrites the
    // list's selection as a side effect. Both generic brands count: Barley is from 148, Oats from
    // 147.
    list.GetSortedGenericFeedTypedFeedNamesList(ConcentrateFeeds, names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Barley"), QStringLiteral("Oats")}));
    EXPECT_EQ(list.SelectedCount(), 0) << "no generic feed of the concentrate type, the last processed";

    names.clear();
    list.GetSortedGenericRoughageNameList(names);
    // Hay comes before pasture here, the reverse of the order in TypeSortedFeedIDs, and the names
    // are not sorted across types.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Timothy hay"), QStringLiteral("Spring pasture")}));
    QStringList selected;
    list.GetIDsOfSelectedFeedsAsStringList(selected);
    EXPECT_TRUE(selected.isEmpty()) << "feed mix/TMR comes last and the list has none";

    names.clear();
    list.GetSortedGenericFeedTypedFeedNamesList(SupplementFeeds, names);
    EXPECT_TRUE(names.isEmpty());
}

class FeedListBrands : public FeedListWithFeeds
{
protected:
    FeedListBrands()
    {
        // These are the five brands whose IDs the feed tables use; the base fixture has already
        // installed the feeds at this point.
        TBrands &brands = Nutrition().GBrands;
        brands.AddBrand(6, std::make_unique<TBrand>(6, QStringLiteral("MYFEED")));
        brands.AddBrand(20, std::make_unique<TBrand>(20, QStringLiteral("Acme")));
        brands.AddBrand(21, std::make_unique<TBrand>(21, QStringLiteral("Zeta")));
        brands.AddBrand(147, std::make_unique<TBrand>(147, QStringLiteral("GENERIC44")));
        brands.AddBrand(148, std::make_unique<TBrand>(148, QStringLiteral("GENERIC47")));
        // With 44 as the active country, brand 147 is its generic brand and 148 a foreign one.
        test.shell.defaultCountryCode = 44;
    }

    static std::vector<int> brandIDs(const TBrandList &brands)
    {
        std::vector<int> IDs;
        for (const TBrandListEntry &entry : brands)
            IDs.push_back(entry.Brand->BrandID);
        return IDs;
    }
};

TEST_F(FeedListBrands, BrandFilterOrder)
{
    const TFeedList list = wholeList();
    TBrandList brands;
    list.GetBrandObjectsInStringList(brands);
    EXPECT_EQ(brandIDs(brands), (std::vector<int>{147, 148, 6, 20, 21}))
        << "the active country's generic brand first, then the other generic, my feeds, the others by name";

    TBrandList concentrates;
    list.GetBrandObjectsInBrandListByFeedClassID(concentrates, 1);
    // Acme is missing because its feeds, 10 and 16, are hay and medical, neither of them in class
    // 1.
    EXPECT_EQ(brandIDs(concentrates), (std::vector<int>{147, 148, 6, 21}));

    TBrandList own;
    listOf({{-1, {}}, {-2, {}}}).GetBrandObjectsInStringList(own);
    EXPECT_EQ(brandIDs(own), std::vector<int>{6}) << "one entry however many own feeds";
    TBrandList none;
    TFeedList().GetBrandObjectsInStringList(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(FeedListBrands, SelectedFeedsGroupedByBrand)
{
    TFeedList list = wholeList();
    list.SelectAllFeeds();
    list.GetInfo(12)->SetSelected(false);
    EXPECT_EQ(list.SelectedFeedIDsBrandSorted(), (std::vector<int>{9, 3, 15, -1, -2, 10, 16, 14}));
    QStringList names;
    list.GetNamesOfSelectedFeedsBrandSortedAsStringList(names);
    EXPECT_EQ(names.size(), 8);
    EXPECT_EQ(names[0], QStringLiteral("Spring pasture"));

    QStringList acme;
    list.GetBrandFeedIDsAlphabeticallySortedAsStringList(20, acme);
    EXPECT_EQ(acme, (QStringList{QStringLiteral("10"), QStringLiteral("16")}));
}

TEST_F(FeedListBrands, CountsAndRemovalByBrand)
{
    TFeedList list = wholeList();
    const TBrands &brands = Nutrition().GBrands;
    // The brand filter's texts: brand names, the generic text (the active country's generic
    // brand), a national generic name and the my-feeds text.
    const struct
    {
        QStringList texts;
        int count;
    } counts[] = {
        {{QStringLiteral("Acme"), QStringLiteral("Zeta")}, 3},
        {{QStringLiteral("GenericFeedTxt")}, 3},
        {{brands.GetNationalGenericName(148)}, 1},
        {{brands.TranslateToNationalBrandName(6)}, 2},
        {{QStringLiteral("Acme"), QStringLiteral("Acme")}, 4},
        {{QStringLiteral("Nobody")}, 0},
    };
    // Counts are summed per text without removing repeats, so Acme twice gives 2 + 2 = 4. The
    // generic text covers 3, 9 and 12 but not 15, which belongs to the other country's generic
    // brand.
    for (const auto &[texts, count] : counts)
        EXPECT_EQ(list.BrandBasedFeedCount(texts), count) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(list.BrandedFeedsCount(), 3) << "Acme and Zeta, not the generic and own feeds";
    list.RemoveBrandInfos(20);
    EXPECT_FALSE(list.HasFeed(10));
    EXPECT_FALSE(list.HasFeed(16));
    EXPECT_TRUE(list.HasFeed(99));
    EXPECT_EQ(list.PricedFeedsText().count(QStringLiteral("\r\n")), 7);
    EXPECT_TRUE(list.PricedFeedsText().startsWith(QStringLiteral("Barley = ")));
}

TEST_F(FeedListWithFeeds, DroppingChangesKeepsOwnFeedsThatExistedBeforeTheMirror)
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    // The own feeds are saved before the mirror is made, so -2 is older than the mirror although
    // the mirror does not contain it.
    ASSERT_TRUE(feeds.SaveUserFeedsAndRefresh());
    TFeedList list(QStringLiteral("Stable"));
    list.Add(3, TFeedInfo(1.0, 2.0));
    ASSERT_TRUE(list.SaveMirrorXML());

    // While the list is open: an own feed made before it opened is copied in, and a new one made.
    list.Add(-2, TFeedInfo(1.0, 3.0));
    feeds.GUserFeedCollection->AddFeed(-3, MakeFeed({-3, "New feed", TFeedType::hay, 44, 80.0, {}}));
    // The list finds its feeds in the merged collection, so that is rebuilt before the new own
    // feed gets a line.
    feeds.BuildMergedFeedCollection();
    list.Add(-3, TFeedInfo(1.0, 5.0));

    list.ReloadMirrorXML();

    EXPECT_TRUE(feeds.GUserFeedCollection->HasFeed(-2)) << "an own feed older than the mirror stays";
    EXPECT_TRUE(feeds.GFeedCollection->HasFeed(-2));
    EXPECT_FALSE(feeds.GUserFeedCollection->HasFeed(-3)) << "the feed made meanwhile goes";
    EXPECT_FALSE(feeds.GFeedCollection->HasFeed(-3));
    // root.read takes a path relative to the root folder, hence the cut of the root path and its
    // separator. The file is checked as well as the collections, so that a dropped feed cannot
    // return at the next load.
    const QByteArray saved = root.read(TFeedSystem::UserFeedFileName().mid(root.path().size() + 1));
    EXPECT_TRUE(saved.contains("<VarnokID>-2</VarnokID>"));
    EXPECT_FALSE(saved.contains("<VarnokID>-3</VarnokID>"));
    // Feed -2 survives in the collections but loses its line, since the list returns to the single
    // line it was saved with.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.HasFeed(3));
}

TEST_F(FeedListWithFeeds, ListsWhoseNamesGiveOneFileNameHaveMirrorsOfTheirOwn)
{
    TFeedList mare(QStringLiteral("Mare/Foal"));
    TFeedList other(QStringLiteral("Mare_Foal"));
    mare.Add(3, TFeedInfo(1.0, 2.0));
    other.Add(9, TFeedInfo(1.0, 4.0));
    ASSERT_TRUE(mare.SaveMirrorXML());
    ASSERT_TRUE(other.SaveMirrorXML());
    EXPECT_NE(mare.MirrorFileName(), other.MirrorFileName());

    // Both lists are changed after saving, so a reload that did nothing, or read the other list's
    // mirror, would fail the checks.
    mare.Add(12, TFeedInfo());
    other.Add(14, TFeedInfo());
    mare.ReloadMirrorXML();
    other.ReloadMirrorXML();
    EXPECT_EQ(mare.Lines().size(), 1u);
    EXPECT_TRUE(mare.HasFeed(3)) << "each list comes back as it was";
    EXPECT_EQ(other.Lines().size(), 1u);
    EXPECT_TRUE(other.HasFeed(9));

    other.DeleteMirrorXMLFile();
    EXPECT_TRUE(QFile::exists(mare.MirrorFileName())) << "deleting one mirror leaves the other";
    mare.DeleteMirrorXMLFile();
}

TEST_F(FeedListWithFeeds, ReloadingTheMirrorDropsFeedsMadeMeanwhile)
{
    // The message checked at the end is compared in its translated wording, so the shipped
    // translation must be in use.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TFeedList list(QStringLiteral("Stable"));
    list.Add(3, TFeedInfo(1.0, 2.0));
    list.Add(-1, TFeedInfo(1.0, 2.0));
    ASSERT_TRUE(list.SaveMirrorXML());

    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GUserFeedCollection->AddFeed(-3, MakeFeed({-3, "New feed", TFeedType::hay, 44, 80.0, {}}));
    feeds.BuildMergedFeedCollection();
    list.Add(-3, TFeedInfo(1.0, 5.0));
    // Together with the added -3, a changed price and a removed line cover the three kinds of
    // change that the reload has to undo.
    list.SetPrice(3, 9.0);
    list.RemoveInfo(-1);

    list.ReloadMirrorXML();
    EXPECT_FALSE(feeds.GUserFeedCollection->HasFeed(-3));
    EXPECT_FALSE(feeds.GFeedCollection->HasFeed(-3)) << "the merged collection is rebuilt";
    EXPECT_TRUE(feeds.GUserFeedCollection->HasFeed(-1)) << "a feed the mirror has stays";
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPrice(3), 1.0);
    EXPECT_TRUE(list.HasFeed(-1));

    list.DeleteMirrorXMLFile();
    // Deleting the file also clears the stored name, which is how the list shows that it has no
    // mirror.
    EXPECT_TRUE(list.MirrorFileName().isEmpty());
    list.Add(-2, TFeedInfo());
    list.ReloadMirrorXML();
    EXPECT_EQ(list.Count(), 3) << "without a mirror nothing happens";

    // A damaged mirror, or one that holds no feed list, changes nothing.
    ASSERT_TRUE(list.SaveMirrorXML());
    // The first text is cut off before its end tag; the second is well-formed XML with a different
    // root element. Both must be refused before any line is touched.
    for (const QByteArray &text :
         {QByteArray("<FeedList>"), QByteArray("<FeedCollection><FeedInfoList/></FeedCollection>")}) {
        QFile damaged(list.MirrorFileName());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(text);
        // Closing writes out the buffered text, so the reload reads the damaged content and not an
        // empty file.
        damaged.close();
        // Without this the message from the first round would satisfy the check in the second.
        test.prompter.clearMessages();
        list.ReloadMirrorXML();
        EXPECT_EQ(list.Count(), 3) << text.toStdString();
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Error: No backup file\r\n"))) << text.toStdString();
    }
}
