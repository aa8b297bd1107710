/*
 * Drives the pages of the stable window as a user would and checks what they leave in the stable,
 * on disk, on the clipboard and with the shell. The window lives in a bare document area, without
 * a main window or menu bar. Open() attaches the services and shows the window, and ShowPage()
 * brings one page to the front; data a page should list has to be there before that. Requests to
 * the shell go to a fake installed in SetUp() and removed in TearDown(). Tests of reopening close
 * the window, deliver the pending deletions and call Open() again.
 */
#include "foundation/preferences.h"
#include "horses/breeds.h"
#include "horses/filled_stable.h"
#include "horses/rich_text.h"
#include "horses/stable_fakes.h"
#include "horses/treatment_list.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "platform/report_printing.h"
#include "support/fake_shell_windows.h"
#include "support/widget_driver.h"
#include "widgets/window_registry.h"
#include "windows/stable_report_commands.h"
#include "windows/stable_window.h"
#include "windows/stable_window_list.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The stable window of a filled stable (the horses "Ann" and the filled horse) in a document area.
class StableWindowPagesTest : public StableTestBase
{
protected:
    StableWindowPagesTest() { area.show(); }

    void SetUp() override { test.context.windows = &shellWindows; }
    void TearDown() override
    {
        // The info windows the pages opened, closed as the user closes them.
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->objectName() == QLatin1String("Info_Child"))
                shown->close();
        // Objects given to deleteLater() wait for the event loop, which does not run here; this
        // delivers their deletion at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The context outlives nothing of this fixture by itself: the fake is a member, so the
        // pointer is cleared before the member is destroyed.
        test.context.windows = nullptr;
    }

    // Returns whatever window the list holds straight after the request, without waiting; callers
    // check it for null.
    TfrmStableInfo *Open()
    {
        services.attach(*stable);
        stable->Services.Windows = &windows;
        // The window list must be set by now, since this call opens the window through the
        // stable's services.
        stable->ShowfrmStableInfo();
        return windows.StableWindow(*stable);
    }

    void ShowPage(TfrmStableInfo *window, const char *name)
    {
        auto *pages = WidgetDriver::Find<QTabWidget>(*window, "pcForm");
        // The tab may be hidden in the stable's current state, so it is made visible before it is
        // chosen.
        pages->setTabVisible(pages->indexOf(WidgetDriver::Find<QWidget>(*window, name)), true);
        pages->setCurrentWidget(WidgetDriver::Find<QWidget>(*window, name));
    }

    // Ends with a slash, so a file name can be appended directly.
    QString reportFolder() const
    {
        return TPreferences::UserReportsFolder() + stable->StableNameComponent() + QLatin1Char('/');
    }

    // Writes a small report into the stable's report folder and returns its full path. Call it
    // before Open() when the report tree is to list the file.
    QString writeReport(const QString &name)
    {
        QDir().mkpath(reportFolder());
        QFile file(reportFolder() + name);
        // EXPECT and not ASSERT, because the function returns a value and ASSERT needs a void one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>report</body></html>");
        // The file is closed, and its content written out, as the local QFile goes out of scope.
        return file.fileName();
    }

    FakeShellWindows shellWindows;
    FakeStableServices services;
    // Declared before the area and the window list, so that a window still open at the end of a
    // test goes before the stable it shows.
    std::unique_ptr<TStable> stable = FilledStable();
    QMdiArea area;
    TWindowRegistry registry{area};
    // No stable names and no contacts; the menu bar and the other parts of the environment keep
    // their defaults.
    StableWindowList windows{registry, StableWindowEnvironment{[] { return QStringList(); }, nullptr}};
};

// Formats the diary, adds a note, and follows both through the stored text into a second window.
TEST_F(StableWindowPagesTest, DiaryFormattingAndNotesSurviveCloseAndReopen)
{
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    ShowPage(window, "tsStableDiary");
    auto *diary = WidgetDriver::Find<QTextEdit>(*window, "reDivOpplysninger");
    // The earlier plain diary is read line by line.
    EXPECT_TRUE(diary->toPlainText().startsWith(QStringLiteral("Ny høyleverandør & <vann> i mai\nAndre linje")));

    // Everything is selected first, so that bold applies to the whole earlier text.
    diary->selectAll();
    WidgetDriver::Click(*window, "BoldButton");
    // The note goes in at the top and pushes the earlier text down by two paragraphs: its heading
    // becomes paragraph 0 and the old first line paragraph 2.
    WidgetDriver::Click(*window, "btnAddNotes");
    // Closing is what writes the diary back to the stable; no save command is given.
    window->close();
    const TRichText stored = ReadRichText(stable->StableDiary.toUtf8());
    // Guards the indexes 0 and 2 used below.
    ASSERT_GE(stored.Paragraphs.size(), 3u);
    EXPECT_TRUE(stored.Paragraphs[0].PlainText().startsWith(QStringLiteral("NotesTxt ")));
    EXPECT_EQ(stored.Paragraphs[2].PlainText(), QStringLiteral("Ny høyleverandør & <vann> i mai"));
    EXPECT_TRUE(stored.Paragraphs[2].Runs.at(0).Format.Bold);

    // The first window is really deleted here, so the next Open() has to build its diary from the
    // stored text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfrmStableInfo *again = Open();
    ASSERT_NE(again, nullptr);
    auto *reopened = WidgetDriver::Find<QTextEdit>(*again, "reDivOpplysninger");
    EXPECT_TRUE(reopened->toPlainText().startsWith(QStringLiteral("NotesTxt ")));
    QTextCursor cursor(reopened->document()->findBlockByNumber(2));
    // charFormat() tells the format of the character before the cursor, so the cursor steps past
    // the first one of the line.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_GE(cursor.charFormat().fontWeight(), QFont::Bold);
}

// The stored text holds a picture group and must come back character for character, which a pass
// through the editor and writer could not be relied on to give.
TEST_F(StableWindowPagesTest, AnUntouchedDiaryIsNotWrittenBack)
{
    stable->StableDiary = QStringLiteral("{\\rtf1 {\\pict 0102}kept as it was\\par}");
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    window->close();
    EXPECT_EQ(stable->StableDiary, QStringLiteral("{\\rtf1 {\\pict 0102}kept as it was\\par}"));
}

TEST_F(StableWindowPagesTest, DiaryPrintsThroughTheWindowsReportCommands)
{
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    ShowPage(window, "tsStableDiary");
    const QString pdf = root.path() + QStringLiteral("/diary.pdf");
    QStringList titles;
    // Takes the place of the printer dialog: it notes the title and returns a printer that writes
    // to the PDF file.
    window->ReportCommands()->ChoosePrinter = [&](const QString &title) {
        titles << title;
        return MakeReportPrinter(title, pdf);
    };
    WidgetDriver::Click(*window, "btnPrintDiary");
    // Comparing the whole list also shows that the printer was asked for exactly once.
    EXPECT_EQ(titles, QStringList{stable->StableName()});
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().contains("/Type /Page"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// Runs the four report commands on one page. The report file is removed before saving and before
// mailing, so its presence afterwards proves that the command wrote it.
TEST_F(StableWindowPagesTest, TreatmentReportIsPrintedCopiedSavedAndMailedByTheReportCommands)
{
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    ShowPage(window, "tsStableTreatments");
    // The treatments page has tabs of its own; the report is on the second.
    WidgetDriver::Find<QTabWidget>(*window, "pcStableTreatments")->setCurrentIndex(1);
    const QString report = stable->PathStableInfoFileName(4);
    auto *browser = WidgetDriver::Find<QTextBrowser>(*window, "wbStabletreatments");
    EXPECT_EQ(browser->property("reportFile").toString(), report);
    // isVisibleTo() asks whether the button would show if the window did, so the result does not
    // depend on the window being on screen.
    EXPECT_TRUE(WidgetDriver::Find<QPushButton>(*window, "btnEmail_tsTreatmentReport")->isVisibleTo(window));

    WidgetDriver::Click(*window, "btnClipCopy_tsTreatmentReport");
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->html(), stable->HorseTreatmentsAsHTML());

    QFile::remove(report);
    WidgetDriver::Click(*window, "btnSave_tsTreatmentReport");
    EXPECT_TRUE(QFile::exists(report));

    // The e-mail goes with the report written anew, never with an older file.
    QFile::remove(report);
    WidgetDriver::Click(*window, "btnEmail_tsTreatmentReport");
    ASSERT_EQ(shellWindows.mailDialogs.size(), 1u);
    EXPECT_EQ(shellWindows.mailDialogs[0].stable, stable.get());
    EXPECT_EQ(shellWindows.mailDialogs[0].attachment, report);
    EXPECT_TRUE(QFile::exists(report));

    const QString pdf = root.path() + QStringLiteral("/treatments.pdf");
    window->ReportCommands()->ChoosePrinter = [&](const QString &title) { return MakeReportPrinter(title, pdf); };
    WidgetDriver::Click(*window, "btnPrint_tsTreatmentReport");
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().contains("/Type /Page"));
}

// Builds a tree from three files, one of the stable and two of a horse, then opens and deletes
// them through their nodes. The files are written before Open().
TEST_F(StableWindowPagesTest, ReportsOpenAndDeleteByTheirNodesPaths)
{
    const QString horse = stable->ActiveHorseList().at(0);
    const QString component = TStable::NameComponent(horse);
    const QString own =
        writeReport(QStringLiteral("31Stable_") + stable->StableNameComponent() + QStringLiteral("_1.htm"));
    const QString first = writeReport(QStringLiteral("03Req_") + component + QStringLiteral("_1.htm"));
    const QString second = writeReport(QStringLiteral("03Req_") + component + QStringLiteral("_2.htm"));
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    ShowPage(window, "tsStableAndHorseReports");
    auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvReports");
    auto *remove = WidgetDriver::Find<QPushButton>(*window, "btnDeleteReports");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), stable->StableName());
    // The stable's own report comes first as a file node, the horse second as a node with its two
    // files below it.
    ASSERT_EQ(root->childCount(), 2);
    // With no node chosen there is nothing to delete.
    EXPECT_FALSE(remove->isEnabled());

    // A file node opens its file; a file gone meanwhile is told.
    QTreeWidgetItem *horseNode = root->child(1);
    EXPECT_EQ(horseNode->text(0), horse);
    // Child 1 of the horse is the second report. It opens while the file exists, and the same
    // double click is told as a missing file after the removal.
    WidgetDriver::DoubleClickItem(*tree, horseNode->child(1));
    EXPECT_TRUE(test.prompter.messages().empty());
    QFile::remove(second);
    WidgetDriver::DoubleClickItem(*tree, horseNode->child(1));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].contains(QStringLiteral("FileNotFoundTxt")));
    // Emptied so that the message just checked does not stay in the record.
    test.prompter.clearMessages();

    // A horse node deletes its files without a question; the stable's own stay.
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    ASSERT_TRUE(remove->isEnabled());
    WidgetDriver::Click(remove);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(own));
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);

    // The root asks: No keeps everything, Yes deletes all.
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_TRUE(remove->isEnabled());
    // The answer is prepared before the click, as the question comes up during it.
    test.prompter.expectQuestion(QStringLiteral("DeleteAllTxt"), mrNo);
    WidgetDriver::Click(remove);
    EXPECT_TRUE(QFile::exists(own));
    // The root is chosen again before the second attempt, so that attempt does not depend on what
    // the refused one left selected.
    tree->setCurrentItem(tree->topLevelItem(0));
    test.prompter.expectQuestion(QStringLiteral("DeleteAllTxt"), mrYes);
    WidgetDriver::Click(remove);
    EXPECT_FALSE(QFile::exists(own));
    // The root node stays, with no children below it.
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
}

// Covers the page's return to the per-treatment mode and the way from a horse's node to its
// treatment page.
TEST_F(StableWindowPagesTest, TreatmentsPageOpensPerTreatmentAndLeadsToTheHorsesTreatmentPage)
{
    THorse *horse = stable->GetHorse(stable->ActiveHorseList().at(0));
    ASSERT_NE(horse, nullptr);
    auto worming = std::make_unique<TTreatment>();
    worming->TreatmentType = TTreatmentType::ttWorm;
    worming->TreatmentName = QStringLiteral("Paste");
    // Two days overdue, so the treatment is still planned and not done.
    worming->PlannedDate = Today() - 2;
    horse->TreatmentList().AddTreatment(std::move(worming));

    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    auto *options = WidgetDriver::Find<QListWidget>(*window, "lbTreatmentDisplayOption");
    auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvStabletreatments");
    ShowPage(window, "tsStableTreatments");
    // The horse mode chosen, then the page left and opened again: per treatment once more.
    options->setCurrentRow(0);
    // Choosing a row in code sends no double click, so the signal that switches the mode is
    // emitted by hand.
    Q_EMIT options->itemDoubleClicked(options->item(0));
    ASSERT_EQ(tree->topLevelItem(0)->child(0)->text(0), horse->HorseName);
    ShowPage(window, "tsInformation");
    ShowPage(window, "tsStableTreatments");
    EXPECT_EQ(options->currentRow(), 1);
    // Fetched only after the page was reopened, since the mode change gives the tree other nodes.
    // The levels are now root, kind, horse, treatment.
    QTreeWidgetItem *type = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(type->text(0), QStringLiteral("WormingTxt"));
    ASSERT_EQ(type->childCount(), 1);

    // Drops the calls made so far, so that the comparison below sees the two double clicks alone.
    services.horseWindows.calls.clear();
    WidgetDriver::DoubleClickItem(*tree, type->child(0)->child(0)); // a treatment: nothing
    WidgetDriver::DoubleClickItem(*tree, type->child(0));
    // A single call for two double clicks: the treatment node added none, and the horse node
    // passed on the horse together with the kind.
    EXPECT_EQ(services.horseWindows.calls,
              QStringList{QStringLiteral("treatments ") + horse->HorseName + QStringLiteral(" / WormingTxt")});
}

// The settings page over the catalogue breeds "Fjord Horse" and "Arabian", without own breeds,
// and the user's quick list "Winter" with oats (101) and hay (103), unpriced.
class StableSettingsPageTest : public StableWindowPagesTest
{
protected:
    // The breeds and the quick list have to be in the user data before a test opens the window;
    // the base SetUp() then installs the shell fake.
    void SetUp() override
    {
        for (const char *name : {"Fjord Horse", "Arabian"}) {
            auto breed = std::make_unique<TBreed>();
            breed->GlobalName = QString::fromLatin1(name);
            services.userData.breeds.AddBreed(std::move(breed));
        }
        winter->Add(101, TFeedInfo(0, 2));
        winter->Add(103, TFeedInfo(0, 6));
        services.userData.quickLists.AddFeedList(winter);
        StableWindowPagesTest::SetUp();
    }

    // A new horse of the stable takes the breed of that global name.
    QString newHorsesBreed()
    {
        std::unique_ptr<THorse> horse = THorse::Create(std::make_unique<TFeedList>(QStringLiteral("New")));
        horse->OwnerStablePtr = stable.get();
        horse->InitializeNewHorse(&services.userData.userBreeds, &services.userData.breeds);
        return horse->Breed.GlobalName;
    }

    // Shared with the user's collection, so the object lives on here even after a test removes it
    // from the collection.
    std::shared_ptr<TFeedList> winter = std::make_shared<TFeedList>(QStringLiteral("Winter"));
};

TEST_F(StableSettingsPageTest, PreselectResetAndATypedNameThatIsNoBreed)
{
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    auto *standard = WidgetDriver::Find<QComboBox>(*window, "cbStandardBreed");
    auto *label = WidgetDriver::Find<QLabel>(*window, "lblPreselectedStableFavouriteBreed");
    EXPECT_EQ(standard->currentText(), QStringLiteral("Fjord Horse"));
    // The user has no breeds of his own in this fixture, so the box for them stays hidden.
    EXPECT_FALSE(WidgetDriver::Find<QComboBox>(*window, "cbUserBreeds")->isVisibleTo(window));

    standard->setCurrentIndex(standard->findText(QStringLiteral("Arabian")));
    // activated() comes from a user's choice and not from setCurrentIndex(), so it is emitted by
    // hand to make the page store the breed.
    Q_EMIT standard->activated(standard->currentIndex());
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("\nArabian")));
    EXPECT_EQ(newHorsesBreed(), QStringLiteral("Arabian"));

    // A typed name that is no breed is told and keeps the stored one.
    WidgetDriver::TypeText(standard->lineEdit(), QStringLiteral("Shetland"));
    // The text typed must lead to one message, not one per key; on failure the messages themselves
    // are printed.
    ASSERT_EQ(test.prompter.messages().size(), 1u)
        << QStringList(test.prompter.messages().begin(), test.prompter.messages().end()).join(u'|').toStdString();
    EXPECT_TRUE(test.prompter.messages()[0].contains(QStringLiteral("InvalidTxt")));
    EXPECT_EQ(stable->PreselectedBreedName(), QStringLiteral("Arabian"));
    EXPECT_EQ(newHorsesBreed(), QStringLiteral("Arabian"));

    // Cancelling clears the stored name, and the label falls back to its dashes. A new horse then
    // gets no breed.
    WidgetDriver::Click(*window, "btnCancelBreedPreselection");
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("\n-----")));
    EXPECT_TRUE(stable->PreselectedBreedName().isEmpty());
    EXPECT_TRUE(newHorsesBreed().isEmpty());
}

// Chooses a quick list, uses its commands, and then reopens the window after the list has been
// removed from the user's collection.
TEST_F(StableSettingsPageTest, QuickListChosenEditedPricedAndGoneWithItsSource)
{
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    auto *lists = WidgetDriver::Find<QListWidget>(*window, "lbQuickFeedLists");
    auto *label = WidgetDriver::Find<QLabel>(*window, "lblSelectedQuickList");
    EXPECT_EQ(label->text(), QStringLiteral("QuickFeedListTxt notSelectedTxt"));
    ASSERT_EQ(lists->count(), 1);
    lists->setCurrentRow(0);
    Q_EMIT lists->itemDoubleClicked(lists->item(0));
    // The double click gives the list to the stable itself, not just to the page's display.
    ASSERT_TRUE(stable->HasQuickFeedlist());
    EXPECT_EQ(label->text(), QStringLiteral("FeedListTxt: Winter"));
    auto *feeds = WidgetDriver::Find<QListWidget>(*window, "lbFeeds");
    ASSERT_EQ(feeds->count(), 2);

    // The edit command opens the preferences on the quick lists with this one chosen.
    WidgetDriver::Click(*window, "btnEditQuickFeedLists");
    EXPECT_EQ(shellWindows.preferencesPages, QStringList{QStringLiteral("tsQuickFeedLists")});
    EXPECT_EQ(shellWindows.preferencesQuickFeedLists, QStringList{QStringLiteral("Winter")});

    // Without prices the prices are told missing.
    WidgetDriver::Click(*window, "btnShowQuickFeedPrices");
    // Exactly one message: choosing the list and opening the preferences told the user nothing.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0], QStringLiteral("FeedPricesTxt missingTxt: Winter"));

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The fixture still holds the list object, so what is gone is its entry in the collection
    // under that name.
    services.userData.quickLists.RemoveFeedList(QStringLiteral("Winter"));
    TfrmStableInfo *again = Open();
    ASSERT_NE(again, nullptr);
    // Opening the window drops both the stable's list and its name when the collection has no such
    // list, and the label tells that it is missing.
    EXPECT_FALSE(stable->HasQuickFeedlist());
    EXPECT_TRUE(stable->QuickFeedListName.isEmpty());
    EXPECT_TRUE(
        WidgetDriver::Find<QLabel>(*again, "lblSelectedQuickList")->text().contains(QStringLiteral("missingTxt")));
}

TEST_F(StableSettingsPageTest, AFeedDoubleClickedShowsTheQuickListsFeedByItsID)
{
    TfrmStableInfo *window = Open();
    ASSERT_NE(window, nullptr);
    auto *lists = WidgetDriver::Find<QListWidget>(*window, "lbQuickFeedLists");
    lists->setCurrentRow(0);
    // A single click fills the feed box with the list's feeds; the list need not be chosen for the
    // stable first.
    Q_EMIT lists->itemClicked(lists->item(0));
    auto *feeds = WidgetDriver::Find<QListWidget>(*window, "lbFeeds");
    ASSERT_EQ(feeds->count(), 2);
    for (int row = 0; row < feeds->count(); ++row) {
        QListWidgetItem *item = feeds->item(row);
        // The row carries the feed's ID as user data, so the feed is found by that and not by the
        // text shown.
        const TFeed *feed = TFeedList::GetFeed(item->data(Qt::UserRole).toInt());
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(item->text(), feed->FeedName);
        Q_EMIT feeds->itemDoubleClicked(item);
        const QWidgetList shown = QApplication::topLevelWidgets();
        // Info windows of earlier rows may still be open, so the search is for a visible window
        // titled with this row's feed.
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](QWidget *w) {
            return w->isVisible() && w->windowTitle() == feed->FeedName;
        })) << feed->FeedName.toStdString();
    }
}

} // namespace
