#pragma once

#include <QString>
#include <functional>

class QAction;
class QMdiArea;
class TCommandStates;
class TFeedList;
class TFeedListWindowRegistry;
class TStable;
class TStartOfWork;
struct TShellContext;

// The File menu's and the tool bar's commands that make new stables, horses, feed lists, feed
// mixes and feeds for the selection of the navigation tree, and the File menu's delete stable.
class TNewObjectCommands
{
public:
    TNewObjectCommands(TShellContext &shell, TStartOfWork &work, TCommandStates &states, QMdiArea *mdiArea);

    // Set by the shell: hides the splash window.
    std::function<void()> HideSplash;
    // Set by the shell: the tree's delete command for the selected node.
    std::function<void()> popDeleteItemClick;
    // Opens the list's feed-list window on its new-feed page; without it the window opens as
    // it would on a double-click.
    std::function<void(TFeedList &)> ShowNewFeedPage;

    // A new stable (a model-horse stable when asked) under the first free default name, with the
    // default meal hours and the guaranty feeds, in name order in the tree; selected, its window
    // opened.
    TStable *MakeNewStable(bool NewModelStable);

    // The handlers, by the name of the command that ran them.
    void actStableNewExecute(const QString &sender);
    void actHorseNewExecute();
    void actFeedlistNewExecute(const QString &sender);
    void actFeedNewExecute();
    void miMainDeleteStableClick();

    // Runs the handlers from the commands of those names.
    void Connect(const std::function<QAction *(const QString &)> &command);

private:
    // The names of the user's quick feed lists.
    QStringList quickFeedListNames() const;
    // The names of the tree's feed lists and of the quick lists.
    QStringList allFeedListNames() const;

    TShellContext &m_shell;
    TStartOfWork &m_work;
    TCommandStates &m_states;
    QMdiArea *m_mdiArea;
};

// Opens a list's feed-list window through the registry and makes its new-feed page the active one.
std::function<void(TFeedList &)> NewFeedPageOpener(TFeedListWindowRegistry &registry);
