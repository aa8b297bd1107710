#include "fake_feed_list_windows.h"
#include "report_test_support.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

namespace {
// Feeds per kg dry matter: two generic roughages, two feeds of a company whose name needs
// escaping, one of another company and one of the user's own.
const FeedEntry Hay{11, "Meadow hay", TFeedType::hay,
                    44, 85.0,         {{"Energy", 2.0}, {"Protein", 90.0}, {"Calcium", 4.0}, {"Phosphorus", 2.5}},
                    44, "GENERIC44"};
const FeedEntry Haylage{12, "Haylage",  TFeedType::haylage,
                        44, 60.0,       {{"Energy", 2.1}, {"Protein", 100.0}, {"Calcium", 4.5}, {"Phosphorus", 2.8}},
                        44, "GENERIC44"};
const FeedEntry Pellets{21,
                        "Pellets <Sport>",
                        TFeedType::concentrate,
                        44,
                        88.0,
                        {{"Energy", 3.2}, {"Protein", 140.0}, {"Calcium", 10.0}, {"Phosphorus", 6.0}},
                        20,
                        "Oats & <Co>"};
const FeedEntry Oats{22, "Black oats", TFeedType::grain,
                     44, 87.0,         {{"Energy", 3.3}, {"Protein", 110.0}, {"Calcium", 1.0}, {"Phosphorus", 3.5}},
                     20, "Oats & <Co>"};
const FeedEntry Minerals{31, "Mineral mix", TFeedType::vitminmix, 44, 95.0, {{"Calcium", 180.0}, {"Phosphorus", 40.0}},
                         21, "Nordfor"};
const FeedEntry OwnMash{-1, "My & mash", TFeedType::concentrate,
                        44, 89.0,        {{"Energy", 3.0}, {"Protein", 120.0}, {"Calcium", 8.0}},
                        6,  "MYFEED"};

class FeedListReports : public ReportsTest
{
protected:
    FeedListReports() { installFeeds({Hay, Haylage, Pellets, Oats, Minerals}, {OwnMash}); }

    // The stable's list: prices on all but the haylage and the oats.
    static TFeedList stableList()
    {
        TFeedList list = listOf({{11, TFeedInfo(0.25, 8.0)},
                                 {12, TFeedInfo(0.0, 2.0)},
                                 {21, TFeedInfo(1.15, 1.5)},
                                 {22, TFeedInfo(0.0, 1.0)},
                                 {31, TFeedInfo(3.5, 0.1)},
                                 {-1, TFeedInfo(0.8, 0.5)}});
        list.FeedListName = QStringLiteral("Stable <North> & co");
        list.IsStableFeedList = true;
        return list;
    }

    // A mix of hay, pellets and oats.
    static TFeedList mixList()
    {
        TFeedList list = listOf({{11, TFeedInfo(0.25, 6.0)}, {21, TFeedInfo(1.15, 3.0)}, {22, TFeedInfo(0.6, 1.0)}});
        list.FeedListName = QStringLiteral("Winter mix");
        list.IsMixFeedList = true;
        return list;
    }

    static QList<int> selectedIDs(const TFeedList &list)
    {
        QList<int> IDs;
        for (const auto &[ID, line] : list.Lines()) {
            if (line.Selected())
                IDs << ID;
        }
        return IDs;
    }
};
} // namespace

TEST_F(FeedListReports, IconByKindOfList)
{
    struct IconCase
    {
        bool stable, guaranty, mix, quick, user, open;
        int icon;
    };
    const IconCase cases[] = {
        {true, false, true, false, false, false, 33},   {false, true, true, false, false, false, 32},
        {false, false, true, true, false, false, 34},   {false, false, false, true, true, false, 85},
        {false, false, false, false, true, true, 91},   {false, false, false, false, false, true, 48},
        {false, false, false, false, false, false, 30},
    };
    for (const IconCase &c : cases) {
        TFeedList list;
        list.IsStableFeedList = c.stable;
        list.IsGuarantyFeedList = c.guaranty;
        list.IsMixFeedList = c.mix;
        list.IsQuickFeedList = c.quick;
        list.IsUserFeedList = c.user;
        list.IsOpenSourceFeedList = c.open;
        EXPECT_EQ(list.FeedListIcon(), c.icon);
    }
}

TEST_F(FeedListReports, PricePageOfAllPricedFeeds)
{
    TFeedList list = stableList();
    list.SelectFeed(12);
    const QString page = list.GetAllFeedPricesAsHTML();
    ExpectMatchesGoldenFile(page.toUtf8(), QStringLiteral("reports/feed_list_prices.html"));
    EXPECT_EQ(selectedIDs(list), (QList<int>{-1, 11, 21, 31})) << "exactly the priced lines stay selected";
    EXPECT_FALSE(page.contains(QStringLiteral("Haylage")));
    EXPECT_FALSE(page.contains(QStringLiteral("\r\n"))) << "one text without line breaks between its pieces";
    EXPECT_TRUE(page.contains(QStringLiteral("Stable &lt;North&gt; &amp; co")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<td Align=\"left\">Pellets &lt;Sport&gt;</td><td Align=\"center\">1.15</td>")));
}

TEST_F(FeedListReports, PricePageOfOneBrandListsUnpricedFeedsToo)
{
    TFeedList list = stableList();
    list.SelectFeed(11);
    const QString page = list.GetSelectedBrandFeedPricesAsHTML(OatsBrand);
    ExpectMatchesGoldenFile(page.toUtf8(), QStringLiteral("reports/feed_list_brand_prices.html"));
    EXPECT_TRUE(page.contains(QStringLiteral("<td Align=\"left\">Black oats</td><td Align=\"center\">0.00</td>")));
    EXPECT_LT(page.indexOf(QStringLiteral("Black oats")), page.indexOf(QStringLiteral("Pellets")));
    EXPECT_FALSE(page.contains(QStringLiteral("Meadow hay")));
    EXPECT_EQ(selectedIDs(list), (QList<int>{11})) << "the selections are not touched";
}

TEST_F(FeedListReports, MixRecipeAndAnalysis)
{
    TFeedList list = mixList();
    list.SelectFeed(21);
    const QString page = list.FeedMixRecipeAndFeedAnalysisAsHTML(QStringLiteral("Star & Moon"));
    ExpectMatchesGoldenFile(page.toUtf8(), QStringLiteral("reports/feed_mix_analysis.html"));
    EXPECT_TRUE(page.contains(QStringLiteral("Nutrients (Star &amp; Moon)")));
    EXPECT_EQ(selectedIDs(list), (QList<int>{21})) << "the selections are kept";
    EXPECT_TRUE(list.FeedMixAnalysisAsHTML().startsWith(
        HTMLTitleBarWithRule(QStringLiteral("Nutrients"), QStringLiteral("05/03/2026"))));
}

TEST_F(FeedListReports, MixAnalysisShowsValuesPerKgFeedAndPerKgDryMatter)
{
    // Calcium: 6 kg hay x 0.85 x 4 + 3 kg pellets x 0.88 x 10 + 1 kg oats x 0.87 x 1 = 47.67 g in
    // 10 kg of mix, 8.61 kg of dry matter: 4.767 g per kg feed and 5.537 g per kg DM, shown as the
    // feed page shows a feed, with the two feed decimals of calcium (not rounded to two
    // significant digits). The combined feed is the user's own, its values user-defined: green.
    TFeedList list = mixList();
    const QString page = list.FeedMixAnalysisAsHTML();
    const QString calciumRow = QStringLiteral("<font color=\"green\">Calcium</td>\r\n"
                                              "<td Align=\"center\"><font color=\"green\">4.77</td>\r\n"
                                              "<td Align=\"center\"><font color=\"green\">5.54</td>");
    EXPECT_TRUE(page.contains(calciumRow)) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<td Align=\"center\">86</td>"))) << "dry matter 86.1 %";
}

TEST_F(FeedListReports, RecipeWithoutKilogramsHasHeaderButNoRowsAndNoPrice)
{
    TFeedList list = mixList();
    list.ClearKilos();
    const QString page = list.FeedMixRecipeAsHTML();
    EXPECT_TRUE(page.contains(QStringLiteral("<th width=\"15%\" align=\"center\">kg</th>")));
    EXPECT_FALSE(page.contains(QStringLiteral("Meadow hay")));
    EXPECT_FALSE(page.contains(TranslateText(QStringLiteral("FeedPriceTxt"))));
    EXPECT_EQ(list.FeedMixRecipeAndFeedAnalysisAsHTML(QString()), QString()) << "no dry matter, no mix";
}

TEST_F(FeedListReports, PagesOfAListThatIsNoMixAreEmpty)
{
    TFeedList list = stableList();
    EXPECT_EQ(list.FeedMixRecipeAsHTML(), QString());
    EXPECT_EQ(list.FeedMixRecipeAndFeedAnalysisAsHTML(QStringLiteral("Star")), QString());
}

TEST_F(FeedListReports, OpeningTheFeedListWindowWritesTheMirrorExceptForTheGuarantyList)
{
    FakeFeedListWindows windows;
    TFeedList list = stableList();
    list.StartChecksum = 0;
    list.ShowfrmFeedListInfo(windows);
    EXPECT_EQ(list.StartChecksum, list.CheckSumNow());
    EXPECT_TRUE(QFileInfo::exists(list.MirrorFileName()));
    ASSERT_EQ(windows.openings.size(), 1u);
    EXPECT_EQ(windows.openings[0].kind, QStringLiteral("list"));

    TFeedList guaranty = listOf({{11, TFeedInfo(0.0, 0.0)}});
    guaranty.FeedListName = QStringLiteral("UK Ireland Guaranty Feeds");
    guaranty.IsGuarantyFeedList = true;
    guaranty.ShowfrmFeedListInfo(windows);
    EXPECT_FALSE(QFileInfo::exists(guaranty.MirrorFileName()));
    EXPECT_EQ(windows.openings.size(), 2u);
}

TEST_F(FeedListReports, OpeningTheFeedMixWindowRemovesMissingFeeds)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    FakeFeedListWindows windows;
    TFeedList list = mixList();
    list.Add(404, TFeedInfo(0.0, 1.0));
    list.Add(405, TFeedInfo(0.0, 1.0));
    const int checksumBefore = list.CheckSumNow();
    list.ShowfrmFeedCalculator(windows);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages()[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("Winter mix\r\n2 ") + TranslateText(QStringLiteral("FeedsTxt"))));
    EXPECT_TRUE(
        message.contains(QStringLiteral("\r\n404\r\n405\r\n\r\nFeed ID(s) were removed. Feed(s) may be missing")));
    EXPECT_FALSE(list.HasFeed(404));
    EXPECT_FALSE(list.HasFeed(405));
    EXPECT_EQ(list.StartChecksum, checksumBefore) << "the removal counts as a change to save";
    ASSERT_EQ(windows.openings.size(), 1u);
    EXPECT_EQ(windows.openings[0].kind, QStringLiteral("mix"));
    EXPECT_EQ(windows.openings[0].lines, 3) << "the window opens on the cleaned list";
}

TEST_F(FeedListReports, OpeningTheFeedMixWindowOfACompleteListSaysNothing)
{
    FakeFeedListWindows windows;
    TFeedList list = mixList();
    list.ShowfrmFeedCalculator(windows);
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(FeedListReports, TheMixPagePrintsOnOnePage)
{
    // VANDREL_KEEP_PRINTS names a folder that keeps the PDF for a look at it.
    const QString folder =
        qEnvironmentVariableIsEmpty("VANDREL_KEEP_PRINTS") ? root.path() : qEnvironmentVariable("VANDREL_KEEP_PRINTS");
    const QString pdf = QDir(folder).filePath(QStringLiteral("feed_mix_analysis.pdf"));
    TFeedList list = mixList();
    QTextDocument document;
    document.setHtml(list.FeedMixRecipeAndFeedAnalysisAsHTML(QStringLiteral("Star & Moon")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(pdf);
    document.print(&printer);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
        << "one page";
    EXPECT_EQ(document.pageCount(), 1);
}
