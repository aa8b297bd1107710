// The preferences window's nutrients, quick feed lists, treatments, requirements and energy/protein
// pages offscreen.
#include "support/fake_shell_windows.h"
#include "support/feed_list_world.h"
#include "support/golden_file.h"
#include "support/widget_driver.h"

#include "foundation/countries.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/treatment_descriptors_organizer.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/nutrition_boot.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"
#include "windows/preferences_energy_protein.h"
#include "windows/preferences_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {
using WidgetDriver::Find;

// The shell's windows as the program has them: showing a preferences page reaches the one
// preferences window of the run.
class PreferencesPagesShellWindows : public FakeShellWindows
{
public:
    // Not owned, and null until the fixture's window() builds the window.
    TfrmPreferences *preferences = nullptr;
    void ShowPreferencesPage(const QString &pageName, const QString &quickFeedListName) override
    {
        // The base class goes first so that the request is on record in preferencesPages even when
        // no preferences window exists yet. Tests read that record to tell whether closing another
        // window asked for the preferences.
        FakeShellWindows::ShowPreferencesPage(pageName, quickFeedListName);
        if (preferences)
            preferences->ShowPage(pageName, quickFeedListName);
    }
};

// Fixture for the pages that work on nutrition data, feed lists and treatments. The constructor
// fills the context, and the window is built at a test's first use of window(), so a test can
// still change the nutrition data before the pages are made.
class PreferencesPagesTest : public FeedListWorld
{
protected:
    PreferencesPagesTest()
    {
        installStandardFeeds();
        test.context.UserPreferences = std::make_unique<TUserPreferences>();
        test.context.UserPreferences->InitializeDefault();
        test.context.windows = &shellWindows;
        Nutrition().UserSettings.UserNutrients().InitializeDefault(Nutrition().NutrientOrganizer);
        // AddUserTreatment is given no country, so the active country is set before the names are
        // added.
        treatmentNames.AddCountry(44);
        treatmentNames.SetActiveCountry(44);
        // One name for each of two types, so a page that lists the wrong type shows the wrong
        // name.
        treatmentNames.AddUserTreatment(TTreatmentType::ttVet, QStringLiteral("Dentist"));
        treatmentNames.AddUserTreatment(TTreatmentType::ttWorm, QStringLiteral("Ivermectin"));
        test.context.treatmentNames = &treatmentNames;
        // The numbers 1 and 2 are taken here, which is why a new quick list is later offered the
        // name ending in 3.
        for (const char *name : {"MyQuickFeedListTxt1", "MyQuickFeedListTxt2"}) {
            std::shared_ptr<TFeedList> list = listOf(QString::fromLatin1(name), {101, 102});
            list->IsQuickFeedList = true;
            quickLists.AddFeedList(list);
        }
    }

    // Builds the window on the first call and returns the same one afterwards. control() and
    // click() go through here, so either of them can be the call that creates it.
    TfrmPreferences &window()
    {
        if (!m_window) {
            // The environment is filled by position: the quick lists and the feed list windows are
            // given, the rest stays null or empty. A member added or moved in
            // PreferencesEnvironment shifts these values.
            m_window = std::make_unique<TfrmPreferences>(
                PreferencesEnvironment{nullptr, nullptr, &quickLists, &feedListWindows, {}, {}, {}});
            // From here on a page request that reaches the shell is passed on to this window;
            // before this it is merely recorded.
            shellWindows.preferences = m_window.get();
        }
        return *m_window;
    }

    template <typename T>
    T *control(const char *name)
    {
        return Find<T>(window(), name);
    }
    // Going through QAbstractButton lets one helper press push buttons, tool buttons, radio
    // buttons and check boxes. Qt ignores click() on a disabled button, so a button that is
    // wrongly disabled shows up as a missing effect in the checks that follow.
    void click(const char *name) { control<QAbstractButton>(name)->click(); }

    // Report and graph states of every nutrient of the user's settings.
    static std::vector<std::pair<TNutrientVisibility, TNutrientVisibility>> nutrientStates()
    {
        // The first of each pair is the report state, the second the graph state. Entries follow
        // the index of the user's nutrients, so two snapshots can be compared entry by entry.
        std::vector<std::pair<TNutrientVisibility, TNutrientVisibility>> states;
        const TUserNutrientInfos &infos = Nutrition().UserSettings.UserNutrients().UserNutrientInfos();
        for (int index = 0; index < infos.Count(); ++index)
            states.emplace_back(infos.Items(index)->ShowInRationReports(), infos.Items(index)->ShowInRationGraphs());
        return states;
    }

    // Reads the rows as the page shows them, in their order. treatmentNames.GetTreatmentNames
    // gives the stored names instead, and the tests use both to tell display from storage.
    QStringList listedTreatmentNames()
    {
        QStringList names;
        auto *list = control<QListWidget>("lbTreatmentNames");
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    TTreatmentDescriptorsOrganizer treatmentNames;
    TFeedListCollection quickLists;
    PreferencesPagesShellWindows shellWindows;
    // The order of these three matters: members are built in the order they are declared, the
    // window registry takes the area, and the feed list registry takes the window registry.
    QMdiArea area;
    TWindowRegistry windows{area};
    TFeedListWindowRegistry feedListWindows{windows};

private:
    // Declared last so that it is destroyed first, while the quick lists and registries it was
    // given pointers to still exist.
    std::unique_ptr<TfrmPreferences> m_window;
};

TEST_F(PreferencesPagesTest, NutrientChoiceCancelStoresNothingAndAllUntickedHidesEveryListedNutrient)
{
    window().ShowPage(QStringLiteral("tsNutrients"));
    // Taken before any button is pressed; both halves of the test are measured against this
    // snapshot.
    const auto before = nutrientStates();
    // isHidden() looks at the group's own state, whereas isVisible() would also depend on its
    // parents being shown.
    ASSERT_TRUE(control<QGroupBox>("gbNutrientSelection")->isHidden());

    click("btnNutrientsInRation");
    auto *choices = control<QListWidget>("clNutrients");
    EXPECT_FALSE(control<QGroupBox>("gbNutrientSelection")->isHidden());
    // While a choice is open both buttons are off, so the graph choice cannot be started on top of
    // the report choice.
    EXPECT_FALSE(control<QPushButton>("btnNutrientsInRation")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("btnNutrientColumns")->isEnabled());
    QStringList available;
    Nutrition().UserSettings.UserNutrients().GetAvailableNutrientList(TOutputUsageType::ouReporting, available);
    ASSERT_EQ(choices->count(), available.size());
    // With an empty list, unticking everything would change nothing and the cancel check below
    // would pass without proving anything.
    ASSERT_GT(choices->count(), 0);
    // Everything is unticked before cancelling, so a cancel that stored the ticks after all would
    // show as changed report states.
    click("btnClearAll");
    click("btnCancelNutrientSelection");
    EXPECT_TRUE(control<QGroupBox>("gbNutrientSelection")->isHidden());
    EXPECT_TRUE(control<QPushButton>("btnNutrientsInRation")->isEnabled());
    EXPECT_EQ(nutrientStates(), before);

    // Graphs: every entry unticked and saved.
    click("btnNutrientColumns");
    // Ticking everything first means that the unticking has work to do on each entry, whatever was
    // ticked at the start.
    click("btnSelectAll");
    click("btnClearAll");
    click("btnSaveNutrientSelection");
    const auto after = nutrientStates();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t index = 0; index < after.size(); ++index) {
        SCOPED_TRACE(index);
        // The graph choice must leave the report states alone, although both choices share one
        // list and one pair of buttons.
        EXPECT_EQ(after[index].first, before[index].first);
        // A nutrient that is unavailable for graphs stays nvUnavailable; any other state becomes
        // nvNonVisible. Saving must not turn "cannot be shown" into "hidden by the user".
        EXPECT_EQ(after[index].second,
                  before[index].second == TNutrientVisibility::nvUnavailable ? TNutrientVisibility::nvUnavailable
                                                                             : TNutrientVisibility::nvNonVisible);
    }
}

TEST_F(PreferencesPagesTest, DecimalsAreRefusedAboveThreeKeptOnNoStoredOnYesAndReset)
{
    window().ShowPage(QStringLiteral("tsNutrients"));
    auto *table = control<QTableWidget>("otNutrientDecimals");
    // At least three rows, so that the first row, the one after it and the last are different rows
    // in the steps below.
    ASSERT_GT(table->rowCount(), 2);
    // Column 0 holds the nutrient's name, column 1 the standard decimals and column 2 the user's.
    // Row 0 starts at 1 and 1, so each value typed below differs from the standard.
    ASSERT_EQ(table->item(0, 0)->text(), Nutrition().NutrientOrganizer.GetName(QStringLiteral("Calcium")));
    ASSERT_EQ(table->item(0, 1)->text(), QStringLiteral("1"));
    ASSERT_EQ(table->item(0, 2)->text(), QStringLiteral("1"));
    TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;

    // The cell refuses 4: nothing is asked, nothing stored.
    ASSERT_TRUE(WidgetDriver::EditCell(*table, 0, 2, QStringLiteral("4")));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("1"));
    EXPECT_TRUE(test.prompter.questions().empty());

    // The answer has to be scripted before the edit, because the question comes up while the edit
    // is being finished. On No the cell falls back from 2 to 1 and no user value is stored.
    test.prompter.expectQuestion(QStringLiteral("MyDecimalsTxt: 2"), mrNo);
    ASSERT_TRUE(WidgetDriver::EditCell(*table, 0, 2, QStringLiteral("2")));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(organizer.UserNutrientInformation.NutrientElementCount(), 0);
    // Enter moved on to the next row's decimals.
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 2);

    test.prompter.expectQuestion(QStringLiteral("MyDecimalsTxt: 3"), mrYes);
    // The same cell again, now with Yes. 3 is the highest value accepted, one below the refused 4.
    ASSERT_TRUE(WidgetDriver::EditCell(*table, 0, 2, QStringLiteral("3")));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(organizer.GetUserDecimals(QStringLiteral("Calcium")), 3);
    // From the last row Enter goes back to the first.
    const int last = table->rowCount() - 1;
    // Gives a value that differs from the present one and stays within 0 to 3: 1 becomes 2, and 3
    // wraps round to 0.
    const QString other = QString::number((table->item(last, 2)->text().toInt() + 1) % 4);
    test.prompter.expectQuestion(QStringLiteral("MyDecimalsTxt: ") + other, mrYes);
    ASSERT_TRUE(WidgetDriver::EditCell(*table, last, 2, other));
    EXPECT_EQ(table->currentRow(), 0);

    click("imgResetToDefault");
    // The reset removes the stored values themselves, not just the texts: no user element is left,
    // and column 2 shows the standard of column 1 again. No question is scripted for it.
    EXPECT_EQ(organizer.UserNutrientInformation.NutrientElementCount(), 0);
    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_EQ(table->item(row, 2)->text(), table->item(row, 1)->text()) << row;
}

TEST_F(PreferencesPagesTest, SignificantDigitsAndTheReportSwitchesAreStored)
{
    window().ShowPage(QStringLiteral("tsNutrients"));
    EXPECT_TRUE(control<QRadioButton>("rbDefaultDigits")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("cbShowPercentageDeviationInRation")->isChecked());
    click("rbUserSelectedDigits");
    // The choice is stored by the click itself; there is no save step on the way.
    EXPECT_EQ(SignificantDigitsSetting(), sdUserSelectedDigits);
    // The two switches end up opposite, one on and one off, so code that stored the same value for
    // both would fail here.
    click("cbNutrientErrorsInPrint");
    click("cbShowPercentageDeviationInRation");
    EXPECT_TRUE(test.context.UserPreferences->NutrientErrorsInPrint);
    EXPECT_FALSE(test.context.UserPreferences->ShowPercentageDeviationInRation);
    click("rbDefaultDigits");
    EXPECT_EQ(SignificantDigitsSetting(), sdDefaultDigits);
}

TEST_F(PreferencesPagesTest, ANewQuickListIsEditedInItsFeedListWindowAndThePreferencesComeBack)
{
    window().ShowPage(QStringLiteral("tsQuickFeedLists"));
    auto *lists = control<QListWidget>("lbFeedListCollectionLists");
    ASSERT_EQ(lists->count(), 2);
    // The page was opened without a list name, so no list is selected and there is nothing to edit
    // or delete.
    EXPECT_FALSE(control<QToolButton>("btnEditQuickFeedList")->isEnabled());
    EXPECT_FALSE(control<QToolButton>("btnDeleteQuickFeedList")->isEnabled());

    // Cancel makes nothing; a taken or empty name is asked again.
    test.prompter.expectStringEdit(QStringLiteral("NameTxt:"), std::nullopt);
    click("btnNewQuickFeedList");
    EXPECT_EQ(quickLists.Count(), 2);
    // Three answers for one press of the button: a name in use, an empty name, then a free one.
    // The first two bring the question back, and the third ends it.
    test.prompter.expectStringEdit(QStringLiteral("NameTxt:"), QStringLiteral("MyQuickFeedListTxt1"))
        .expectStringEdit(QStringLiteral("NameTxt:"), QString())
        .expectStringEdit(QStringLiteral("NameTxt:"), QStringLiteral("Summer & <grass>"));
    click("btnNewQuickFeedList");
    // One question from the cancelled attempt and three from this one.
    ASSERT_EQ(test.prompter.stringEditDefaults().size(), 4u);
    // 1 and 2 are in use, so 3 is offered. The cancelled attempt does not use the number up: the
    // next attempt offers 3 again.
    EXPECT_EQ(test.prompter.stringEditDefaults()[0], QStringLiteral("MyQuickFeedListTxt3"));
    EXPECT_EQ(test.prompter.stringEditDefaults()[1], QStringLiteral("MyQuickFeedListTxt3"));

    // The name contains characters that have a meaning in markup, and & also marks a shortcut key
    // in Qt labels. It must be stored just as typed.
    ASSERT_TRUE(quickLists.HasFeedList(QStringLiteral("Summer & <grass>")));
    TFeedList &list = *quickLists.GetFeedList(QStringLiteral("Summer & <grass>"));
    EXPECT_TRUE(list.IsQuickFeedList);
    // The window is looked up by the list object itself, so this also shows that it edits the list
    // held in the collection and not a copy.
    TfrmFeedListInfo *editor = feedListWindows.FeedListWindow(list);
    ASSERT_NE(editor, nullptr);
    // With this flag set, closing the feed list window asks the shell for the preferences again.
    EXPECT_TRUE(editor->StartfrmPrefOnClose);
    EXPECT_EQ(editor->ActivePage(), TFeedListPage::Copy);
    auto *tabs = Find<QTabWidget>(*editor, "pcForm");
    // The enumerator's value is used as the tab index, so the order of TFeedListPage has to match
    // the order of the tabs.
    for (const TFeedListPage page :
         {TFeedListPage::Summary, TFeedListPage::Compare, TFeedListPage::NewFeed, TFeedListPage::Feed})
        EXPECT_FALSE(tabs->isTabVisible(int(page))) << int(page);
    EXPECT_TRUE(tabs->isTabVisible(int(TFeedListPage::Prices)));
    EXPECT_FALSE(window().isVisible());
    // The page to come back to is noted on the preferences window as it is hidden, and is used
    // when the feed list window closes.
    EXPECT_EQ(window().ActivePageWhenReturning, QStringLiteral("tsQuickFeedLists"));

    // The user moves to another page meanwhile; closing the feed-list window brings the
    // preferences window back on the quick lists.
    window().Pages()->setCurrentWidget(Find<QWidget>(window(), "tsTreatments"));
    // One feed goes in while the window is open, so that the final count of 1 shows the list kept
    // its contents through the close.
    list.Add(101, TFeedInfo(3.0, 1.0));
    ASSERT_TRUE(windows.Frame(WindowKeyOf(TWindowKind::FeedList, list))->close());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().ActivePageName(), QStringLiteral("tsQuickFeedLists"));
    // The noted page is used once and then cleared, so a later opening is not drawn to the quick
    // lists.
    EXPECT_TRUE(window().ActivePageWhenReturning.isEmpty());
    // The shell was asked once, with an empty page name. The name tsQuickFeedLists therefore came
    // from ActivePageWhenReturning and not from the caller.
    EXPECT_EQ(shellWindows.preferencesPages, QStringList{QString()});
    ASSERT_EQ(lists->count(), 3);
    ASSERT_TRUE(quickLists.HasFeedList(QStringLiteral("Summer & <grass>")));
    EXPECT_EQ(quickLists.GetFeedList(QStringLiteral("Summer & <grass>"))->Count(), 1);
}

TEST_F(PreferencesPagesTest, TheStableSettingsOpenThePageOnOneListAndDeletingClosesItsWindowFirst)
{
    window().ShowPage(QStringLiteral("tsQuickFeedLists"), QStringLiteral("MyQuickFeedListTxt2"));
    auto *lists = control<QListWidget>("lbFeedListCollectionLists");
    ASSERT_NE(lists->currentItem(), nullptr);
    EXPECT_EQ(lists->currentItem()->text(), QStringLiteral("MyQuickFeedListTxt2"));
    // The two feeds, 101 and 102, that the fixture put in each list.
    EXPECT_EQ(control<QListWidget>("lbFeeds")->count(), 2);
    EXPECT_EQ(control<QLabel>("lblShortListMissingRoughage")->text(),
              QStringLiteral("MyQuickFeedListTxt2\r\n1 RoughageTxt"));
    EXPECT_TRUE(control<QToolButton>("btnEditQuickFeedList")->isEnabled());

    click("btnEditQuickFeedList");
    EXPECT_EQ(windows.OpenCount(TWindowKind::FeedList), 1);
    // Called on the window directly and not through the shell, so it leaves no entry in
    // preferencesPages. The check after the deletion relies on that record still being empty.
    window().ShowPage(QStringLiteral("tsQuickFeedLists"), QStringLiteral("MyQuickFeedListTxt2"));
    // No question is scripted, so deleting a single list has to go ahead without asking, unlike
    // deleting them all.
    click("btnDeleteQuickFeedList");
    EXPECT_EQ(windows.OpenCount(TWindowKind::FeedList), 0);
    EXPECT_FALSE(quickLists.HasFeedList(QStringLiteral("MyQuickFeedListTxt2")));
    EXPECT_EQ(lists->count(), 1);
    // Deleting closed the window without bringing the preferences window back.
    EXPECT_TRUE(shellWindows.preferencesPages.isEmpty());

    // Delete all, whatever is selected, with a window open on a list.
    window().ShowPage(QStringLiteral("tsQuickFeedLists"), QStringLiteral("MyQuickFeedListTxt1"));
    click("btnEditQuickFeedList");
    EXPECT_EQ(windows.OpenCount(TWindowKind::FeedList), 1);
    // Without a list name, so the deletion below cannot depend on a list chosen by the caller.
    window().ShowPage(QStringLiteral("tsQuickFeedLists"));
    test.prompter.expectQuestion(QStringLiteral("DeleteAllTxt?"), mrYes);
    click("btnDeleteAllQuickFeedLists");
    EXPECT_EQ(windows.OpenCount(TWindowKind::FeedList), 0);
    EXPECT_EQ(quickLists.Count(), 0);
    EXPECT_EQ(lists->count(), 0);
}

TEST_F(PreferencesPagesTest, DeleteAllAsksFirstAndOnlyYesDeletesTheQuickLists)
{
    // A window is opened on one of the lists first, so that each answer can be checked for its
    // effect on open windows as well as on the lists.
    window().ShowPage(QStringLiteral("tsQuickFeedLists"), QStringLiteral("MyQuickFeedListTxt1"));
    click("btnEditQuickFeedList");
    ASSERT_EQ(windows.OpenCount(TWindowKind::FeedList), 1);
    window().ShowPage(QStringLiteral("tsQuickFeedLists"));
    auto *lists = control<QListWidget>("lbFeedListCollectionLists");
    const QStringList names{QStringLiteral("MyQuickFeedListTxt1"), QStringLiteral("MyQuickFeedListTxt2")};

    // No, or a question closed without an answer, leaves every list, its window and the page as they were.
    for (const int answer : {mrNo, mrNotRun}) {
        // Each press uses up one scripted answer, so the expectation is set again in each round.
        test.prompter.expectQuestion(QStringLiteral("DeleteAllTxt?"), answer);
        click("btnDeleteAllQuickFeedLists");
        EXPECT_EQ(quickLists.Count(), 2) << answer;
        EXPECT_EQ(lists->count(), 2) << answer;
        EXPECT_EQ(windows.OpenCount(TWindowKind::FeedList), 1) << answer;
    }
    // The question names the lists that would go.
    ASSERT_FALSE(test.prompter.questions().empty());
    // back() is the question asked last, here the one left unanswered. Both names must appear in
    // it, also the one that has no window open.
    for (const QString &name : names)
        EXPECT_TRUE(test.prompter.questions().back().text.contains(name)) << name.toStdString();

    test.prompter.expectQuestion(QStringLiteral("DeleteAllTxt?"), mrYes);
    click("btnDeleteAllQuickFeedLists");
    EXPECT_EQ(quickLists.Count(), 0);
    EXPECT_EQ(lists->count(), 0);
    EXPECT_EQ(windows.OpenCount(TWindowKind::FeedList), 0);

    // With no list left there is nothing to ask (the scripted prompter fails on a question).
    click("btnDeleteAllQuickFeedLists");
    EXPECT_EQ(quickLists.Count(), 0);
}

TEST_F(PreferencesPagesTest, TreatmentNamesRefuseTheDefaultAcceptAUniqueNameAndDeleteTheEditedOne)
{
    window().ShowPage(QStringLiteral("tsTreatments"));
    // The page starts on the veterinary type, so the worming name must not be listed.
    EXPECT_EQ(listedTreatmentNames(), QStringList{QStringLiteral("Dentist")});
    auto *editor = control<QGroupBox>("gbTreatmentedit");

    click("btnAddTreatment");
    EXPECT_FALSE(editor->isHidden());
    // The editor proposes a placeholder name. Saving it unchanged is refused, the editor stays
    // open for another try and nothing is added.
    EXPECT_EQ(control<QLineEdit>("edTreatmentName")->text(), QStringLiteral("MyTreatmentTxt"));
    click("btnSaveTreatment");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("IllegalNameTxt \"MyTreatmentTxt\"")));
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(treatmentNames.GetTreatmentNames(TTreatmentType::ttVet).size(), 1);

    control<QLineEdit>("edTreatmentName")->setText(QStringLiteral("Chiropractor"));
    control<QLineEdit>("edTreatmentURL")->setText(QStringLiteral("https://example.org/chiro"));
    click("btnSaveTreatment");
    // The message concerns the address alone; the treatment's name is saved all the same and the
    // editor closes.
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("TreatmentUrlIsNotSavedTxt")));
    EXPECT_TRUE(editor->isHidden());
    // The new name comes before the older one, so the rows are in alphabetical order and not in
    // the order of adding. The extra parentheses keep the macro from splitting its argument at the
    // comma inside the braces.
    EXPECT_EQ(listedTreatmentNames(), (QStringList{QStringLiteral("Chiropractor"), QStringLiteral("Dentist")}));

    // A rename may not take another listed name.
    auto *names = control<QListWidget>("lbTreatmentNames");
    // Row 1 is "Dentist" in that order. The double click is sent as a signal, with the row made
    // current first as a real click would.
    names->setCurrentRow(1);
    Q_EMIT names->itemDoubleClicked(names->currentItem());
    EXPECT_EQ(control<QLineEdit>("edTreatmentName")->text(), QStringLiteral("Dentist"));
    control<QLineEdit>("edTreatmentName")->setText(QStringLiteral("Chiropractor"));
    // The earlier refusal also contained IllegalNameTxt; without clearing, the check below would
    // pass on that old message.
    test.prompter.clearMessages();
    click("btnSaveTreatment");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("IllegalNameTxt")));

    // Delete with the editor open on "Dentist", another name selected in the list.
    names->setCurrentRow(0);
    // At this point row 0 is "Chiropractor", and the editor's field still holds that text from the
    // refused rename. The question must nevertheless name "Dentist", the treatment the editor was
    // opened on.
    test.prompter.expectQuestion(QStringLiteral("\"Dentist\""), mrYes);
    click("btnDeleteTreatment");
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(treatmentNames.GetTreatmentNames(TTreatmentType::ttVet), QStringList{QStringLiteral("Chiropractor")});

    // Deleting a worming name keeps the worming names listed.
    auto *types = control<QComboBox>("cbTreatmentTypes");
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the signal is sent by
    // hand to make the page follow.
    types->setCurrentIndex(1);
    Q_EMIT types->activated(1);
    EXPECT_EQ(listedTreatmentNames(), QStringList{QStringLiteral("Ivermectin")});
    test.prompter.expectQuestion(QStringLiteral("\"Ivermectin\""), mrYes);
    click("btnDeleteTreatment");
    EXPECT_TRUE(treatmentNames.GetTreatmentNames(TTreatmentType::ttWorm).isEmpty());
    // Deleting refreshes the list, and the type chosen must survive that and not fall back to the
    // first.
    EXPECT_EQ(types->currentIndex(), 1);
}

TEST_F(PreferencesPagesTest, ForwardReportingDaysTakeOneToFourHundred)
{
    window().ShowPage(QStringLiteral("tsTreatments"));
    auto *days = control<QSpinBox>("sfForwardReportingDays");
    EXPECT_EQ(days->value(), 14);
    // The cases share one stored value and run in order, so a refusal must give back what the case
    // before it left. "0" and "401" fall back to the starting 14, while "999" falls back to the 1
    // stored just before it. Reordering the rows changes the expected values.
    const struct
    {
        const char *typed;
        int stored;
        bool refused;
    } cases[] = {{"0", 14, true}, {"401", 14, true}, {"400", 400, false},
                 {"1", 1, false}, {"999", 1, true},  {"30", 30, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this, a refusal told in an earlier round would be taken for one in this round.
        test.prompter.clearMessages();
        // Selecting the old number makes the typed digits replace it and not join it. The range is
        // checked on leaving the field, after the whole number has been typed.
        days->selectAll();
        WidgetDriver::TypeText(days, QString::fromLatin1(c.typed));
        WidgetDriver::LeaveField(days);
        EXPECT_EQ(test.context.UserPreferences->ForwardReportingDays, c.stored);
        EXPECT_EQ(days->value(), c.stored);
        EXPECT_EQ(test.prompter.toldUser(QStringLiteral("ForwardReportingDaysTxt: 1 - 400")), c.refused);
    }
}

TEST_F(PreferencesPagesTest, TypingASetNameMakesItTheSetInUseAndPaintingChangesNothing)
{
    NutritionContext &nutrition = Nutrition();
    // Loads the requirement sets from the fixture folder and puts the named one in use. It runs
    // before the first call of window(), so the page is built on the loaded sets.
    InitializeVandrelUtilitiesObject(nutrition, QStringLiteral(VANDREL_FIXTURES_DIR "/nutrition"),
                                     QStringLiteral("NRC2007 Minimum"));
    ASSERT_EQ(nutrition.HorseRequirement.Name(), QStringLiteral("NRC2007 Minimum"));
    nutrition.NutrientOrganizer.SetActiveCountry(44);
    window().ShowPage(QStringLiteral("tsRequirements"));
    auto *sets = control<QComboBox>("cbRequirementSystemNames");
    ASSERT_EQ(sets->count(), 3);
    EXPECT_EQ(sets->currentText(), QStringLiteral("NRC2007 Minimum"));
    auto *factors = control<QTableWidget>("otFactors");
    // The rows are numbered 0 to 26; the Enter check at the end starts from row 26.
    ASSERT_EQ(factors->rowCount(), 27);
    QStringList sequence;
    nutrition.NutrientOrganizer.GetNutrientSequence(sequence);
    // Each nutrient by its name in the language, as every other page names it.
    for (int row = 0; row < int(sequence.size()) && row < factors->rowCount(); ++row)
        EXPECT_EQ(factors->item(row, 0)->text(), nutrition.NutrientOrganizer.GetName(sequence[row])) << row;
    // This nutrient's key, "Chlor", differs from its displayed name, so the check fails if the
    // page shows keys.
    const qsizetype chloride = sequence.indexOf(QStringLiteral("Chlor"));
    ASSERT_GE(chloride, 0);
    EXPECT_EQ(factors->item(int(chloride), 0)->text(), QStringLiteral("Chloride"));
    EXPECT_EQ(factors->horizontalHeaderItem(0)->text(), TranslateKey("NutrientTxt"));

    // A name that is no set changes nothing, and neither does painting the table again.
    sets->lineEdit()->setText(QStringLiteral("NRC-Saf"));
    Find<QWidget>(window(), "tsRequirements")->hide();
    Find<QWidget>(window(), "tsRequirements")->show();
    EXPECT_EQ(nutrition.HorseRequirement.Name(), QStringLiteral("NRC2007 Minimum"));

    // The last letters complete the name, and the set changes at once, without Enter. The
    // nutrition data, the label, the stored preference and the factor table must all follow.
    sets->lineEdit()->setText(QStringLiteral("NRC-Safety"));
    EXPECT_EQ(nutrition.HorseRequirement.Name(), QStringLiteral("NRC-Safety"));
    EXPECT_EQ(control<QLabel>("lblRationCalculation")->text(), QStringLiteral("RequirementsTxt: NRC-Safety"));
    EXPECT_EQ(test.context.UserPreferences->UserHorseRequirementSystemName, QStringLiteral("NRC-Safety"));
    // The set need not hold a requirement for the first nutrient. The lookup then gives null and
    // the table shows 0.00; otherwise the factor is shown with two decimals, so 1.5 reads as
    // "1.50".
    const TNutrientRequirement *first =
        nutrition.HorseRequirement.HorseRequirement()->NutrientRequirements().FindName(sequence.first());
    EXPECT_EQ(factors->item(0, 1)->text(),
              first ? QString::number(first->NutrientOptFactor(), 'f', 2) : QStringLiteral("0.00"));

    // Enter moves down the factor column, from the last row to the first.
    factors->setCurrentCell(26, 1);
    QTest::keyClick(factors, Qt::Key_Return);
    EXPECT_EQ(factors->currentRow(), 0);
    EXPECT_EQ(factors->currentColumn(), 1);
}

TEST_F(PreferencesPagesTest, NorwayGivesNordicNetEnergyInFeedUnitsAndDigestibleProteinAndReportAndSaveWritesIt)
{
    NutritionContext &nutrition = Nutrition();
    ASSERT_TRUE(nutrition.RequirementSystem.LoadFromXMLFile(
        QStringLiteral(VANDREL_RESOURCES_DIR "/VandrelT3Requirements.xml")));
    // Sends the file written further down into the test's own folder.
    nutrition.UserRequirementSetup.SetBootFileFolder(root.path() + QLatin1Char('/'));
    // Kept to show below that the country choice changes this object in place. The later checks
    // read through this pointer, so they would look at stale data if it were replaced.
    const T3UserRequirementSetup *setup = &nutrition.UserRequirementSetup;
    // Creates the window. The page is then found and filled directly, since ShowPage is not used
    // to open it here.
    window();
    auto *page = Find<TEnergyProteinPage>(window(), "tsEnergyProtein");
    page->Fill();
    auto *countries = control<QComboBox>("cbCountryEP");
    ASSERT_EQ(countries->count(), 12);
    // Makes sure that row 7 is the country meant before it is chosen, so a changed order of
    // countries fails here and not in the checks on energy and protein.
    ASSERT_EQ(countries->itemText(7), CountryName(47));
    countries->setCurrentIndex(7);
    // Sent by hand, because setCurrentIndex alone does not send activated.
    Q_EMIT countries->activated(7);

    EXPECT_EQ(&nutrition.UserRequirementSetup, setup);
    // Gives the text of the ticked button in a group, or an empty text when none is ticked, so a
    // group without a choice fails the comparison.
    auto checked = [this](const char *group) {
        for (QRadioButton *button : control<QGroupBox>(group)->findChildren<QRadioButton *>()) {
            if (button->isChecked())
                return button->text();
        }
        return QString();
    };
    EXPECT_EQ(checked("rgRequirementCalculations"), QStringLiteral("NORDIC"));
    EXPECT_EQ(checked("rgEnergyBasis"), QStringLiteral("NE"));
    EXPECT_EQ(checked("rgEnergyUnit"), QStringLiteral("FU (EWap, UFC)"));
    EXPECT_EQ(checked("rgProteinbasis"), QStringLiteral("DCP"));
    // The label is compared with the setup's own report, so what is shown and what is stored have
    // to agree.
    EXPECT_EQ(control<QLabel>("lblCurrentRequirementSelection")->text(),
              QStringLiteral("RequirementsTxt: ") + setup->ReportUserRequirementSetup());

    click("btnReportUserSelections");
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("UserRequirementSetupSavedToTxt")
                                           .arg(setup->BootFileName(), setup->ReportUserRequirementSetup())));
    // The name is asked from the setup after the click that writes the file, and the content is
    // then compared with the stored golden file.
    QFile written(setup->BootFileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ExpectMatchesGoldenFile(written.readAll(), QStringLiteral("nutrition/UserRequirementSetup.xml"));

    // MJ changes the unit alone.
    click("rgEnergyUnit1");
    // The unit goes from feed units to MJ while the basis stays NE, the protein DCP and the system
    // Nordic. Choosing a unit must not apply the country's choices again.
    EXPECT_EQ(setup->EnergyOutput().EUnit, TEnergyUnit::MJ);
    EXPECT_EQ(setup->EnergyOutput().EBasis, TEnergyBasis::NE);
    EXPECT_EQ(setup->ProteinOutput().ProteinBasis(), TProteinCalculationSystem::DCP);
    EXPECT_EQ(setup->RequirementType(), T3RequirementType::rtnordic);
}
} // namespace
