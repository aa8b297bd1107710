// The horse window opened on horses of every category: its first page, the walk through its
// pages, the tab rules as the window applies them, the feeding entry, the reset commands and the
// save command.
#include "foundation/translate_text.h"
#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "nutrition/nutrition_context.h"
#include "presentation/change_notifier.h"
#include "windows/horse/overview_page.h"

#include "horse_window_fixture.h"
#include "information_list_columns.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <initializer_list>

namespace {
using enum THorseTab;
using enum TAnimalCategory;

// Adds nothing to the fixture but a suite name of its own. The tests open a window with open, move
// through it by clicks on named widgets or by ShowMainPage and ShowFeedingPage, and read the
// result back with IsActivePage and IsTabVisible. The widget names are plain strings, so renaming
// a widget in the window breaks these tests when they run, not when they are compiled.
class HorseWindow : public HorseWindowTest
{
};

TEST_F(HorseWindow, OpensOnTheOverviewForEveryCategoryAndWalksToTheRequirements)
{
    const std::pair<TAnimalCategory, const char *> categories[] = {
        {acYoung, "Foal"},         {acMaintenance, "Bella"}, {acTraining, "Runner"},
        {acPregnant, "Expecting"}, {acLactating, "Mother"},  {acBreedingMale, "Stallion"}};
    for (const auto &[category, name] : categories) {
        SCOPED_TRACE(name);
        THorse &horse = addHorse(QLatin1String(name), category);
        // Given before the window opens: with a feed in the list the feeding tab is shown from the
        // start, while a horse without feeds has none.
        feed(horse, Hay, 9);
        TfrmHorse &window = open(horse);

        EXPECT_EQ(window.windowTitle(), QLatin1String(name) + QStringLiteral("  (Hilltop)"));
        EXPECT_EQ(registry.HorseSubWindow(horse)->mdiArea(), &area);
        EXPECT_TRUE(window.IsActivePage(tsHorseOverview));
        EXPECT_FALSE(window.IsTabVisible(tsHorseProperties));
        EXPECT_TRUE(window.IsTabVisible(tsFeedsAndfeeding));
        // These pages have no tab at first; the body-weight and treatment tabs, for instance,
        // appear when their button is clicked.
        for (THorseTab hidden : {tsBodyWeight, tsDiary, tsTreatments, tsHorseReports})
            EXPECT_FALSE(window.IsTabVisible(hidden));
        EXPECT_EQ(Find<QLabel>(window, "lblHorseName")->text(), QLatin1String(name));
        auto *information = Find<QTreeWidget>(window, "lvHorseInformation");
        EXPECT_GT(information->topLevelItemCount(), 3);
        EXPECT_EQ(information->header()->sectionSize(0), InformationNameColumnWidthShown(*information));
        // The short reports follow once the window is drawn.
        auto *overview = Find<THorseOverviewPage>(window, "tsHorseOverview");
        auto *shortRation = Find<QTextBrowser>(window, "wbRationShort");
        auto *shortRequirements = Find<QTextBrowser>(window, "wbRequirementsShort");
        // To be checked before the event loop is run again, because the waiting tables are filled
        // there.
        EXPECT_TRUE(overview->TablesWaiting());
        for (const QTextBrowser *report : {shortRequirements, shortRation}) {
            EXPECT_TRUE(report->toPlainText().isEmpty());
            EXPECT_FALSE(report->verticalScrollBar()->isVisibleTo(&window)) << "an empty report has nothing to scroll";
        }
        // Stops the test on failure, since the comparisons below need both tables filled.
        ASSERT_TRUE(WaitUntil([&] { return !overview->TablesWaiting(); }));
        for (const QTextBrowser *report : {shortRequirements, shortRation})
            EXPECT_TRUE(report->verticalScrollBar()->isVisibleTo(&window)) << "the bar comes with the table";
        // The expected report goes through a text document as well, so both sides are plain text
        // from the same HTML parser and can be compared directly.
        QTextDocument expected;
        expected.setHtml(QString::fromUtf8(RequirementsShortAsHTML(horse)));
        EXPECT_EQ(shortRequirements->toPlainText(), expected.toPlainText());
        expected.setHtml(QString::fromUtf8(RationShortAsHTML(horse)));
        EXPECT_EQ(shortRation->toPlainText(), expected.toPlainText());
        EXPECT_TRUE(shortRation->isVisibleTo(&window));

        Click(window, "btnShowRequirements");
        // The feeding pages are nested in a main page, so two pages are active at once, one on
        // each level.
        EXPECT_TRUE(window.IsActivePage(tsFeedsAndfeeding));
        EXPECT_TRUE(window.IsActivePage(tsRequirements));
        EXPECT_EQ(Find<QLabel>(window, "lblRequirementCalculation")->text(),
                  Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
        const QString requirements = Find<QTextBrowser>(window, "wbRequirements")->toPlainText();
        EXPECT_TRUE(requirements.contains(QLatin1String(name))) << requirements.left(300).toStdString();
        EXPECT_FALSE(window.IsTabVisible(tsNutrientGraphics));

        Click(window, "imgRequirementsReady");
        EXPECT_TRUE(window.IsActivePage(tsHorseOverview));
        // The start file written at opening is still there after the walk, ready to be compared
        // with the horse at the close.
        EXPECT_TRUE(window.TempFiles().StartFileWritten());
        EXPECT_TRUE(exists(window.TempFiles().StartFileName()));
        EXPECT_TRUE(closeWindow(horse)) << "an unchanged horse closes without a question";
    }
    // Messages gather over all the categories. One of any kind fails the test, and its text is
    // shown so that the cause can be found.
    for (const QString &message : test.prompter.messages())
        ADD_FAILURE() << "told the user: " << message.toStdString();
}

// The tabs are made without texts and take their captions when the window is translated: each
// carries its own caption, hidden ones included, once the window is open.
TEST_F(HorseWindow, EachTabCarriesItsCaptionOnceTheWindowIsOpen)
{
    TfrmHorse &window = open(addHorse(QStringLiteral("Bella"), acMaintenance));
    const std::pair<const char *, const char *> captions[] = {{"tsHorseOverview", "OverViewTxt"},
                                                              {"tsHorseProperties", "HorseDataTxt"},
                                                              {"tsBodyWeight", "BodyWeightTxt"},
                                                              {"tsFeedsAndfeeding", "FeedsAndFeedingTxt"},
                                                              {"tsDiary", "DiaryTxt"},
                                                              {"tsTreatments", "TreatmentsTxt"},
                                                              {"tsHorseReports", "ReportsTxt"},
                                                              {"tsRequirements", "RequirementsTxt"},
                                                              {"tsSelectFeeds", "SelectFeedsTxt"},
                                                              {"tsAllocateFeed", "GiveFeedAmountsTxt"},
                                                              {"tsRation", "RationTxt"},
                                                              {"tsNutrientGraphics", "GraphicsTxt"},
                                                              {"tsMealSheet", "MealsTxt"}};
    int captioned = 0;
    for (const char *controlName : {"pcForm", "pcFeeding"}) {
        const auto *control = Find<QTabWidget>(window, controlName);
        // The count includes hidden tabs, so their captions are checked as well, without showing
        // the pages first.
        for (int index = 0; index < control->count(); ++index) {
            const QString page = control->widget(index)->objectName();
            for (const auto &[name, key] : captions)
                if (page == QLatin1String(name)) {
                    EXPECT_EQ(control->tabText(index), TranslateKey(key)) << name;
                    EXPECT_FALSE(control->tabText(index).isEmpty()) << name;
                    ++captioned;
                }
        }
    }
    // A page that was renamed or left out would match no entry, and its check would silently not
    // run. The total catches that: all thirteen entries must have been found.
    EXPECT_EQ(captioned, int(std::size(captions)));
}

// Counts the paint events of the widgets it watches.
class PaintCount : public QObject
{
public:
    // The widgets are watched, not owned. Qt removes the filter by itself when this object is
    // destroyed.
    explicit PaintCount(std::initializer_list<QWidget *> widgets)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    int Paints() const { return m_paints; }

protected:
    // The event is passed on to the base class, which does not swallow it, so the watched widget
    // still paints. Returning true here would stop the painting that is to be counted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }

private:
    // One total for all watched widgets together.
    int m_paints = 0;
};

// A change of the energy unit (MCal to MJ) reaches every open horse window in one call. Each
// overview fills its short reports again in the new unit, one table a turn of the event loop over all windows, so
// that the change holds the window no longer than one table takes.
TEST_F(HorseWindow, AChangeOfTheEnergyUnitFillsTheOpenOverviewsAgainOneTableATurn)
{
    TChangeNotifier changes;
    std::vector<THorse *> shown;
    // Two entries a window, in the order of shown: the requirements at 2 * window and the ration
    // at 2 * window + 1. For the second horse these are 2 and 3. The checks at the end rely on
    // this order.
    std::vector<QTextBrowser *> tables;
    for (const char *name : {"Bella", "Cora"}) {
        THorse &horse = addHorse(QLatin1String(name));
        feed(horse, Hay, 9);
        TfrmHorse &window = open(horse);
        window.Subscribe(changes);
        auto *overview = Find<THorseOverviewPage>(window, "tsHorseOverview");
        // The first filling must be finished; otherwise its late tables would be counted as
        // refills caused by the change.
        ASSERT_TRUE(WaitUntil([&] { return !overview->TablesWaiting(); }));
        shown.push_back(&horse);
        tables.push_back(Find<QTextBrowser>(window, "wbRequirementsShort"));
        tables.push_back(Find<QTextBrowser>(window, "wbRationShort"));
    }
    const auto texts = [&] {
        QStringList now;
        for (const QTextBrowser *table : tables)
            now << table->toPlainText();
        return now;
    };
    // The texts in the old unit, to show later that the announcement itself fills nothing.
    const QStringList before = texts();
    // What the change leaves as it was is not filled and drawn again: the front window's information
    // list and diary.
    TfrmHorse &front = *registry.HorseWindow(*shown.back());
    // The viewports are watched because a scrolling widget gets the paint events of its contents
    // there. The counter is made after the first filling, so the drawing done at opening is not
    // counted.
    PaintCount unchanged({Find<QTreeWidget>(front, "lvHorseInformation")->viewport(),
                          Find<QTextEdit>(front, "reShortDiary")->viewport()});
    T3UserRequirementSetup &setup = Nutrition().UserRequirementSetup;
    // Kept so that the unit can be set back at the end of the test.
    const T3EnergyObject energy = setup.EnergyOutput();
    // Proves that the start was in the other unit. Without this the later search for MJ could
    // succeed although nothing had changed.
    ASSERT_TRUE(before[0].contains(QStringLiteral("MCal")));
    setup.SetEnergyOutput(T3EnergyObject(QStringLiteral("DE MJ 1 CP")));

    // Only this call tells the windows; the new setting by itself does not start a refill in this
    // test.
    changes.AnnounceRequirementCountryChanged();
    EXPECT_EQ(texts(), before) << "the tables wait for turns of their own";
    // The largest number of tables that changed within one turn. A refill of two tables in one
    // turn would give 2 and no refill at all 0, so the expected 1 rules out both.
    int changedAtMost = 0;
    // Four tables have to be filled, one a turn, so twenty turns leave ample room for turns spent
    // on other events.
    for (int turn = 0; turn < 20; ++turn) {
        const QStringList earlier = texts();
        QCoreApplication::processEvents();
        const QStringList later = texts();
        int changed = 0;
        // Tables are compared by text, so one filled again with the same text would not be
        // counted. The change of unit makes the texts differ.
        for (qsizetype table = 0; table < later.size(); ++table)
            changed += later[table] != earlier[table] ? 1 : 0;
        changedAtMost = std::max(changedAtMost, changed);
    }
    EXPECT_EQ(changedAtMost, 1);
    EXPECT_EQ(unchanged.Paints(), 0);
    QTextDocument expected;
    // The expected texts are made now, under the new unit. They also show that every table had its
    // turn within the loop, not just some of them.
    for (size_t window = 0; window < shown.size(); ++window) {
        expected.setHtml(QString::fromUtf8(RequirementsShortAsHTML(*shown[window])));
        EXPECT_EQ(tables[2 * window]->toPlainText(), expected.toPlainText());
        EXPECT_TRUE(tables[2 * window]->toPlainText().contains(QStringLiteral("MJ")));
        expected.setHtml(QString::fromUtf8(RationShortAsHTML(*shown[window])));
        EXPECT_EQ(tables[2 * window + 1]->toPlainText(), expected.toPlainText());
    }
    // Set back after the comparisons, because the reports take the unit from this setup at the
    // moment they are made.
    setup.SetEnergyOutput(energy);
    for (THorse *horse : shown)
        EXPECT_TRUE(closeWindow(*horse));
}

TEST_F(HorseWindow, TheMenuNamesEachSubmenuForWhatItHoldsInSentenceCase)
{
    THorse &horse = addHorse(QStringLiteral("Bella"), acMaintenance);
    TfrmHorse &window = open(horse);
    // Each entry, a submenu's entries indented under it.
    QStringList entries;
    // A std::function, because the lambda calls itself for each submenu and needs a name with a
    // known type to do so. Each level adds two spaces, so an entry of a submenu reads as "
    // SaveDietAsTxt".
    const std::function<void(const QMenu &, const QString &)> list = [&](const QMenu &menu, const QString &indent) {
        for (QAction *action : menu.actions()) {
            entries << indent + action->text();
            if (action->menu())
                list(*action->menu(), indent + QStringLiteral("  "));
        }
    };
    // The horse's menu itself is not among the entries; its title is checked apart and carries the
    // horse's name. The entries are compared as one whole list, so a missing, added or moved one
    // fails too.
    const auto *menu = Find<QMenu>(window, "miHorse");
    EXPECT_EQ(menu->title(), QStringLiteral("Bella"));
    list(*menu, QString());
    // No texts are loaded: each caption shows its keys.
    EXPECT_EQ(entries,
              (QStringList{"EditHorseInformationTxt", "GiveFeedAmountsTxt", "RationTxt", "  ShowTxt rationTxt",
                           "  SaveDietAsTxt", "  EmailTxt rationTxt", "ResetHorseValuesTxt", "  FeedAmountsTxt",
                           "  FeedsSelectedTxt", "  HorseTxt ( --> Maintenance)",
                           "  FeedTxt + horseTxt ( --> Maintenance)", "SaveTxt horseTxt", "SendInfoWithEmailTxt"}));
}

TEST_F(HorseWindow, ANewHorseOpensOnItsPropertiesWithoutFeedingAndOverviewTabs)
{
    THorse &mare = addHorse(QStringLiteral("New mare"));
    // Set before the window opens, because the first page and the visible tabs are chosen from it.
    mare.CreatedNowByUser = true;
    TfrmHorse &window = open(mare);
    EXPECT_TRUE(window.IsActivePage(tsHorseProperties));
    EXPECT_TRUE(window.IsTabVisible(tsHorseProperties));
    EXPECT_FALSE(window.IsTabVisible(tsHorseOverview));
    EXPECT_FALSE(window.IsTabVisible(tsFeedsAndfeeding));

    // The ration page's ready image ends the restriction.
    window.ShowMainPage(tsFeedsAndfeeding);
    // The pages are reached by direct calls, since the feeding tab is still hidden for a new horse
    // and could not be clicked.
    window.ShowFeedingPage(tsRation);
    Click(window, "imgRationReady");
    // Leaving the ration page clears the flag, and the tabs it held back come into view. The
    // feeding tab is among them although this mare has no feeds.
    EXPECT_FALSE(mare.CreatedNowByUser);
    EXPECT_TRUE(window.IsActivePage(tsHorseOverview));
    EXPECT_TRUE(window.IsTabVisible(tsFeedsAndfeeding));
    EXPECT_TRUE(window.IsTabVisible(tsHorseProperties));
}

TEST_F(HorseWindow, ThePropertiesPageShowsTheCategoryPagesOfTheSex)
{
    // Two categories stand for the two sexes: the fixture makes a breeding male a stallion and
    // leaves the others mares.
    for (TAnimalCategory category : {acMaintenance, acBreedingMale}) {
        THorse &horse =
            addHorse(category == acBreedingMale ? QStringLiteral("Stallion") : QStringLiteral("Mare"), category);
        TfrmHorse &window = open(horse);
        Click(window, "btnEditHorseProperties");
        EXPECT_TRUE(window.IsActivePage(tsHorseProperties));
        // The pregnancy and lactation pages go with the mare, the stallion page with the stallion,
        // so for either horse one group is shown and the other hidden.
        EXPECT_EQ(window.IsTabVisible(tspregnant), category != acBreedingMale);
        EXPECT_EQ(window.IsTabVisible(tsLactating), category != acBreedingMale);
        EXPECT_EQ(window.IsTabVisible(tsStallion), category == acBreedingMale);
        EXPECT_FALSE(window.IsTabVisible(tsFeedsAndfeeding)) << "no feeds: no feeding tab";
    }
}

TEST_F(HorseWindow, TheRationAndMealSheetTabsFollowTheFeedList)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, double>> lines;
        bool allocate, ration, mealSheet;
    };
    // Each case adds what the next tab needs. A feed line, even with 0 kg, gives the amounts tab;
    // kilos give the ration tab; the meal sheet needs more than pasture. So 20 kg of pasture alone
    // has a ration but no meal sheet, and 4 kg of hay beside it brings the meal sheet.
    const Case cases[] = {
        {"no feeds", {}, false, false, false},
        {"feeds without kilos", {{Hay, 0}, {Oats, 0}}, true, false, false},
        {"pasture only", {{Pasture, 20}}, true, true, false},
        {"pasture and hay", {{Pasture, 20}, {Hay, 4}}, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        THorse &horse = addHorse(QLatin1String(c.name));
        for (const auto &[ID, kilo] : c.lines)
            feed(horse, ID, kilo);
        // The stable list is shared by the cases. It is filled with exactly the horse's feeds, so
        // that entering the feeding page does not stop at the question about feeds the stable
        // lacks.
        stable.stableList.Clear();
        for (const auto &[ID, kilo] : c.lines)
            stable.stableList.Add(ID, TFeedInfo());
        TfrmHorse &window = open(horse);
        window.ShowMainPage(tsFeedsAndfeeding);
        // Entering the feeding page opens the feed selection in every case, even where the ration
        // could be shown.
        EXPECT_TRUE(window.IsActivePage(tsSelectFeeds));
        EXPECT_EQ(window.IsTabVisible(tsAllocateFeed), c.allocate);
        EXPECT_EQ(window.IsTabVisible(tsRation), c.ration);
        EXPECT_EQ(window.IsTabVisible(tsMealSheet), c.mealSheet);
        EXPECT_TRUE(closeWindow(horse));
    }
}

TEST_F(HorseWindow, EnteringTheFeedingPageOffersTheFeedsTheStableListLacksInOneQuestion)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    // The last two arguments are kilos and price, in that order, while TFeedInfo takes the price
    // first. The odd prices make the values copied to the stable recognizable below.
    feed(horse, Hay, 8, 2.4);
    feed(horse, Oats, 1.5, 4.25);
    feed(horse, Mineral, 0.05, 21);
    // Hay is the one feed the stable has, so oats and the mineral are missing and must share one
    // question.
    stable.stableList.Add(Hay, TFeedInfo());
    TfrmHorse &window = open(horse);

    // The question is expected by the name of the oats; the check for the mineral in the same text
    // then shows that both feeds were put in one question.
    test.prompter.expectQuestion(TFeedList::GetFeed(Oats)->FeedName, mrNo);
    window.ShowMainPage(tsFeedsAndfeeding);
    ASSERT_EQ(test.prompter.questions().size(), 1u);
    const QString asked = test.prompter.questions().back().text;
    EXPECT_TRUE(asked.contains(TFeedList::GetFeed(Mineral)->FeedName));
    EXPECT_FALSE(asked.contains(TFeedList::GetFeed(Hay)->FeedName));
    EXPECT_EQ(stable.stableList.Count(), 1) << "No leaves the stable list as it was";
    // The answer No affects the missing feeds alone: the hay, which both lists have, is still
    // marked as selected.
    EXPECT_TRUE(stable.stableList.GetInfo(Hay)->Selected());

    // The question belongs to entering the page, so the page has to be left before it can be asked
    // again.
    window.ShowMainPage(tsHorseOverview);
    test.prompter.expectQuestion(QStringLiteral("IncludeFeedTxt"), mrYes);
    window.ShowMainPage(tsFeedsAndfeeding);
    EXPECT_EQ(stable.stableList.Count(), 3);
    // The missing feeds were added with the horse's own values: 1.5 kg for the oats and a price of
    // 21 for the mineral.
    EXPECT_DOUBLE_EQ(stable.stableList.GetKilo(Oats), 1.5);
    EXPECT_DOUBLE_EQ(stable.stableList.GetPrice(Mineral), 21);
    EXPECT_EQ(window.TreeFeedList(), &stable.stableList);

    // Now that the stable has them all, entering again asks nothing.
    window.ShowMainPage(tsHorseOverview);
    window.ShowMainPage(tsFeedsAndfeeding);
    // Still the two questions from before, so the third entry added none. All three feeds are now
    // selected in the stable's list.
    EXPECT_EQ(test.prompter.questions().size(), 2u);
    EXPECT_EQ(stable.stableList.SelectedCount(), 3);
}

TEST_F(HorseWindow, AHorseWithoutAStableListChoosesAmongItsOwnFeeds)
{
    THorse &horse = addHorse(QStringLiteral("Loner"));
    feed(horse, Hay, 8);
    // The fake now returns null for the stable's feed list, and the window has to offer a list of
    // its own that contains the horse's hay. No answer is queued, as there is no stable list to
    // copy feeds to.
    stable.hasStableList = false;
    TfrmHorse &window = open(horse);
    window.ShowMainPage(tsFeedsAndfeeding);
    ASSERT_NE(window.TreeFeedList(), nullptr);
    EXPECT_TRUE(window.TreeFeedList()->HasFeed(Hay));
    EXPECT_TRUE(window.IsActivePage(tsSelectFeeds));
}

TEST_F(HorseWindow, ResetCommandsChangeTheFeedListAndOpenTheirPage)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 8);
    feed(horse, Oats, 2);
    stable.stableList.Add(Hay, TFeedInfo());
    stable.stableList.Add(Oats, TFeedInfo());
    TfrmHorse &window = open(horse);
    // Enables or disables the reset items for the present feed list. The test triggers the items
    // without opening the menu, so it calls this itself before it relies on their state.
    window.UpdateResetMenu();

    TriggerMenuItem(window, "miResetFeedAmounts");
    // Both feed lines stay and their 8 and 2 kg become 0; resetting the amounts does not touch the
    // choice of feeds.
    EXPECT_EQ(horse.FeedList()->Count(), 2);
    EXPECT_DOUBLE_EQ(horse.FeedList()->TotalKiloFeed(), 0);
    EXPECT_TRUE(window.IsActivePage(tsFeedsAndfeeding));
    EXPECT_TRUE(window.IsActivePage(tsAllocateFeed));
    window.UpdateResetMenu();
    // With all amounts at zero there is nothing left to reset, so the item is disabled.
    EXPECT_FALSE(Find<QAction>(window, "miResetFeedAmounts")->isEnabled());

    TriggerMenuItem(window, "miResetFeedChoices");
    // This reset removes the lines themselves, and so the window goes back to choosing feeds.
    EXPECT_EQ(horse.FeedList()->Count(), 0);
    EXPECT_TRUE(window.IsActivePage(tsSelectFeeds));
    window.UpdateResetMenu();
    EXPECT_FALSE(Find<QAction>(window, "miResetFeedChoices")->isEnabled());

    // Changed behind the window's back, so that the reset has a category and a work factor to put
    // back: 1.5 becomes 0.
    horse.Data.AnimalCategory = acTraining;
    horse.Data.UserDefWorkFactor = 1.5;
    TriggerMenuItem(window, "miResetHorseToDefault");
    EXPECT_EQ(horse.Data.AnimalCategory, acMaintenance);
    EXPECT_EQ(horse.Data.UserDefWorkFactor, 0);
    EXPECT_TRUE(window.IsActivePage(tsHorseOverview));
    // The feeds that were there at opening are gone, so the horse differs from her start file and
    // the close asks.
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrYes);
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(HorseWindow, PageReadyImagesAndShortcutsMoveBetweenPages)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 8);
    // The stable has the hay too, so the ways into the feeding page below are not interrupted by a
    // question.
    stable.stableList.Add(Hay, TFeedInfo());
    TfrmHorse &window = open(horse);

    Click(window, "btnBodyWeight");
    EXPECT_TRUE(window.IsActivePage(tsBodyWeight));
    EXPECT_TRUE(window.IsTabVisible(tsBodyWeight));
    Click(window, "imgBodyWeightsReady");
    EXPECT_TRUE(window.IsActivePage(tsHorseOverview));
    // The tab was shown for the visit and goes away with it.
    EXPECT_FALSE(window.IsTabVisible(tsBodyWeight));

    // The same page is now entered from the properties instead of the overview, so the same image
    // must lead somewhere else than it did above.
    Click(window, "btnEditHorseProperties");
    Click(window, "btnEditBWData");
    Click(window, "imgBodyWeightsReady");
    EXPECT_TRUE(window.IsActivePage(tsHorseProperties)) << "the body-weight page returns to where it came from";
    Click(window, "imgHorsePropertiesReady");
    EXPECT_TRUE(window.IsActivePage(tsHorseOverview));

    Click(window, "btnTreatments");
    EXPECT_TRUE(window.IsTabVisible(tsTreatments));
    Click(window, "imgTreatmentsReady");
    EXPECT_FALSE(window.IsTabVisible(tsTreatments));

    // With roughage in the list the ration is formulated on the amounts page.
    Click(window, "btnFormulateRation");
    EXPECT_TRUE(window.IsActivePage(tsAllocateFeed));
    Click(window, "imgAllocateFeedsReady");
    EXPECT_TRUE(window.IsActivePage(tsRation));
    // The 8 kg of hay is more than pasture alone, so the meal sheet is offered beside the ration.
    EXPECT_TRUE(window.IsTabVisible(tsMealSheet));

    Click(window, "imgRationReady");
    EXPECT_TRUE(window.IsActivePage(tsHorseOverview));
    // The meal sheet is opened straight from the overview this time. Its ready image leads to the
    // ration, not back to the overview, and takes the meal-sheet tab away.
    Click(window, "btnMealChart");
    EXPECT_TRUE(window.IsActivePage(tsMealSheet));
    Click(window, "imgMealSheetReady");
    EXPECT_TRUE(window.IsActivePage(tsRation));
    EXPECT_FALSE(window.IsTabVisible(tsMealSheet));
}

// The area's cascade gives every child window the size it asks for, bounded to the room. In the
// area a 1366 x 768 screen leaves, the horse window asks for enough to show its overview and
// properties pages without scrolling sideways.
TEST_F(HorseWindow, TakesTheSizeOfItsPagesWhereTheAreaHasRoom)
{
    // Replaces the larger size the fixture gave the area, and must come before the window opens
    // and asks for its size.
    area.resize(1062, 684);
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 9);
    TfrmHorse &window = open(horse);
    QMdiSubWindow *frame = registry.HorseSubWindow(horse);
    area.cascadeSubWindows();
    // Width and height are limited one by one: a frame of 1100 x 600 in a viewport of 1062 x 684
    // would become 1062 x 600.
    frame->resize(frame->size().boundedTo(area.viewport()->size()));
    EXPECT_GT(frame->width(), 514) << "the scroll area's own small hint";
    auto *pages = Find<QScrollArea>(window, "sbHorseWindow");
    // A failed ASSERT leaves just this lambda, not the test, so the second page is still tried
    // when the first one fails.
    const auto expectNoSidewaysScrolling = [&](THorseTab page) {
        ASSERT_TRUE(WaitUntil([&] { return window.IsActivePage(page); }));
        // Lets pending layout work run before the scroll range is read. A maximum of 0 means that
        // the pages fit in width.
        QApplication::processEvents();
        EXPECT_EQ(pages->horizontalScrollBar()->maximum(), 0)
            << "page " << int(page) << ", window " << frame->width() << " x " << frame->height() << ", pages want "
            << pages->widget()->minimumSizeHint().width();
    };
    expectNoSidewaysScrolling(tsHorseOverview);
    Click(window, "btnEditHorseProperties");
    expectNoSidewaysScrolling(tsHorseProperties);
    // The window must not have outgrown the area when it changed to the properties page.
    EXPECT_LE(frame->width(), area.viewport()->width());
    EXPECT_LE(frame->height(), area.viewport()->height());
}

// The third of three cascaded windows in that area is 1,041 px wide: the feed-amount page, its
// diet pie drawn, still fits without a sideways scroll bar.
TEST_F(HorseWindow, TheFeedAmountPageFitsTheThirdCascadedWindow)
{
    area.resize(1062, 684);
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 9);
    feed(horse, Oats, 2);
    TfrmHorse &window = open(horse);
    QMdiSubWindow *frame = registry.HorseSubWindow(horse);
    // The size is set directly, which saves opening and cascading three windows to get it.
    frame->resize(1041, 640);
    test.prompter.expectQuestion(QStringLiteral("IncludeFeedTxt"), mrNo); // feeds not in the stable's list
    window.ShowMainPage(tsFeedsAndfeeding);
    window.ShowFeedingPage(tsAllocateFeed);
    ASSERT_TRUE(WaitUntil([&] { return window.IsActivePage(tsAllocateFeed); }));
    QApplication::processEvents();
    // Without the pie the page might need less width, and the check below would pass without
    // testing the case it is meant for.
    ASSERT_FALSE(Find<QLabel>(window, "FeedCompChart")->pixmap().isNull()) << "the pie is drawn";
    auto *pages = Find<QScrollArea>(window, "sbHorseWindow");
    // The least width of the pages against the width that is visible: the pages scroll sideways as
    // soon as the first is larger.
    EXPECT_LE(pages->widget()->minimumSizeHint().width(), pages->viewport()->width())
        << "window " << frame->width() << ": the pages would scroll sideways";
}

TEST_F(HorseWindow, OpeningTheHorseAgainBringsItsWindowToTheFront)
{
    THorse &first = addHorse(QStringLiteral("First"));
    THorse &second = addHorse(QStringLiteral("Second"));
    open(first);
    open(second);
    EXPECT_EQ(area.activeSubWindow(), registry.HorseSubWindow(second));
    // Called directly instead of through open, which would wait for the window to become active;
    // here it must be in front as soon as the call returns.
    first.ShowfrmHorseInfo(registry);
    // Still two windows: the one that was already open is used again.
    EXPECT_EQ(registry.OpenWindowCount(), 2);
    EXPECT_EQ(area.activeSubWindow(), registry.HorseSubWindow(first));
    EXPECT_TRUE(stable.calls.contains(QStringLiteral("select First")));
}

TEST_F(HorseWindow, TheSaveCommandWritesTheSaveFileAndClosingAfterItAsksNothing)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(horse);
    // A weight added after opening makes the horse differ from her start file; without the save
    // the close would ask about it.
    horse.BodyWeights.Add(TWeight::Registered, 520, daysAgo(1));
    const QString saveFile = window.TempFiles().SaveFileName();
    TriggerMenuItem(window, "miSaveHorse");
    EXPECT_TRUE(exists(saveFile));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Bella savedTxt:\r\n") + saveFile))
        << (test.prompter.messages().empty() ? std::string() : test.prompter.messages().back().toStdString());
    // No answer is queued. After a save the horse is compared with the saved state, so the new
    // weight no longer counts as a change, and the close then removes the save file as well.
    EXPECT_TRUE(closeWindow(horse));
    EXPECT_FALSE(exists(saveFile));
}
} // namespace
