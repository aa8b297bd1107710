#pragma once

#include <QLoggingCategory>

class QApplication;

// Messages of the start (off unless enabled, for example with
// QT_LOGGING_RULES="vandrel.startup.info=true"): "main window shown" when the main window first
// appears.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

class TfrmSplash;
class Tmainform;
class TProgramState;
class TStartOfWork;
class TTreeCommands;
struct TShellContext;

// What the splash's labels do until the user's data load with Start: Start hides the splash, Help
// does the same when on line (off line it does nothing), Close ends the message loop.
void ConnectSplashLabels(TfrmSplash &splash, const TProgramState &state);

// Gives the tree commands what they use of the main window: the contacts, the double-click, the
// quick feed-list names, and the commands that keep and close every object window.
void ConnectTreeCommands(TTreeCommands &commands, TStartOfWork &work, TShellContext &shell, Tmainform &mainform);

// The main window's commands that act on the user's work: the upgrade label offers the new version
// (accepted, the program closes through the normal shut-down) and the recovery command reads the
// automatic backup into an empty tree.
void ConnectWorkCommands(Tmainform &mainform, TStartOfWork &work);

// Runs the program: the single-instance guard, the boot, the main window with the shared dialogs
// and the splash, then the message loop. Returns the exit code; a second copy, a fatal boot and
// the end of the message loop all return here.
int RunVandrel(QApplication &application);
