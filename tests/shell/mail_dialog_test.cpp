// The e-mail dialog: its entry points, Execute with and without a mail client, on line or off,
// and the resources page's copies.

#include "foundation/contacts.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/stable.h"
#include "platform/mailer.h"
#include "shell/mail_dialog.h"
#include "shell/mail_hand_off.h"
#include "support/fake_xdg_email.h"
#include "support/shipped_translation.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/url_recorder.h"
#include "support/widget_driver.h"
#include "widgets/picture_icons.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
using WidgetDriver::Find;

// Stands in for the mail client. A message is recorded even when takes is false, so sent counts
// the attempts to send, not the mails accepted.
class RecordingMailer : public Mailer
{
public:
    std::vector<TMailMessage> sent;
    bool takes = true;
    bool Send(const TMailMessage &message) override
    {
        sent.push_back(message);
        return takes;
    }
};

// Gives the texts of the ticked rows from top to bottom, so a comparison with a QStringList checks
// the order as well as the choice.
QStringList MailDialogTicked(const QListWidget *list)
{
    QStringList ticked;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked)
            ticked << list->item(row)->text();
    return ticked;
}

// A stable "Main" with the horses Rosa and Bess, Rosa Anna's.
std::unique_ptr<TStable> MakeMainStable(TContacts &contacts)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Main"));
    // Both horses are set as not archived.
    for (const char *name : {"Rosa", "Bess"})
        stable->AddHorse(THorse::Create(QString::fromLatin1(name)))->FArchived = false;
    stable->GetHorse(QStringLiteral("Rosa"))->HorseOwner = QStringLiteral("Anna");
    // The contacts outlive the stable in the test that builds it several times; without this check
    // each rebuild would add another Anna.
    if (!contacts.FindContactByName(QStringLiteral("Anna")))
        contacts.Add(QStringLiteral("Anna"))->Email = QStringLiteral("anna@x.org");
    return stable;
}

// The stable Main below a temporary data root, and the dialog on a recording mailer.
class MailDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points the known folders at the temporary root before the stable is made and before a
        // test asks for report or export paths.
        UseTempKnownFolders(test.context.folders, root);
        test.shell.online = true;
        stable = MakeMainStable(contacts);
        // The tree of the test is the one stable, while there is one.
        dialog.StableByID = [this](quint64 stableID) {
            // The lambda reads the fixture's stable at each call, not a copy from SetUp. After
            // stable.reset() the same dialog gets null for the ID it was opened on, which is how
            // the tests let a stable disappear.
            return stable && stable->Serial.Value() == stableID ? stable.get() : nullptr;
        };
    }

    // Needs a stable that still has Rosa; it must not be called after stable.reset() or after she
    // is deleted.
    THorse &rosa() { return *stable->GetHorse(QStringLiteral("Rosa")); }
    QListWidget *list(const char *name) { return Find<QListWidget>(dialog, name); }
    QCheckBox *box(const char *name) { return Find<QCheckBox>(dialog, name); }
    QWidget *page() { return Find<QTabWidget>(dialog, "pcMail")->currentWidget(); }

    TestContext test;
    TempDataRoot root;
    std::unique_ptr<TStable> stable;
    TContacts contacts;
    RecordingMailer mailer;
    // Declared last because it is given the addresses of mailer and contacts: it is built after
    // them and destroyed before them.
    TfrmMail dialog{&mailer, &contacts};
};

TEST_F(MailDialogTest, HorsemailWithTheRequirementsReportTicksOnlyThatHorseAndReport)
{
    // This test compares real wording, such as the "Mail: " in the window title. Tests that load
    // no translation expect the bare keys instead, such as NoMailProgramTxt.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString report = PathHorseInfoFileName(rosa(), hrRequirements);
    dialog.Horsemail(&rosa(), report);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mail: Rosa - Main"));
    EXPECT_EQ(MailDialogTicked(list("OvcCheckSelectHorses")), QStringList{QStringLiteral("Rosa")});
    // Bess is listed too, only not ticked, so the user can still add her.
    EXPECT_EQ(list("OvcCheckSelectHorses")->count(), 2);
    EXPECT_EQ(MailDialogTicked(list("OvcCheckUtskrift")), QStringList{TranslateKey("RequirementsTxt")});
    EXPECT_TRUE(box("cbHorseowner")->isChecked());
    EXPECT_FALSE(box("cbStableowner")->isChecked());
    EXPECT_FALSE(Find<QGroupBox>(dialog, "paStable")->isVisible());
    EXPECT_TRUE(Find<QGroupBox>(dialog, "paHorse")->isVisible());
    // Goes the other way round: the path was turned into ticks on opening, and the ticks must give
    // the same path back.
    EXPECT_EQ(dialog.Selection().Attachments(), QStringList{report});
}

TEST_F(MailDialogTest, StablemailWithItsExportFileTicksTheStableFileAndOwner)
{
    // Opens the dialog on a horse first, so that there are ticks for Stablemail to clear. On a
    // fresh dialog the checks for empty lists would prove nothing.
    dialog.Horsemail(&rosa(), PathHorseInfoFileName(rosa(), hrRequirements));
    dialog.Stablemail(stable.get(), stable->ExportImportFileName());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Main"));
    EXPECT_EQ(list("OvcCheckStableReports")->count(), StableMailReportCount);
    EXPECT_TRUE(MailDialogTicked(list("OvcCheckSelectHorses")).isEmpty()) << "no horse of its own";
    EXPECT_TRUE(MailDialogTicked(list("OvcCheckUtskrift")).isEmpty()) << "the earlier horse's choice is reset";
    EXPECT_TRUE(box("cbIncludeStableObjectFile")->isChecked());
    EXPECT_TRUE(box("cbStableowner")->isChecked());
    EXPECT_FALSE(box("cbHorseowner")->isChecked());
    EXPECT_TRUE(Find<QGroupBox>(dialog, "paStable")->isVisible());
}

TEST_F(MailDialogTest, ExecuteHandsTheGatheredMailToTheClient)
{
    // With an empty file name no report is asked for, so the horse's export file ticked below is
    // the single attachment expected.
    dialog.Horsemail(&rosa(), QString());
    box("cbIncludeHorseObjectFile")->setChecked(true);
    dialog.btnExecuteClick();
    ASSERT_EQ(mailer.sent.size(), 1u);
    EXPECT_EQ(mailer.sent[0].Subject, QStringLiteral("Vandrel EmailTxt: "));
    // The address is found by way of Rosa's owner name, Anna, which is looked up in the contacts.
    EXPECT_EQ(mailer.sent[0].Recipients, QStringList{QStringLiteral("anna@x.org")});
    ASSERT_EQ(mailer.sent[0].Attachments.size(), 1);
    // Nothing in the test writes this file, so Execute must have exported the horse before it
    // handed the mail over.
    EXPECT_TRUE(QFileInfo::exists(mailer.sent[0].Attachments[0]));
    EXPECT_TRUE(test.prompter.messages().empty()) << "nothing told when a client took it";
}

// No mail program takes the e-mail: without xdg-email on the PATH, or with one that finds no mail
// program to start (it ends with 3). The open dialog tells so once, on its resources page, which
// lists the file to attach and names only the copy button it shows; no message box repeats it.
TEST_F(MailDialogTest, WithoutAMailProgramTheOpenDialogTellsOnceOnItsResourcesPage)
{
    const struct
    {
        const char *what;
        bool installed;
    } cases[] = {{"no xdg-email", false}, {"xdg-email finds no mail program", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test.prompter.clearMessages();
        // 3 is the exit code of the fake command. It is declared before the mailer and so stays in
        // place until the mailer and the dialog are gone.
        FakeXdgEmail desktopHelper(c.installed, 3);
        XdgEmailMailer desktop;
        TfrmMail withoutClient(&desktop, &contacts);
        // A second dialog does not get the lookup from the fixture; without it, it could not find
        // the stable by its ID.
        withoutClient.StableByID = dialog.StableByID;
        withoutClient.Stablemail(stable.get(), QString());
        Find<QCheckBox>(withoutClient, "cbIncludeStableObjectFile")->setChecked(true);
        withoutClient.btnExecuteClick();
        const QTabWidget *pages = Find<QTabWidget>(withoutClient, "pcMail");
        // With the command installed, its failure is known only once the process has ended, so the
        // page may change after btnExecuteClick has returned. The wait gives it up to 1000 ms.
        ASSERT_TRUE(WidgetDriver::WaitUntil(
            [&] { return pages->currentWidget()->objectName() == QStringLiteral("tsEmailResources"); }, 1000));
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(test.prompter.messages().empty()) << test.prompter.messages().front().toStdString();
        EXPECT_TRUE(test.prompter.shownStrings().empty()) << "no second window";
        const QString memo = Find<QPlainTextEdit>(withoutClient, "memoEmailInfo")->toPlainText();
        EXPECT_TRUE(memo.startsWith(QStringLiteral("NoMailProgramTxt\n"))) << memo.toStdString();
        EXPECT_TRUE(memo.contains(QStringLiteral("CopyAttachmentsWithItsButtonTxt"))) << memo.toStdString();
        const QTreeWidget *rows = Find<QTreeWidget>(withoutClient, "lvAttachments");
        ASSERT_EQ(rows->topLevelItemCount(), 1);
        EXPECT_EQ(rows->topLevelItem(0)->text(0), QStringLiteral("StableTxt"));
        EXPECT_EQ(rows->topLevelItem(0)->text(1), stable->ExportImportFileName());
        EXPECT_TRUE(Find<QPushButton>(withoutClient, "btnCopyAttachments")->isVisible());
        // MakeMainStable gives an owner to Rosa but none to the stable, so this mail has no
        // address to show.
        EXPECT_FALSE(Find<QGroupBox>(withoutClient, "paRecipients")->isVisible()) << "no recipients";
    }
}

// xdg-email is there but finds no mail program to start (it ends with 3): once it has ended, a
// message sent without the dialog is told in one message, which opens no window.
TEST_F(MailDialogTest, AClientThatFindsNoMailProgramIsToldOnceItHasEnded)
{
    FakeXdgEmail failing(true, 3);
    XdgEmailMailer desktop;
    TfrmMail withClient(&desktop, &contacts);
    TMailMessage message;
    message.Subject = QStringLiteral("Bess graphics");
    message.Attachments = {root.write(QStringLiteral("graphics.png"), "png")};
    // True means only that the command was started. That it found no mail program comes later,
    // hence the wait on the next line.
    EXPECT_TRUE(withClient.SendMapi_RapWareMail(message));
    ASSERT_TRUE(WidgetDriver::WaitUntil([&] { return !test.prompter.messages().empty(); }, 1000));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().startsWith(QStringLiteral("NoMailProgramTxt\n")));
    EXPECT_TRUE(test.prompter.messages().front().contains(QStringLiteral("\n    graphics.png\n")));
    EXPECT_TRUE(test.prompter.shownStrings().empty());
    EXPECT_FALSE(withClient.isVisible());
}

TEST_F(MailDialogTest, ADirectSendWithoutAClientIsToldInOneMessage)
{
    // Here the mailer refuses at once, so the message is there when the call returns and no wait
    // is needed.
    mailer.takes = false;
    TMailMessage message;
    message.Recipients = {QStringLiteral("anna@x.org"), QStringLiteral("bo@x.org")};
    message.Attachments = {root.write(QStringLiteral("a.png"), "png")};
    EXPECT_FALSE(dialog.SendMapi_RapWareMail(message));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(
        test.prompter.messages().front().contains(QStringLiteral("\nEmailRecipientTxt: anna@x.org; bo@x.org\n")));
    EXPECT_TRUE(test.prompter.shownStrings().empty());
    EXPECT_FALSE(dialog.isVisible()) << "no second window";
    mailer.takes = true;
    EXPECT_TRUE(dialog.SendMapi_RapWareMail(message));
    // The messages were not cleared in between: the count still at 1 shows that the accepted send
    // told nothing.
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

// Mail needs no web service: a program that started off line hands the e-mail to the client.
TEST_F(MailDialogTest, OffLineTheMailGoesToTheClient)
{
    test.shell.online = false;
    dialog.Horsemail(&rosa(), QString());
    dialog.btnExecuteClick();
    EXPECT_EQ(mailer.sent.size(), 1u);
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The files to attach are told by their folders, each folder once, in the order of the files.
TEST_F(MailDialogTest, NoMailProgramTextNamesEachFolderOnceWithItsFiles)
{
    TMailMessage message;
    // The first and third files share a folder with another between them. The third must join the
    // first under one /d/Reports/Main heading, before /d/Export, instead of opening a second
    // heading.
    message.Attachments = {QStringLiteral("/d/Reports/Main/30Info.htm"), QStringLiteral("/d/Export/Main.xml"),
                           QStringLiteral("/d/Reports/Main/32Meal chart.htm")};
    EXPECT_EQ(NoMailProgramText(message),
              QStringLiteral("NoMailProgramTxt\n\nAttachmentsFolderTxt\n/d/Reports/Main\n    30Info.htm\n"
                             "    32Meal chart.htm\n/d/Export\n    Main.xml\n\nCreateNewMailByDefaultSystemTxt"));
    // Without attachments the folder section goes altogether, its heading included.
    EXPECT_EQ(NoMailProgramText(TMailMessage{}), QStringLiteral("NoMailProgramTxt\n\nCreateNewMailByDefaultSystemTxt"));
}

TEST_F(MailDialogTest, ResetAndCancelUntickEverythingAndCancelHides)
{
    // Starts with a horse, a report and the owner ticked, so that the reset has something to undo.
    dialog.Horsemail(&rosa(), PathHorseInfoFileName(rosa(), hrRequirements));
    Find<QPushButton>(dialog, "btnNullStill")->click();
    EXPECT_TRUE(MailDialogTicked(list("OvcCheckUtskrift")).isEmpty());
    EXPECT_TRUE(MailDialogTicked(list("OvcCheckSelectHorses")).isEmpty());
    EXPECT_FALSE(box("cbHorseowner")->isChecked());
    EXPECT_TRUE(dialog.Selection().Attachments().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    Find<QPushButton>(dialog, "btnCancelEmail")->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MailDialogTest, TheResourcesPageCopiesAddressesAndPaths)
{
    mailer.takes = false;
    // The dialog is shown before the send, so the failure goes to its resources page, which the
    // copy calls below work on.
    dialog.show();
    TMailMessage message;
    message.Recipients = {QStringLiteral("anna@x.org"), QStringLiteral("bo@x.org")};
    message.Attachments = {QStringLiteral("/r/b c.htm"), QStringLiteral("/r/a.htm")};
    dialog.SendMapi_RapWareMail(message);
    dialog.CopyRecipients();
    // Each address is followed by "; ", the last one too.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("anna@x.org; bo@x.org; "));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("2 EmailRecipientTxt")));
    dialog.CopyAttachments();
    // Each path is quoted because it may hold spaces, as "b c.htm" does. The order is sorted, not
    // that of the message, which named /r/b c.htm first.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\"/r/a.htm\" \"/r/b c.htm\" "));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("2 AttachmentsTxt")));
    // The copies above have told their counts; they are cleared so that the next check sees only
    // what a copy without a selection tells.
    test.prompter.clearMessages();
    dialog.CopySelectedAttachment();
    EXPECT_TRUE(test.prompter.messages().empty()) << "no row selected: nothing copied";
    QTreeWidget *rows = Find<QTreeWidget>(dialog, "lvAttachments");
    // Row 1 is /r/b c.htm, since the rows are sorted like the copied list. A single path is copied
    // without quotes or a trailing space.
    rows->setCurrentItem(rows->topLevelItem(1));
    dialog.CopySelectedAttachment();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("/r/b c.htm"));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("1 AttachmentsTxt")));
    // The page closes under the program's own close picture.
    test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    // A new dialog, because the fixture's own was built before the resources folder was set.
    TfrmMail shown{&mailer, &contacts};
    const QImage close = ProgramIcon(QStringLiteral("close")).pixmap(16).toImage();
    // Two null images compare equal, so without this a picture missing on both sides would pass
    // the check below.
    ASSERT_FALSE(close.isNull());
    EXPECT_EQ(Find<QToolButton>(shown, "imgEmailResourcesReady")->icon().pixmap(16).toImage(), close);
}

// The dialog stays open while the user works elsewhere: the stable or the horse it was opened on
// may go meanwhile. Execute then tells so and sends nothing.
TEST_F(MailDialogTest, ExecuteAfterItsObjectWentTellsAndSendsNothing)
{
    const struct
    {
        const char *what;
        bool onHorse;
        bool stableGoes;
        const char *told;
        bool staysOpen;
    } cases[] = {
        {"stable deleted under the stable's e-mail", false, true, "StableTxt Main: NotFoundTxt", false},
        {"stable deleted under the horse's e-mail", true, true, "StableTxt Main: NotFoundTxt", false},
        {"horse deleted under the horse's e-mail", true, false, "HorseTxt: NotFoundTxt\r\nRosa", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round ends by dropping the stable, so from the second round on it is built anew,
        // with Rosa in it again.
        if (!stable)
            stable = MakeMainStable(contacts);
        test.prompter.clearMessages();
        mailer.sent.clear();
        if (c.onHorse) {
            dialog.Horsemail(&rosa(), QString());
        } else {
            dialog.Stablemail(stable.get(), QString());
            // The stable's e-mail opens with no horse ticked, so one is ticked by hand to give the
            // horse export below something to cover.
            list("OvcCheckSelectHorses")->item(1)->setCheckState(Qt::Checked); // Rosa
        }
        box("cbIncludeHorseObjectFile")->setChecked(true);
        // The object goes after the dialog was opened and filled in, and before Execute, so the
        // dialog has to look it up again instead of relying on what it saw on opening.
        if (c.stableGoes)
            stable.reset();
        else
            ASSERT_TRUE(stable->DeleteHorse(QStringLiteral("Rosa")));

        dialog.btnExecuteClick();

        EXPECT_TRUE(mailer.sent.empty());
        EXPECT_TRUE(test.prompter.toldUser(QString::fromLatin1(c.told)));
        // When the stable is gone there is nothing left to mail about and the dialog closes. When
        // only the horse is gone it stays open for another choice.
        EXPECT_EQ(dialog.isVisible(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_TRUE(list("OvcCheckSelectHorses")->findItems(QStringLiteral("Rosa"), Qt::MatchExactly).isEmpty())
                << "the gone horse is offered no more";
        }
        stable.reset();
    }
}

TEST_F(MailDialogTest, HelpOpensTheEmailHelpPage)
{
    // Must exist before the click: it catches the http and https addresses that would otherwise
    // open in a browser.
    UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    dialog.btnEmailTiskelHelpClick();
    ASSERT_EQ(browser.opened.size(), 1);
    // Only the end of the address is compared, so the check does not depend on the site or on what
    // precedes the page's path.
    EXPECT_TRUE(browser.opened[0].toString().endsWith(QStringLiteral("/3other/3mapi")));
}

} // namespace
