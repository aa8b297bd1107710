#pragma once

#include "shell/web_horse_count.h"

#include <QObject>
#include <functional>

class QAction;
class TStartOfWork;
struct TShellContext;

// The enabled state of the main window's commands that depend on the tree and its selection, the
// web-horse button's hint and picture, and the recovery command's visibility.
class TCommandStates : public QObject
{
    Q_OBJECT

public:
    // The command of a name (a menu command, a tool button's action or a popup command), or none.
    using CommandLookup = std::function<QAction *(const QString &)>;

    // The fetcher may be none: then the web-horse counts are not asked for.
    TCommandStates(TShellContext &shell, TStartOfWork &work, CommandLookup command,
                   TWebHorseCountFetcher *webHorseCounts);

    // Hides the shared progress window; set by the shell.
    std::function<void()> HideProgressWindow;

    // Enables the commands that make new objects, asks for the web-horse counts when on line
    // (without waiting for the answer: the hint follows when it comes), shows the recovery command
    // exactly when the automatic backup exists and the tree holds no stable and no horse, and sets
    // the states of the selection (UpdateSelectionStates).
    void SetHorseAndStableControlVisibility();
    // A click on the tree: hides the progress window, then the above.
    void tvAllClick();
    // The commands that follow the selection alone.
    void UpdateSelectionStates();

private:
    void setEnabled(const char *name, bool enabled) const;
    void showWebHorseCounts(TWebHorseCounts counts);

    TShellContext &m_shell;
    TStartOfWork &m_work;
    CommandLookup m_command;
    TWebHorseCountFetcher *m_webHorseCounts;
};
