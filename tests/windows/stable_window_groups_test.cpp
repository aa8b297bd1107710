/*
 * Drives the horse-group page of a stable window through its own widgets and checks the stable's
 * data, the tree and the reports afterwards. A test prepares the stable first, opens the window,
 * brings the group page to the front, then selects a tree node and presses a button that acts on
 * that node. Answers to prompts are queued on the prompter before the press, because the page asks
 * while the click is still running. The fake horse windows keep a log of calls and a record of
 * open windows, which the deletion tests read. Printing is checked through PDF files, with the
 * page's printer choice replaced by the test.
 */
#include "foundation/translate_text.h"
#include "horses/horse_groups.h"
#include "nutrition/feed_list.h"
#include "platform/report_printing.h"
#include "windows/stable_groups_page.h"

#include "stable_window_fixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include "support/shipped_translation.h"

namespace {

// The stable window's horse-group page and its reports.
class StableWindowGroupsTest : public StableWindowTest
{
protected:
    StableWindowGroupsTest()
    {
        // The window copies the stable's quick list anew from the user's list of that name.
        auto source = std::make_shared<TFeedList>(stable->QuickFeedListName);
        // Feed 101 is the mark the first test looks for in a new activity's horse. The constructor
        // runs before a test opens the window, so the list is there when the copy is made.
        source->Add(101, TFeedInfo(4, 0));
        services.userData.quickLists.AddFeedList(source);
    }

    // Makes the group page the current tab before handing it out, so that visibility checks on its
    // widgets speak of a page in front.
    TStableGroupsPage *Groups(TfrmStableInfo *window)
    {
        WidgetDriver::Find<QTabWidget>(*window, "pcForm")->setCurrentWidget(window->GroupsPage());
        return window->GroupsPage();
    }

    // The click runs the button's handler before it returns, so results can be checked on the next
    // line. A disabled button ignores click(), which then shows up as a failed expectation in the
    // test and not here.
    static void Press(TStableGroupsPage *page, const char *name)
    {
        WidgetDriver::Find<QPushButton>(*page, name)->click();
    }

    // Clicks the tree node of the group or of its activity.
    static void SelectNode(TStableGroupsPage *page, const QString &group, const QString &activity = QString())
    {
        QTreeWidgetItem *node = page->FindHorseGroupNode(group, activity);
        // A failed ASSERT leaves only this helper, and the calling test goes on with the old
        // selection. The helper has to return void for ASSERT to compile.
        ASSERT_NE(node, nullptr) << group.toStdString() << " " << activity.toStdString();
        auto *tree = WidgetDriver::Find<QTreeWidget>(*page, "tvHorsegroups");
        tree->setCurrentItem(node);
        // Setting the current item emits no itemClicked, so the signal is sent by hand for
        // handlers that listen to a click.
        Q_EMIT tree->itemClicked(node, 0);
    }

    // Latin-1 turns each byte into one character, so binary parts of the PDF cannot disturb the
    // search for plain text. A file that cannot be opened gives an empty string, and so a page
    // count of 0.
    static QString PdfOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // Counts page objects by their type entry. The character after "Page" is part of the search,
    // so that the "/Type /Pages" node of the page tree is not counted: one such node and three
    // "/Type /Page" entries followed by a line feed give 3.
    static int PdfPages(const QString &path)
    {
        const QString bytes = PdfOf(path);
        return int(bytes.count(QStringLiteral("/Type /Page\n")) + bytes.count(QStringLiteral("/Type /Page\r"))
                   + bytes.count(QStringLiteral("/Type /Page ")));
    }
};

// Follows one group through its whole life: created, given two activities, edited, renamed and
// deleted. The steps build on each other, so a change to a name or date early on carries through
// to the checks at the end.
TEST_F(StableWindowGroupsTest, GroupWithTwoActivitiesRenamedAndDeletedWithAnOpenHorseWindow)
{
    // The translation comes before the window and before the expected texts, since both are built
    // from the translated keys.
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    // With no groups left, the new one is at index 0 and its proposed name ends in 1.
    stable->HorseGroups.Clear();
    services.horseWindows.acceptNewHorse = true;
    TfrmStableInfo *window = Open(*stable);
    TStableGroupsPage *page = Groups(window);

    // The first argument is the text the prompt must propose, the second the answer. With
    // std::nullopt the proposed text is taken as it stands, which is why the group carries it
    // afterwards.
    test.prompter.expectStringEdit(TranslateKey("HorseGroupTxt") + u'1', std::nullopt);
    Press(page, "btnNewHorseGroup");
    ASSERT_EQ(stable->HorseGroups.Count(), 1);
    // This reference, like springHorse below, lasts only until the group is deleted near the end
    // of the test.
    THorseGroup &group = *stable->HorseGroups.GetHorseGroup(0);
    EXPECT_EQ(group.GroupName, TranslateKey("HorseGroupTxt") + u'1');
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("create your first activity")));

    // The first activity: its horse through the new-horse wizard, with the quick list's feeds.
    test.prompter.expectStringEdit(QStringLiteral("Activity1"), QStringLiteral("Spring"));
    // The group is looked up in a different mix of letter cases, which the tree search must
    // accept.
    SelectNode(page, QStringLiteral("horse GROUP1"));
    Press(page, "btnAddActivity");
    ASSERT_EQ(group.ActivityCount(), 1);
    THorse &springHorse = *group.GetActivity(0)->ActivityHorse;
    // The horse's name is made from the activity's name and the translated word, and it follows a
    // later renaming of the activity.
    EXPECT_EQ(springHorse.HorseName, QStringLiteral("Spring ") + TranslateKey("HorseTxt"));
    EXPECT_TRUE(services.horseWindows.calls.contains(QStringLiteral("wizard Spring ") + TranslateKey("HorseTxt")));
    EXPECT_TRUE(services.horseWindows.IsHorseWindowOpen(springHorse));
    EXPECT_TRUE(springHorse.FeedList()->HasFeed(101));
    EXPECT_EQ(group.GetActivity(0)->StartDate, StableDay(2021, 6, 10));

    // The second, with the default name; it follows on the day after the first ends.
    test.prompter.expectStringEdit(QStringLiteral("Activity1"), std::nullopt);
    SelectNode(page, TranslateKey("HorseGroupTxt") + u'1');
    Press(page, "btnAddActivity");
    ASSERT_EQ(group.ActivityCount(), 2);
    // The same default is proposed again although the group already has an activity, because that
    // one is called Spring.
    EXPECT_EQ(group.GetActivity(1)->ActivityName, QStringLiteral("Activity1"));
    // A follow-on start is the previous start plus its duration plus one day, so 25 June after 10
    // June means a first duration of 14.
    EXPECT_EQ(group.GetActivity(1)->StartDate, StableDay(2021, 6, 25));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Click the horse icon on the activity screen of Activity1")));

    // "Done" with a count that is no whole number stores nothing, also not the typed name.
    SelectNode(page, TranslateKey("HorseGroupTxt") + u'1', QStringLiteral("Spring"));
    auto *panel = WidgetDriver::Find<QWidget>(*page, "paGroupHorseActivityData");
    EXPECT_TRUE(panel->isVisibleTo(page));
    WidgetDriver::Find<QLineEdit>(*page, "edName")->setText(QStringLiteral("Winter"));
    WidgetDriver::Find<QLineEdit>(*page, "edGroupCount")->setText(QStringLiteral("ten"));
    test.prompter.clearMessages();
    Press(page, "btnEditHorseGroupDone");
    EXPECT_EQ(group.GetActivity(0)->ActivityName, QStringLiteral("Spring"));
    // The count is still the 10 from before, so neither field was stored when one of them was
    // refused.
    EXPECT_EQ(group.GetActivity(0)->HorseCount, 10);
    // The panel stays open with what was typed, and the next step corrects only the wrong field.
    EXPECT_TRUE(panel->isVisibleTo(page));
    // A longer first activity moves the second.
    WidgetDriver::Find<QLineEdit>(*page, "edGroupCount")->setText(QStringLiteral("8"));
    WidgetDriver::Find<QLineEdit>(*page, "edDuration")->setText(QStringLiteral("20"));
    Press(page, "btnEditHorseGroupDone");
    // The name was not typed again. "Winter" was still in the field from the refused attempt and
    // is stored now, together with the valid count.
    EXPECT_EQ(group.GetActivity(0)->ActivityName, QStringLiteral("Winter"));
    EXPECT_EQ(group.GetActivity(0)->HorseCount, 8);
    // 10 June plus 20 days is 30 June, and the second activity starts the day after, on 1 July.
    EXPECT_EQ(group.GetActivity(1)->StartDate, StableDay(2021, 7, 1));
    EXPECT_FALSE(panel->isVisibleTo(page));

    // Renamed: the own name in another letter case is refused until a free name comes.
    test.prompter
        .expectStringEdit(TranslateKey("HorseGroupTxt") + u'1', (TranslateKey("HorseGroupTxt") + u'1').toUpper())
        .expectStringEdit(TranslateKey("HorseGroupTxt") + u'1', QStringLiteral("Yard"));
    SelectNode(page, TranslateKey("HorseGroupTxt") + u'1');
    // This one press uses up both queued answers: after the refused one the page asks again, with
    // the old name as the proposal.
    Press(page, "btnEditHorseGroup");
    EXPECT_EQ(group.GroupName, QStringLiteral("Yard"));
    ASSERT_NE(page->FindHorseGroupNode(QStringLiteral("yard")), nullptr);

    // Deleted while the first activity's horse has its window open: the window closes first.
    THorse *horse = &springHorse;
    // Emptied so that the comparison below can demand exactly one entry, the closing of the
    // window.
    services.horseWindows.calls.clear();
    test.prompter.expectQuestion(QStringLiteral("Yard"), mrYes);
    SelectNode(page, QStringLiteral("Yard"));
    Press(page, "btnDeleteHorseGroup");
    EXPECT_EQ(stable->HorseGroups.Count(), 0);
    // The horse was created under "Spring", but the log has "Winter" because renaming the activity
    // renamed its horse too.
    EXPECT_EQ(services.horseWindows.calls, QStringList{QStringLiteral("close Winter ") + TranslateKey("HorseTxt")});
    // The horse may be gone with its group by now, so the pointer serves only as a key for the
    // lookup and must not be dereferenced.
    EXPECT_FALSE(services.horseWindows.open.count(horse));
    EXPECT_EQ(page->FindHorseGroupNode(QStringLiteral("Yard")), nullptr);
}

// Deletes one activity out of two, first refused and then confirmed, and checks that the group
// itself stays.
TEST_F(StableWindowGroupsTest, DeletingAnActivityClosesItsHorseWindow)
{
    TfrmStableInfo *window = Open(*stable);
    TStableGroupsPage *page = Groups(window);
    THorseGroup &paddock = *stable->HorseGroups.GetHorseGroup(0);
    THorse *stabling = paddock.GetActivity(1)->ActivityHorse.get();
    // Copied before the deletion, since the horse can no longer be asked for its name once its
    // activity is gone.
    const QString stablingHorse = stabling->HorseName;
    services.horseWindows.OpenHorseWindow(*stabling, std::nullopt);
    // Opening the window is logged as well, so the log is emptied to leave only what the deletion
    // causes.
    services.horseWindows.calls.clear();

    // No: nothing goes.
    test.prompter.expectQuestion(QStringLiteral("Stabling"), mrNo);
    SelectNode(page, QStringLiteral("Paddock"), QStringLiteral("Stabling"));
    // The same button deletes a group or a single activity, depending on which node is selected.
    Press(page, "btnDeleteHorseGroup");
    EXPECT_EQ(paddock.ActivityCount(), 2);
    EXPECT_TRUE(services.horseWindows.calls.isEmpty());

    test.prompter.expectQuestion(QStringLiteral("Stabling"), mrYes);
    SelectNode(page, QStringLiteral("Paddock"), QStringLiteral("Stabling"));
    Press(page, "btnDeleteHorseGroup");
    EXPECT_EQ(paddock.ActivityCount(), 1);
    EXPECT_EQ(services.horseWindows.calls, QStringList{QStringLiteral("close ") + stablingHorse});
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("Stabling removedTxt")));
}

// Checks that the report button picks the report by the selected node, and that printing tells the
// user the right thing in three cases: a working printer, one that cannot start, and a missing
// printing module.
TEST_F(StableWindowGroupsTest, ReportsShowOnTheirSubPagesAndALongOnePrintsOnSeveralPages)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    // A group of 15 activities on hay: more than 80 report rows.
    auto long_ = std::make_unique<THorseGroup>(QStringLiteral("Long"));
    for (int i = 1; i <= 15; ++i) {
        auto activity = long_->NewActivity(QStringLiteral("Period %1").arg(i));
        if (i == 1)
            (void)activity->ActivityHorse->FeedList()->Add(103, TFeedInfo(2, 7));
        // The hay is added before this line because the move leaves the local pointer empty.
        long_->AddActivity(std::move(activity));
    }
    // The group goes in before the window opens, and from here on it belongs to the stable and
    // long_ is empty.
    stable->HorseGroups.AddGroup(std::move(long_));
    TfrmStableInfo *window = Open(*stable);
    TStableGroupsPage *page = Groups(window);
    auto *reports = WidgetDriver::Find<QTabWidget>(*page, "pcGroupReports");
    auto *groupPage = WidgetDriver::Find<QWidget>(*page, "tsHorseGroupReport");
    auto *activityPage = WidgetDriver::Find<QWidget>(*page, "tsHorseGroupActivityReport");
    // A report's tab stays hidden until that report is made.
    EXPECT_FALSE(reports->isTabVisible(reports->indexOf(groupPage)));
    for (const char *button :
         {"btnHorseGroupActivityDone", "btnHorseGroupActivityPrint", "btnHorseGroupReportActivityToClipboard",
          "btnHorseGroupReportDone", "btnHorseGroupReportPrint", "btnHorseGroupReportToClipboard"})
        EXPECT_FALSE(WidgetDriver::Find<QPushButton>(*page, button)->text().isEmpty()) << button;

    SelectNode(page, QStringLiteral("Paddock"), QStringLiteral("Grazing"));
    Press(page, "btnReportGroupHorses");
    EXPECT_EQ(reports->currentWidget(), activityPage);
    EXPECT_FALSE(reports->isTabVisible(reports->indexOf(groupPage)));
    auto *activityList = WidgetDriver::Find<QTreeWidget>(*page, "lvFeedUseReport");
    // The list shows the report row for row, so the counts must agree.
    EXPECT_EQ(activityList->topLevelItemCount(), int(page->ActivityReport().Rows.size()));
    EXPECT_EQ(activityList->topLevelItem(1)->text(0), QStringLiteral("Meadow hay"));
    Press(page, "btnHorseGroupActivityDone");
    EXPECT_EQ(reports->currentWidget(), WidgetDriver::Find<QWidget>(*page, "tsHorseGroup"));
    EXPECT_FALSE(reports->isTabVisible(reports->indexOf(activityPage)));
    // "Done" also empties the list, so no old rows remain for the next report.
    EXPECT_EQ(activityList->topLevelItemCount(), 0);

    SelectNode(page, QStringLiteral("Long"));
    Press(page, "btnReportGroupHorses");
    EXPECT_EQ(reports->currentWidget(), groupPage);
    // Guards the page count below: with only a few rows, a single printed page would be correct.
    ASSERT_GT(page->GroupReport().Rows.size(), 80u);
    EXPECT_EQ(WidgetDriver::Find<QTreeWidget>(*page, "lvHorseGroupReport")->topLevelItemCount(),
              int(page->GroupReport().Rows.size()));

    const QString pdf = root.path() + QStringLiteral("/group.pdf");
    // The page calls this at the moment of printing. The path is captured by reference, so the
    // string must outlive the presses that use it.
    page->ChoosePrinter = [&](const QString &title) { return MakeReportPrinter(title, pdf); };
    test.prompter.clearMessages();
    Press(page, "btnHorseGroupReportPrint");
    EXPECT_GT(PdfPages(pdf), 1);
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("PrintingTxt")));
    EXPECT_FALSE(test.prompter.toldUser(TranslateKey("PrinterFailedPrinterCouldNotBeStartedTxt")));

    // A printer that cannot be started (its PDF would go into a folder that does not exist) is told,
    // and the report is not said to be printing.
    const QString unwritable = root.path() + QStringLiteral("/no such folder/group.pdf");
    page->ChoosePrinter = [&](const QString &title) { return MakeReportPrinter(title, unwritable); };
    test.prompter.clearMessages();
    Press(page, "btnHorseGroupReportPrint");
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("PrinterFailedPrinterCouldNotBeStartedTxt")));
    EXPECT_FALSE(test.prompter.toldUser(TranslateKey("PrintingTxt")));
    EXPECT_FALSE(QFile::exists(unwritable));

    // Without the printing module the user is told why, and the report is not said to be printing.
    const QString missingModule = root.path() + QStringLiteral("/no such folder/libvandrel_printing.so");
    page->ChoosePrinter = [&](const QString &title) { return PrinterFromPrintDialog(page, title, {missingModule}); };
    // The first print left this file behind. Without removing it, the last check could not tell
    // whether something was printed now.
    QFile::remove(pdf);
    test.prompter.clearMessages();
    Press(page, "btnHorseGroupReportPrint");
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().startsWith(QStringLiteral("Nothing was printed")))
        << test.prompter.messages().front().toStdString();
    EXPECT_TRUE(test.prompter.messages().front().contains(missingModule));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
