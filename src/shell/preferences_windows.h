#pragma once

#include "windows/preferences_window.h"

#include <functional>
#include <memory>

class TChangeNotifier;
class TFeedListWindowRegistry;
class Tmainform;
class TStartOfWork;
struct TShellContext;

// What the preferences window uses of the shell: the breeds and quick feed lists of the user-data
// container, the main window's child windows, closed (each asking to save) before the data root
// moves, the user's stables, whose files follow the data root when it moved (no work: nothing
// follows), and the feed-list windows in which quick lists are edited (none: they are not opened).
PreferencesEnvironment ShellPreferencesEnvironment(TShellContext &shell, Tmainform &mainform, TStartOfWork *work,
                                                   TFeedListWindowRegistry *feedListWindows = nullptr);
// Points what keeps a file of the data root (the user-data store, the feed collections, the quick
// feed lists) at the files of the present root, after the root moved, and moves the root's lock
// there.
void FollowMovedDataRoot(TShellContext &shell, TStartOfWork &work);
// Takes the lock of a root the data are to move to into the shell context, where it waits for the
// move (FollowMovedDataRoot); a failure, naming the holder or what keeps the lock from being made,
// when it is not to be had.
OperationResult LockNewDataRoot(TShellContext &shell, const QString &root);
// Gives that lock up when the data do not move after all.
void UnlockNewDataRoot(TShellContext &shell);

// The preferences window, made on first need and kept, hidden, until the end of the run; other
// windows reach it through the shell's windows (ShellWindows::ShowPreferencesPage). It also runs
// the main window's settings commands and its printer set-up.
class TPreferencesKeeper
{
public:
    // The environment is asked for when the preferences window is made.
    explicit TPreferencesKeeper(std::function<PreferencesEnvironment()> environment);
    ~TPreferencesKeeper();
    TPreferencesKeeper(const TPreferencesKeeper &) = delete;
    TPreferencesKeeper &operator=(const TPreferencesKeeper &) = delete;

    // Shows the window on the page of that object name (see TfrmPreferences::ShowPage), making the
    // window first when needed.
    void ShowPreferencesPage(const QString &pageName, const QString &quickFeedListName = QString());

    // The settings command of the sender (a tool button's or menu item's object name): the window on
    // the page to return to when it has one, else on the sender's page.
    void actSettingsExecute(const QString &sender);
    // The printer set-up of the preferences window, which is made first when needed.
    void miPrinterSetupClick();

    // Binds the main window's settings senders and its printer command to these commands.
    void ConnectCommands(Tmainform &mainform);

    // The notifier whose language change re-captions the preferences window; set before it is made.
    void SetChangeNotifier(TChangeNotifier *changes) { m_changes = changes; }

    // The preferences window; none before its first use.
    TfrmPreferences *Preferences() const { return m_preferences.get(); }

private:
    TfrmPreferences &preferences();

    std::function<PreferencesEnvironment()> m_environment;
    std::unique_ptr<TfrmPreferences> m_preferences;
    TChangeNotifier *m_changes = nullptr;
};
