#pragma once

#include <QString>

// What a window asks of the windows the shell keeps once per run (the preferences window, the
// contacts dialog, the e-mail dialog, ...). The shell implements it at start and puts it into the
// application context (AppContext::windows); tests install a fake. Each call shows the window
// and returns without waiting, unless its comment says otherwise.
class ShellWindows
{
public:
    virtual ~ShellWindows() = default;

    // Shows the preferences window on the page of that object name ("tsTreatments",
    // "tsUserBreeds", "tsQuickFeedLists", ...), creating the window on first need.
    virtual void ShowPreferencesPage(const QString &pageName) = 0;
    // Shows the contacts dialog in its normal state with the contact of that name selected; nothing
    // happens when the register holds no contact of that name.
    virtual void ShowContact(const QString &name) = 0;
};

// The shell windows of the current context; none while the shell has not installed them (tests of
// the model, command-line tools), and callers then leave the command undone with a message.
ShellWindows *CurrentShellWindows();
