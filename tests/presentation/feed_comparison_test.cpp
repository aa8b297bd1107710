/*
 * Checks the page that compares feeds by their nutrients, and the tick state by which nutrients
 * are chosen for it. The fixture installs four feeds with known calcium values, keeps its own
 * copies of them and hands these to the comparison through a request. Whole pages are held against
 * golden files, while the order of the feeds is read both from the ordering function and from the
 * finished HTML, so that the two cannot drift apart. The tick tests first run on a small hand-made
 * tree, then on the groups that the nutrient organizer supplies.
 */
#include "presentation/feed_comparison.h"
#include "support/feed_list_world.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"

#include "nutrition/nutrient_organizer.h"

namespace {
// Four feeds in tree order: calcium 6, 4, 6 and 2 per kg dry matter, one name with the letters
// HTML must escape and one with a letter beyond ASCII.
class FeedComparisonTest : public FeedListWorld
{
protected:
    FeedComparisonTest()
    {
        // The last number of each entry is the dry matter in percent. The four differ, so that an
        // order per kg feed and one per kg dry matter rest on different values.
        installFeeds({{201, "Oats & <barley>", TFeedType::grain, 44, TFeedSource::guaranty, 80},
                      {202, "Hay early cut", TFeedType::hay, 44, TFeedSource::guaranty, 50},
                      {203, "H\xc3\xb8y second cut", TFeedType::hay, 44, TFeedSource::guaranty, 100},
                      {204, "Apple pellets", TFeedType::concentrate, 20, TFeedSource::guaranty, 90}});
        const double calcium[] = {6, 4, 6, 2};
        TFeedCollection &global = *Nutrition().FeedSystem.GGlobalFeedCollection;
        for (int ID = 201; ID <= 204; ++ID)
            global.GetFeed(ID)->GetNutrient(QStringLiteral("Calcium"))->Value = calcium[ID - 201];
        // The merge has to come after the calcium values are written and before the copies are
        // taken, or the copies would not carry those values.
        Nutrition().FeedSystem.BuildMergedFeedCollection();
        for (int ID = 201; ID <= 204; ++ID)
            feeds.push_back(TFeedList::MergedFeedCollection()->GetFeedCopy(ID));
    }

    // The request holds plain pointers into the fixture's feeds, so it must not outlive them.
    // Nutrients are named through the organizer, since the request takes its names and not the
    // global ones.
    TFeedComparisonRequest request(const QStringList &globalNames) const
    {
        TFeedComparisonRequest result;
        for (const auto &feed : feeds)
            result.Feeds.push_back(feed.get());
        for (const QString &name : globalNames)
            result.Nutrients << Nutrition().NutrientOrganizer.GetName(name);
        return result;
    }

    // Gives the feed names in the order the comparison computes, and checks on the way that the
    // page lists them in the same order.
    static QStringList shownOrder(const QString &html, const TFeedComparisonRequest &request)
    {
        QStringList names;
        for (int index : FeedComparisonOrder(request))
            names << request.Feeds[std::size_t(index)]->FeedName;
        // The rows come in that order in the page too.
        qsizetype from = 0;
        // Each search starts where the previous name was found, so a name that comes too early in
        // the page is not found: indexOf then gives -1 and the check fails. The names are escaped
        // first because the page holds them in that form.
        for (const QString &name : names) {
            const qsizetype at = html.indexOf(name.toHtmlEscaped(), from);
            EXPECT_GT(at, from) << name.toStdString();
            from = at;
        }
        return names;
    }

    // Numbers in the golden pages need a fixed format, whatever the locale of the machine.
    const ScopedLocale locale{QLocale::c()};
    // Owns the copies in tree order: index 0 is feed 201 and index 3 is feed 204. The tests rely
    // on these positions.
    std::vector<std::unique_ptr<TFeed>> feeds;
};

TEST_F(FeedComparisonTest, GoldenPagesInBothLayoutsOnBothBasesAndOrdered)
{
    const struct
    {
        TComparisonLayout layout;
        bool perKgDM;
        const char *order;
        const char *golden;
    } cases[] = {
        {TComparisonLayout::FeedsInRows, false, "", "feed_comparison_feeds_in_rows.html"},
        {TComparisonLayout::FeedsInRows, true, "", "feed_comparison_feeds_in_rows_dm.html"},
        {TComparisonLayout::NutrientsInRows, false, "", "feed_comparison_nutrients_in_rows.html"},
        {TComparisonLayout::NutrientsInRows, true, "", "feed_comparison_nutrients_in_rows_dm.html"},
        {TComparisonLayout::NutrientsInRows, true, "Calcium", "feed_comparison_ordered_by_calcium_dm.html"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        TFeedComparisonRequest compared =
            request({QStringLiteral("Energy"), QStringLiteral("Calcium"), QStringLiteral("Phosphorus")});
        compared.Layout = c.layout;
        compared.PerKgDM = c.perKgDM;
        compared.OrderNutrient = QString::fromLatin1(c.order);
        const QString html = FeedComparisonHtml(compared);
        ExpectMatchesGoldenFile(html.toUtf8(), QStringLiteral("reports/") + QString::fromLatin1(c.golden));
        EXPECT_TRUE(html.startsWith(FeedComparisonPageHead()));
        EXPECT_TRUE(html.contains(QStringLiteral("Oats &amp; &lt;barley&gt;")));
        EXPECT_FALSE(html.contains(QStringLiteral("<barley>")));
    }
}

TEST_F(FeedComparisonTest, TheHeadDeclaresUtf8AndHidesItsStyleSheetInAComment)
{
    const QString head = FeedComparisonPageHead();
    EXPECT_TRUE(head.contains(QStringLiteral("charset=utf-8")));
    EXPECT_FALSE(head.contains(QStringLiteral("iso-8859-1")));
    // Only "<!--" opens an HTML comment; with "<--" the style sheet would not be hidden.
    EXPECT_TRUE(head.contains(QStringLiteral("\r<!--\r")));
    EXPECT_FALSE(head.contains(QStringLiteral("\r<--\r")));
}

TEST_F(FeedComparisonTest, FeedsComeByNameOrOrderedByTheValueShownWithTiesInReverseTreeOrder)
{
    TFeedComparisonRequest plain = request({QStringLiteral("Calcium")});
    EXPECT_EQ(shownOrder(FeedComparisonHtml(plain), plain),
              QStringList({"Apple pellets", "Hay early cut", "H\xc3\xb8y second cut", "Oats & <barley>"}));

    // Per kg feed: 6 x 0.8 = 4.8, 4 x 0.5 = 2, 6 x 1.0 = 6, 2 x 0.9 = 1.8.
    TFeedComparisonRequest ordered = request({QStringLiteral("Calcium")});
    ordered.OrderNutrient = QStringLiteral("Calcium");
    EXPECT_EQ(shownOrder(FeedComparisonHtml(ordered), ordered),
              QStringList({"H\xc3\xb8y second cut", "Oats & <barley>", "Hay early cut", "Apple pellets"}));
    // Per kg dry matter the oats and the second cut tie at 6: the later one in the tree comes first.
    ordered.PerKgDM = true;
    const QString html = FeedComparisonHtml(ordered);
    EXPECT_EQ(shownOrder(html, ordered),
              QStringList({"H\xc3\xb8y second cut", "Oats & <barley>", "Hay early cut", "Apple pellets"}));
    // Swapping the first and third feed turns the tie round: the oats now stand later in the
    // request and so come first. The tie thus follows the request's order, not the feed IDs.
    ordered.Feeds = {feeds[2].get(), feeds[1].get(), feeds[0].get(), feeds[3].get()};
    EXPECT_EQ(shownOrder(FeedComparisonHtml(ordered), ordered),
              QStringList({"Oats & <barley>", "H\xc3\xb8y second cut", "Hay early cut", "Apple pellets"}));
    // This page was made before the swap above; it has the marked background colour four times for
    // its four feeds.
    EXPECT_EQ(html.count(QStringLiteral("bgcolor=\"#4FFFFF\"")), 4);
    // An ordered comparison always has the feeds in rows.
    ordered.Layout = TComparisonLayout::NutrientsInRows;
    EXPECT_EQ(FeedComparisonHtml(ordered).indexOf(QStringLiteral("NutrientTxt")), -1);
}

TEST_F(FeedComparisonTest, EnergyOrdersByItsConvertedValue)
{
    // The same stored energy in two systems: the comparison shows both in the user's output and
    // orders by what it shows.
    TFeed &nordic = *feeds[0];
    nordic.Origin = 47;
    TFeedComparisonRequest ordered = request({QStringLiteral("Energy")});
    ordered.OrderNutrient = QStringLiteral("Energy");
    std::vector<std::pair<double, QString>> shown;
    for (const auto &feed : feeds)
        shown.emplace_back(feed->GetNutrientValue(QStringLiteral("Energy")), feed->FeedName);
    // The test means something only if conversion changes the first feed's energy; otherwise
    // ordering by the stored value could pass as well.
    ASSERT_NE(shown[0].first, feeds[0]->GetStoredValue(QStringLiteral("Energy")));
    // An ascending sort through reverse iterators leaves the highest value at the front, the order
    // the page uses.
    std::stable_sort(shown.rbegin(), shown.rend(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList expected;
    for (const auto &[value, name] : shown)
        expected << name;
    EXPECT_EQ(shownOrder(FeedComparisonHtml(ordered), ordered), expected);
}

TEST(NutrientTicks, GroupsNutrientsAndTheHeaderTickAndClear)
{
    // Each group has its caption, its nutrients, its own tick and one tick for each nutrient.
    TNutrientTicks ticks(
        {{QStringLiteral("COMPOSITION"), {"Energy", "Protein"}, false, {false, false}},
         {QStringLiteral("MINERALS"), {"Calcium", "Phosphorus", "Copper"}, false, {false, false, false}},
         {QStringLiteral("VITAMINS"), {"Vitamin A"}, false, {false}}});
    EXPECT_FALSE(ticks.AnyTicked());
    ticks.ClickGroup(1);
    EXPECT_EQ(ticks.SelectedNutrients(), QStringList({"Calcium", "Phosphorus", "Copper"}));
    // A click toggles: phosphorus was ticked with its group and is now cleared, while protein gets
    // ticked. The selection comes out in tree order, so protein leads although it was clicked
    // last.
    ticks.ClickNutrient(1, 1);
    ticks.ClickNutrient(0, 1);
    EXPECT_EQ(ticks.SelectedNutrients(), QStringList({"Protein", "Calcium", "Copper"}));
    // The group still counts as ticked although phosphorus was cleared, so this click clears
    // calcium and copper instead of ticking phosphorus again.
    ticks.ClickGroup(1); // a ticked group clears all its nutrients
    EXPECT_EQ(ticks.SelectedNutrients(), QStringList({"Protein"}));
    ticks.ToggleAll(); // something is ticked: everything is cleared
    EXPECT_FALSE(ticks.AnyTicked());
    ticks.ToggleAll();
    // With nothing ticked the same call ticks everything, 2 + 3 + 1 nutrients, and the groups' own
    // ticks with them.
    EXPECT_EQ(ticks.SelectedNutrients().size(), 6);
    EXPECT_TRUE(ticks.Groups()[2].Ticked);
}

TEST_F(FeedComparisonTest, TheNutrientTreeHasTheThreeGroupsOfTheGroupedSchema)
{
    const TNutrientTicks ticks(Nutrition().NutrientOrganizer);
    // An assertion that stops the test, because the lines below index all three groups.
    ASSERT_EQ(ticks.Groups().size(), 3u);
    EXPECT_EQ(ticks.Groups()[0].Caption, QStringLiteral("COMPOSITIONTXT"));
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    EXPECT_EQ(ticks.Groups()[0].Nutrients.front(), organizer.GetName(QStringLiteral("Energy")));
    EXPECT_TRUE(ticks.Groups()[1].Nutrients.contains(organizer.GetName(QStringLiteral("Calcium"))));
    EXPECT_TRUE(ticks.Groups()[1].Nutrients.contains(organizer.GetName(QStringLiteral("Copper"))));
    EXPECT_FALSE(ticks.Groups()[2].Nutrients.isEmpty());
}
} // namespace
