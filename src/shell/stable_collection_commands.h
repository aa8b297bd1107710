#pragma once

#include "shell/export_stables_window.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMdiArea;
class TNavigationTree;
class TTreeCommands;

// The File menu's "handle multiple stables": the window that writes ticked stables into one
// collection file (or a file each), sends them by e-mail or deletes them, and the import of a
// collection file.
class TStableCollectionCommands
{
public:
    TStableCollectionCommands(TTreeCommands &treeCommands, QMdiArea *mdiArea);
    ~TStableCollectionCommands();

    // Renews the enabled state of the commands after the tree changed.
    std::function<void()> RefreshCommandStates;

    // Opens the window in the mode, or gives the open one that mode.
    TfrmExportStables &ShowExportStables(TfrmExportStablesMode mode);

    // Asks for a collection file and imports it; a file that is no collection is passed over.
    void miImportStableCollectionFileClick();
    // Reads the collection file whole, then adds every stable it read whole to the tree, a name
    // that is taken (letter case ignored) made " -Dup", " --Dup", ..., and an illegal one made
    // legal. The autosave pauses meanwhile. The number of stables added.
    int ImportStableCollectionFile(const QString &fileName);

    // The window's actions on the ticked stables, by name.
    // Writes the collection file; its path, empty when it could not be written (told).
    QString WriteCollectionFile(const QStringList &names);
    void SaveCollectionFile(const QStringList &names);
    void SaveIndividualFiles(const QStringList &names);
    void EmailStables(const QStringList &names);
    void DeleteStables(const QStringList &names);

    // Runs the handlers from the commands of those names.
    void Connect(const std::function<QAction *(const QString &)> &command);

private:
    TNavigationTree &tree() const;

    TTreeCommands &m_treeCommands;
    QMdiArea *m_mdiArea;
    QPointer<TfrmExportStables> m_window;
};
