#pragma once

// TTreeCommands is spread over tree_commands.cpp (show, e-mail, export, copy, reset),
// tree_delete.cpp, tree_rename.cpp, horse_transfer.cpp (move and import of horses),
// horse_drag_copy.cpp and open_windows_keeping.cpp.

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class FeedListWindows;
class HorseWindows;
class MailHandOff;
class QTreeWidgetItem;
class StableInfoWindows;
class TContacts;
class TFeedList;
class THorse;
class TNavigationTree;
class TStable;
class ObjectWindow;
class TWindowRegistry;
class TfrmMoveHorse;
struct TWindowKey;

// The object windows the commands close, keep or bring up, as the objects open them, and the one
// registry that keeps them (what the commands ask of an open window: keep its edits, focus its
// name, take a new name); an unset one has no window open.
struct TTreeCommandWindows
{
    HorseWindows *Horses = nullptr;
    StableInfoWindows *Stables = nullptr;
    FeedListWindows *FeedLists = nullptr;
    TWindowRegistry *Registry = nullptr;
};

// What the tree commands use beside the tree and the windows; unset ones are left out.
struct TTreeCommandServices
{
    MailHandOff *Mail = nullptr;
    const TContacts *Contacts = nullptr;
    // The names of the user's quick feed lists, which new feed-list names must avoid too.
    std::function<QStringList()> QuickFeedListNames;
    // The double-click on a node.
    std::function<void(QTreeWidgetItem *)> ShowNode;
    // Renews the enabled state of the commands after a command changed the tree.
    std::function<void()> RefreshCommandStates;
};

// The commands on one node of the navigation tree: show, delete, rename, e-mail, export file,
// copy, move, reset and horse import; the copy of a horse dragged onto another stable; and the
// keeping and closing of every object window. They act on the objects through the tree's
// registry and ask the user through the prompter.
class TTreeCommands
{
public:
    TTreeCommands(TNavigationTree &tree, TTreeCommandWindows windows, TTreeCommandServices services = {});
    ~TTreeCommands();

    TNavigationTree &Tree() const { return m_tree; }
    const TTreeCommandWindows &Windows() const { return m_windows; }

    // What the commands use beside the tree; unset ones are left out.
    MailHandOff *Mail = nullptr;
    const TContacts *Contacts = nullptr;
    // The names of the user's quick feed lists, which new feed-list names must avoid too.
    std::function<QStringList()> QuickFeedListNames;
    // The double-click on a node.
    std::function<void(QTreeWidgetItem *)> ShowNode;
    // Renews the enabled state of the commands after a command changed the tree.
    std::function<void()> RefreshCommandStates;

    // The popup's commands on the selected node.
    void popShowItemClick();
    void popDeleteItemClick();
    void popRenameItemClick();
    void popEmailItemClick();
    void popMakeExportFileClick();
    void popCopyObjectClick();
    void popMoveObjectClick();
    void popResetObjectPropertiesClick();
    void popImportExternalHorseToStableClick();

    // Closes the stable's windows without a question, deletes its report folder, frees it with
    // its horses and removes its node.
    void DeleteStableByNode(QTreeWidgetItem *stableNode);
    // Closes the list's windows without a question, deletes its file, frees it and removes its node.
    void DeleteFeedlistByNode(QTreeWidgetItem *feedListNode);
    // Deletes the node's horse from the stable, with its node, window and report files.
    void DeleteHorseByNode(QTreeWidgetItem *horseNode, TStable &stable);

    // Reads horse export files the user chooses into the stable; other files are refused one by one.
    void ImportExternalHorse(TStable &stable);
    // Copies the horse into the target stable, or (moveMode) moves it there: the copy is taken in
    // first, and only then are the horse's reports moved along and the horse deleted, so that a
    // failed move leaves the horse where it was. A name the target holds (letter case ignored)
    // becomes the first free one, and the user is told. Moving a horse to its own stable changes
    // nothing.
    OperationResult MoveToStable(THorse &horse, TStable &target, bool moveMode);
    TfrmMoveHorse &MoveDialog();

    // Drag and drop of a horse: the drop is taken only by a stable node. A drop on another stable
    // copies the horse there (a name it holds is replaced by one the user gives); on the horse's
    // own stable nothing happens; elsewhere the icons are renewed.
    bool AcceptsDrop(const QTreeWidgetItem *node) const;
    void DropHorse(THorse &horse, QTreeWidgetItem *targetNode);
    // The number (TObjectSerial) of the horse last pressed on in the tree, which a drag takes
    // along; 0 for none. The horse may be deleted elsewhere before the drag goes on: it is looked
    // up each time (DraggedHorse), none when it is gone.
    quint64 DragHorseID = 0;
    THorse *DraggedHorse() const;

    // Every object window, from the last opened to the first, writes its edits into its object
    // (a feed list of its own is saved to its file), takes the object's checksum as its start
    // checksum and closes without a question. A window whose edits could not be kept asks, and
    // the user may keep it open: false then.
    bool miSaveOpenWindowsDataClick();

private:
    QTreeWidgetItem *selectedNode() const;
    void refreshCommandStates() const;
    // The open window of the key; none when it has none.
    ObjectWindow *openWindow(const TWindowKey &key) const;
    // The horse's window writes its edits into the horse.
    void keepHorseWindowEdits(THorse &horse) const;
    // Reads the horse into the stable under the name (the user is told nothing here); the horse
    // the stable then holds.
    THorse *takeInHorse(TStable &stable, const THorse &horse, const QString &name, OperationResult &result);
    // Moves the horse's report files from one stable's report folder to the other's, renamed
    // for the new name. The files that could not be moved are named in the failure.
    OperationResult moveReports(const TStable &from, const QString &oldName, const TStable &to,
                                const QString &newName) const;
    void renameStable(QTreeWidgetItem *node, TStable &stable);
    void renameHorse(QTreeWidgetItem *node, THorse &horse);
    void renameFeedList(QTreeWidgetItem *node, TFeedList &list);
    void copyFeedList(const TFeedList &list);
    void copyHorse(THorse &horse);
    void closeFeedListWindows(TFeedList &list) const;

    TNavigationTree &m_tree;
    TTreeCommandWindows m_windows;
    std::unique_ptr<TfrmMoveHorse> m_moveDialog;
};

// The first name, from the name itself on, that none of the stable's horses (active or archived)
// bears, letter case ignored: the name without its trailing digits followed by 1, 2, 3, ... once
// the name is taken. With numbered, the numbered form is taken even when the name is free.
QString FreeHorseName(const TStable &stable, const QString &name, bool numbered = false);
