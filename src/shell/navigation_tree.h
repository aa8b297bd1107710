#pragma once

#include "horses/stable_services.h"
#include "widgets/picture_icons.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TChangeNotifier;
class TFeedList;
class THorse;
class TStable;

// The navigation tree tvAll and the registry of the user's objects: it owns the stables and the
// top-level feed lists; its nodes carry a typed handle (kind and key) that the registry resolves,
// never a pointer of their own. Order: the guaranty list, the own-feeds list, the other feed lists,
// then the stables, each with its stable feed list and its active horses.
class TNavigationTree : public StableTree
{
public:
    enum class Kind { None = 0, FeedList = 1, Stable = 2, Horse = 3 };
    // The item data roles of a node.
    static constexpr int KindRole = 0x0100 + 1;
    static constexpr int KeyRole = 0x0100 + 2;
    static constexpr int ImageIndexRole = 0x0100 + 3;

    explicit TNavigationTree(QTreeWidget &tree);
    ~TNavigationTree() override;

    QTreeWidget &Widget() const { return m_tree; }
    // Removes every node and frees the objects.
    void Clear();

    // The windows and user data every stable of the tree calls upon, for the stables it holds and
    // those added later; the tree itself is always a stable's tree.
    void SetStableServices(const StableServices &services);

    // Placement.
    TFeedList *AddGlobalFeedlist(std::unique_ptr<TFeedList> list);
    // Adds the stable's node at the end of the top level, with its stable feed list and one node per
    // active horse. A name the tree already holds (ignoring case) gets " " + k hyphens + "Dup" with
    // the smallest free k, so that stable names stay unique.
    TStable *AddStableToTVAll(std::unique_ptr<TStable> stable);
    // The stables' names so far while many stables are added in a row, letter case folded: a name
    // is taken for StableNameExists when its folded form is among them. For each name met, the
    // number of the duplicate name to try next: the names before it stay taken, so that many
    // stables of one name are not each tried against every name given before.
    struct TStableNamesTaken
    {
        QSet<QString> Folded;
        QHash<QString, int> NextDupIndex;
    };
    // The same for one of many stables added in a row: taken holds the stables' names so far (from
    // StableNamesTaken at first), and gains the stable's own, so that no stable added needs a walk
    // over all the others.
    TStable *AddStableToTVAll(std::unique_ptr<TStable> stable, TStableNamesTaken &taken);
    // The names of the tree's stables.
    TStableNamesTaken StableNamesTaken() const;
    // Adds the stable in name order (after the top-level feed lists).
    TStable *InsertStable(std::unique_ptr<TStable> stable);
    // Adds the stables in turn as AddStableToTVAll with AdjustStableNodeTreePosition would, to the
    // same names and order of nodes; where the tree holds no stable yet, the nodes are placed in one
    // step at the end (by InsertStableNodeBefore's order, stables of one name as given), without a
    // walk over the stables for each.
    void AddStablesInOrder(std::vector<std::unique_ptr<TStable>> &stables);
    QTreeWidgetItem *InsertStableNodeBefore(const QString &stableName) const;
    // Moves the stable's node before InsertStableNodeBefore(stable's name), or to the end of the
    // top level; nothing for no node. A failure is told and leaves the node where it was.
    void AdjustStableNodeTreePosition(QTreeWidgetItem *stableNode, const TStable &stable);
    // Deletes the node with its children and frees the stable, with its horses and stable feed list.
    void DeleteStableNode(QTreeWidgetItem *stableNode);
    // Deletes the node of a top-level feed list and frees the list.
    void DeleteFeedListNode(QTreeWidgetItem *feedListNode);
    QTreeWidgetItem *FindFirstStableNode() const;
    QString UniqueStableName(const QString &stableName) const;

    // Handles.
    Kind KindOf(const QTreeWidgetItem *node) const;
    TStable *StableOf(const QTreeWidgetItem *node) const;
    THorse *HorseOf(const QTreeWidgetItem *node) const;
    TFeedList *FeedListOf(const QTreeWidgetItem *node) const;
    // The stable whose stable feed list the node shows, or whose horse it shows.
    TStable *OwningStableOf(const QTreeWidgetItem *node) const;
    // The nodes in tree order (depth first).
    std::vector<QTreeWidgetItem *> NodesInTreeOrder() const;
    // The stables in tree order.
    std::vector<TStable *> Stables() const;
    // The feed lists of the top level (all but the stables' own lists) in tree order.
    std::vector<TFeedList *> TopLevelFeedLists() const;
    // The stables by name, ignoring case, in the locale's order: the order of the user's files.
    std::vector<TStable *> StablesInNameOrder() const;

    // Lookups.
    QTreeWidgetItem *FindStableNode(const QString &stableName) const;
    TStable *GetStable(const QString &stableName) const;
    // The stable of that number (TObjectSerial), or none.
    TStable *StableByID(quint64 stableID) const;
    // The horse of that number (TObjectSerial) that the tree shows, or none.
    THorse *HorseByID(quint64 horseID) const;
    QTreeWidgetItem *FindHorseNode(const QTreeWidgetItem *stableNode, const QString &horseName) const;
    QTreeWidgetItem *FindFeedListNode(const QString &name) const;
    // The node that shows the list of that number (TObjectSerial), a top-level list or a stable's
    // list; none for a list the tree does not show.
    QTreeWidgetItem *FeedListNode(quint64 feedListID) const;
    TFeedList *GetFeedList(const QString &name) const;
    void GetAllFeedListNames(QStringList &sl) const;
    void GetStableNames(QStringList &sl) const;
    bool StableNameExists(const QString &name) const;
    void GetHorseNames(const QString &stableName, QStringList &sl) const;
    void GetHorseSearchListForAllStables(QStringList &sl) const;
    int StableCount() const;
    int HorseCount() const;
    TStable *SelectedStable() const;
    TFeedList *SelectedFeedList() const;
    // Makes the horse's node the current one; nothing for a horse the tree does not show.
    void SelectHorseNode(const THorse &horse);
    QString GetFirstFreeStableName(const QString &stableName) const;
    QString GetFirstFreeFeedListName(const QString &feedListName, const QStringList &quickListNames,
                                     const QString &myFeedListText) const;

    // Sets every node's image index, with its icon from the shared image list.
    void UpdatetvAllIconsVer3();
    int ImageIndexOf(const QTreeWidgetItem *node) const;

    // StableTree.
    bool HasStableNode(const TStable &stable) const override;
    void AddHorseNode(TStable &stable, THorse &horse, int imageIndex) override;
    void PlaceHorseNode(TStable &stable, THorse &horse) override;
    void RemoveHorseNode(THorse &horse) override;
    void ShowStableNames(TStable &stable) override;
    // The stable's node and its horses' nodes show the pictures of the stable's type.
    void ShowStablePictures(TStable &stable);
    // From now on a stable announced as changed shows the pictures of its type.
    void ShowChangesOf(TChangeNotifier &changes);

private:
    QTreeWidgetItem *newNode(Kind kind, const QString &text, void *object);
    QTreeWidgetItem *newFeedListNode(TFeedList &list);
    // AddStableToTVAll with isTaken telling the names the tree holds, the search for a free
    // duplicate name going on from nextDupIndex (FirstFreeDupName).
    TStable *addStableUnderFreeName(std::unique_ptr<TStable> stable,
                                    const std::function<bool(const QString &)> &isTaken, int &nextDupIndex);
    // AddStableToTVAll for a stable that already bears a name the tree does not hold.
    TStable *addStableNode(std::unique_ptr<TStable> stable);
    QTreeWidgetItem *nodeOfObject(const void *object) const;
    // The node's object when the node is of that kind, else none.
    void *objectOf(const QTreeWidgetItem *node, Kind kind) const;
    void forget(QTreeWidgetItem *node);
    void setImage(QTreeWidgetItem *node, int index) const;
    // The image index the node's object calls for; -1 for a node without an object.
    int imageFor(const QTreeWidgetItem *node) const;
    void refreshImage(QTreeWidgetItem *node) const;

    QTreeWidget &m_tree;
    std::vector<std::unique_ptr<TStable>> m_stables;
    std::vector<std::unique_ptr<TFeedList>> m_feedLists;
    // key -> object of that node (owned by m_stables, m_feedLists or a stable).
    std::unordered_map<quint64, void *> m_objects;
    // list number -> the node that shows the list.
    std::unordered_map<quint64, QTreeWidgetItem *> m_feedListNodes;
    StableServices m_stableServices;
    quint64 m_nextKey = 1;
    mutable PictureIconCache m_icons;
};
