#pragma once

// What the model needs of the application shell while the program runs. The shell implements it;
// tests use a fake.
class ShellServices
{
public:
    virtual ~ShellServices() = default;

    // True when the start-up test reached the web service.
    virtual bool isOnline() const = 0;

    // The autosave must not write the user data while a long model operation rebuilds it.
    virtual void pauseAutosave() = 0;
    virtual void resumeAutosave() = 0;
};

// Pauses the autosave for the lifetime of the guard.
class AutosavePause
{
public:
    explicit AutosavePause(ShellServices *shell) : m_shell(shell)
    {
        if (m_shell)
            m_shell->pauseAutosave();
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
