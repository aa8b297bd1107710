#pragma once

#include "shell/command_states.h"
#include "shell/new_object_commands.h"
#include "shell/web_horse_count.h"

class Tmainform;
class TStartOfWork;
struct TShellContext;

// The main window's commands on the user's data, wired to its menus, tool buttons and tree: the
// new-object commands and the states of the commands that follow the tree. The tree's states
// apply from the first SetHorseAndStableControlVisibility, run once the user's data are loaded.
struct TMainFormCommands
{
    TMainFormCommands(TShellContext &shell, Tmainform &mainform, TStartOfWork &work,
                      TWebHorseCountFetcher::ClientFactory webClients);

    TWebHorseCountFetcher WebHorseCounts;
    TCommandStates States;
    TNewObjectCommands NewObjects;
};
