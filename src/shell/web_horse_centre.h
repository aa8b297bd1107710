#pragma once

#include <QPointer>
#include <functional>

class HttpClient;
class TfrmWebHorse;
class Tmainform;
class TStartOfWork;
struct TShellContext;

// Opens the web-horse centre from the main window's web-horse commands: one window at most, in the
// child-window area, shown in front when it is open already.
class TWebHorseCentre
{
public:
    TWebHorseCentre(TShellContext &shell, Tmainform &mainform, TStartOfWork &work, HttpClient &http);
    ~TWebHorseCentre();

    TfrmWebHorse &Show();

    // Renews the main window's command states once stables came into the tree.
    std::function<void()> RefreshCommandStates;

private:
    TShellContext &FShell;
    Tmainform &FMainform;
    TStartOfWork &FWork;
    HttpClient &FHttp;
    QPointer<TfrmWebHorse> FWindow;
};
