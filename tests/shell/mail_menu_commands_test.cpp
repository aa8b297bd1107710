// The main window's e-mail menu: an empty e-mail, and the e-mail dialog on the selected node.

#include "foundation/translate_text.h"
#include "shell/mail_menu_commands.h"
#include "support/fake_shell_windows.h"
#include "tree_commands_fixture.h"

#include <QAction>

namespace {

// Puts fake windows behind the shell's context and connects the mail commands to the fixture's
// main window and tree. A triggered command then leaves its trace in windows.mailDialogs,
// windows.sentMails or the prompter's messages.
class MailMenuCommands : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        TreeCommandsTest::SetUp();
        context.windows = &windows;
        ConnectMailMenuCommands(*mainform, tree());
    }
    void TearDown() override
    {
        // The fake is a member of this class and is destroyed before the base's members, so the
        // context must let go of it first.
        context.windows = nullptr;
        TreeCommandsTest::TearDown();
    }

    // Gives the first feed list in tree order that the stable main owns, or null when there is
    // none.
    QTreeWidgetItem *stableFeedListNode()
    {
        for (QTreeWidgetItem *node : tree().NodesInTreeOrder())
            if (tree().KindOf(node) == TNavigationTree::Kind::FeedList && tree().OwningStableOf(node) == main)
                return node;
        return nullptr;
    }

    FakeShellWindows windows;
};

TEST_F(MailMenuCommands, EmailStableAndHorsesOpensTheDialogOnTheSelectedNode)
{
    // The stable and horse are what the dialog must be given; with both null no dialog may open.
    const struct
    {
        const char *what;
        QTreeWidgetItem *node;
        TStable *stable;
        THorse *horse;
        bool asksToSelect;
    } cases[] = {
        {"a horse", horseNode(main, QStringLiteral("Rosa")), nullptr, main->GetHorse(QStringLiteral("Rosa")), false},
        {"a stable", stableNode(hilltop), hilltop, nullptr, false},
        {"a feed list: nothing", stableFeedListNode(), nullptr, nullptr, false},
        {"nothing selected", nullptr, nullptr, nullptr, true},
    };
    for (const auto &c : cases) {
        windows.mailDialogs.clear();
        prompter.clearMessages();
        // A null item clears the current node, which makes the nothing-selected case.
        tvAll().setCurrentItem(c.node);
        mainform->Command(QStringLiteral("miEmailStableAndHorses"))->trigger();
        const bool opened = c.stable || c.horse;
        ASSERT_EQ(windows.mailDialogs.size(), opened ? 1u : 0u) << c.what;
        if (opened) {
            EXPECT_EQ(windows.mailDialogs[0].stable, c.stable) << c.what;
            EXPECT_EQ(windows.mailDialogs[0].horse, c.horse) << c.what;
            EXPECT_TRUE(windows.mailDialogs[0].attachment.isEmpty()) << c.what;
        }
        const QString askToSelect = TranslateText(QStringLiteral("SelectStableTxt")) + u' '
            + TranslateText(QStringLiteral("OrTxt")) + u' ' + TranslateText(QStringLiteral("HorseTxt"));
        EXPECT_EQ(prompter.toldUser(askToSelect), c.asksToSelect) << c.what;
    }
    // Confirms that the feed list case ran on a real node, since the helper gives null when it
    // finds none.
    EXPECT_NE(stableFeedListNode(), nullptr);
}

TEST_F(MailMenuCommands, SimpleEmailHandsTheClientAnEmptyMessage)
{
    mainform->Command(QStringLiteral("miSimpleEmail"))->trigger();
    ASSERT_EQ(windows.sentMails.size(), 1u);
    const TMailMessage &sent = windows.sentMails[0];
    EXPECT_TRUE(sent.Subject.isEmpty() && sent.Body.isEmpty() && sent.Recipients.isEmpty()
                && sent.Attachments.isEmpty());
}

TEST_F(MailMenuCommands, WithoutTheShellsWindowsTheUserIsTold)
{
    // Undoes what SetUp set, so that both commands run without windows to turn to.
    context.windows = nullptr;
    tvAll().setCurrentItem(stableNode(main));
    mainform->Command(QStringLiteral("miEmailStableAndHorses"))->trigger();
    mainform->Command(QStringLiteral("miSimpleEmail"))->trigger();
    // One message for each command, 1 + 1 = 2.
    EXPECT_EQ(prompter.messages().size(), 2u);
}

} // namespace
