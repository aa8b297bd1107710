/*
 * Tests the treatments page of the horse window: planning, finishing and deleting treatments,
 * quarantine, and the printing, saving and mailing of reports. A test acts on widgets found by
 * object name, then reads the horse's treatment list, the tree or what the fakes recorded. Answers
 * to questions and prompts are queued on the prompter before the click that raises them. The
 * fixture lends its treatment names and fake shell windows to the test context before a window is
 * opened, and the output tests add a report folder and a printer that writes to a file.
 */
#include "horse_window_fixture.h"

#include "foundation/short_date_text.h"
#include "horses/horse_report_files.h"
#include "horses/treatment_descriptors_organizer.h"
#include "platform/report_printing.h"
#include "support/drawn_pictures.h"
#include "support/fake_shell_windows.h"
#include "support/url_recorder.h"
#include "widgets/picture_icons.h"
#include "windows/horse/horse_output_commands.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using WidgetDriver::DoubleClickItem;

// Owns the treatment names and the fake shell windows, which the test context only points to.
class TreatmentsPageTest : public HorseWindowTest
{
protected:
    // The vet and worm types get one name each, which a new treatment of that type then starts
    // with. The own type gets none, and the test of own treatments relies on that empty list.
    void SetUp() override
    {
        HorseWindowTest::SetUp();
        names.SetActiveCountry(TPreferences::ActiveCountry());
        names.AddCountry(TPreferences::ActiveCountry());
        names.AddUserTreatment(TTreatmentType::ttVet, QStringLiteral("Dental check"));
        names.AddUserTreatment(TTreatmentType::ttWorm, QStringLiteral("Ivermectin"));
        test.context.treatmentNames = &names;
        test.context.windows = &shellWindows;
    }

    // The base class goes first, so whatever it closes can still reach the names and shell
    // windows. The pointers are cleared afterwards, before the members they point to are destroyed
    // with the fixture.
    void TearDown() override
    {
        HorseWindowTest::TearDown();
        test.context.treatmentNames = nullptr;
        test.context.windows = nullptr;
    }

    // Adds a treatment straight to the horse's list, without the editor. The plan is counted in
    // days from the fixed today: 3 is three days ahead, -3 three days ago. The list owns the
    // treatment, and the reference returned is to the one in the list.
    static TTreatment &plan(THorse &horse, TTreatmentType type, const QString &name, int plannedIn)
    {
        auto treatment = std::make_unique<TTreatment>();
        treatment->TreatmentType = type;
        treatment->TreatmentName = name;
        treatment->PlannedDate = QDateToDateTime(FixedToday.date()) + plannedIn;
        return *horse.TreatmentList().AddTreatment(std::move(treatment));
    }

    // Opens the treatments page of the horse's window.
    TfrmHorse &openTreatments(THorse &horse)
    {
        TfrmHorse &window = open(horse);
        window.btnTreatmentsClick();
        return window;
    }

    // Looked up anew on each call, so that no test holds on to an item after the tree has been
    // filled again.
    static QTreeWidgetItem *root(const TfrmHorse &window)
    {
        return Find<QTreeWidget>(window, "tvTreatments")->topLevelItem(0);
    }

    // Asks whether the panel would be visible if the window were, so the answer does not depend on
    // the window being on the screen.
    static bool editorShown(const TfrmHorse &window)
    {
        return Find<QWidget>(window, "paTreatmentControls")->isVisibleTo(&window);
    }

    TTreatmentDescriptorsOrganizer names;
    FakeShellWindows shellWindows;
};

TEST_F(TreatmentsPageTest, PlanTwoTreatmentsAndMarkOneDone)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = openTreatments(horse);
    ASSERT_TRUE(window.IsActivePage(THorseTab::tsTreatments));
    EXPECT_FALSE(editorShown(window));

    Click(window, "btnNewTreatment");
    ASSERT_TRUE(editorShown(window));
    EXPECT_FALSE(Find<QToolButton>(window, "btnNewTreatment")->isEnabled()) << "new is off while editing";
    auto *type = Find<QComboBox>(window, "cbTreatmenttype");
    auto *name = Find<QComboBox>(window, "cbTreatmentName");
    // A new treatment starts as a vet treatment with the first name of that type already chosen,
    // so it can be saved without further input.
    EXPECT_EQ(type->currentIndex(), int(TTreatmentType::ttVet));
    EXPECT_EQ(name->currentText(), QStringLiteral("Dental check"));
    Find<QDateEdit>(window, "dtpPlannedDate")->setDate(FixedToday.date().addDays(10));
    Click(window, "btnControlsToTreatment");
    EXPECT_FALSE(editorShown(window));

    // The second through the worming group: its type comes from the node.
    QTreeWidgetItem *worming = root(window)->child(int(TTreatmentType::ttWorm));
    // When the tree is laid out by type, a group's place under the root equals the number of its
    // type, so the group is found by index.
    DoubleClickItem(*Find<QTreeWidget>(window, "tvTreatments"), worming);
    ASSERT_TRUE(editorShown(window));
    EXPECT_EQ(type->currentIndex(), int(TTreatmentType::ttWorm));
    EXPECT_EQ(name->currentText(), QStringLiteral("Ivermectin"));
    // Marking as done asks for a date. Today is the answer, and the button then goes off, so the
    // same treatment cannot be marked twice.
    test.prompter.expectDate(QStringLiteral("TreatmentTxt"), FixedToday.date());
    Click(window, "btnTreatmentDone");
    EXPECT_FALSE(Find<QPushButton>(window, "btnTreatmentDone")->isEnabled());
    Click(window, "btnControlsToTreatment");

    const TTreatmentList &list = horse.TreatmentList();
    // The list keeps the order in which the treatments were saved: the dental check at 0, the
    // worming at 1.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetTreatment(0)->TreatmentName, QStringLiteral("Dental check"));
    EXPECT_FALSE(list.GetTreatment(0)->TreatmentDone());
    EXPECT_EQ(list.GetTreatment(1)->TreatmentName, QStringLiteral("Ivermectin"));
    EXPECT_TRUE(list.GetTreatment(1)->TreatmentDone());
    // A node's text is a short date, a colon and a space, then the treatment's name.
    EXPECT_EQ(root(window)->child(int(TTreatmentType::ttWorm))->child(0)->text(0),
              ShortDateText(QDateToDateTime(FixedToday.date())) + QStringLiteral(": Ivermectin"));
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(TreatmentsPageTest, OwnTreatmentGroupOpensANewOwnTreatment)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = openTreatments(horse);
    QTreeWidgetItem *own = root(window)->child(int(TTreatmentType::ttOwn));
    DoubleClickItem(*Find<QTreeWidget>(window, "tvTreatments"), own);
    ASSERT_TRUE(editorShown(window));
    EXPECT_EQ(Find<QComboBox>(window, "cbTreatmenttype")->currentIndex(), int(TTreatmentType::ttOwn));

    // The own list is empty: saving without a name warns and keeps the editor open.
    test.prompter.clearMessages();
    Click(window, "btnControlsToTreatment");
    EXPECT_TRUE(editorShown(window));
    // The messages were cleared just before the save, so this count covers that one click.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages().front(), QStringLiteral("TreatmentNameTxt notSelectedTxt"));
    EXPECT_EQ(horse.TreatmentList().Count(), 0) << "no unnamed treatment";

    // A name of the user's own joins the catalogue and is chosen.
    test.prompter.expectStringEdit(QStringLiteral("ProvideUserTreatmentNameTxt"), QStringLiteral("Massage"));
    // The typed name must reach both the combo box and the shared names; with a name chosen, the
    // same save that was refused above goes through.
    Click(window, "btnUsertreatmentName");
    EXPECT_EQ(Find<QComboBox>(window, "cbTreatmentName")->currentText(), QStringLiteral("Massage"));
    EXPECT_TRUE(names.GetTreatmentNames(TTreatmentType::ttOwn).contains(QStringLiteral("Massage")));
    Click(window, "btnControlsToTreatment");
    EXPECT_FALSE(editorShown(window));
    ASSERT_EQ(horse.TreatmentList().Count(), 1);
    EXPECT_EQ(horse.TreatmentList().GetTreatment(0)->TreatmentType, TTreatmentType::ttOwn);
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(TreatmentsPageTest, SecondDoubleClickWhileEditingIsRefused)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    plan(horse, TTreatmentType::ttVet, QStringLiteral("Dental check"), 3);
    TfrmHorse &window = openTreatments(horse);
    auto *tree = Find<QTreeWidget>(window, "tvTreatments");
    // The first child of the root is the vet group, and its only child is the planned dental
    // check.
    DoubleClickItem(*tree, root(window)->child(0)->child(0));
    ASSERT_TRUE(editorShown(window));
    EXPECT_FALSE(Find<QDateEdit>(window, "dtpPlannedDate")->isEnabled()) << "an existing treatment keeps its plan";
    test.prompter.clearMessages();
    // Another group is double-clicked while the editor is open. The page tells the user and keeps
    // the editor on the vet treatment, so unsaved input is not replaced.
    DoubleClickItem(*tree, root(window)->child(1));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages().front(), QStringLiteral("CloseTreatmentWindowTxt"));
    EXPECT_EQ(Find<QComboBox>(window, "cbTreatmenttype")->currentIndex(), int(TTreatmentType::ttVet));
    Click(window, "btnCancelTreatment");
    EXPECT_FALSE(editorShown(window));
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(TreatmentsPageTest, ShowingATreatmentTypeSelectsItsNodeAndCollapsesTheOthers)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    plan(horse, TTreatmentType::ttVet, QStringLiteral("Dental check"), 3);
    plan(horse, TTreatmentType::ttWorm, QStringLiteral("Ivermectin"), -3);
    TfrmHorse &window = open(horse);
    // The window was opened without going to the treatments page, so this call has to fill the
    // tree itself before it can select a node. The group is found by its shown text.
    window.ShowTreatmentType(QStringLiteral("WormingTxt"));
    auto *tree = Find<QTreeWidget>(window, "tvTreatments");
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("WormingTxt"));
    EXPECT_TRUE(tree->currentItem()->isExpanded());
    // The root must stay open as well, or the selected group would be hidden beneath it.
    EXPECT_TRUE(root(window)->isExpanded());
    EXPECT_FALSE(root(window)->child(0)->isExpanded()) << root(window)->child(0)->text(0).toStdString();
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(TreatmentsPageTest, LayoutAlternatesOnReopeningAndDeleteAllLeavesSixGroups)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    plan(horse, TTreatmentType::ttVet, QStringLiteral("Dental check"), 3);
    plan(horse, TTreatmentType::ttWorm, QStringLiteral("Ivermectin"), -3);
    plan(horse, TTreatmentType::ttShoe, QStringLiteral("Shoes"), 20);
    TfrmHorse &window = openTreatments(horse);
    EXPECT_EQ(root(window)->text(0), QStringLiteral("Bella"));
    // The layout by type shows all six groups, although only three of them hold a treatment.
    EXPECT_EQ(root(window)->childCount(), 6) << "first by type";
    // Leaving the page and coming back switches the layout; the button further down switches it in
    // the same way without leaving.
    window.ShowMainPage(THorseTab::tsHorseOverview);
    window.btnTreatmentsClick();
    // By date the treatments hang directly under the root, so the count is that of the treatments,
    // not of the groups.
    ASSERT_EQ(root(window)->childCount(), 3) << "then by date";
    // The earliest plan comes first: -3, 3, then 20 days from today. The part before the colon is
    // the date and is cut off, which leaves the name.
    EXPECT_EQ(root(window)->child(0)->text(0).section(QStringLiteral(": "), 1), QStringLiteral("Ivermectin"));
    Click(window, "btnGenerateTree");
    EXPECT_EQ(root(window)->childCount(), 6);

    // The question carries the number of treatments about to go, here 3.
    test.prompter.expectQuestion(QStringLiteral("3 TreatmentsTxt. DeleteAllTxt?"), mrYes);
    Click(window, "btnDeleteAllTreatments");
    EXPECT_EQ(horse.TreatmentList().Count(), 0);
    // Deleting all treatments empties the groups but does not remove them.
    ASSERT_EQ(root(window)->childCount(), 6);
    for (int group = 0; group < 6; ++group)
        EXPECT_EQ(root(window)->child(group)->childCount(), 0);
    EXPECT_FALSE(Find<QToolButton>(window, "btnDeleteAllTreatments")->isEnabled());
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(TreatmentsPageTest, DeleteRemovesTheSelectedTreatment)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    plan(horse, TTreatmentType::ttVet, QStringLiteral("Dental check"), 3);
    // Planned two days after the dental check, so it stands first in its group although it was
    // added second.
    plan(horse, TTreatmentType::ttVet, QStringLiteral("Vaccine"), 5);
    TfrmHorse &window = openTreatments(horse);
    auto *tree = Find<QTreeWidget>(window, "tvTreatments");
    // On opening, the root is the current node. The delete button needs a treatment to be
    // selected.
    EXPECT_FALSE(Find<QToolButton>(window, "btnDeleteTreatment")->isEnabled()) << "the root is no treatment";

    QTreeWidgetItem *vaccine = root(window)->child(0)->child(0); // latest planned first
    ASSERT_TRUE(vaccine->text(0).endsWith(QStringLiteral("Vaccine")));
    tree->setCurrentItem(vaccine);
    test.prompter.expectQuestion(QStringLiteral("DeleteTreatmentTxt?"), mrYes);
    Click(window, "btnDeleteTreatment");
    ASSERT_EQ(horse.TreatmentList().Count(), 1);
    EXPECT_EQ(horse.TreatmentList().GetTreatment(0)->TreatmentName, QStringLiteral("Dental check"));
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(TreatmentsPageTest, WebSearchEditNamesAndQuarantine)
{
    // Takes the https links the page opens, so that the test can read the address afterwards.
    UrlRecorder browser({QStringLiteral("https")});
    THorse &horse = addHorse(QStringLiteral("Bella"));
    // The ampersand and the spaces test the encoding: an unencoded ampersand would end the search
    // value in the middle of the name.
    names.AddUserTreatment(TTreatmentType::ttVet, QStringLiteral("Flu & tetanus"));
    // Set before the window opens, 14 days ahead, so the page starts with the horse in quarantine.
    horse.TreatmentList().HorseOKToStartDate = QDateToDateTime(FixedToday.date()) + 14;
    TfrmHorse &window = openTreatments(horse);
    EXPECT_TRUE(Find<QWidget>(window, "paQuarantine")->isVisibleTo(&window));
    EXPECT_TRUE(Find<QLabel>(window, "lblQuarantine")->text().startsWith(QStringLiteral("QuarantineTxt --> ")));
    // The picture of a horse in quarantine (58), as the stable's trees show it, not a treatment's state.
    const QImage shown = Find<QLabel>(window, "imgQuarantine")->pixmap().toImage();
    EXPECT_EQ(shown, DrawnIcon(PictureIcon(58)));
    // The same picture number space serves treatment states too, so this makes sure that the two
    // pictures really differ and the check above can tell them apart.
    EXPECT_NE(shown, DrawnIcon(PictureIcon(TTreatment::StatusOverdue)));

    Click(window, "btnNewTreatment");
    Find<QComboBox>(window, "cbTreatmentName")->setCurrentText(QStringLiteral("Flu & tetanus"));
    Q_EMIT Find<QLabel>(window, "lblTreatmentURL")->linkActivated(QStringLiteral("search"));
    ASSERT_EQ(browser.opened.size(), 1);
    // Spaces within the name become %20 and the ampersand %26, while a plus sign joins the name to
    // the two search words.
    EXPECT_EQ(browser.opened.front().query(QUrl::FullyEncoded), QStringLiteral("q=Flu%20%26%20tetanus+HorseTxt+Horse"));

    Click(window, "btnEditTreatments");
    EXPECT_EQ(shellWindows.preferencesPages, QStringList{QStringLiteral("tsTreatments")});

    // The date is written to the horse as soon as it changes, without the editor's save button. A
    // start date of today already means no quarantine.
    Find<QDateEdit>(window, "dtpOKToStartDate")->setDate(FixedToday.date());
    EXPECT_EQ(horse.TreatmentList().HorseOKToStartDate, QDateToDateTime(FixedToday.date()));
    EXPECT_EQ(Find<QLabel>(window, "lblQuarantine")->text(), QStringLiteral("NoQuarantineTxt"));
    Click(window, "btnCancelTreatment");
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(TreatmentsPageTest, ReadyImageSavesTheOpenEditor)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = openTreatments(horse);
    Click(window, "btnNewTreatment");
    // The new treatment has not been saved yet. This one click saves it under its preselected
    // name, goes to the overview and hides the treatments tab.
    Click(window, "imgTreatmentsReady");
    EXPECT_EQ(horse.TreatmentList().Count(), 1);
    EXPECT_TRUE(window.IsActivePage(THorseTab::tsHorseOverview));
    EXPECT_FALSE(window.IsTabVisible(THorseTab::tsTreatments));
    EXPECT_TRUE(closeWindow(horse));
}

// The report view's print, save and e-mail buttons work on the report it shows.
class TreatmentOutputTest : public TreatmentsPageTest
{
protected:
    // The folder is set before a test adds its horse or writes a report, so the saved reports land
    // under it.
    void SetUp() override
    {
        TreatmentsPageTest::SetUp();
        ownerStable.reportFolder = TPreferences::UserReportsFolder() + QStringLiteral("Hilltop/");
    }
    // Prints go to a PDF file in the test folder; each print is counted.
    void printToPdf(TfrmHorse &window)
    {
        // Replaces the choice of a printer for this window only, so it must be called after the
        // window is opened. The count rises when a printer is asked for, so a print refused
        // earlier leaves it at 0.
        window.OutputCommands()->ChoosePrinter = [this](const QString &title) {
            ++printsStarted;
            return MakeReportPrinter(title, pdf());
        };
    }
    static QString pdf() { return QDir(TPreferences::TempFolder()).filePath(QStringLiteral("treatment.pdf")); }
    // A file that cannot be opened gives empty bytes, so a missing report fails the caller's check
    // on its content.
    static QByteArray treatmentOutputBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Builds the path of a report saved under a description: the automatic name is cut at its last
    // "_00" and the description put there. A name ending in "_004.htm" with "Spring" ends in
    // "_Spring.htm".
    static QString describedName(const THorse &horse, int report, const char *description)
    {
        const QString name = HorseInfoFileName(horse, report);
        return QDir(HorseReportsFolder(horse))
            .filePath(name.left(name.lastIndexOf(QLatin1String("_00"))) + u'_' + QLatin1String(description)
                      + QStringLiteral(".htm"));
    }

    int printsStarted = 0;
};

TEST_F(TreatmentOutputTest, TheListReportIsPrintedSavedAndMailed)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    plan(horse, TTreatmentType::ttVet, QStringLiteral("Dental check"), 3);
    TfrmHorse &window = openTreatments(horse);
    printToPdf(window);

    // No report shown: nothing to print.
    Find<QAbstractButton>(window, "btnPrint_Treatment")->click();
    // A click on a disabled button does nothing, so this holds whether the button is off or the
    // command itself refuses.
    EXPECT_EQ(printsStarted, 0);

    Click(window, "btnTreatmentReport");
    Click(window, "btnPrint_Treatment");
    EXPECT_EQ(printsStarted, 1);
    // PDF files begin with these four characters, so the print really reached the file.
    EXPECT_TRUE(treatmentOutputBytes(pdf()).startsWith("%PDF"));

    // The answer becomes the description in the name of the saved file, next to the automatic
    // report in the horse's folder.
    test.prompter.expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), QStringLiteral("Spring"));
    Click(window, "btnStore_Treatment");
    EXPECT_TRUE(treatmentOutputBytes(describedName(horse, hrTreatments, "Spring")).contains("Dental check"));

    Click(window, "btnEmail_Treatment");
    // The list report goes through the mail dialog, with the report file attached; nothing is sent
    // until the user does so there.
    ASSERT_EQ(shellWindows.mailDialogs.size(), 1u);
    EXPECT_EQ(shellWindows.mailDialogs[0].horse, &horse);
    EXPECT_EQ(shellWindows.mailDialogs[0].attachment, PathHorseInfoFileName(horse, hrTreatments));
    EXPECT_TRUE(treatmentOutputBytes(shellWindows.mailDialogs[0].attachment).contains("Dental check"));
    EXPECT_TRUE(shellWindows.sentMails.empty());
}

// The treatment being edited goes straight to the owner from the temporary folder, with what the
// editor holds, and its file is kept for the mail client; a file that cannot be written sends nothing.
TEST_F(TreatmentOutputTest, TheEditedTreatmentIsSentDirectly)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.HorseOwner = QStringLiteral("Anna");
    // The address is looked up by the owner's name, so the two must match for the mail to have a
    // recipient.
    shellWindows.contactEmails[QStringLiteral("Anna")] = QStringLiteral("anna@x.org");
    plan(horse, TTreatmentType::ttVet, QStringLiteral("Dental check"), 3);
    TfrmHorse &window = openTreatments(horse);
    DoubleClickItem(*Find<QTreeWidget>(window, "tvTreatments"), root(window)->child(0)->child(0));
    ASSERT_TRUE(editorShown(window));
    Click(window, "btnShowHTML");
    // Typed after the report was shown, so the mailed file can hold the notes only if it is
    // written afresh from the editor.
    Find<QPlainTextEdit>(window, "meNotes")->setPlainText(QStringLiteral("Twice a year"));

    Click(window, "btnEmail_Treatment");
    EXPECT_TRUE(shellWindows.mailDialogs.empty());
    ASSERT_EQ(shellWindows.sentMails.size(), 1u);
    const TMailMessage &sent = shellWindows.sentMails[0];
    EXPECT_EQ(sent.Subject, QStringLiteral("Bella treatmentTxt"));
    EXPECT_EQ(sent.Recipients, QStringList{QStringLiteral("anna@x.org")});
    // The single treatment's file lies in the temporary folder, not among the horse's reports.
    const QString file = QDir(TPreferences::TempFolder()).filePath(HorseInfoFileName(horse, hrTreatment));
    ASSERT_EQ(sent.Attachments, QStringList{file});
    EXPECT_TRUE(treatmentOutputBytes(file).contains("Twice a year")) << "kept for the mail client";

    // Saving also takes the notes from the open editor, though the treatment itself has not been
    // saved.
    test.prompter.expectStringEdit(QStringLiteral("AutomaticFileNameTxt"), QStringLiteral("D"));
    Click(window, "btnStore_Treatment");
    EXPECT_TRUE(treatmentOutputBytes(describedName(horse, hrTreatment, "D")).contains("Twice a year"));

    // The file must go first, since a folder cannot be made where a file of that name stands.
    // Writing to the path then fails.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file)); // a folder in the file's place
    test.prompter.clearMessages();
    Click(window, "btnEmail_Treatment");
    // Still the one mail from before: the failed write is told to the user and no second mail goes
    // out.
    EXPECT_EQ(shellWindows.sentMails.size(), 1u);
    EXPECT_FALSE(test.prompter.messages().empty());
    // Takes the folder away again, so that a later write to the same path is not blocked.
    QDir(file).removeRecursively();
}

} // namespace
