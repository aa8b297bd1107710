/*
 * Drives the feed list window through its own widgets and compares what it shows with what ends up
 * in the feed collections, in the list and on disk. A test builds a list with listOf, sets the
 * flag for its kind, opens the window through the registry and usually moves on to the feed page
 * with openFeed. Values are then typed or clicked in, and the results are read back from
 * Nutrition(), from the list or from the messages the test prompter recorded. Prompter answers and
 * handlers for modal dialogs have to be set up before the click or close that needs them. The last
 * two groups repeat parts of this under comma locales and for different language and home
 * countries.
 */
#include "support/feed_list_world.h"
#include "support/qt_test_printers.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"
#include "support/shown_numbers.h"
#include "support/widget_driver.h"

#include "foundation/language_organizer.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "nutrition/analysis_acceptance.h"
#include "platform/dialog_prompter.h"
#include "platform/report_printing.h"
#include "presentation/change_notifier.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/html_print_preview.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

using namespace WidgetDriver;

namespace {
const QString Calcium = QStringLiteral("Calcium");
const QString Phosphorus = QStringLiteral("Phosphorus");

class FeedListWindowTest : public FeedListWorld
{
protected:
    // The standard feeds are installed before a test builds its list, so the IDs used below (101,
    // 102, -1 and so on) refer to known feeds. The area is sized and shown here, before a window
    // is opened in it.
    FeedListWindowTest()
    {
        installStandardFeeds();
        area.resize(1200, 800);
        area.show();
    }

    // Opens the window the way the program does, through the list, and then looks it up in the
    // registry. A function that returns a value can't use ASSERT, so a missing window is only
    // recorded here and the callers stop on null themselves.
    TfrmFeedListInfo *open(TFeedList &list)
    {
        list.ShowfrmFeedListInfo(registry);
        TfrmFeedListInfo *window = registry.FeedListWindow(list);
        EXPECT_NE(window, nullptr);
        return window;
    }

    static QTabWidget &tabs(TfrmFeedListInfo &window) { return *Find<QTabWidget>(window, "pcForm"); }
    // Gives one entry per tab in index order, hidden tabs included, so a position in the result
    // matches the tab index. The tests use the same number as int(TFeedListPage::...).
    static std::vector<bool> visibleTabs(TfrmFeedListInfo &window)
    {
        std::vector<bool> visible;
        for (int index = 0; index < tabs(window).count(); ++index)
            visible.push_back(tabs(window).isTabVisible(index));
        return visible;
    }

    // Double-clicks the feed in the summary tree and returns the window's feed
    // page.
    static void openFeed(TfrmFeedListInfo &window, const char *treeName, int feedID)
    {
        auto *tree = Find<QTreeWidget>(window, treeName);
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem *item = FindFeedNodeByID(*tree, feedID);
        ASSERT_NE(item, nullptr) << feedID;
        DoubleClickItem(*tree, item);
        // An ASSERT leaves only this helper, not the calling test. The tree passed in must be the
        // one that holds the feed, as the others aren't searched.
        ASSERT_EQ(window.ActivePage(), TFeedListPage::Feed);
    }

    // The row of the nutrient in the table (the name column shows its display
    // name).
    static int rowOf(QTableWidget &table, const QString &nutrient)
    {
        // The tests name nutrients by key while the cells hold the display name, so the key is
        // translated first and the search works on the text shown.
        const QString name = Nutrition().NutrientOrganizer.GetName(nutrient);
        for (int row = 0; row < table.rowCount(); ++row) {
            // A cell that was never filled has no item, so the pointer is tested before its text
            // is read.
            if (table.item(row, 0) && table.item(row, 0)->text() == name)
                return row;
        }
        ADD_FAILURE() << "no row for " << nutrient.toStdString();
        // The failure is already recorded at this point. Callers that go on to use the row with
        // item() check for a row of at least 0 first.
        return -1;
    }

    // A laboratory's analysis of "Meadow hay 2023", dated 5 June 2023.
    QString writeMeadowHayAnalysis()
    {
        // The file mixes units and number formats on purpose of the checks: 880 g/kg is 88 % dry
        // matter, and "0,45" % with a decimal comma is 4.5 g per kg. The date is given as year,
        // month, day.
        return root.write(QStringLiteral("lab/analysis.xml"),
                          "<Sciantec_FeedAnalysis><Lab Country=\"UK\" Name=\"Sciantec\" ID=\"7\" Date=\"2023-06-05\"/>"
                          "<Feed><Customer_FeedName>Meadow hay 2023</Customer_FeedName><Nutrients>"
                          "<Nutrient Name=\"Dry matter\" Value=\"880\" Unit=\"g/kg DM\"/>"
                          "<Nutrient Name=\"Calcium\" Value=\"0,45\" Unit=\"% DM\"/>"
                          "<Nutrient Name=\"Copper\" Value=\"6\" Unit=\"mg/kg DM\"/>"
                          "</Nutrients></Feed></Sciantec_FeedAnalysis>");
    }

    // The order of these three members matters: windows is built on area and registry on windows.
    // Members are destroyed in reverse, so each one goes before the one it was built on.
    QMdiArea area;
    TWindowRegistry windows{area};
    TFeedListWindowRegistry registry{windows};
};

TEST_F(FeedListWindowTest, EachKindOfListOpensAsAChildWindowWithItsTabs)
{
    struct Case
    {
        const char *name;
        // Sets the flag that makes the list one of the five kinds. The lambdas capture nothing,
        // which is what lets them convert to a plain function pointer.
        void (*mark)(TFeedList &);
        // summary, copy, feed, new feed, prices, compare, export
        std::vector<bool> tabs;
        // Whether the list has a mirror file name once its window is open. Of these kinds only the
        // guaranty list is expected to have none.
        bool mirror;
    } cases[] = {
        {"Stable list", [](TFeedList &l) { l.IsStableFeedList = true; }, {1, 1, 0, 1, 1, 1, 1}, true},
        {"Guaranty list", [](TFeedList &l) { l.IsGuarantyFeedList = true; }, {1, 0, 0, 0, 0, 1, 0}, false},
        {"My feeds", [](TFeedList &l) { l.IsUserFeedList = true; }, {1, 0, 0, 1, 1, 1, 0}, true},
        {"Mix list", [](TFeedList &l) { l.IsMixFeedList = true; }, {1, 1, 0, 1, 1, 1, 1}, true},
        {"Quick list", [](TFeedList &l) { l.IsQuickFeedList = true; }, {1, 1, 0, 1, 1, 1, 1}, true},
    };
    // Keeps the lists alive beyond their pass of the loop, because their windows stay open until
    // the five sub-windows are counted at the end.
    std::vector<std::unique_ptr<TFeedList>> lists;
    for (const Case &c : cases) {
        lists.push_back(listOf(QString::fromLatin1(c.name), {101, 102, 104, -1}));
        TFeedList &list = *lists.back();
        // The kind has to be set before the window opens, since the tabs are checked right after
        // opening.
        c.mark(list);
        TfrmFeedListInfo *window = open(list);
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary) << c.name;
        EXPECT_EQ(visibleTabs(*window), c.tabs) << c.name;
        EXPECT_EQ(!list.MirrorFileName().isEmpty(), c.mirror) << c.name;
        QMdiSubWindow *sub = area.activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->widget(), window);
        EXPECT_EQ(sub->windowTitle(), list.FeedListName);
        // Holds for the later windows too: each new one starts in the top left corner although the
        // earlier ones are still open, so they aren't cascaded.
        EXPECT_EQ(sub->pos(), QPoint(0, 0));
        EXPECT_EQ(Find<QLabel>(*window, "lblFeedListName")->text(), list.FeedListName);
        // No translation is loaded here, so the text is the bare key followed by the count, 4 for
        // the four IDs given to listOf.
        EXPECT_EQ(Find<QLabel>(*window, "lblFeedListNumberOfFeeds")->text(), QStringLiteral("NumberOfFeedsInListTxt4"));
        EXPECT_NE(FindFeedNodeByID(*Find<QTreeWidget>(*window, "tvRoughages"), -1), nullptr);
        EXPECT_NE(FindFeedNodeByID(*Find<QTreeWidget>(*window, "tvConcentrates"), 102), nullptr);
        EXPECT_NE(FindFeedNodeByID(*Find<QTreeWidget>(*window, "tvVitMin"), 104), nullptr);
        for (const char *help : {"btnFeedListHelp", "btntsFeedHelp", "btnFeedColorsHelp"})
            EXPECT_NE(Find<QToolButton>(*window, help), nullptr);
        // The feed page opens on a double click and shows its tab.
        openFeed(*window, "tvConcentrates", 102);
        EXPECT_TRUE(tabs(*window).isTabVisible(int(TFeedListPage::Feed))) << c.name;
        EXPECT_EQ(Find<QLabel>(*window, "lblFeedAnalysis_FeedName")->text(), QStringLiteral("Nordfor Pellets"));
        // The name field is hidden for guaranty lists only, the price for guaranty and user lists.
        // A stable list thus shows both, "My feeds" shows the name alone and the guaranty list
        // neither.
        EXPECT_EQ(Find<QLineEdit>(*window, "edNewEditFeedName")->isVisibleTo(window), !list.IsGuarantyFeedList);
        EXPECT_EQ(Find<QDoubleSpinBox>(*window, "nfEditFeedPrice")->isVisibleTo(window),
                  !list.IsUserFeedList && !list.IsGuarantyFeedList);
        // A second request brings the same window forward.
        list.ShowfrmFeedListInfo(registry);
        EXPECT_EQ(registry.FeedListWindow(list), window);
        // The feed page was still open from the double click, so this also shows that asking for
        // the window again leads back to the summary.
        EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
    }
    EXPECT_EQ(area.subWindowList().size(), 5);
}

TEST_F(FeedListWindowTest, AnOwnFeedIsEditedPerKgFeedAndPerKgDryMatterAndSaved)
{
    auto list = listOf(QStringLiteral("My feeds"), {-1, -2});
    list->IsUserFeedList = true;
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    openFeed(*window, "tvRoughages", -1); // My haylage, 50 % dry matter
    auto *minerals = Find<QTableWidget>(*window, "otMinerals");
    const int phosphorus = rowOf(*minerals, Phosphorus);
    const int calcium = rowOf(*minerals, Calcium);
    ASSERT_GE(phosphorus, 0);
    ASSERT_GE(calcium, 0);
    EXPECT_EQ(minerals->item(phosphorus, 1)->text(),
              QStringLiteral("1.50")); // 3 per kg DM at 50 %

    // Per kg feed: the templated phosphorus takes the typed value.
    ASSERT_TRUE(EditCell(*minerals, phosphorus, 1, QStringLiteral("2")));
    EXPECT_EQ(minerals->item(phosphorus, 1)->text(), QStringLiteral("2.00"));
    // After an accepted edit the selection moves one row down, and from the last row it wraps
    // round to row 0.
    EXPECT_EQ(minerals->currentRow(), phosphorus + 1 < minerals->rowCount() ? phosphorus + 1 : 0);
    // The analysed calcium refuses the edit with a warning.
    EXPECT_FALSE(EditCell(*minerals, calcium, 1, QStringLiteral("9")));
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("AnalysedNutrientTxt")));

    // Per kg dry matter: the values over the dry matter, and the dry matter can
    // be changed.
    Click(Find<QRadioButton>(*window, "rgShowDM_PerKgDM"));
    // Switching the unit divides by the dry matter share: the 2 typed per kg feed becomes 2 / 0.5
    // = 4.00. Calcium shows 5.00, its value before the refused edit.
    EXPECT_EQ(minerals->item(phosphorus, 1)->text(), QStringLiteral("4.00"));
    EXPECT_EQ(minerals->item(calcium, 1)->text(), QStringLiteral("5.00"));
    auto *dryMatter = Find<QDoubleSpinBox>(*window, "nfNewEditFeedDMpct");
    ASSERT_TRUE(dryMatter->isEnabled());
    ASSERT_TRUE(EditCell(*minerals, phosphorus, 1, QStringLiteral("6")));
    TypeText(dryMatter, QStringLiteral("40"));
    // Once a new dry matter is accepted, its field is locked. The values shown per kg dry matter
    // stay as they are, which is why the 6 typed just before is still 6 when it is saved.
    EXPECT_FALSE(dryMatter->isEnabled());
    EXPECT_EQ(Find<QLabel>(*window, "lblEditFeedDM")->text(), QStringLiteral("DryMatterTxt 40.0 %  (400 g/kg)"));

    // Saving: the values go back per kg feed at the new dry matter.
    Click(Find<QToolButton>(*window, "imgEdFeedEditOK"));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
    EXPECT_FALSE(tabs(*window).isTabVisible(int(TFeedListPage::Feed)));
    TFeedSystem &system = Nutrition().FeedSystem;
    // Run twice, so the feed is fetched anew on each call: after the reload a pointer from the
    // first run might no longer be the current feed. Expected are 6 * 0.4 = 2.4 for phosphorus and
    // 5 * 0.4 = 2.0 for calcium per kg feed.
    auto check = [&](const char *when) {
        const TFeed *feed = system.GFeedCollection->GetFeed(-1);
        ASSERT_NE(feed, nullptr) << when;
        EXPECT_DOUBLE_EQ(feed->DryMatter, 40) << when;
        EXPECT_NEAR(feed->GetStoredValue(Phosphorus), 6 * 0.4, 1e-9) << when;
        EXPECT_NEAR(feed->GetStoredValue(Calcium), 5 * 0.4, 1e-9) << when;
    };
    check("saved");
    // The first check could pass on values held in memory alone. Reloading the own feeds before
    // the second one shows that they were really stored.
    reloadUserFeeds();
    check("after a restart");
}

TEST_F(FeedListWindowTest, ANewOwnFeedIsMadeOnTheFeedPage)
{
    auto list = listOf(QStringLiteral("My feeds"), {-1, -2});
    list->IsUserFeedList = true;
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    // The new feed is not in the list yet, so it can't be opened by a double click in a tree. The
    // test calls the window directly instead, NewEditFeed first and then OpenFeed.
    window->NewEditFeed();
    window->OpenFeed(TFeedList::GetInitializedNewEditFeed());
    ASSERT_EQ(window->ActivePage(), TFeedListPage::Feed);
    TypeText(Find<QLineEdit>(*window, "edNewEditFeedName"), QStringLiteral("Spring pasture"));
    // The heading follows the name while it is being typed, before anything is saved.
    EXPECT_EQ(Find<QLabel>(*window, "lblFeedAnalysis_FeedName")->text(), QStringLiteral("Spring pasture"));
    // A dry matter of 0 is refused at once and at saving.
    Click(Find<QRadioButton>(*window, "rgShowDM_PerKgDM"));
    auto *dryMatter = Find<QDoubleSpinBox>(*window, "nfNewEditFeedDMpct");
    TypeText(dryMatter, QStringLiteral("0"));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("OutsideIntervalTxt 1 - 100%")));
    Click(Find<QToolButton>(*window, "imgEdFeedEditOK"));
    // OK with a refused dry matter must not leave the page, so the user can still correct the
    // value, as the test does next with 25.
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Feed);
    TypeText(dryMatter, QStringLiteral("25"));
    auto *minerals = Find<QTableWidget>(*window, "otMinerals");
    ASSERT_TRUE(EditCell(*minerals, rowOf(*minerals, Calcium), 1, QStringLiteral("8")));
    Click(Find<QToolButton>(*window, "imgEdFeedEditOK"));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);

    TFeedSystem &system = Nutrition().FeedSystem;
    // Own feeds have negative IDs that count downwards: with -1 and -2 taken, the new one gets -3.
    ASSERT_TRUE(system.GUserFeedCollection->HasFeed(-3));
    const TFeed *feed = system.GFeedCollection->GetFeed(-3);
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->FeedName, QStringLiteral("Spring pasture"));
    EXPECT_NEAR(feed->GetStoredValue(Calcium), 2.0, 1e-9); // 8 per kg DM at 25 %
    // Values typed per kg dry matter are converted with the dry matter, and a 0 let through there
    // could leave infinite or undefined numbers behind. The 0 typed earlier must therefore not
    // show up in a stored nutrient.
    for (const TNutrient &value : feed->Nutrients())
        EXPECT_TRUE(std::isfinite(value.Value)) << value.Name.toStdString();
    // Saving puts the feed into the open list as well as into the collection.
    EXPECT_TRUE(list->HasFeed(-3));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("NewFeedTxt \"Spring pasture\"")));
}

TEST_F(FeedListWindowTest, ALaboratoryAnalysisBecomesANewOwnFeedThatKeepsTheLaboratorysDate)
{
    // Answers the acceptance dialogs: no template.
    class NoTemplateAcceptor : public AnalysisAcceptor
    {
    public:
        std::optional<TAnalysisAcceptance> AcceptAnalysis(const TAnalysisAcceptanceRequest &) override
        {
            // A filled optional with default contents lets the import go on: ImportAnalysedFeed
            // returns true with it below.
            return TAnalysisAcceptance();
        }
    } acceptor;
    // The messages are compared as real English sentences further down, such as the one about the
    // date range, so the bare keys the other tests see would not do here.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    auto list = listOf(QStringLiteral("My feeds"), {-1, -2});
    list->IsUserFeedList = true;
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(Find<QPushButton>(*window, "btnOwnAnalysedFeed"), nullptr);
    const QString file = writeMeadowHayAnalysis();

    ASSERT_TRUE(window->ImportAnalysedFeed(file, acceptor));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Feed);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Meadow hay 2023\r\n") + TranslateKey("ChangeOfNutrientValuesAllowedTxt")));
    Click(Find<QToolButton>(*window, "imgEdFeedEditOK"));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);

    const TFeed *feed = Nutrition().FeedSystem.GUserFeedCollection->GetFeed(-3);
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->FeedName, QStringLiteral("Meadow hay 2023"));
    // The laboratory's date has to survive saving, rather than being replaced by the day on which
    // the feed was saved.
    EXPECT_EQ(DateTimeToQDate(feed->LastUpDated), QDate(2023, 6, 5));
    // 880 g/kg divided by 10 gives 88 %.
    EXPECT_NEAR(feed->DryMatter, 88.0, 1e-9);
    // 0.45 % is 0.45 * 10 = 4.5 g per kg. No factor for the 88 % dry matter comes in here, which
    // would have given 3.96.
    EXPECT_NEAR(feed->GetStoredValue(Calcium), 4.5, 1e-9); // per kg DM
    EXPECT_NEAR(feed->GetStoredValue(QStringLiteral("Copper")), 6.0, 1e-9);
    EXPECT_TRUE(list->HasFeed(-3));

    // A file the import refuses opens nothing.
    const QString undated = root.write(QStringLiteral("lab/undated.xml"),
                                       "<Sciantec_FeedAnalysis><Lab Country=\"UK\" Name=\"S\" ID=\"8\" "
                                       "Date=\"05.06.223\"/></Sciantec_FeedAnalysis>");
    EXPECT_FALSE(window->ImportAnalysedFeed(undated, acceptor));
    // If the message is missing, the last one recorded is printed to help find the cause. The list
    // is tested for being empty first, since back() on an empty list is undefined.
    EXPECT_TRUE(test.prompter.toldUser(
        QStringLiteral("Date: \"05.06.223\" is not a date from 01/01/1900 to 31/12/2199")))
        << (test.prompter.messages().empty() ? std::string() : test.prompter.messages().back().toStdString());
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
}

TEST_F(FeedListWindowTest, TheOwnAnalysisButtonReadsTheChosenFileAndACancelledChoiceOpensNothing)
{
    auto list = listOf(QStringLiteral("My feeds"), {-1, -2});
    list->IsUserFeedList = true;
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    auto *button = Find<QPushButton>(*window, "btnOwnAnalysedFeed");
    ASSERT_NE(button, nullptr);
    const TFeedListPage before = window->ActivePage();

    // An empty answer stands for a cancelled file dialog. The expected caption and the answer must
    // be in place before the click.
    test.prompter.expectFilesToOpen(TranslateKey("FeedAnalysisFileTxt"), {});
    button->click();
    ASSERT_EQ(test.prompter.fileChoices().size(), 1u);
    // The dialog must start in the folder for feed analyses, and the count above shows that the
    // user was asked just once.
    EXPECT_EQ(test.prompter.fileChoices()[0].start, TPreferences::MyFeedAnalysesFolder());
    EXPECT_EQ(window->ActivePage(), before);
    EXPECT_TRUE(test.prompter.messages().empty());
    // -3 would be the ID of the first new feed, so its absence shows that cancelling created
    // nothing.
    EXPECT_FALSE(list->HasFeed(-3));

    test.prompter.expectFilesToOpen(TranslateKey("FeedAnalysisFileTxt"), {writeMeadowHayAnalysis()});
    // Registered before the click, because the click doesn't come back until the modal dialog has
    // been answered. It chooses to go on without a template feed.
    AnswerNextModal([](QWidget &dialog) { Find<QPushButton>(dialog, "btnNoTemplateFeed")->click(); });
    button->click();
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Feed);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Meadow hay 2023")));
}

TEST_F(FeedListWindowTest, TheFeedPageWithoutAFeedGoesBackToTheSummary)
{
    auto list = listOf(QStringLiteral("Plain"), {101});
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    // Changes the tab directly, without a double click on a feed, so the window reaches the feed
    // page with nothing to show.
    tabs(*window).setCurrentIndex(int(TFeedListPage::Feed));
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("FeedNotSelectedTxt")));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
    // A guaranty feed only shows: no cancel, every value locked, accepting closes
    // the page.
    openFeed(*window, "tvRoughages", 101);
    EXPECT_FALSE(Find<QToolButton>(*window, "imgEdFeedCancel")->isVisibleTo(window));
    auto *minerals = Find<QTableWidget>(*window, "otMinerals");
    // The list itself has no kind set. The lock comes from the feed, so the edit is refused even
    // though calcium has its row in the table.
    EXPECT_FALSE(EditCell(*minerals, rowOf(*minerals, Calcium), 1, QStringLiteral("1")));
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("FeedAnalysesLockedTxt")));
    Click(Find<QToolButton>(*window, "imgEdFeedEditOK"));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
}

TEST_F(FeedListWindowTest, EachClosingChoiceOfAChangedList)
{
    auto list = listOf(QStringLiteral("Winter list"), {101, 102});
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    QMdiSubWindow *sub = area.activeSubWindow();
    // The change is made on the list and not through the window, so the question at closing
    // depends on the list having changed and not on input in a widget.
    list->Add(103, TFeedInfo(1.0, 1.0));

    // Cancel: the window stays, the mirror too.
    test.prompter.expectQuestion(QStringLiteral("Winter list"), 2);
    sub->close();
    // The same window must still be registered, as the change is still pending and the next close
    // has to ask again.
    EXPECT_EQ(registry.FeedListWindow(*list), window);
    EXPECT_TRUE(QFileInfo::exists(list->MirrorFileName()));

    // No: the lines of the opening come back.
    const QString mirror = list->MirrorFileName();
    // The second argument is the answer handed back to the window: 2 was Cancel above, 7 is No
    // here and 6 is Yes below.
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), 7);
    sub->close();
    // The window may leave the registry only after pending events have run, so the test waits for
    // it instead of checking straight after close().
    EXPECT_TRUE(WaitUntil([&] { return registry.FeedListWindow(*list) == nullptr; }));
    EXPECT_EQ(list->Count(), 2);
    EXPECT_FALSE(list->HasFeed(103));
    // Uses the name taken before the close, so the check doesn't depend on what the list answers
    // about its mirror afterwards.
    EXPECT_FALSE(QFileInfo::exists(mirror));
    // This list has not been saved so far, so a file here could only come from the close that was
    // answered with No.
    EXPECT_FALSE(QFileInfo::exists(list->FeedListFileName()));

    // Yes: the list is written with its change.
    open(*list);
    list->Add(104, TFeedInfo(1.0, 1.0));
    test.prompter.expectQuestion(QStringLiteral("Winter list"), 6);
    area.activeSubWindow()->close();
    EXPECT_TRUE(WaitUntil([&] { return registry.FeedListWindow(*list) == nullptr; }));
    // Reads the file into a fresh list, because the list in memory holds feed 104 whether or not
    // it was written.
    TFeedList saved;
    ASSERT_TRUE(saved.LoadFromFile(list->FeedListFileName()));
    EXPECT_TRUE(saved.HasFeed(104));

    // Unchanged: no question.
    open(*list);
    area.activeSubWindow()->close();
    EXPECT_TRUE(WaitUntil([&] { return registry.FeedListWindow(*list) == nullptr; }));
}

TEST_F(FeedListWindowTest, TheClosingQuestionOnScreenAnsweredNo)
{
    DialogPrompter dialogs;
    // The context holds only a pointer to this local prompter, so the test's own prompter is put
    // back on the last line, before the local one goes out of scope.
    test.context.prompter = &dialogs;
    auto list = listOf(QStringLiteral("Mix one"), {101});
    list->IsMixFeedList = true;
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    list->Add(102, TFeedInfo(0.0, 2.0));
    bool asked = false;
    // Has to be set before close(), which opens the question and waits for its answer. The flag
    // tells an answered question apart from a window that closed without asking.
    AnswerNextModal([&](QDialog &dialog) {
        asked = true;
        ClickButtonWithText(dialog, TranslateKey("NoTxt"));
    });
    area.activeSubWindow()->close();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(WaitUntil([&] { return registry.FeedListWindow(*list) == nullptr; }));
    EXPECT_FALSE(list->HasFeed(102));
    test.context.prompter = &test.prompter;
}

TEST_F(FeedListWindowTest, TheExportPageWritesTheExchangeFileOfTheList)
{
    auto list = listOf(QStringLiteral("Export me"), {101, -1});
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    window->SetActivePage(TFeedListPage::Export);
    Click(Find<QPushButton>(*window, "btnExportFeedList"));
    // Looks at the file itself and not just its name: it must be recognised as an exchange file.
    EXPECT_TRUE(TFeedList::IsXMLExportFile(list->ExportImportFileName()));
    EXPECT_TRUE(Find<QLabel>(*window, "lblExportFeedListFilename")
                    ->text()
                    .endsWith(QStringLiteral("Export me_FeedsExportImport.xml")));
}
TEST_F(FeedListWindowTest, PricesDigestiveFeedsAndThePrintOfAFeed)
{
    TFeedSystem &system = Nutrition().FeedSystem;
    system.GGlobalFeedCollection->AddFeed(
        105, feedOf({105, "Gut helper", TFeedType::digestive, 20, TFeedSource::guaranty, 90}));
    // The new feed goes into the global collection only, so the merged collection is rebuilt
    // before a list with feed 105 is made.
    system.BuildMergedFeedCollection();
    auto list = listOf(QStringLiteral("Stable list"), {101, 102, 105});
    list->IsStableFeedList = true;
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    // A digestive feed is in none of the three summary trees.
    for (const char *tree : {"tvRoughages", "tvConcentrates", "tvVitMin"})
        EXPECT_EQ(FindFeedNodeByID(*Find<QTreeWidget>(*window, tree), 105), nullptr) << tree;

    // The price typed with Enter goes into the list's line at once.
    openFeed(*window, "tvConcentrates", 102);
    auto *price = Find<QDoubleSpinBox>(*window, "nfEditFeedPrice");
    EXPECT_DOUBLE_EQ(price->value(), 2.5);
    TypeText(price, QStringLiteral("7.25"));
    // Checked before a save button is pressed: unlike the nutrients, the price doesn't wait for
    // OK.
    EXPECT_DOUBLE_EQ(list->GetPrice(102), 7.25);

    // Print shows the feed's complete report in a preview captioned with the feed's name, which
    // prints and closes.
    Click(Find<QToolButton>(*window, "btnEdFeedPrint"));
    if (auto *report = FindWindow<THTMLPrintPreview>("frmHTMLPrintPreview")) {
        EXPECT_EQ(report->windowTitle(), QStringLiteral("Nordfor Pellets"));
        const QString pdf = root.path() + QStringLiteral("/feed.pdf");
        // Replaces the choice of a printer with one that prints into a PDF file, so no dialog
        // appears. The path is captured by reference, which holds because the printing happens
        // inside this block.
        report->ChoosePrinter = [&pdf](const QString &title) { return MakeReportPrinter(title, pdf); };
        Click(*report, "btnPrint");
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_FALSE(Find<QTextBrowser>(*report, "wbPreview")->toHtml().contains(QStringLiteral("#0fffff")));
        // A QPointer turns null when its object is deleted, so the wait can notice the end of the
        // preview without touching a dead window.
        const QPointer<THTMLPrintPreview> open(report);
        Click(*report, "btnClose");
        EXPECT_TRUE(WaitUntil([&open] { return open.isNull(); }));
    }

    // Cancel leaves the feed page: its tab goes, the summary is shown.
    Click(Find<QToolButton>(*window, "imgEdFeedCancel"));
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Summary);
    EXPECT_FALSE(tabs(*window).isTabVisible(int(TFeedListPage::Feed)));
    // Besides the hidden tab, the editor itself must have let go of the feed.
    EXPECT_FALSE(window->EdFeed().IsOpen());
}
TEST_F(FeedListWindowTest, ALanguageChangeRenamesTheCaptionsAndKeepsTheTabs)
{
    auto list = listOf(QStringLiteral("Plain"), {101, -1});
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    openFeed(*window, "tvRoughages", -1);
    // Taken with the feed page open, so the list includes a tab that is hidden when the window
    // first opens. A renaming that reset the tabs would show up as a difference.
    const std::vector<bool> before = visibleTabs(*window);
    // Contains just the three texts checked below, for country 45. The organizer is replaced and
    // its country set before Oversett, which brings the new texts into the window that is already
    // open.
    test.context.LanguageOrganizer = TLanguageOrganizer::CreateFromJson(QStringLiteral(
        R"({"45": {"SummaryTxt": "Oversigt", "RoughageTxt": "Grovfoder", "MineralsTxt": "Mineraler"}})"));
    test.context.LanguageOrganizer->SetActiveCountry(45);
    window->Oversett();
    EXPECT_EQ(tabs(*window).tabText(int(TFeedListPage::Summary)), QStringLiteral("Oversigt"));
    EXPECT_EQ(Find<QTreeWidget>(*window, "tvRoughages")->headerItem()->text(0), QStringLiteral("Grovfoder"));
    EXPECT_EQ(Find<QLabel>(*window, "lblMineralsHeader")->text(), QStringLiteral("Mineraler"));
    EXPECT_EQ(visibleTabs(*window), before);
    EXPECT_EQ(window->ActivePage(), TFeedListPage::Feed);
}

TEST_F(FeedListWindowTest, TheHeaderFollowsAChangeOfTheRequirementCountry)
{
    TChangeNotifier changes;
    // The fixture's registry was built without a notifier, so this test makes its own on the same
    // windows. The notifier is declared first because the registry is given its address, and so it
    // also outlives it.
    TFeedListWindowRegistry subscribed{windows, &changes};
    auto list = listOf(QStringLiteral("Plain"), {101});
    list->ShowfrmFeedListInfo(subscribed);
    TfrmFeedListInfo *window = subscribed.FeedListWindow(*list);
    ASSERT_NE(window, nullptr);
    auto *info = Find<QLabel>(*window, "lblFeedlistInfo");
    ASSERT_NE(info, nullptr);
    const QString before = info->text();
    T3UserRequirementSetup &setup = Nutrition().UserRequirementSetup;
    setup.LoadFromCountryEPSelection(Nutrition().CountryEPSelections.Selection(47));
    // Makes sure that the new selection really changes the text. Otherwise the last check would
    // pass on a label that was never updated.
    ASSERT_NE(setup.ReportUserRequirementSetup(), before);
    changes.AnnounceRequirementCountryChanged();
    EXPECT_EQ(info->text(), setup.ReportUserRequirementSetup());
}

// The feed page's cells, dry matter and price under a locale whose decimal separator is ",": shown
// with it, and typed with it or with ".".
class FeedListWindowDecimalSeparator : private ParamScopedLocale,
                                       public FeedListWindowTest,
                                       public ::testing::WithParamInterface<const char *>
{
};

TEST_P(FeedListWindowDecimalSeparator, TheFeedPageShowsAndReadsTheLocalesSeparator)
{
    // The locale is the first base class, so it is in force before the fixture builds its widgets.
    // This line stops the test if the comma isn't active, as the texts below would then prove
    // nothing.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    auto list = listOf(QStringLiteral("Stable list"), {-1, 102});
    list->IsStableFeedList = true;
    TfrmFeedListInfo *window = open(*list);
    ASSERT_NE(window, nullptr);
    openFeed(*window, "tvRoughages", -1); // My haylage, 50 % dry matter
    auto *minerals = Find<QTableWidget>(*window, "otMinerals");
    const int phosphorus = rowOf(*minerals, Phosphorus);
    ASSERT_GE(phosphorus, 0);
    EXPECT_EQ(minerals->item(phosphorus, 1)->text(), QStringLiteral("1,50"));
    // 5 per kg dry matter at 50 % is 2.5 per kg feed, shown with two decimals.
    EXPECT_EQ(minerals->item(rowOf(*minerals, Calcium), 1)->text(), QStringLiteral("2,50"));
    EXPECT_EQ(Find<QLabel>(*window, "lblEditFeedDM")->text(), QStringLiteral("DryMatterTxt 50,0 %  (500 g/kg)"));
    auto *price = Find<QDoubleSpinBox>(*window, "nfEditFeedPrice");
    EXPECT_EQ(price->text(), QStringLiteral("2,50"));
    // Looks over the whole window, so a number still written with a point is found even in a
    // widget this test doesn't name.
    EXPECT_EQ(TextsWithPointDecimals(*window), QStringList());

    ASSERT_TRUE(EditCell(*minerals, phosphorus, 1, QStringLiteral("2,5")));
    EXPECT_EQ(minerals->item(phosphorus, 1)->text(), QStringLiteral("2,50"));
    // The price typed with the locale's separator, and with ".", which the number cells take as well.
    const struct
    {
        // "12," ends in the separator with no digits after it and must be read as 12, not refused.
        const char *typed;
        double price;
        const char *shown;
    } typings[] = {{"3,25", 3.25, "3,25"}, {"4.5", 4.5, "4,50"}, {"12,", 12, "12,00"}};
    for (const auto &typing : typings) {
        TypeText(price, QString::fromLatin1(typing.typed));
        // Each typing must reach the list's line for feed -1 at once, while the field is rewritten
        // with a comma and two decimals: "4.5" becomes "4,50".
        EXPECT_DOUBLE_EQ(list->GetPrice(-1), typing.price) << typing.typed;
        EXPECT_EQ(price->text(), QString::fromLatin1(typing.shown)) << typing.typed;
    }
    Click(Find<QRadioButton>(*window, "rgShowDM_PerKgDM"));
    // The 2,5 typed per kg feed is 2.5 / 0.5 = 5 per kg dry matter, at the dry matter of 50 %
    // before it is changed.
    EXPECT_EQ(minerals->item(phosphorus, 1)->text(), QStringLiteral("5,00"));
    TypeText(Find<QDoubleSpinBox>(*window, "nfNewEditFeedDMpct"), QStringLiteral("40,5"));
    // The decimal must survive the typing: 40,5 % is 405 g/kg, whereas a value cut off at the
    // comma would show 400.
    EXPECT_EQ(Find<QLabel>(*window, "lblEditFeedDM")->text(), QStringLiteral("DryMatterTxt 40,5 %  (405 g/kg)"));
    EXPECT_EQ(TextsWithPointDecimals(*window), QStringList());

    Click(Find<QToolButton>(*window, "imgEdFeedEditOK"));
    const TFeed *feed = Nutrition().FeedSystem.GFeedCollection->GetFeed(-1);
    ASSERT_NE(feed, nullptr);
    EXPECT_DOUBLE_EQ(feed->DryMatter, 40.5);
    EXPECT_NEAR(feed->GetStoredValue(Phosphorus), 5 * 0.405, 1e-9); // 5 per kg dry matter at 40.5 %
}

// Runs the test once for each of these locales, both of which write decimals with a comma.
INSTANTIATE_TEST_SUITE_P(CommaLocales, FeedListWindowDecimalSeparator, ::testing::Values("de_DE", "nb_NO"));
} // namespace

// Every price caption of the window and of the mix recipe shows the currency of the country the
// user lives in: English texts serve users of every country.
TEST_F(FeedListWindowTest, EveryPriceCaptionShowsTheCurrencyOfTheUsersHome)
{
    const struct
    {
        int languageCountry;
        // Decides the currency when the language country is 44: the same texts go with £, €, kr or
        // $. The row {47, 44} expects kr, so there the home country doesn't override the
        // language's own.
        int homeCountry;
        const char *symbol;
    } cases[] = {
        {44, 44, "£"}, {44, 353, "€"}, {44, 49, "€"},  {44, 33, "€"},  {44, 45, "kr"},
        {44, 1, "$"},  {49, 49, "€"},  {47, 44, "kr"}, {47, 47, "kr"},
    };
    int number = 0;
    for (const auto &c : cases) {
        // Names the current pair in the failure messages, since the same checks run for each row.
        SCOPED_TRACE(std::to_string(c.languageCountry) + " living in " + std::to_string(c.homeCountry));
        test.shell.defaultCountryCode = c.languageCountry;
        test.shell.homeCountry = c.homeCountry;
        // Both settings are made before the window opens, and this confirms that the language took
        // effect before captions are compared.
        ASSERT_EQ(TPreferences::ActiveCountry(), c.languageCountry);
        const QString perKg = QString::fromUtf8(c.symbol) + QStringLiteral("/kg");

        // The counter gives the list its own name in each pass, and the mix below uses the same
        // number.
        auto list = listOf(QStringLiteral("Stable list ") + QString::number(++number), {101, 102});
        list->IsStableFeedList = true;
        TfrmFeedListInfo *window = open(*list);
        ASSERT_NE(window, nullptr);
        openFeed(*window, "tvConcentrates", 102);
        EXPECT_EQ(Find<QLabel>(*window, "lblFeedPrice")->text(),
                  TranslateKey("FeedPriceTxt") + QStringLiteral(", ") + perKg);

        // The prices of the list's first brand.
        window->SetActivePage(TFeedListPage::Prices);
        Click(*window, "btnEditPricesCurrentFeedList");
        auto *brands = Find<QListWidget>(*window, "lbFeedListBrands");
        // Without a brand, item(0) would be null and the signal below would be sent with no item.
        ASSERT_GT(brands->count(), 0);
        brands->setCurrentRow(0);
        // Sends the list's double-click signal directly in place of mouse events, after making the
        // row current as a real click would.
        Q_EMIT brands->itemDoubleClicked(brands->item(0));
        auto *prices = Find<QTableWidget>(*window, "otFeedprices");
        ASSERT_NE(prices->horizontalHeaderItem(1), nullptr);
        EXPECT_EQ(prices->horizontalHeaderItem(1)->text().trimmed(), perKg);

        // The recipe of a mix of the same feeds.
        auto mix = listOf(QStringLiteral("Mix ") + QString::number(number), {101, 102});
        mix->IsMixFeedList = true;
        // The space in front makes the currency the start of a word, so the symbol can't match as
        // the tail of a longer one.
        EXPECT_TRUE(mix->FeedMixRecipeAsHTML().contains(QStringLiteral(" ") + perKg))
            << mix->FeedMixRecipeAsHTML().toStdString();
        // The list ends with this pass of the loop, so its window is closed first, while the list
        // still exists.
        windows.Frame(WindowKeyOf(TWindowKind::FeedList, *list))->close();
    }
}
