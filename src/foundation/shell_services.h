#pragma once

#include "foundation/background_writes.h"

#include <QString>

// What the model needs of the application shell while the program runs. The shell implements it;
// tests use a fake.
class ShellServices
{
public:
    virtual ~ShellServices() = default;

    // True when the start-up test reached the web service (the shell's OnLine).
    virtual bool isOnline() const = 0;

    // The country taken from the user's locale at start, 353 read as 44 (DefaultCountry). The
    // folders and addresses that depend on the country use it while no translations are loaded.
    virtual int defaultCountry() const = 0;
    // The telephone code of the country the user lives in (UserHomeCountry).
    virtual int userHomeCountry() const = 0;
    // The user's numeric ID and name on the web service (WebServiceUserID, WebServiceUserName).
    virtual int webServiceUserID() const = 0;
    virtual QString webServiceUserName() const = 0;

    // False when the start-up test did not reach the web service: web help pages are then not
    // fetched (WebHelpAvailable).
    virtual bool webHelpAvailable() const { return isOnline(); }
    // The name of the national guaranty feed list of the default country (GGuarantyFeedListName).
    virtual QString guarantyFeedListName() const;

    // The autosave must not write the user data while a long model operation rebuilds it.
    virtual void pauseAutosave() = 0;
    virtual void resumeAutosave() = 0;
};

// Pauses the autosave for the lifetime of the guard; an autosave write still running is waited for.
class AutosavePause
{
public:
    explicit AutosavePause(ShellServices *shell) : m_shell(shell)
    {
        if (m_shell) {
            m_shell->pauseAutosave();
            WaitForBackgroundWrites();
        }
    }
    ~AutosavePause()
    {
        if (m_shell)
            m_shell->resumeAutosave();
    }
    AutosavePause(const AutosavePause &) = delete;
    AutosavePause &operator=(const AutosavePause &) = delete;

private:
    ShellServices *m_shell;
};

// The telephone code of the country the user lives in, from the shell of the current context; the
// active country while there is no shell (command-line tools, early start).
int UserHomeCountry();
// The currency symbol of prices: the active country's symbol for the country the user lives in.
QString UserCurrencySymbol();
