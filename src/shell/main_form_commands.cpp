/*
 * Builds the three command parts in member order and connects them to the main window's actions
 * and the tree. The command states keep a pointer to the web counts, and the new-object commands
 * take the states, so that order matters. The hooks are handed over before the actions are
 * connected.
 */
#include "shell/main_form_commands.h"

#include "shell/main_form.h"
#include "shell/start_of_work.h"

#include <QAction>
#include <QTreeWidget>

namespace {

TCommandStates::CommandLookup CommandsOf(Tmainform &mainform)
{
    return [&mainform](const QString &name) { return mainform.Command(name); };
}

} // namespace

TMainFormCommands::TMainFormCommands(TShellContext &shell, Tmainform &mainform, TStartOfWork &work,
                                     TWebHorseCountFetcher::ClientFactory webClients, TMainFormHooks hooks)
    : WebHorseCounts(std::move(webClients)), States(shell, work, CommandsOf(mainform), &WebHorseCounts),
      NewObjects(shell, work, States, mainform.MdiArea())
{
    States.HideProgressWindow = std::move(hooks.HideProgressWindow);
    NewObjects.HideSplash = std::move(hooks.HideSplash);
    NewObjects.ShowNewFeedPage = std::move(hooks.ShowNewFeedPage);
    NewObjects.popDeleteItemClick = std::move(hooks.DeleteSelectedNode);
    NewObjects.Connect(CommandsOf(mainform));
    QTreeWidget &tvAll = work.Tree().Widget();
    QObject::connect(&tvAll, &QTreeWidget::itemClicked, &States, [this] { States.tvAllClick(); });
    // Until the user's data are loaded, a change of the current node leaves the states alone.
    QObject::connect(&tvAll, &QTreeWidget::currentItemChanged, &States, [this, &work] {
        if (work.DataLoaded())
            States.UpdateSelectionStates();
    });
}
