/*
 * Carries out the two e-mail commands of the main menu, each ending in a call on the shell windows
 * or a message to the user. The shell windows are looked up when a command is triggered, not when
 * it is wired, and may be null.
 */
#include "shell/mail_menu_commands.h"

#include "foundation/mail_message.h"
#include "foundation/message_dialogs.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "shell/main_form.h"
#include "shell/navigation_tree.h"

#include <QAction>
#include <QTreeWidget>

namespace {
void ShowMailNotAvailable()
{
    ShowClassicMessage(TranslateKey("EmailNotAvailableTxt"));
}
} // namespace

void miSimpleEmailClick(ShellWindows *windows)
{
    if (!windows) {
        ShowMailNotAvailable();
        return;
    }
    windows->SendMail(TMailMessage{});
}

void miEmailStableAndHorsesClick(const TNavigationTree &tree, const QTreeWidgetItem *node, ShellWindows *windows)
{
    if (!node) {
        ShowClassicMessage(TranslateText(QStringLiteral("SelectStableTxt")) + u' '
                           + TranslateText(QStringLiteral("OrTxt")) + u' ' + TranslateText(QStringLiteral("HorseTxt")));
        return;
    }
    // The stable is looked up only when the node gives no horse, so at most one of the two is set.
    THorse *horse = tree.HorseOf(node);
    TStable *stable = horse ? nullptr : tree.StableOf(node);
    // Tested before the windows, so a node that is neither horse nor stable stays silent even when
    // e-mail is not available.
    if (!horse && !stable)
        return;
    if (!windows) {
        ShowMailNotAvailable();
        return;
    }
    if (horse)
        windows->ShowHorseMail(horse, QString());
    else
        windows->ShowStableMail(stable, QString());
}

// Call it once: a second call would connect the commands again, and each click would then run
// twice. A command that is not found is skipped.
void ConnectMailMenuCommands(Tmainform &mainform, const TNavigationTree &tree)
{
    if (QAction *command = mainform.Command(QStringLiteral("miSimpleEmail")))
        QObject::connect(command, &QAction::triggered, &mainform, [] { miSimpleEmailClick(CurrentShellWindows()); });
    // The tree is captured by reference and the connection ends with mainform, not with the tree,
    // so the tree must live as long as the command can be triggered. The current node is read at
    // each click.
    if (QAction *command = mainform.Command(QStringLiteral("miEmailStableAndHorses")))
        QObject::connect(command, &QAction::triggered, &mainform, [&tree] {
            miEmailStableAndHorsesClick(tree, tree.Widget().currentItem(), CurrentShellWindows());
        });
}
