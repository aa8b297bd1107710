#pragma once

#include "shell/shell_window_keeper.h"

#include <QPointer>
#include <memory>

class HttpClient;
class TChangeNotifier;
class Tmainform;
class TfrmFindHorse_Child;
class TfrmServers;
class TStartOfWork;
struct TShellContext;

// The dialogs the main window's commands open beside the object windows: the contacts dialog
// (contacts command and tool button), the find window (search tool button) and the server dialog.
// It keeps the shell's windows for the run and puts them into the application context, so that
// the other windows reach the contacts dialog, and takes them out again at its end.
class TMainFormDialogs
{
public:
    TMainFormDialogs(TShellContext &shell, Tmainform &mainform, TStartOfWork &work, HttpClient &http);
    ~TMainFormDialogs();

    TShellWindowKeeper &Windows() { return FWindows; }
    // The notifier whose language change re-captions the dialogs (the server dialog's texts are
    // not translated); set before any is made.
    void SetChangeNotifier(TChangeNotifier *changes);
    // The find window, made in the child-window area when there is none, shown in front.
    TfrmFindHorse_Child &btnFindHorseClick();
    // The server dialog, made on first need and shown modally.
    void miVandrelServerClick();
    TfrmServers &ServersDialog();

private:
    Tmainform &FMainform;
    TStartOfWork &FWork;
    HttpClient &FHttp;
    TShellWindowKeeper FWindows;
    QPointer<TfrmFindHorse_Child> FFindHorse;
    QPointer<TfrmServers> FServers;
    TChangeNotifier *FChanges = nullptr;
};
