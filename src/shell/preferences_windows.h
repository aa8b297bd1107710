#pragma once

#include "foundation/shell_windows.h"
#include "windows/preferences_window.h"

#include <functional>
#include <memory>

class Tmainform;
class TStartOfWork;
struct TShellContext;

// What the preferences window uses of the shell: the breeds of the user-data container, the main
// window's child windows, closed (each asking to save) before the data root moves, and the user's
// stables, whose files follow the data root when it moved (no work: nothing follows).
PreferencesEnvironment ShellPreferencesEnvironment(TShellContext &shell, Tmainform &mainform, TStartOfWork *work);
// Points what keeps a file of the data root (the user-data store, the feed collections, the quick
// feed lists) at the files of the present root, after the root moved.
void FollowMovedDataRoot(TShellContext &shell, TStartOfWork &work);

// The windows the shell keeps once per run, as other windows reach them (ShellWindows): the
// preferences window, made on first need and kept, hidden, until the end of the run. It also runs
// the main window's settings commands and its printer set-up. While it lives it is the context's
// ShellWindows.
class TShellWindows : public ShellWindows
{
public:
    // The environment is asked for when the preferences window is made.
    explicit TShellWindows(std::function<PreferencesEnvironment()> environment);
    ~TShellWindows() override;
    TShellWindows(const TShellWindows &) = delete;
    TShellWindows &operator=(const TShellWindows &) = delete;

    void ShowPreferencesPage(const QString &pageName) override;

    // The settings command of the sender (a tool button's or menu item's object name): the window on
    // the page to return to when it has one, else on the sender's page.
    void actSettingsExecute(const QString &sender);
    // The printer set-up of the preferences window, which is made first when needed.
    void miPrinterSetupClick();

    // Binds the main window's settings senders and its printer command to these commands.
    void ConnectCommands(Tmainform &mainform);

    // The preferences window; none before its first use.
    TfrmPreferences *Preferences() const { return m_preferences.get(); }

private:
    TfrmPreferences &preferences();

    std::function<PreferencesEnvironment()> m_environment;
    std::unique_ptr<TfrmPreferences> m_preferences;
    ShellWindows *m_previous = nullptr;
};
