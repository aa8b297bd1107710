/*
 * Drives the compare page of a feed list window from ticking feeds and nutrients to the finished
 * comparison. The fixture installs the feeds, and a test opens a list's window through the
 * registry, emits the tree clicks and presses the compare button. Results are read mostly from the
 * HTML the page hands out, and from the text browser where layout matters. Changes made outside
 * the page reach it through the shared change notifier, so a test that alters a list has to
 * announce the change before it looks at the page.
 */
#include "support/feed_list_world.h"
#include "support/widget_driver.h"

#include "foundation/countries.h"
#include "nutrition/nutrient_organizer.h"
#include "platform/report_printing.h"
#include "presentation/change_notifier.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_compare_page.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace WidgetDriver;

namespace {
// A list with two feeds of one name in different brands (calcium 5 and 9 per kg dry matter).
class FeedListComparePageTest : public FeedListWorld
{
protected:
    FeedListComparePageTest()
    {
        // The standard feeds come first: the twin is then added to the global collection they
        // fill.
        installStandardFeeds();
        TFeedSystem &system = Nutrition().FeedSystem;
        auto twin = feedOf({105, "Nordfor Pellets", TFeedType::concentrate, 44, TFeedSource::guaranty, 88});
        // The twin differs from its namesake only where the tests look: at 88 % dry matter 9 g
        // calcium reads 7.92 g per kg feed, while the 5 g of the namesake would read 4.40 g.
        twin->GetNutrient(QStringLiteral("Calcium"))->Value = 9;
        system.GGlobalFeedCollection->AddFeed(105, twin);
        // The merged collection was built before the twin existed, so it has to be built again to
        // contain feed 105.
        system.BuildMergedFeedCollection();
        area.resize(1300, 800);
        // A widget counts as visible only when its ancestors are shown, and the tests ask for
        // visibility, so the area has to be shown.
        area.show();
        // Fixes the choices of the country box: index 0 is country 44 and index 1 is country 47,
        // which the country test selects by position.
        registry.RequirementCountryChoices = [] { return QStringList{CountryName(44), CountryName(47)}; };
    }

    // The list has to be shown first, as this is what gives the registry a window to find. A
    // missing window is recorded as a failure and returned as null, so callers assert on the
    // result before they use it.
    TfrmFeedListInfo *openOnComparePage(TFeedList &list)
    {
        list.ShowfrmFeedListInfo(registry);
        TfrmFeedListInfo *window = registry.FeedListWindow(list);
        EXPECT_NE(window, nullptr);
        if (window)
            window->SetActivePage(TFeedListPage::Compare);
        return window;
    }

    // Emits the signal instead of sending a mouse event, so the item may lie under a collapsed
    // parent or outside the view. The ASSERT for a null item leaves this helper only, and the
    // calling test goes on.
    static void clickItem(QTreeWidget &tree, QTreeWidgetItem *item)
    {
        ASSERT_NE(item, nullptr);
        Q_EMIT tree.itemClicked(item, 0);
    }
    // Matches the whole text at any depth, so it finds groups as well as single nutrients. The
    // first match wins, and null is returned when there is none, which clickItem reports as a
    // failure.
    static QTreeWidgetItem *nutrientNode(QTreeWidget &tree, const QString &text)
    {
        const QList<QTreeWidgetItem *> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    static TFeedListComparePage &page(TfrmFeedListInfo &window)
    {
        return *window.findChild<TFeedListComparePage *>(QStringLiteral("tsCompareFeeds"));
    }

    // The order matters: windows is built on area, and registry on windows and changes.
    // Destruction runs the other way, so the registry goes before the objects it refers to.
    TChangeNotifier changes;
    QMdiArea area;
    TWindowRegistry windows{area};
    TFeedListWindowRegistry registry{windows, &changes};
};

// Walks one window through the whole course: incomplete selections, the first comparison, the
// other basis, the other layout and the ordering by one nutrient. The steps build on each other,
// as the ticks and the chosen basis carry over from one to the next.
TEST_F(FeedListComparePageTest, ThreeTickedFeedsComparedOnAGroupInBothLayoutsAndOnBothBases)
{
    auto list = listOf(QStringLiteral("Winter"), {101, 102, 105, -1});
    TfrmFeedListInfo *window = openOnComparePage(*list);
    ASSERT_NE(window, nullptr);
    auto *feedTree = Find<QTreeWidget>(*window, "tvSelectCompareFeeds");
    auto *nutrientTree = Find<QTreeWidget>(*window, "tvSelectNutrients");

    // Nothing ticked: the user is told what is missing.
    Click(*window, "btnCompare");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectionNotCompletedTxt. SelectFeedTxt")));
    // Feed 102 is in the list but stays unticked, so three feeds enter the comparison.
    for (int ID : {101, 105, -1})
        clickItem(*feedTree, FindFeedNodeByID(*feedTree, ID));
    Click(*window, "btnCompare");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SelectionNotCompletedTxt. SelectNutrientTxt")));

    // One click on the group node selects the nutrients below it. Copper belongs to the group and
    // must show in the result, while Energy lies outside it and must not.
    clickItem(*nutrientTree, nutrientNode(*nutrientTree, QStringLiteral("MINERALSTXT")));
    Click(*window, "btnCompare");
    // isVisibleTo asks whether the box would show if the window were shown, so it reflects what
    // the page did with the box and not the state of the window.
    ASSERT_TRUE(Find<QGroupBox>(*window, "grbResults")->isVisibleTo(window));
    EXPECT_FALSE(Find<QGroupBox>(*window, "grbPickFeeds")->isVisibleTo(window));
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    QString html = page(*window).ComparisonHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("FeedAnalysisTxt PerKgFeedTxt<br>")));
    EXPECT_TRUE(html.contains(organizer.GetName(QStringLiteral("Copper"))));
    EXPECT_FALSE(html.contains(organizer.GetName(QStringLiteral("Energy"))));
    // The ticked pellets of brand 44 (9 per kg dry matter at 88 %), not their namesake; calcium
    // with the two decimals of the feed page.
    EXPECT_TRUE(html.contains(QStringLiteral(">7.92 g<")));
    // 5 x 0.88 = 4.40 is the value of the namesake; it would turn up here if a ticked feed were
    // looked up by name instead of by ID.
    EXPECT_FALSE(html.contains(QStringLiteral(">4.40 g<")));
    EXPECT_EQ(html.count(QStringLiteral("Nordfor Pellets")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("My haylage")));
    EXPECT_FALSE(html.contains(QStringLiteral("Nordfor Mineral")));

    auto *basis = Find<QPushButton>(*window, "btnToggleDM_PerKg");
    // The button names the basis a click would switch to, not the one in use: it reads PerKgDMTxt
    // while the heading above says PerKgFeedTxt.
    EXPECT_EQ(basis->text(), QStringLiteral("PerKgDMTxt"));
    Click(basis);
    EXPECT_EQ(basis->text(), QStringLiteral("PerKgFeedTxt"));
    html = page(*window).ComparisonHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("FeedAnalysisTxt PerKgDMTxt<br>")));
    // The stored 9 is already per kg dry matter, so on this basis it shows without the factor
    // 0.88.
    EXPECT_TRUE(html.contains(QStringLiteral(">9.00 g<")));
    Click(*window, "btnToggleDisplay");
    html = page(*window).ComparisonHtml();
    EXPECT_TRUE(html.contains(QStringLiteral(">NutrientTxt</td>")));
    // Changing the layout must leave the basis alone, so the heading still says per kg dry matter.
    EXPECT_TRUE(html.contains(QStringLiteral("FeedAnalysisTxt PerKgDMTxt<br>")));

    // Back to the picking; ordering by one of several nutrients asks which.
    Click(*window, "btnCloseCompare");
    EXPECT_TRUE(Find<QGroupBox>(*window, "grbPickFeeds")->isVisibleTo(window));
    // Collects the names in the order of the tree, because the prompt below is answered by
    // position and the position of calcium depends on which minerals stand before it.
    const QStringList minerals = [&] {
        QStringList names;
        QTreeWidgetItem *group = nutrientNode(*nutrientTree, QStringLiteral("MINERALSTXT"));
        for (int i = 0; i < group->childCount(); ++i)
            names << group->child(i)->text(0);
        return names;
    }();
    test.prompter.expectPick(QStringLiteral("SelectNutrientTxt"),
                             int(minerals.indexOf(organizer.GetName(QStringLiteral("Calcium")))));
    Click(*window, "btnSortOnNutrient");
    html = page(*window).ComparisonHtml();
    // The layout button is disabled while the feeds are ordered by a nutrient.
    EXPECT_FALSE(Find<QPushButton>(*window, "btnToggleDisplay")->isEnabled());
    // Positions in the HTML stand for the order of the feeds: the pellets, with calcium 9, have to
    // come before the haylage.
    EXPECT_LT(html.indexOf(QStringLiteral("Nordfor Pellets")), html.indexOf(QStringLiteral("My haylage")));
    // This colour is expected three times, as many times as there are feeds ticked.
    EXPECT_EQ(html.count(QStringLiteral("bgcolor=\"#4FFFFF\"")), 3);
}

// One feed's value reads the same on the feed page and in the comparison, on both bases: the own
// haylage (50 % dry matter) with 528 g crude fibre and 125.9 g starch per kg dry matter shows
// 264.0 g fibre per kg feed and 125.9 g starch per kg dry matter in both places.
TEST_F(FeedListComparePageTest, AComparedValueReadsAsOnTheFeedPage)
{
    TFeedSystem &system = Nutrition().FeedSystem;
    // Changes the user's own feed in place. The merge has to come after the new nutrients, so that
    // the feed page and the comparison both find them.
    TFeed &haylage = *system.GUserFeedCollection->GetFeed(-1);
    for (const auto &[name, value] : {std::pair{"Fibre", 528.0}, {"Starch", 125.9}})
        haylage.AddNutrient(TNutrient(QString::fromLatin1(name), TNutrientSource::nsAnalysed, value));
    system.BuildMergedFeedCollection();
    auto list = listOf(QStringLiteral("Winter"), {101, -1});
    list->ShowfrmFeedListInfo(registry);
    TfrmFeedListInfo *window = registry.FeedListWindow(*list);
    ASSERT_NE(window, nullptr);
    auto *roughages = Find<QTreeWidget>(*window, "tvRoughages");
    DoubleClickItem(*roughages, FindFeedNodeByID(*roughages, -1));
    ASSERT_EQ(window->ActivePage(), TFeedListPage::Feed);
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    // Finds the row by the organizer's name of the nutrient and returns the text beside it. The
    // table is read at the time of the call, so the same helper gives the value per kg feed before
    // the radio button is clicked and per kg dry matter after it. A nutrient without a row gives
    // an empty string, which the checks below turn into a failure.
    const auto feedPageText = [&](const char *nutrient) {
        auto *table = Find<QTableWidget>(*window, "otComposition");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0) && table->item(row, 0)->text() == organizer.GetName(QString::fromLatin1(nutrient)))
                return table->item(row, 1)->text();
        return QString();
    };
    const QString fibrePerKgFeed = feedPageText("Fibre");
    Click(Find<QRadioButton>(*window, "rgShowDM_PerKgDM"));
    const QString starchPerKgDM = feedPageText("Starch");
    EXPECT_EQ(fibrePerKgFeed, QStringLiteral("264.0"));
    EXPECT_EQ(starchPerKgDM, QStringLiteral("125.9"));

    window->SetActivePage(TFeedListPage::Compare);
    auto *feedTree = Find<QTreeWidget>(*window, "tvSelectCompareFeeds");
    auto *nutrientTree = Find<QTreeWidget>(*window, "tvSelectNutrients");
    clickItem(*feedTree, FindFeedNodeByID(*feedTree, -1));
    for (const char *nutrient : {"Fibre", "Starch"})
        clickItem(*nutrientTree, nutrientNode(*nutrientTree, organizer.GetName(QString::fromLatin1(nutrient))));
    Click(*window, "btnCompare");
    QString html = page(*window).ComparisonHtml();
    // The enclosing > and < make this match a whole cell, so 264.0 cannot be found inside a longer
    // number such as 1264.0. The unit is appended because the cell on the feed page holds the
    // number alone.
    EXPECT_TRUE(html.contains(QLatin1Char('>') + fibrePerKgFeed + QStringLiteral(" g<"))) << html.toStdString();
    Click(*window, "btnToggleDM_PerKg");
    html = page(*window).ComparisonHtml();
    EXPECT_TRUE(html.contains(QLatin1Char('>') + starchPerKgDM + QStringLiteral(" g<"))) << html.toStdString();
}

// The words of the comparison's cells that its layout breaks inside: the text of each cell where a
// wrapped line starts in the middle of a word or number.
QStringList WordsBrokenInTheMiddle(const QTextBrowser &browser)
{
    QStringList broken;
    const QTextDocument &document = *browser.document();
    // Asking for the size makes Qt lay out the whole document. A text document can be laid out bit
    // by bit, and blocks not yet reached would have no lines to look at.
    document.documentLayout()->documentSize(); // laid out in full
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int line = 1; layout && line < layout->lineCount(); ++line) {
            const int start = layout->lineAt(line).textStart();
            // textStart counts from the start of the block. If "Crude fibre" wraps after the
            // space, the second line starts at 6 and character 5 is a space, so nothing is
            // reported. If it wrapped at 3, character 2 would be the "u" and the text would be
            // listed. A text broken in several places is listed once for each.
            if (start > 0 && !block.text().at(start - 1).isSpace())
                broken << block.text();
        }
    }
    return broken;
}

// Every nutrient compared in a view narrower than the columns: no word or number is broken in the
// middle; the table goes on sideways, to be scrolled to.
TEST_F(FeedListComparePageTest, TheFirstViewBreaksNoWordAndScrollsSidewaysWhereTheColumnsDoNotFit)
{
    auto list = listOf(QStringLiteral("Winter"), {101, 102, 105, -1});
    TfrmFeedListInfo *window = openOnComparePage(*list);
    ASSERT_NE(window, nullptr);
    auto *feedTree = Find<QTreeWidget>(*window, "tvSelectCompareFeeds");
    for (int ID : {101, 105, -1})
        clickItem(*feedTree, FindFeedNodeByID(*feedTree, ID));
    auto *nutrientTree = Find<QTreeWidget>(*window, "tvSelectNutrients");
    // A double click on the header takes in every nutrient at once, which gives the comparison its
    // many columns.
    Q_EMIT nutrientTree->header()->sectionDoubleClicked(0);
    auto *browser = Find<QTextBrowser>(*window, "wbCompare");
    // Has to be set before the compare button is pressed, because the test is about the first
    // view: the page must fit its table to this width without a later resize.
    browser->setFixedWidth(360);
    Click(*window, "btnCompare");
    ASSERT_TRUE(browser->isVisible());
    // Lets the pending layout and resize events run, so that the scroll bar has its final range
    // when it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(WordsBrokenInTheMiddle(*browser), QStringList());
    // A maximum above 0 means that part of the table lies beyond the right edge and can be
    // scrolled to.
    EXPECT_GT(browser->horizontalScrollBar()->maximum(), 0);
}

TEST_F(FeedListComparePageTest, TheCountryChoiceChangesTheSetupInPlaceAndEveryWindowFollows)
{
    auto list = listOf(QStringLiteral("Winter"), {101, 102});
    auto other = listOf(QStringLiteral("Summer"), {101});
    // A second window on another list, to see that the choice made in one window reaches windows
    // that did not make it.
    other->ShowfrmFeedListInfo(registry);
    TfrmFeedListInfo *otherWindow = registry.FeedListWindow(*other);
    ASSERT_NE(otherWindow, nullptr);
    TfrmFeedListInfo *window = openOnComparePage(*list);
    ASSERT_NE(window, nullptr);
    int announced = 0;
    // Counts the notices: one choice must be announced exactly once.
    QObject::connect(&changes, &TChangeNotifier::RequirementCountryChanged, [&announced] { ++announced; });
    // The address is kept to prove that the setup object itself is changed. Replacing it with a
    // new object would leave anyone who holds a reference with the old one.
    const T3UserRequirementSetup *setup = &Nutrition().UserRequirementSetup;
    auto *feedTree = Find<QTreeWidget>(*window, "tvSelectCompareFeeds");
    clickItem(*feedTree, FindFeedNodeByID(*feedTree, 101));
    auto *nutrientTree = Find<QTreeWidget>(*window, "tvSelectNutrients");
    // Energy is compared because its part of the comparison is expected to read differently under
    // the other country, which the check against the earlier HTML depends on.
    clickItem(*nutrientTree,
              nutrientNode(*nutrientTree, Nutrition().NutrientOrganizer.GetName(QStringLiteral("Energy"))));
    Click(*window, "btnCompare");
    const QString before = page(*window).ComparisonHtml();

    auto *countries = Find<QComboBox>(*window, "cbCompareEP");
    ASSERT_EQ(countries->count(), 2);
    EXPECT_EQ(countries->currentText(), CountryName(44));
    // Setting the index from code does not emit textActivated, which Qt keeps for choices made by
    // the user, so the signal is emitted by hand.
    countries->setCurrentIndex(1);
    Q_EMIT countries->textActivated(CountryName(47));

    EXPECT_EQ(&Nutrition().UserRequirementSetup, setup);
    EXPECT_EQ(Nutrition().UserRequirementSetup.SelectedRequirementsCountry(), 47);
    EXPECT_EQ(announced, 1);
    const QString report = Nutrition().UserRequirementSetup.ReportUserRequirementSetup();
    EXPECT_EQ(Find<QLabel>(*window, "lblEPInfo")->text(), report);
    EXPECT_EQ(Find<QLabel>(*otherWindow, "lblFeedlistInfo")->text(), report);
    EXPECT_NE(page(*window).ComparisonHtml(), before);
    // The comparison is renewed where it stands: it is still shown and still per kg feed.
    EXPECT_TRUE(page(*window).ComparisonHtml().contains(QStringLiteral("FeedAnalysisTxt PerKgFeedTxt<br>")));
}

// A feed that leaves the list while its comparison is shown leaves the comparison at once, and
// stays out when the user changes the basis; when none is left the picking comes back.
TEST_F(FeedListComparePageTest, AFeedThatLeavesTheListLeavesTheComparisonShown)
{
    auto list = listOf(QStringLiteral("Winter"), {101, 102, 105, -1});
    TfrmFeedListInfo *window = openOnComparePage(*list);
    ASSERT_NE(window, nullptr);
    auto *feedTree = Find<QTreeWidget>(*window, "tvSelectCompareFeeds");
    for (int ID : {101, 105})
        clickItem(*feedTree, FindFeedNodeByID(*feedTree, ID));
    auto *nutrientTree = Find<QTreeWidget>(*window, "tvSelectNutrients");
    clickItem(*nutrientTree, nutrientNode(*nutrientTree, QStringLiteral("MINERALSTXT")));
    Click(*window, "btnCompare");
    ASSERT_TRUE(page(*window).ComparisonHtml().contains(QStringLiteral("Nordfor Pellets")));
    auto *results = Find<QGroupBox>(*window, "grbResults");

    // Taking the line out and announcing it are separate steps, and the page is checked only after
    // the notice.
    list->RemoveInfo(105);
    changes.AnnounceFeedListChanged(list->FeedListName);
    ASSERT_TRUE(results->isVisibleTo(window));
    QString html = page(*window).ComparisonHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("Nordfor Pellets")));
    EXPECT_TRUE(html.contains(QStringLiteral("Hay early cut")));
    // The HTML of the page and the content of the browser are checked separately, since one could
    // be up to date while the other still shows the old table.
    EXPECT_FALSE(Find<QTextBrowser>(*window, "wbCompare")->toHtml().contains(QStringLiteral("Nordfor Pellets")));
    // A change of basis makes a new comparison, so a feed that was only removed from the shown
    // text but still remembered as selected would come back here.
    Click(*window, "btnToggleDM_PerKg");
    html = page(*window).ComparisonHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("FeedAnalysisTxt PerKgDMTxt<br>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Nordfor Pellets")));
    EXPECT_TRUE(html.contains(QStringLiteral("Hay early cut")));

    // Feeds 102 and -1 are still in the list, but the last ticked feed is gone, so there is
    // nothing left to compare.
    list->RemoveInfo(101);
    changes.AnnounceFeedListChanged(list->FeedListName);
    EXPECT_FALSE(results->isVisibleTo(window));
    EXPECT_TRUE(Find<QGroupBox>(*window, "grbPickFeeds")->isVisibleTo(window));
    EXPECT_TRUE(page(*window).ComparisonHtml().isEmpty());
    EXPECT_EQ(FindFeedNodeByID(*feedTree, 101), nullptr);
}

TEST_F(FeedListComparePageTest, TheComparisonPrintsThroughThePrinterChosen)
{
    auto list = listOf(QStringLiteral("Winter"), {101, 102});
    TfrmFeedListInfo *window = openOnComparePage(*list);
    ASSERT_NE(window, nullptr);
    const QString pdf = root.path() + QStringLiteral("/comparison.pdf");
    int asked = 0;
    // Takes the place of the printer dialog and prints into a file under the temporary root. It
    // also counts its calls, so that the test can see that the user is asked exactly once.
    page(*window).ChoosePrinter = [&](const QString &title) {
        ++asked;
        EXPECT_EQ(title, QStringLiteral("FeedComparisonTxt"));
        return MakeReportPrinter(title, pdf);
    };
    auto *feedTree = Find<QTreeWidget>(*window, "tvSelectCompareFeeds");
    clickItem(*feedTree, FindFeedNodeByID(*feedTree, 101));
    clickItem(*feedTree, FindFeedNodeByID(*feedTree, 102));
    // A second click takes the tick back.
    clickItem(*feedTree, FindFeedNodeByID(*feedTree, 102));
    EXPECT_EQ(StateIndex(*FindFeedNodeByID(*feedTree, 102)), UncheckedStateIndex);
    auto *nutrientTree = Find<QTreeWidget>(*window, "tvSelectNutrients");
    Q_EMIT nutrientTree->header()->sectionDoubleClicked(0);
    Click(*window, "btnCompare");
    // Feed 102 was unticked again, so feed 101 alone is compared and a single row of this colour
    // is expected.
    EXPECT_EQ(page(*window).ComparisonHtml().count(QStringLiteral("<tr bgcolor=\"#FFFFFF\"")), 1);
    Click(*window, "btnPrintFeedComparison");
    EXPECT_EQ(asked, 1);
    // The size of a file that does not exist is 0, so this also checks that the file was written.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
} // namespace
