/*
 * Drives the stable window through its widgets and checks what reaches the stable behind it. The
 * tests take their stable, MDI area, window registry, contacts and fake services from the shared
 * fixture, open the window with Open, and then type, click or close as a user would. Results are
 * read back from three places: the widgets, the stable object and what the fakes recorded. Widgets
 * are looked up by object name, so renaming one in the window breaks these tests only when they
 * run. Answers to questions are queued on the prompter before the click that asks them. The owner
 * registration tests extend the fixture with a fake shell that stands in for the contacts dialog.
 */
#include "foundation/contacts.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/preferences.h"
#include "foundation/shared_data_seed.h"
#include "foundation/translate_text.h"
#include "horses/filled_stable.h"
#include "horses/stable_fakes.h"
#include "presentation/stable_name_check.h"
#include "support/fake_shell_windows.h"
#include "support/widget_driver.h"
#include "widgets/window_registry.h"
#include "windows/stable_info_page.h"
#include "windows/stable_window.h"
#include "windows/stable_window_list.h"

#include "stable_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

namespace {

TEST_F(StableWindowTest, OpensOnceWithItsHorsesAndMeals)
{
    TfrmStableInfo *window = Open(*stable);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), stable->StableName());
    EXPECT_EQ(WidgetDriver::Find<QLineEdit>(*window, "edStableName")->text(), stable->StableName());
    EXPECT_EQ(WidgetDriver::Find<QComboBox>(*window, "cbStableOwner")->currentText(), stable->FStableOwner);
    auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses");
    // The horses are the top nodes: the stable is not repeated above them.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Ann"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Anna"));
    EXPECT_EQ(WidgetDriver::Find<QSpinBox>(*window, "nfNoMeals")->value(), 3);
    // One row more than the meals: row 0 holds the heading, so meal n sits in row n and three
    // meals give four rows.
    EXPECT_EQ(WidgetDriver::Find<QTableWidget>(*window, "otMealTimes")->rowCount(), 4);
    EXPECT_EQ(WidgetDriver::Find<QTimeEdit>(*window, "edMealTime1")->time(), QTime(7, 0));

    // Showing a stable whose window is already open must reuse that window: the area still holds
    // one subwindow and the registry returns the same pointer.
    stable->ShowfrmStableInfo();
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(windows.StableWindow(*stable), window);
}

TEST_F(StableWindowTest, OpensRoomyButInsideTheArea)
{
    TfrmStableInfo *window = Open(*stable);
    ASSERT_NE(window, nullptr);
    // The MDI area wraps the page in a QMdiSubWindow, so position and outer size belong to the
    // parent, not to the window itself.
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    // A subwindow's geometry is relative to the viewport, so the rectangle it must fit in starts
    // at (0, 0) rather than at the viewport's own position.
    const QRect room(QPoint(0, 0), area.viewport()->size());
    EXPECT_GE(frame->width(), 880) << "the meal times, the horse list and its buttons side by side";
    EXPECT_TRUE(room.contains(frame->geometry()));
    auto *meals = WidgetDriver::Find<QTableWidget>(*window, "otMealTimes");
    EXPECT_GE(meals->width(), meals->columnWidth(0) + meals->columnWidth(1)) << "no meal time is cut off";

    // A small main window gets a window that fits in it.
    area.resize(600, 500);
    // The area is shrunk before this window opens, because the size under test is the one chosen
    // at opening. The 880 pixels asked for above cannot hold in an area 600 wide, so fitting
    // inside wins over being roomy.
    auto second = FilledStable();
    second->SetStableName(QStringLiteral("Second"));
    TfrmStableInfo *other = Open(*second);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size())
                    .contains(qobject_cast<QMdiSubWindow *>(other->parentWidget())->geometry()));
}

TEST_F(StableWindowTest, RenameMovesReportsAndUpdatesTreeCaptionsAndHorses)
{
    // A stored report gives the rename something to move. The old folder is noted before the
    // rename, since ReportFolder follows the stable's name afterwards.
    ASSERT_TRUE(stable->Store_StallInfoFileAsHTML(0));
    const QString oldFolder = stable->ReportFolder();
    THorse *ann = stable->GetHorse(QStringLiteral("Ann"));
    TfrmStableInfo *window = Open(*stable);
    services.horseWindows.OpenHorseWindow(*ann, std::nullopt);
    // Opening Ann's window may itself be recorded, so the log is emptied here. Calls found at the
    // end can then only come from the rename.
    services.horseWindows.calls.clear();

    // The blanks around the name are typed on purpose: the checks below expect the trimmed name in
    // the stable, the tree nodes, the captions and the report's file name.
    TypeName(window, QStringLiteral("  Nordgården "));

    EXPECT_EQ(stable->StableName(), QStringLiteral("Nordgården"));
    EXPECT_EQ(services.tree.stableNodeText, QStringLiteral("Nordgården"));
    EXPECT_TRUE(services.tree.feedListNodeText.endsWith(QStringLiteral("Nordgården")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nordgården"));
    EXPECT_EQ(WidgetDriver::Find<QLabel>(*window, "lblStableName")->text(), QStringLiteral("Nordgården"));
    EXPECT_EQ(WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses")->topLevelItem(0)->text(0),
              QStringLiteral("Ann"));
    EXPECT_EQ(window->MenuStable()->title(), QStringLiteral("Nordgården"));
    // The report moved with its folder, under the new name; nothing was deleted.
    EXPECT_FALSE(QDir(oldFolder).exists());
    const QStringList reports = QDir(stable->ReportFolder()).entryList(QDir::Files);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(QStringLiteral("_Nordgården_")));
    EXPECT_TRUE(stable->ReportFolder().startsWith(TPreferences::Vandrel3RootFolder()));
    // The open horse window stays open and its horse's stable is the renamed one.
    EXPECT_TRUE(services.horseWindows.IsHorseWindowOpen(*ann));
    EXPECT_TRUE(services.horseWindows.calls.isEmpty());
    EXPECT_EQ(ann->OwnerStablePtr->StableName(), QStringLiteral("Nordgården"));
    EXPECT_EQ(ann->OwnerStablePtr->ReportFolder(), stable->ReportFolder());
}

TEST_F(StableWindowTest, RefusedNamesLeaveTheStableAndItsReportsAlone)
{
    // The name needs letters in both cases, so that its upper-case form, NORTH BARN, is a
    // different string that matches only when case is ignored.
    stable->SetStableName(QStringLiteral("North barn"));
    ASSERT_TRUE(stable->Store_StallInfoFileAsHTML(0));
    const QString name = stable->StableName();
    const QString folder = stable->ReportFolder();
    TfrmStableInfo *window = Open(*stable);
    struct Case
    {
        QString typed;
        QString told; // part of the message the user gets
    };
    // A name differing only in case from the stable's own is refused as existing, just like
    // "other". The names with a slash or an ampersand must produce a message quoting that
    // character. For blank and empty input no message is checked, only that the old name comes
    // back.
    const Case cases[] = {
        {name.toUpper(), StableNameExistsMessage()},
        {QStringLiteral("other"), StableNameExistsMessage()},
        {QStringLiteral("West/"), QStringLiteral("/")},
        {QStringLiteral("Hest &"), QStringLiteral("&")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Messages pile up on the prompter, so without clearing, the text from an earlier case
        // could satisfy the check of a later one.
        test.prompter.clearMessages();
        TypeName(window, c.typed);
        EXPECT_EQ(stable->StableName(), name);
        EXPECT_EQ(WidgetDriver::Find<QLineEdit>(*window, "edStableName")->text(), name);
        if (!c.told.isEmpty()) {
            EXPECT_TRUE(test.prompter.toldUser(c.told));
        }
        // This text is not reset between cases, so it being empty shows that no refused name so
        // far has reached the tree.
        EXPECT_TRUE(services.tree.stableNodeText.isEmpty());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    }
}

TEST_F(StableWindowTest, ClosingRegistersAPendingNameAndANewOwner)
{
    TfrmStableInfo *window = Open(*stable);
    // setText does not emit editingFinished, so the name is still uncommitted when the window
    // closes. Closing has to store it.
    WidgetDriver::Find<QLineEdit>(*window, "edStableName")->setText(QStringLiteral("Closed stable"));
    WidgetDriver::Find<QComboBox>(*window, "cbStableOwner")->setCurrentText(QStringLiteral("Per Hansen"));
    window->parentWidget()->close();
    // The registry may drop the window only once events have run, so the test waits for that
    // before it reopens the same stable below.
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return !windows.IsStableWindowOpen(*stable); }));

    EXPECT_EQ(stable->StableName(), QStringLiteral("Closed stable"));
    EXPECT_EQ(stable->FStableOwner, QStringLiteral("Per Hansen"));
    // The lower-case lookup finds the contact entered as "Per Hansen", so finding a contact by
    // name ignores case.
    EXPECT_NE(contacts.FindContactByName(QStringLiteral("per hansen")), nullptr);

    // An empty owner joins nobody.
    window = Open(*stable);
    WidgetDriver::Find<QComboBox>(*window, "cbStableOwner")->setCurrentText(QString());
    window->parentWidget()->close();
    // The one contact is Per Hansen from the first closing; storing the empty owner must clear the
    // stable's field without adding a nameless contact.
    EXPECT_EQ(contacts.Count(), 1);
    EXPECT_TRUE(stable->FStableOwner.isEmpty());
}

TEST_F(StableWindowTest, MealCountAndTimesEditTheStable)
{
    TfrmStableInfo *window = Open(*stable);
    // The amounts are held per meal, in a list that must keep the same length as the stable's meal
    // count. Three entries match the three meals the stable starts with.
    TFeedInfo &oats = *stable->GetHorse(QStringLiteral("Ann"))->FeedList()->GetInfo(101);
    oats.Meals = QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0.5")};

    WidgetDriver::Find<QSpinBox>(*window, "nfNoMeals")->setValue(5);
    EXPECT_EQ(stable->NumberOfMeals(), 5);
    auto *table = WidgetDriver::Find<QTableWidget>(*window, "otMealTimes");
    EXPECT_EQ(table->rowCount(), 6);
    // Adding meals keeps the existing times, here 18:00 for the third, and starts the new fifth
    // one at midnight. The feed's list grows from three entries to five along with them.
    EXPECT_EQ(WidgetDriver::Find<QTimeEdit>(*window, "edMealTime3")->time(), QTime(18, 0));
    EXPECT_EQ(WidgetDriver::Find<QTimeEdit>(*window, "edMealTime5")->time(), QTime(0, 0));
    EXPECT_EQ(oats.Meals.size(), 5);

    WidgetDriver::Find<QSpinBox>(*window, "nfNoMeals")->setValue(2);
    EXPECT_EQ(table->rowCount(), 3);
    // Going down to two meals cuts the list from the end: the first two amounts stay, and the 0.5
    // of the third meal is gone.
    EXPECT_EQ(oats.Meals, (QStringList{QStringLiteral("1"), QStringLiteral("1")}));

    auto *second = WidgetDriver::Find<QTimeEdit>(*window, "edMealTime2");
    second->setTime(QTime(9, 30));
    QTest::keyClick(second, Qt::Key_Return);
    // Meal times are stored as seconds since midnight, in text form: 9:30 is 9 * 3600 + 30 * 60 =
    // 34200. Index 1 is the second meal, as the list has no heading entry.
    EXPECT_EQ(stable->MealHours()[1], QStringLiteral("34200"));
    // From the last meal Enter goes on to the first.
    EXPECT_EQ(table->currentRow(), 1);
    auto *first = WidgetDriver::Find<QTimeEdit>(*window, "edMealTime1");
    first->setTime(QTime(6, 45));
    QTest::keyClick(first, Qt::Key_Return);
    // 6:45 becomes 6 * 3600 + 45 * 60 = 24300. Comparing the whole list also shows that the times
    // of the removed meals are no longer kept.
    EXPECT_EQ(stable->MealHours(), (QStringList{QStringLiteral("24300"), QStringLiteral("34200")}));
    EXPECT_EQ(table->currentRow(), 2);
}

TEST_F(StableWindowTest, CaptionsRenewedBeforeTheMealRowsLeaveTheHeadingToTheRows)
{
    // A language switch can reach the page before it was first shown: its meal table has no row.
    TStableInfoPage page(*stable, StableWindowEnvironment{[] { return QStringList(); }, &contacts});
    auto *table = WidgetDriver::Find<QTableWidget>(page, "otMealTimes");
    ASSERT_EQ(table->rowCount(), 0);
    // Renewing the captions must cope with a table without rows and must not create any; building
    // rows is left to FillMealTable.
    page.Oversett();
    EXPECT_EQ(table->rowCount(), 0);

    page.FillMealTable();
    ASSERT_EQ(table->rowCount(), 4);
    // A QTableWidget returns null for a cell that was never given an item, so this is asserted
    // before the text is read.
    ASSERT_NE(table->item(0, 1), nullptr);
    EXPECT_EQ(table->item(0, 1)->text(), TranslateKey("TimeTxt"));
    page.Oversett();
    EXPECT_EQ(table->item(0, 1)->text(), TranslateKey("TimeTxt"));
}

TEST_F(StableWindowTest, PagesAndControlsFollowTheVisibilityRules)
{
    struct Case
    {
        const char *what;
        // ASSERT_TRUE returns from the function it stands in, which must therefore return void. In
        // these lambdas it ends only the set-up, not the test.
        std::function<void(TStable &)> setUp;
        bool horses, treatments, reports, archive;
    };
    const Case cases[] = {
        {"stable without horses", [](TStable &s) { s.DeleteHorses(); }, false, false, false, false},
        {"stable with horses", [](TStable &) {}, true, true, false, true},
        {"stable with a report", [](TStable &s) { ASSERT_TRUE(s.Store_StallInfoFileAsHTML(0)); }, true, true, true,
         true},
        {"model stable with a report",
         [](TStable &s) {
             ASSERT_TRUE(s.Store_StallInfoFileAsHTML(0));
             s.FIsModelHorseStable = true;
         },
         true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        stable = FilledStable();
        // Report files on disk can outlive the stable object that wrote them. Removing them first
        // makes the reports page depend on this case's set-up alone.
        stable->DeleteReportFiles(true);
        c.setUp(*stable);
        TfrmStableInfo *window = Open(*stable);
        for (const char *always : {"tsInformation", "tsStableSettings", "tsStableDiary", "tsFeeding", "tsDevelopment"})
            EXPECT_TRUE(PageShown(window, always)) << always;
        // The reports page needs a stored report and a stable that is not a model stable: the last
        // case has a report and still hides the page. The other three optional pages appear as
        // soon as there are horses.
        EXPECT_EQ(PageShown(window, "tsHorses"), c.horses);
        EXPECT_EQ(PageShown(window, "tsStableTreatments"), c.treatments);
        EXPECT_EQ(PageShown(window, "tsStableAndHorseReports"), c.reports);
        EXPECT_EQ(PageShown(window, "tsArchive"), c.archive);
        // isVisibleTo tells whether the widget would show if the window did, so the result does
        // not depend on the window being on screen.
        EXPECT_EQ(WidgetDriver::Find<QPushButton>(*window, "btnDeleteHorse")->isVisibleTo(window), c.horses);
        EXPECT_EQ(WidgetDriver::Find<QLabel>(*window, "imgHorseGroupsPresent")->isVisibleTo(window), true);
        window->parentWidget()->close();
        // The next round replaces the stable this window was opened on, so the window must be gone
        // from the registry first.
        ASSERT_TRUE(WidgetDriver::WaitUntil([&] { return !windows.IsStableWindowOpen(*stable); }));
    }
}

TEST_F(StableWindowTest, ModelStableBoxAsksBeforeItChangesTheKind)
{
    stable->FStableType = TStableType::stWebStable;
    TfrmStableInfo *window = Open(*stable);
    auto *box = WidgetDriver::Find<QCheckBox>(*window, "cbIsModelHorseStable");
    ASSERT_FALSE(box->isChecked());

    // Answer 7 declines the change, and the box must fall back to unchecked although the click had
    // already ticked it.
    test.prompter.expectQuestion(QStringLiteral("WarningChangeToModelStableTxt"), 7);
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(stable->StableType(), TStableType::stNormalStable); // a web stable becomes a normal one

    // With answer 6 the change goes through: the box stays ticked, the type becomes the model kind
    // and the caption gets its suffix.
    test.prompter.expectQuestion(QStringLiteral("WarningChangeToModelStableTxt"), 6);
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(stable->StableType(), TStableType::stModelStable);
    EXPECT_TRUE(
        WidgetDriver::Find<QLabel>(*window, "lblStableName")->text().endsWith(QStringLiteral("(ModelStableTxt)")));
    // A model stable archives no horse, even with a horse selected.
    auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses");
    tree->setCurrentItem(tree->topLevelItem(0));
    // Both buttons depend on a selected horse, but only deleting is open to a model stable. The
    // enabled delete button proves that the selection was noticed.
    EXPECT_TRUE(WidgetDriver::Find<QPushButton>(*window, "btnDeleteHorse")->isEnabled());
    EXPECT_FALSE(WidgetDriver::Find<QPushButton>(*window, "btnHorseToArchive")->isEnabled());

    // Changing back asks a question of its own, and declining it leaves both the box and the
    // stable as they were.
    test.prompter.expectQuestion(QStringLiteral("WarningChangeToNormalStableTxt"), 7);
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(stable->IsModelHorseStable());
}

TEST_F(StableWindowTest, HorseTreeSortIsSharedAndADoubleClickOpensTheHorse)
{
    TfrmStableInfo *window = Open(*stable);
    auto other = FilledStable();
    other->SetStableName(QStringLiteral("Other"));
    FakeStableServices otherServices;
    otherServices.attach(*other);
    // The second stable has its own fake services but is pointed at the shared registry, so that
    // both windows can be looked up there. This comes after attach so that the shared registry is
    // the one that stands.
    other->Services.Windows = &windows;
    other->ShowfrmStableInfo();
    TfrmStableInfo *otherWindow = windows.StableWindow(*other);
    ASSERT_NE(otherWindow, window);

    WidgetDriver::Click(*window, "btnSortAlpha_Category");
    // When sorted by category the first top node is a category heading instead of a horse, so
    // comparing its text with the category's display name tells the two orders apart.
    const auto grouped = [&](TfrmStableInfo *w) {
        return WidgetDriver::Find<QTreeWidget>(*w, "tvActiveHorses")->topLevelItem(0)->text(0)
            == AnimalCategoryDisplayName(TAnimalCategory::acMaintenance);
    };
    EXPECT_TRUE(grouped(window));
    EXPECT_FALSE(grouped(otherWindow)); // until its next rebuild
    // The sort choice is shared, but a click rebuilds only the tree of its own window. The other
    // one picks up the choice when its lists are next updated.
    otherWindow->UpdateHorseLists();
    EXPECT_TRUE(grouped(otherWindow));
    WidgetDriver::Click(*window, "btnSortAlpha_Category");
    EXPECT_FALSE(grouped(window));

    auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses");
    // Fetched after the last sort change, because Anna is the second top node only while the tree
    // is not grouped.
    QTreeWidgetItem *anna = tree->topLevelItem(1);
    tree->setCurrentItem(anna);
    EXPECT_TRUE(WidgetDriver::Find<QPushButton>(*window, "btnDeleteHorse")->isEnabled());
    EXPECT_TRUE(WidgetDriver::Find<QPushButton>(*window, "btnHorseToArchive")->isEnabled());
    // Emitting the signal directly tests what the window does on a double click without needing
    // the item's position on screen.
    Q_EMIT tree->itemDoubleClicked(anna, 0);
    EXPECT_TRUE(services.horseWindows.IsHorseWindowOpen(*stable->GetHorse(QStringLiteral("Anna"))));
    // The stable and services behind this window are locals of the test, so it is closed before
    // they go out of scope.
    otherWindow->parentWidget()->close();
}

TEST_F(StableWindowTest, PriceSyncTellsTheUser)
{
    TfrmStableInfo *window = Open(*stable);
    WidgetDriver::Click(*window, "btnSyncFeedPrices");
    EXPECT_DOUBLE_EQ(stable->GetHorse(QStringLiteral("Ann"))->FeedList()->GetPrice(101), 4.25);
    // The expected message consists of translation keys, so it does not depend on the wording of
    // any language.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FeedPricesTxt updatedTxt")));
}

} // namespace

// The stable owner's register button, with the contacts dialog played by the test: the user saves
// the owner under the name given, or saves nothing.
class StableOwnerRegistrationTest : public StableWindowTest
{
protected:
    // One contact exists from the start, and the fake's name list is copied from the contacts. The
    // two are separate, so the list must be renewed whenever a contact is added.
    StableOwnerRegistrationTest()
    {
        test.context.windows = &shellWindows;
        contacts.Add(std::make_unique<TContact>(QStringLiteral("Ann")));
        shellWindows.contactNames = contacts.NameList();
    }
    // shellWindows is destroyed before the base fixture, so the context's pointer to it is cleared
    // first and cannot dangle during the base's teardown.
    ~StableOwnerRegistrationTest() override { test.context.windows = nullptr; }

    // The contacts dialog saves the contact as savedName (empty: saves nothing).
    void userSaves(const QString &savedName)
    {
        // The callback runs later, when the button is clicked. The name is captured by value
        // because the caller passes a temporary that no longer exists by then.
        shellWindows.editContact = [this, savedName](const QString &) {
            if (!savedName.isEmpty())
                contacts.Add(std::make_unique<TContact>(savedName));
            shellWindows.contactNames = contacts.NameList();
            return savedName;
        };
    }

    FakeShellWindows shellWindows;
};

TEST_F(StableOwnerRegistrationTest, ANewOwnerRegisteredIsSelectedInTheOwnerBox)
{
    // The cases share one window and one set of contacts, so their order matters: a contact saved
    // in one round is still there in the next. "  Bo " shows both adjustments: the question and
    // the dialog use the trimmed "Bo", and the box ends on "Bo B", the name actually saved.
    const struct
    {
        const char *typed;
        int answer; // to the question whether to edit; 0: none is asked
        const char *saved;
        const char *opened; // the name the dialog opened on; null: not opened
        const char *shown;
    } cases[] = {
        {"Dolly Owner", mrYes, "Dolly Owner", "Dolly Owner", "Dolly Owner"},
        {"  Bo ", mrYes, "Bo B", "Bo", "Bo B"},
        {"Cleo", mrYes, "", "Cleo", "Cleo"},
        {"Dee", mrCancel, "", nullptr, "Dee"},
        {"", 0, "Eve", "", "Eve"},
    };
    TfrmStableInfo *window = Open(*stable);
    ASSERT_NE(window, nullptr);
    auto *owners = WidgetDriver::Find<QComboBox>(*window, "cbStableOwner");
    for (const auto &c : cases) {
        // The fake appends the names it was opened on, so the list is emptied to hold this case's
        // opening alone.
        shellWindows.contactsEdited.clear();
        userSaves(QString::fromUtf8(c.saved));
        owners->setCurrentText(QString::fromUtf8(c.typed));
        if (c.answer)
            test.prompter.expectQuestion(QString::fromUtf8(c.typed).trimmed(), c.answer);
        WidgetDriver::Click(*window, "btnRegistrer");
        // Null and empty differ here: null expects an empty list, as the dialog never opened,
        // while "" expects a list with one empty name, as it opened for a new contact.
        EXPECT_EQ(shellWindows.contactsEdited, c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList())
            << c.typed;
        EXPECT_EQ(owners->currentText(), QString::fromUtf8(c.shown)) << c.typed;
        // Cleo and Dee were never saved, so their names are only typed text in the box and have no
        // entry to compare the index with.
        if (contacts.FindContactByName(QString::fromUtf8(c.shown))) {
            EXPECT_EQ(owners->currentIndex(), owners->findText(QString::fromUtf8(c.shown))) << c.typed;
        }
        // The box must list each contact once and no unsaved name. Starting from Ann, the count
        // after the five cases runs 2, 3, 3, 3, 4.
        EXPECT_EQ(owners->count(), contacts.Count()) << c.typed;
    }
}
