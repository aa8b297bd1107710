#pragma once

#include "shell/command_states.h"
#include "shell/new_object_commands.h"
#include "shell/web_horse_count.h"

class TFeedList;
class Tmainform;
class TStartOfWork;
struct TShellContext;

// What the main window's commands call on beside the main window and the work; unset ones are
// left out.
struct TMainFormHooks
{
    std::function<void()> HideSplash;
    std::function<void()> HideProgressWindow;
    // Opens the list's window on its new-feed page.
    std::function<void(TFeedList &)> ShowNewFeedPage;
    // The tree's delete command on the selected node.
    std::function<void()> DeleteSelectedNode;
};

// The main window's commands on the user's data, wired to its menus, tool buttons and tree: the
// new-object commands and the states of the commands that follow the tree. The tree's states
// apply from the first SetHorseAndStableControlVisibility, run once the user's data are loaded.
struct TMainFormCommands
{
    TMainFormCommands(TShellContext &shell, Tmainform &mainform, TStartOfWork &work,
                      TWebHorseCountFetcher::ClientFactory webClients, TMainFormHooks hooks = {});

    TWebHorseCountFetcher WebHorseCounts;
    TCommandStates States;
    TNewObjectCommands NewObjects;
};
