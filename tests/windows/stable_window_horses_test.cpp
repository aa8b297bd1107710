/*
 * Drives the horse, archive, feeding and treatment parts of a stable window and checks them
 * against the stable's data. A test opens the window on the filled stable, shows a page, selects a
 * horse by name and presses a button or triggers a menu action. The result is then read from three
 * places: the stable itself, the window's widgets, and the fakes that log horse windows and tree
 * nodes. No translation is loaded here, so the expected texts contain the bare translation keys.
 */
#include "horses/horse_xml.h"
#include "horses/treatment.h"
#include "platform/report_printing.h"
#include "windows/stable_report_commands.h"

#include "stable_window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// The stable window's horse pages: archive, return, delete, exchange files and the reports.
class StableWindowHorsesTest : public StableWindowTest
{
protected:
    // The button is searched for in the whole window. click() also works on a button whose page is
    // not in front, so a test in which the current page matters calls ShowPage first.
    static void Press(TfrmStableInfo *window, const char *name)
    {
        WidgetDriver::Find<QPushButton>(*window, name)->click();
    }

    // Choosing the page that is already in front emits no change signal. To enter a page afresh, a
    // test has to go by way of another one.
    static void ShowPage(TfrmStableInfo *window, const char *name)
    {
        WidgetDriver::Find<QTabWidget>(*window, "pcForm")->setCurrentWidget(WidgetDriver::Find<QWidget>(*window, name));
    }

    static QWidget *CurrentPage(TfrmStableInfo *window)
    {
        return WidgetDriver::Find<QTabWidget>(*window, "pcForm")->currentWidget();
    }

    // Selects the horse in the active-horse tree.
    static void SelectActive(TfrmStableInfo *window, const QString &name)
    {
        auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses");
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        // Exact matching keeps "Ann" apart from "Anna", and the recursive search also reaches
        // nested nodes. A failed ASSERT ends only this helper, not the calling test.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        tree->setCurrentItem(found.front());
    }

    static void SelectArchived(TfrmStableInfo *window, const QString &name)
    {
        auto *list = WidgetDriver::Find<QListWidget>(*window, "lbArchivedHorses");
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.front());
    }

    // Gives the top-level nodes in the order shown, so comparing with a list checks the order too.
    // Nested nodes are left out.
    static QStringList ActiveTreeTexts(TfrmStableInfo *window)
    {
        auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses");
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }

    // Finds the action by its object name and triggers it without opening the menu. The name must
    // match an action in the menu, as the result is used directly.
    void Trigger(TfrmStableInfo *window, const char *name)
    {
        window->MenuStable()->findChild<QAction *>(QString::fromLatin1(name))->trigger();
    }
};

// Takes the stable's active horses from one to none and back, then empties the archive, checking
// at each turn which pages are left.
TEST_F(StableWindowHorsesTest, ArchivingTheLastActiveHorseAndReturningIt)
{
    // Without Anna, Ann is the only active horse, so archiving her leaves none. This is done
    // before the window opens, so the window starts out with one horse.
    stable->DeleteHorse(QStringLiteral("Anna"));
    TfrmStableInfo *window = Open(*stable);
    THorse *ann = stable->GetHorse(QStringLiteral("Ann"));
    services.horseWindows.OpenHorseWindow(*ann, std::nullopt);
    // The fake tree and the horse window are set up by hand, to show that archiving removes the
    // node and closes the window.
    services.tree.AddHorseNode(*stable, *ann, 0);
    auto *archiveInfo = WidgetDriver::Find<QLabel>(*window, "lblArchiveInfo");
    EXPECT_EQ(archiveInfo->text(), QStringLiteral("ArchivedHorsesTxt: 1"));

    SelectActive(window, QStringLiteral("Ann"));
    Press(window, "btnHorseToArchive");
    // Archiving keeps the horse object in the stable, so the pointer stays good for the rest of
    // the test.
    EXPECT_TRUE(ann->IsArchived());
    EXPECT_FALSE(services.horseWindows.IsHorseWindowOpen(*ann));
    EXPECT_TRUE(services.tree.texts().isEmpty());
    // With no active horse left, the horse and treatment pages are hidden while the archive page
    // stays.
    EXPECT_FALSE(PageShown(window, "tsHorses"));
    EXPECT_FALSE(PageShown(window, "tsStableTreatments"));
    EXPECT_TRUE(PageShown(window, "tsArchive"));
    EXPECT_TRUE(ActiveTreeTexts(window).isEmpty());
    EXPECT_EQ(archiveInfo->text(), QStringLiteral("ArchivedHorsesTxt: 2"));
    // The empty list stays under its header rather than leaving the header over blank space.
    EXPECT_TRUE(WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses")->isVisibleTo(window));

    // Back with a feed the collections lack: the line stays and the message names it.
    (void)ann->FeedList()->Add(9001, TFeedInfo(2, 1.5));
    ShowPage(window, "tsArchive");
    // Two horses: Ann and the one that was archived in the filled stable from the start.
    EXPECT_EQ(WidgetDriver::Find<QListWidget>(*window, "lbArchivedHorses")->count(), 2);
    SelectArchived(window, QStringLiteral("Ann"));
    EXPECT_TRUE(WidgetDriver::Find<QLabel>(*window, "lblSelectedArchivedHorseInfo")
                    ->text()
                    .startsWith(QStringLiteral("ArchivedDateTxt 10.06.2021")));
    // The buttons say what they do to the horse.
    EXPECT_EQ(WidgetDriver::Find<QPushButton>(*window, "btnActivateHorse")->text(),
              QStringLiteral("UnArchiveHorseTxt"));
    EXPECT_EQ(WidgetDriver::Find<QPushButton>(*window, "btnDeleteArchivedHorse")->text(),
              QStringLiteral("DeleteHorseTxt"));
    test.prompter.clearMessages();
    Press(window, "btnActivateHorse");
    EXPECT_FALSE(ann->IsArchived());
    EXPECT_TRUE(ann->FeedList()->HasFeed(9001));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("9001")));
    EXPECT_EQ(ActiveTreeTexts(window), QStringList{QStringLiteral("Ann")});
    // The return has to bring the horse back in both trees, the window's own and the program's.
    EXPECT_EQ(services.tree.texts(), QStringList{QStringLiteral("Ann")});
    EXPECT_TRUE(PageShown(window, "tsHorses"));

    // Returning the last archived horse leaves the archive page for the information page.
    SelectArchived(window, stable->ArchivedHorseList().front());
    Press(window, "btnActivateHorse");
    EXPECT_EQ(stable->ArchivedHorseCount(), 0);
    EXPECT_FALSE(PageShown(window, "tsArchive"));
    EXPECT_EQ(CurrentPage(window), window->InformationPage());
    // With nothing archived, the count label is hidden and does not show a zero.
    EXPECT_FALSE(archiveInfo->isVisibleTo(window));
}

// Goes through deletion from the active tree and from the archive, including a refused question
// and a press with no horse selected.
TEST_F(StableWindowHorsesTest, DeletingActiveAndArchivedHorsesAsksFirst)
{
    TfrmStableInfo *window = Open(*stable);
    THorse *anna = stable->GetHorse(QStringLiteral("Anna"));
    services.horseWindows.OpenHorseWindow(*anna, std::nullopt);

    test.prompter.expectQuestion(QStringLiteral("ConfirmDeletionTxt: Anna"), mrNo);
    SelectActive(window, QStringLiteral("Anna"));
    Press(window, "btnDeleteHorse");
    EXPECT_TRUE(stable->HasHorse(QStringLiteral("Anna")));

    test.prompter.expectQuestion(QStringLiteral("ConfirmDeletionTxt: Anna"), mrYes);
    // Pressed again without selecting anew: the refusal must leave Anna selected.
    Press(window, "btnDeleteHorse");
    EXPECT_FALSE(stable->HasHorse(QStringLiteral("Anna")));
    EXPECT_TRUE(services.horseWindows.calls.contains(QStringLiteral("close Anna")));
    EXPECT_EQ(ActiveTreeTexts(window), QStringList{QStringLiteral("Ann")});

    // Nothing selected: told, nothing asked.
    WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses")->setCurrentItem(nullptr);
    test.prompter.clearMessages();
    // The handler is called directly, so the check does not depend on whether the button is
    // enabled without a selection. No question is queued, as none may be asked.
    window->btnDeleteHorseClick();
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("HorseNotSelectedTxt")));

    ShowPage(window, "tsArchive");
    // Kept as a copy, because the name is still needed after the horse has left the list.
    const QString archived = stable->ArchivedHorseList().front();
    SelectArchived(window, archived);
    test.prompter.expectQuestion(QStringLiteral("ConfirmDeletionTxt: ") + archived, mrYes);
    Press(window, "btnDeleteArchivedHorse");
    EXPECT_FALSE(stable->HasHorse(archived));
    // The filled stable has one archived horse, so deleting it empties the archive and the window
    // moves to the information page.
    EXPECT_FALSE(PageShown(window, "tsArchive"));
    EXPECT_EQ(CurrentPage(window), window->InformationPage());
}

// Sends a horse out to a file and back in while the original is still in the stable, so the import
// meets a name that is taken.
TEST_F(StableWindowHorsesTest, ExportedHorseComesBackUnderAFreeName)
{
    TfrmStableInfo *window = Open(*stable);
    THorse *ann = stable->GetHorse(QStringLiteral("Ann"));
    // The expected path is worked out from the horse before the export, and the same path is then
    // given to the import as the chosen file.
    const QString file = ExportImportFileName(*ann);
    SelectActive(window, QStringLiteral("Ann"));
    Trigger(window, "miStableExportHorse");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(test.prompter.toldUser(file));
    EXPECT_TRUE(file.endsWith(QStringLiteral("HorseExportImport.xml")));

    test.prompter.expectFilesToOpen(QStringLiteral("SearchHorseObjectFileTxt"), {file});
    Trigger(window, "miStableImportHorse");
    // "Ann" is in use, so the imported horse gets the first free number after its name: "Ann1".
    ASSERT_TRUE(stable->HasHorse(QStringLiteral("Ann1")));
    // Equal kilos of feed 101 show that the ration came through the file, not just the name.
    EXPECT_EQ(stable->GetHorse(QStringLiteral("Ann1"))->FeedList()->GetKilo(101), ann->FeedList()->GetKilo(101));
    EXPECT_TRUE(ActiveTreeTexts(window).contains(QStringLiteral("Ann1")));

    // An archived horse exports from the archive page.
    ShowPage(window, "tsArchive");
    const QString archived = stable->ArchivedHorseList().front();
    SelectArchived(window, archived);
    // The same menu action serves both pages; here it has to take the horse selected in the
    // archive, not the one in the active tree.
    Trigger(window, "miStableExportHorse");
    EXPECT_TRUE(QFile::exists(ExportImportFileName(*stable->GetHorse(archived))));
}

// Compares two pages: the feeding page goes back to its first report when it is entered again,
// while the horses page shows its overview but keeps the chosen report for copy and save.
TEST_F(StableWindowHorsesTest, ReportPagesShowAndActOnTheChosenReport)
{
    TfrmStableInfo *window = Open(*stable);
    ShowPage(window, "tsFeeding");
    auto *feedUse = WidgetDriver::Find<QPushButton>(*window, "btnStableFeedReq");
    auto *mealChart = WidgetDriver::Find<QPushButton>(*window, "btnStableMealChart");
    // The button of the report on show is disabled, so the enabled state of the two buttons tells
    // which one is chosen.
    EXPECT_FALSE(feedUse->isEnabled());
    EXPECT_TRUE(mealChart->isEnabled());
    EXPECT_TRUE(WidgetDriver::Find<QGroupBox>(*window, "grbStallForing")
                    ->title()
                    .startsWith(QStringLiteral("2 horsesInStableTxt. RationCostTxt ")));
    EXPECT_FALSE(WidgetDriver::Find<QPushButton>(*window, "btnEmail_tsFeeding")->isVisibleTo(window));
    mealChart->click();
    EXPECT_TRUE(feedUse->isEnabled());
    EXPECT_FALSE(mealChart->isEnabled());
    EXPECT_EQ(window->ReportChoice().ReportOf(TStableReportPage::Feeding), 2);
    ShowPage(window, "tsInformation");
    ShowPage(window, "tsFeeding");
    EXPECT_FALSE(feedUse->isEnabled());
    // Leaving the page and coming back resets the choice from 2 to 1.
    EXPECT_EQ(window->ReportChoice().ReportOf(TStableReportPage::Feeding), 1);

    // Expected foalings, then away and back: the overview is shown, the output stays on report 5.
    ShowPage(window, "tsHorses");
    Press(window, "btnExpectedFoalingDates");
    ShowPage(window, "tsInformation");
    ShowPage(window, "tsHorses");
    auto *browser = WidgetDriver::Find<QTextBrowser>(*window, "wbStallenshester");
    EXPECT_EQ(browser->property("reportFile").toString(), stable->PathStableInfoFileName(0));
    // Removed so that the check after saving proves the file was written anew and is not left from
    // showing the report.
    QFile::remove(stable->PathStableInfoFileName(5));
    Press(window, "btnClipCopy_tsHorses");
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The browser shows report 0 at this point, yet the copy must hold the expected foalings,
    // which is report 5.
    EXPECT_EQ(copied->html(), stable->StableExpectedFoalingsAsHTML());
    EXPECT_FALSE(copied->text().isEmpty());
    // The clipboard also carries plain text, which must be free of table markup for programs that
    // do not take HTML.
    EXPECT_FALSE(copied->text().contains(QStringLiteral("<td")));
    Press(window, "btnSave_tsHorses");
    EXPECT_TRUE(QFile::exists(stable->PathStableInfoFileName(5)));

    // Print goes to the printer the user chose, with what the browser shows.
    const QString pdf = root.path() + QStringLiteral("/horses.pdf");
    window->ReportCommands()->ChoosePrinter = [&](const QString &title) { return MakeReportPrinter(title, pdf); };
    Press(window, "btnPrint_tsHorses");
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().contains("/Type /Page"));
}

// Checks that a treatment name too wide for the panel is wrapped and not cut off at its side.
TEST_F(StableWindowHorsesTest, LongPendingTreatmentsWrapInsideTheirPanel)
{
    auto treatment = std::make_unique<TTreatment>();
    // The 60 characters three times over make 180, meant to be wider than the panel.
    treatment->TreatmentName =
        QStringLiteral("Worming with a long description of the product and the dose ").repeated(3);
    // Planned for 12 June with the initial done date, the treatment counts as waiting. It is added
    // before the window opens so that the list is filled with it.
    treatment->PlannedDate = StableDay(2021, 6, 12);
    treatment->DoneDate = TTreatment::InitialDonedate();
    stable->GetHorse(QStringLiteral("Ann"))->TreatmentList().AddTreatment(std::move(treatment));
    TfrmStableInfo *window = Open(*stable);
    auto *pending = WidgetDriver::Find<QListWidget>(*window, "lbWaitingTreatments");
    // The list may be filled or shown only after some events have run, so the test waits for both.
    // An ASSERT, because item(0) is needed below.
    ASSERT_TRUE(WidgetDriver::WaitUntil([&] { return pending->isVisible() && pending->count() == 1; }));
    // Lets outstanding layout work finish, since the rectangle measured next depends on the final
    // width.
    QCoreApplication::processEvents();
    const QRect shown = pending->visualItemRect(pending->item(0));
    EXPECT_LE(shown.right(), pending->viewport()->width()) << "the line runs off the panel's side";
    EXPECT_GT(shown.height(), pending->fontMetrics().height()) << "the long line takes several lines";
}

} // namespace
