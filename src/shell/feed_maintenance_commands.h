#pragma once

#include <QString>
#include <functional>

class QAction;
class TFeedListCollection;
class TNavigationTree;
class TTreeCommands;
struct TShellContext;

// The File menu's commands that keep the feeds and bring in files of another installation: the
// feed update on request, the clean-out of unused own feeds, and the imports of feed-list, stable
// and horse export files. Every import reads a file whole into new objects before the tree
// changes; names from files become legal file names, unique without regard to letter case.
class TFeedMaintenanceCommands
{
public:
    TFeedMaintenanceCommands(TShellContext &shell, TTreeCommands &treeCommands);

    // Renews the enabled state of the commands after the tree changed.
    std::function<void()> RefreshCommandStates;

    // The web-service feeds are fetched anew into a collection of their own, which replaces the
    // present ones and "GlobalFeedCollection.xml" only when the whole update succeeded; a failed
    // update keeps the feeds, and so every ration's lines. The user's feeds are read again (a
    // damaged file is told and kept, the program goes on), the merged collection rebuilt and, after
    // a successful update, the guaranty list made anew and saved.
    void miUpdateFeedsFromVarnokClick();
    // Offers the user's own feeds that nothing holds for deletion.
    void miUserdefinedFeedsClick();
    void miImportExternalFeedListClick();
    void miImportExternalStableClick();
    // Reads one stable export file into the tree; false when nothing was added.
    bool ImportExternalStable(const QString &fileName);
    // The horse import for the stable selected in the tree.
    void miImportExternalHorseClick();

    // Runs the handlers from the commands of those names.
    void Connect(const std::function<QAction *(const QString &)> &command);

private:
    TNavigationTree &tree() const;
    const TFeedListCollection *quickLists() const;
    // Whether a feed list (of the tree or a quick list) bears a name that gives the same file name.
    bool feedListNameTaken(const QString &name) const;
    // Whether a stable bears the name, letter case ignored.
    bool stableNameTaken(const QString &name) const;
    // Closes the window of the own-feeds list without a question.
    void closeOwnFeedsListWindow() const;
    void rebuildGuarantyList() const;
    void refreshCommandStates() const;

    TShellContext &m_shell;
    TTreeCommands &m_treeCommands;
};

// The message a file of the wrong kind gets: "<kind>: Illegal import file", "Import cancelled",
// the file name.
QString IllegalImportFileMessage(const char *kindKey, const QString &fileName);
