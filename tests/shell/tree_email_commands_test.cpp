// The tree's e-mail command on a horse and on a stable: the export file written and attached, the
// mail dialog or the mail client, and a file that cannot be written.
#include "tree_commands_fixture.h"

#include "foundation/contacts.h"
#include "foundation/translate_text.h"
#include "horses/horse_xml.h"
#include "shell/mail_dialog.h"
#include "shell/main_form_dialogs.h"
#include "shell/shell_window_keeper.h"

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>

namespace {

using Item = TTreePopupItem;

class TreeEmailCommands : public TreeCommandsTest
{
};

TEST_F(TreeEmailCommands, EmailWithoutAMailClientTellsTheFileAndTheOwnersAddress)
{
    main->FStableOwner = QStringLiteral("Anna");
    shell.Contacts.Add(QStringLiteral("Anna"))->Email = QStringLiteral("anna@example.org");
    work->tvAllDblClick(horseNode(main, QStringLiteral("Rosa")));
    runItem(stableNode(main), Item::Email);
    EXPECT_TRUE(childWindowsGone());
    EXPECT_TRUE(mainform->MdiArea()->subWindowList().isEmpty()) << "the open windows are kept and closed first";
    ASSERT_EQ(prompter.messages().size(), 1u);
    const QString told = prompter.messages().front();
    EXPECT_TRUE(told.contains(QStringLiteral("anna@example.org")));
    const QFileInfo exportFile(main->ExportImportFileName());
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(exportFile.absolutePath()) + QStringLiteral("\n    ")
                              + exportFile.fileName()))
        << told.toStdString();
    EXPECT_TRUE(Exists(main->ExportImportFileName()));
    EXPECT_EQ(tvAll().currentItem(), nullptr);
}

// With the shell's windows in place a horse opens the e-mail dialog, its freshly written export
// file attached and ticked; nothing goes to the mail client before Execute. A stable's export file
// still goes straight to the mail hand-off, addressed to its owner.
TEST_F(TreeEmailCommands, EmailOfAHorseOpensTheMailDialogAndAStableGoesToTheMailClient)
{
    TShellWindowKeeper keeper(shell.Contacts, *mainform);
    context.windows = &keeper;
    THorse *rosa = main->GetHorse(QStringLiteral("Rosa"));
    runItem(horseNode(main, QStringLiteral("Rosa")), Item::Email);
    TfrmMail &dialog = keeper.frmMail();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mail: Rosa - Main"));
    EXPECT_TRUE(WidgetDriver::Find<QCheckBox>(dialog, "cbIncludeHorseObjectFile")->isChecked());
    EXPECT_EQ(dialog.Selection().Attachments(), QStringList{ExportImportFileName(*rosa)});
    EXPECT_TRUE(Exists(ExportImportFileName(*rosa)));
    EXPECT_TRUE(prompter.shownStrings().empty()) << "no listing";
    EXPECT_EQ(tvAll().currentItem(), nullptr);
    dialog.hide();

    hilltop->FStableOwner = QStringLiteral("Anna");
    shell.Contacts.Add(QStringLiteral("Anna"))->Email = QStringLiteral("anna@example.org");
    runItem(stableNode(hilltop), Item::Email);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(prompter.messages().size(), 1u);
    const QString told = prompter.messages().front();
    EXPECT_TRUE(told.contains(QStringLiteral("anna@example.org")));
    EXPECT_TRUE(told.contains(QFileInfo(hilltop->ExportImportFileName()).fileName()));
    context.windows = nullptr;
}

// The program's e-mail dialog finds the stable it was opened on in the tree when Execute is
// pressed: it sends while the stable is there, and once the stable was deleted in the tree it says
// so and sends nothing.
TEST_F(TreeEmailCommands, TheEmailDialogLooksItsStableUpInTheTreeWhenItSends)
{
    TMainFormDialogs dialogs(shell, *mainform, *work, http);
    shell.State.IsOnline = true;
    TfrmMail &dialog = dialogs.Windows().frmMail();
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "there");
        prompter.clearMessages();
        dialogs.Windows().ShowStableMail(main, QString());
        WidgetDriver::Find<QCheckBox>(dialog, "cbIncludeStableObjectFile")->setChecked(true);
        if (deleted) {
            prompter.expectQuestion(QStringLiteral("All horses will be deleted"), mrYes);
            runItem(stableNode(main), Item::Delete);
            main = nullptr;
        }
        dialog.btnExecuteClick();
        // Without a mail client the open dialog says so on its information page, not in a message.
        EXPECT_FALSE(prompter.toldUser(TranslateKey("NoMailProgramTxt")));
        EXPECT_EQ(WidgetDriver::Find<QTabWidget>(dialog, "pcMail")->currentWidget()->objectName()
                      == QStringLiteral("tsEmailResources"),
                  !deleted);
        EXPECT_EQ(prompter.toldUser(QStringLiteral("Stable Main: Not found")), deleted);
        EXPECT_EQ(dialog.isVisible(), !deleted);
    }
}

// An export file that cannot be written is told once, by the save, and nothing is mailed.
TEST_F(TreeEmailCommands, EmailOfAnObjectWhoseFileCannotBeWrittenTellsOnceAndSendsNothing)
{
    const struct
    {
        const char *what;
        QTreeWidgetItem *node;
        QString file;
    } cases[] = {
        {"horse", horseNode(main, QStringLiteral("Bess")), ExportImportFileName(*bess())},
        {"stable", stableNode(main), main->ExportImportFileName()},
    };
    for (const auto &c : cases) {
        // A folder in the file's place: the file cannot be replaced.
        ASSERT_TRUE(QDir().mkpath(c.file)) << c.what;
        prompter.clearMessages();
        runItem(c.node, Item::Email);
        EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return !prompter.messages().empty(); })) << c.what;
        EXPECT_EQ(prompter.messages().size(), 1u) << c.what;
        EXPECT_TRUE(prompter.shownStrings().empty()) << c.what << ": no mail";
        ASSERT_TRUE(QDir(c.file).removeRecursively()) << c.what;
    }
}

} // namespace
