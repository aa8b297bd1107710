#pragma once

#include "shell/main_form_commands.h"
#include "shell/tree_commands.h"

#include <QLoggingCategory>
#include <functional>

class FontDatabasePreload;
class QApplication;

// Messages of the start (off unless enabled, for example with
// QT_LOGGING_RULES="vandrel.startup.info=true"): "main window shown" when the main window first
// appears, "main window painted" once it has first been drawn.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

class TfrmSplash;
class Tmainform;
class TProgramState;
class TStartOfWork;
struct TShellContext;

// What the splash's labels do: Start hides the splash and then starts the work (startWork, when
// given); Help does the same when on line (off line it does nothing); Close ends the message loop.
// Each label runs one handler, so the splash is gone before anything the start shows.
void ConnectSplashLabels(TfrmSplash &splash, const TProgramState &state, std::function<void()> startWork = {});

// What the tree commands use of the main window and the work: the contacts, the double-click and
// the quick feed-list names; the mail, the file chooser and the renewal of the command states are
// the caller's.
TTreeCommandServices TreeCommandServices(TStartOfWork &work, TShellContext &shell);
// Connects the commands that keep and close every object window to the tree commands.
void ConnectTreeCommands(TTreeCommands &commands, Tmainform &mainform);

// The main window's commands that act on the user's work: the upgrade label offers the new version
// (accepted, the program closes through the normal shut-down) and the recovery command reads the
// automatic backup into an empty tree and then runs afterRecovery (when given).
void ConnectWorkCommands(Tmainform &mainform, TStartOfWork &work, std::function<void()> afterRecovery = {});

// The main window's commands and the tree's commands, which call upon each other: the File menu's
// delete runs the tree's delete, and a tree command renews the main window's command states. Both
// are complete once this is made.
struct TShellCommands
{
    TShellCommands(TShellContext &shell, Tmainform &mainform, TStartOfWork &work,
                   TWebHorseCountFetcher::ClientFactory webClients, TMainFormHooks hooks, TTreeCommandWindows windows,
                   TTreeCommandServices services);

    TMainFormCommands Main;
    TTreeCommands Tree;

private:
    // The hooks with the File menu's delete running the tree's delete.
    TMainFormHooks withTreeDelete(TMainFormHooks hooks);
    // The services with the renewal of the main window's command states.
    TTreeCommandServices withStateRenewal(TTreeCommandServices services);
};

class TFeedMaintenanceCommands;
class TStableCollectionCommands;
// Connects the File menu's feed maintenance, imports and stable collections to their commands,
// which renew the main window's command states after they changed the tree.
void ConnectDataExchangeCommands(Tmainform &mainform, TShellCommands &commands, TFeedMaintenanceCommands &feeds,
                                 TStableCollectionCommands &stables);

// Takes the lock of the data root of the moment into the shell context. False, with the message
// naming the holder told, when another program works in that root or another user's lock file
// cannot be taken over. A lock that cannot be made in a root the user can write to (a full disk)
// is asked about: the user tries again (Yes) or gives up (Cancel: false). Only a root the user
// cannot write to is worked in without a lock.
bool LockDataRoot(TShellContext &shell);

// Runs the program: the single-instance guard, the data root's lock, the boot, the main window with the shared dialogs
// and the splash, then the message loop. Returns the exit code; a second copy, a fatal boot and
// the end of the message loop all return here. The fonts being read, when given, are waited for
// before the first window is shown.
int RunVandrel(QApplication &application, FontDatabasePreload *fonts = nullptr);
