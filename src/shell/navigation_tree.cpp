/*
 * Keeps the tree widget's nodes and the stables, horses and feed lists behind them in step. A node
 * is made with a fresh key that m_objects maps to its object, and the look-ups go from node to key
 * to object, so a node whose key was forgotten resolves to nothing. Adding a stable settles its
 * name first, then builds its branch, then places it by name among the other stables. Removal runs
 * the other way: keys are forgotten while the objects still live, then the node is deleted, then
 * the object is freed. Names are compared in two ways, by node text and by the object's own name,
 * so a rename has to be followed by ShowStableNames or PlaceHorseNode.
 */
#include "shell/navigation_tree.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "horses/dup_names.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/change_notifier.h"
#include "presentation/new_object_names.h"
#include "widgets/picture_icons.h"

#include <QCollator>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {

// Upper-cases the letters a to z only.
QString UpperAsciiLetters(const QString &text)
{
    // This is the sort key for stable and horse nodes. Keys are compared by character code, so
    // "mo" (key "MO") comes before "Zed", while a name that starts with "Ö" comes after both.
    QString result = text;
    for (QChar &c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return result;
}

// "Hay12" gives "Hay", and a name made of digits alone gives an empty text.
QString WithoutTrailingDigits(QString name)
{
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    return name;
}

// Frees the object the vector owns; nothing when it does not own it.
template <typename T>
void EraseOwned(std::vector<std::unique_ptr<T>> &owned, const T *object)
{
    // Erasing the unique_ptr destroys the object, so the caller's pointer is dead afterwards; it
    // is used here for comparison by address and not followed.
    const auto at =
        std::find_if(owned.begin(), owned.end(), [object](const std::unique_ptr<T> &o) { return o.get() == object; });
    if (at != owned.end())
        owned.erase(at);
}

// The picture of a horse's node under the stable's node (none when the horse's node has no stable).
int HorseImage(const TStable *owner, const THorse &horse)
{
    return owner ? owner->StableHorseIcon20Pix(horse) : 26;
}

// The order of the tests decides when more than one holds: a mix feed list that belongs to a
// stable gets 34, not 33.
int FeedListImage(const TFeedList &list)
{
    if (list.IsGuarantyFeedList)
        return 32;
    if (list.IsUserFeedList)
        return 91;
    if (list.IsMixFeedList)
        return 34;
    return list.OwnerStable ? 33 : 30;
}

} // namespace

TNavigationTree::TNavigationTree(QTreeWidget &tree) : m_tree(tree) {}

TNavigationTree::~TNavigationTree()
{
    // The widget is only referenced and may live on; its nodes would then carry keys that no
    // registry resolves.
    m_tree.clear();
}

void TNavigationTree::Clear()
{
    // The nodes go first, while the objects still exist, so that code run by the widget's signals
    // does not reach a freed object. m_nextKey is not set back, so keys are not used twice.
    m_tree.clear();
    m_objects.clear();
    m_feedListNodes.clear();
    // Cut before the stables are freed, so that a stable being destroyed cannot call back into a
    // registry that is half emptied.
    for (auto &stable : m_stables)
        stable->Services.Tree = nullptr;
    m_stables.clear();
    m_feedLists.clear();
}

void TNavigationTree::SetStableServices(const StableServices &services)
{
    m_stableServices = services;
    // Overrides whatever tree the caller passed. Stables added later get the same services in
    // addStableNode.
    m_stableServices.Tree = this;
    for (auto &stable : m_stables)
        stable->Services = m_stableServices;
}

// The node is not in the widget yet; the caller has to insert it. The object must be passed as a
// pointer to the very type that belongs to the kind (TStable, THorse or TFeedList), because
// objectOf casts the untyped pointer straight back to it.
QTreeWidgetItem *TNavigationTree::newNode(Kind kind, const QString &text, void *object)
{
    auto *node = new QTreeWidgetItem;
    node->setText(0, text);
    // Keys start at 1: an item without a key reads as 0 and so matches no entry.
    const quint64 key = m_nextKey++;
    node->setData(0, KindRole, static_cast<int>(kind));
    node->setData(0, KeyRole, key);
    m_objects[key] = object;
    return node;
}

QTreeWidgetItem *TNavigationTree::newFeedListNode(TFeedList &list)
{
    QTreeWidgetItem *node = newNode(Kind::FeedList, list.FeedListName, &list);
    m_feedListNodes[list.Serial.Value()] = node;
    return node;
}

void TNavigationTree::forget(QTreeWidgetItem *node)
{
    // Children are handled before their parent, so that deleting a stable's node leaves no keys of
    // its horses or its feed list behind.
    for (int i = 0; i < node->childCount(); ++i)
        forget(node->child(i));
    // The list must be resolved before its key is erased below, and it must still be alive, since
    // its number is read from the object.
    if (const TFeedList *list = FeedListOf(node))
        m_feedListNodes.erase(list->Serial.Value());
    m_objects.erase(node->data(0, KeyRole).toULongLong());
}

TNavigationTree::Kind TNavigationTree::KindOf(const QTreeWidgetItem *node) const
{
    if (!node)
        return Kind::None;
    const auto found = m_objects.find(node->data(0, KeyRole).toULongLong());
    // The stored kind alone is not enough: a node that was forgotten but not yet deleted still
    // carries it, and counts as None here.
    if (found == m_objects.end())
        return Kind::None;
    return static_cast<Kind>(node->data(0, KindRole).toInt());
}

void *TNavigationTree::objectOf(const QTreeWidgetItem *node, Kind kind) const
{
    // The kind is tested before the key is looked up; this is what makes the static_cast in
    // StableOf, HorseOf and FeedListOf valid.
    if (!node || node->data(0, KindRole).toInt() != static_cast<int>(kind))
        return nullptr;
    const auto found = m_objects.find(node->data(0, KeyRole).toULongLong());
    return found == m_objects.end() ? nullptr : found->second;
}

TStable *TNavigationTree::StableOf(const QTreeWidgetItem *node) const
{
    return static_cast<TStable *>(objectOf(node, Kind::Stable));
}

THorse *TNavigationTree::HorseOf(const QTreeWidgetItem *node) const
{
    return static_cast<THorse *>(objectOf(node, Kind::Horse));
}

TFeedList *TNavigationTree::FeedListOf(const QTreeWidgetItem *node) const
{
    return static_cast<TFeedList *>(objectOf(node, Kind::FeedList));
}

TStable *TNavigationTree::OwningStableOf(const QTreeWidgetItem *node) const
{
    // A feed list of the top level has no parent and so no owner; for a horse or a stable's own
    // list the parent node is the stable.
    if (!node || KindOf(node) == Kind::Stable || !node->parent())
        return nullptr;
    return StableOf(node->parent());
}

std::vector<QTreeWidgetItem *> TNavigationTree::NodesInTreeOrder() const
{
    // The pointers are copied, so a caller may change texts or icons while going through them.
    // Deleting nodes during such a loop would leave dead pointers in the copy.
    std::vector<QTreeWidgetItem *> nodes;
    for (QTreeWidgetItemIterator it(&m_tree); *it; ++it)
        nodes.push_back(*it);
    return nodes;
}

std::vector<TStable *> TNavigationTree::Stables() const
{
    // Stables are nodes of the top level only: their horses' nodes need not be walked.
    std::vector<TStable *> stables;
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i)
        if (TStable *stable = StableOf(m_tree.topLevelItem(i)))
            stables.push_back(stable);
    return stables;
}

std::vector<TFeedList *> TNavigationTree::TopLevelFeedLists() const
{
    // A feed list's node is of the top level or a stable's child: the horses' nodes need not be
    // walked.
    std::vector<TFeedList *> lists;
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i)
        if (TFeedList *list = FeedListOf(m_tree.topLevelItem(i)))
            lists.push_back(list);
    return lists;
}

std::vector<TStable *> TNavigationTree::StablesInNameOrder() const
{
    std::vector<TStable *> stables = Stables();
    // The collator follows the locale, so this order can differ from that of the nodes, which goes
    // by UpperAsciiLetters. Names the collator finds equal keep their tree order.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(stables.begin(), stables.end(), [&collator](const TStable *a, const TStable *b) {
        return collator.compare(a->StableName(), b->StableName()) < 0;
    });
    return stables;
}

TFeedList *TNavigationTree::AddGlobalFeedlist(std::unique_ptr<TFeedList> list)
{
    // Taken before the list is moved into m_feedLists; the object itself stays where it is, so the
    // pointer remains good.
    TFeedList *fl = list.get();
    QTreeWidgetItem *node = newFeedListNode(*fl);
    m_feedLists.push_back(std::move(list));
    const int top = m_tree.topLevelItemCount();
    if (fl->IsGuarantyFeedList) {
        m_tree.insertTopLevelItem(0, node);
    } else if (fl->IsUserFeedList) {
        m_tree.insertTopLevelItem(top == 0 ? 0 : 1, node);
    } else {
        // Counts the feed lists at the front. With a guaranty list, an own-feeds list, one other
        // list and then stables, leading is 3 and the new node goes in at 3, just before the first
        // stable. When the top level holds nothing but feed lists, leading equals top and the node
        // is appended.
        int leading = 0;
        while (leading < top && KindOf(m_tree.topLevelItem(leading)) == Kind::FeedList)
            ++leading;
        m_tree.insertTopLevelItem(leading != 0 && leading < top ? leading : top, node);
    }
    UpdatetvAllIconsVer3();
    return fl;
}

QString TNavigationTree::UniqueStableName(const QString &stableName) const
{
    return FirstFreeDupName(stableName, [this](const QString &name) { return StableNameExists(name); });
}

TStable *TNavigationTree::AddStableToTVAll(std::unique_ptr<TStable> stable)
{
    // A throwaway start index: for a single stable the search for a free name begins anew, with a
    // walk over the top level for each name tried.
    int fromTheStart = 0;
    return addStableUnderFreeName(
        std::move(stable), [this](const QString &name) { return StableNameExists(name); }, fromTheStart);
}

TStable *TNavigationTree::AddStableToTVAll(std::unique_ptr<TStable> stable, TStableNamesTaken &taken)
{
    // Names are only ever added to the taken ones here: the search for a name met before goes on
    // where it stopped.
    int &nextDupIndex = taken.NextDupIndex[stable->StableName().toCaseFolded()];
    TStable *added = addStableUnderFreeName(
        std::move(stable), [&taken](const QString &name) { return taken.Folded.contains(name.toCaseFolded()); },
        nextDupIndex);
    taken.Folded.insert(added->StableName().toCaseFolded());
    return added;
}

TStable *TNavigationTree::addStableUnderFreeName(std::unique_ptr<TStable> stable,
                                                 const std::function<bool(const QString &)> &isTaken, int &nextDupIndex)
{
    const QString unique = FirstFreeDupName(stable->StableName(), isTaken, nextDupIndex);
    // A changed stable name calls for a new feed list name too. It is set here because
    // addStableNode calls SetFeedListName just for a stable that has no feed list.
    if (unique != stable->StableName()) {
        stable->SetStableName(unique);
        stable->SetFeedListName();
    }
    return addStableNode(std::move(stable));
}

TNavigationTree::TStableNamesTaken TNavigationTree::StableNamesTaken() const
{
    TStableNamesTaken names;
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *node = m_tree.topLevelItem(i);
        // Reads the node texts, as StableNameExists does. The result is a snapshot: a stable
        // renamed or removed later is not followed.
        if (KindOf(node) == Kind::Stable)
            names.Folded.insert(node->text(0).toCaseFolded());
    }
    return names;
}

TStable *TNavigationTree::addStableNode(std::unique_ptr<TStable> stable)
{
    TStable *s = stable.get();
    QTreeWidgetItem *node = newNode(Kind::Stable, s->StableName(), s);
    m_stables.push_back(std::move(stable));
    // The services are copied into the stable, and Tree is set once more because m_stableServices
    // holds no tree until SetStableServices has run.
    s->Services = m_stableServices;
    s->Services.Tree = this;
    // SetFeedListName has to leave a feed list in place, since the next step dereferences it.
    if (!s->StableFeedList)
        s->SetFeedListName();
    TFeedList *list = s->StableFeedList.get();
    QTreeWidgetItem *listNode = newFeedListNode(*list);
    list->OwnerStable = s;
    list->IsStableFeedList = true;
    // The feed list must stay child 0: GetHorseNames starts at child 1.
    QList<QTreeWidgetItem *> children{listNode};
    // The pictures come from the objects at hand: the nodes are new, and a look-up of each node's
    // object costs more than the picture.
    setImage(node, s->StableIcon20pix());
    setImage(listNode, FeedListImage(*list));
    // Each active horse by itself, never by its name: an archived horse, or another of one name,
    // cannot take an active horse's node.
    for (THorse *horse : s->ActiveHorses()) {
        QTreeWidgetItem *horseNode = newNode(Kind::Horse, horse->HorseName, horse);
        setImage(horseNode, HorseImage(s, *horse));
        children << horseNode;
        horse->OwnerStablePtr = s;
    }
    // The stable's branch is made whole and then shown in one step: every node added to a shown
    // tree is told to its view on its own.
    node->addChildren(children);
    m_tree.addTopLevelItem(node);
    return s;
}

TStable *TNavigationTree::InsertStable(std::unique_ptr<TStable> stable)
{
    TStable *s = AddStableToTVAll(std::move(stable));
    // Looked up by the name the stable has now, which may differ from the one it came with if that
    // was taken.
    AdjustStableNodeTreePosition(FindStableNode(s->StableName()), *s);
    UpdatetvAllIconsVer3();
    return s;
}

void TNavigationTree::AddStablesInOrder(std::vector<std::unique_ptr<TStable>> &stables)
{
    // With stables already in the tree, each new one is placed singly among them. Either way the
    // pointers are moved out, so the caller's vector is left with empty entries.
    if (FindFirstStableNode()) {
        for (std::unique_ptr<TStable> &stable : stables) {
            TStable *added = AddStableToTVAll(std::move(stable));
            AdjustStableNodeTreePosition(FindStableNode(added->StableName()), *added);
        }
        return;
    }
    // The stables' names so far, letter case folded: a name is free as StableNameExists finds it,
    // without a walk over every node for each stable.
    TStableNamesTaken taken;
    // No stable is in the tree at this point, so the nodes before this index are the feed lists,
    // which stay untouched. Everything from here on is a stable added by the loop below.
    const int first = m_tree.topLevelItemCount();
    for (std::unique_ptr<TStable> &stable : stables)
        AddStableToTVAll(std::move(stable), taken);
    // Placed one after the other, each node would go before the first of those placed before it
    // whose key is greater: the order of a stable sort by the key.
    struct TPlaced
    {
        QString Key;
        QTreeWidgetItem *Node;
        bool Expanded;
    };
    std::vector<TPlaced> placed;
    placed.reserve(stables.size());
    // Key and expanded state are read while the nodes are still in the widget. The expanded state
    // belongs to the view and is lost when a node is taken out.
    for (int at = first; at < m_tree.topLevelItemCount(); ++at) {
        QTreeWidgetItem *node = m_tree.topLevelItem(at);
        placed.push_back({UpperAsciiLetters(node->text(0)), node, node->isExpanded()});
    }
    // "mo", "Zed" and "Al" get the keys "MO", "ZED" and "AL" and end up as Al, mo, Zed.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const TPlaced &a, const TPlaced &b) { return a.Key.compare(b.Key) < 0; });
    QTreeWidgetItem *current = m_tree.currentItem();
    // Taking from the end leaves the indexes of the remaining nodes alone. Until
    // insertTopLevelItems below, the widget does not own these nodes and placed holds the pointers
    // to them.
    while (m_tree.topLevelItemCount() > first)
        m_tree.takeTopLevelItem(m_tree.topLevelItemCount() - 1);
    QList<QTreeWidgetItem *> nodes;
    nodes.reserve(qsizetype(placed.size()));
    for (const TPlaced &place : placed)
        nodes << place.Node;
    m_tree.insertTopLevelItems(first, nodes);
    // Runs after the insertion because setExpanded has no effect on an item outside a widget. A
    // current node that was not taken out matches none of these and is left as it is.
    for (const TPlaced &place : placed) {
        place.Node->setExpanded(place.Expanded);
        if (place.Node == current)
            m_tree.setCurrentItem(current);
    }
}

QTreeWidgetItem *TNavigationTree::FindFirstStableNode() const
{
    // Stables are nodes of the top level only: their horses' nodes need not be walked.
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i)
        if (KindOf(m_tree.topLevelItem(i)) == Kind::Stable)
            return m_tree.topLevelItem(i);
    return nullptr;
}

// Returns the first stable node whose key is strictly greater, so an equal name goes after those
// present. Among Al, Mo and Zed, "Nils" gives Zed. Null, for "Zoe" or a tree without stables,
// tells the caller to append.
QTreeWidgetItem *TNavigationTree::InsertStableNodeBefore(const QString &stableName) const
{
    QTreeWidgetItem *first = FindFirstStableNode();
    if (!first)
        return nullptr;
    const QString upper = UpperAsciiLetters(stableName);
    for (int i = m_tree.indexOfTopLevelItem(first); i < m_tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = m_tree.topLevelItem(i);
        // The stables form one unbroken run, so another kind of node ends the search.
        if (KindOf(node) != Kind::Stable)
            break;
        if (UpperAsciiLetters(node->text(0)).compare(upper) > 0)
            return node;
    }
    return nullptr;
}

void TNavigationTree::AdjustStableNodeTreePosition(QTreeWidgetItem *stableNode, const TStable &stable)
{
    if (!stableNode)
        return;
    const int at = m_tree.indexOfTopLevelItem(stableNode);
    // Both checks come before the node is taken out, so a mismatch leaves the tree unchanged.
    if (at < 0 || StableOf(stableNode) != &stable) {
        ShowClassicMessage(TranslateKey("CouldNotRepositionStableNodeTxt"));
        return;
    }
    const bool expanded = stableNode->isExpanded();
    const bool current = m_tree.currentItem() == stableNode;
    // The node must be out before the search: while its text still shows an older, greater name,
    // it could be found as its own successor, and its index would be gone.
    m_tree.takeTopLevelItem(at);
    QTreeWidgetItem *before = InsertStableNodeBefore(stable.StableName());
    m_tree.insertTopLevelItem(before ? m_tree.indexOfTopLevelItem(before) : m_tree.topLevelItemCount(), stableNode);
    stableNode->setExpanded(expanded);
    if (current)
        m_tree.setCurrentItem(stableNode);
}

void TNavigationTree::DeleteStableNode(QTreeWidgetItem *stableNode)
{
    TStable *stable = StableOf(stableNode);
    if (!stable || stableNode->parent())
        return;
    // Forgetting needs the stable's feed list alive, so it precedes the freeing. It also precedes
    // the node's deletion, so that code run by the selection change no longer resolves these
    // nodes.
    forget(stableNode);
    delete stableNode;
    stable->Services.Tree = nullptr;
    EraseOwned(m_stables, stable);
}

void TNavigationTree::DeleteFeedListNode(QTreeWidgetItem *feedListNode)
{
    TFeedList *list = FeedListOf(feedListNode);
    // A node with a parent shows a stable's own list. That list belongs to the stable and not to
    // m_feedLists, so it is left alone.
    if (!list || feedListNode->parent())
        return;
    forget(feedListNode);
    delete feedListNode;
    EraseOwned(m_feedLists, list);
}

// Compares the stable's own name exactly, unlike StableNameExists: if the tree holds "Al", then
// "AL" counts as taken but is not found here.
QTreeWidgetItem *TNavigationTree::FindStableNode(const QString &stableName) const
{
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i)
        if (TStable *stable = StableOf(m_tree.topLevelItem(i)); stable && stable->StableName() == stableName)
            return m_tree.topLevelItem(i);
    return nullptr;
}

TStable *TNavigationTree::GetStable(const QString &stableName) const
{
    return StableOf(FindStableNode(stableName));
}

void TNavigationTree::ShowChangesOf(TChangeNotifier &changes)
{
    // The number is resolved anew on each signal, so a change announced for a stable that has
    // since been removed does nothing. Each call of this method adds another connection.
    QObject::connect(&changes, &TChangeNotifier::StableChanged, &m_tree, [this](quint64 stableID) {
        if (TStable *stable = StableByID(stableID); stable && HasStableNode(*stable))
            ShowStablePictures(*stable);
    });
}

TStable *TNavigationTree::StableByID(quint64 stableID) const
{
    // Searches the owned stables and not the nodes, so no walk over the tree is needed.
    for (const auto &stable : m_stables)
        if (stable->Serial.Value() == stableID)
            return stable.get();
    return nullptr;
}

THorse *TNavigationTree::HorseByID(quint64 horseID) const
{
    // Goes by nodes, so a horse without one, such as an archived horse that addStableNode passed
    // over, is not found.
    for (QTreeWidgetItemIterator it(&m_tree); *it; ++it)
        if (THorse *horse = HorseOf(*it); horse && horse->Serial.Value() == horseID)
            return horse;
    return nullptr;
}

QTreeWidgetItem *TNavigationTree::FindHorseNode(const QTreeWidgetItem *stableNode, const QString &horseName) const
{
    if (!stableNode)
        return nullptr;
    // When two horses bear the same name, the first node wins; use the horse's number where the
    // exact horse matters.
    for (int i = 0; i < stableNode->childCount(); ++i)
        if (THorse *horse = HorseOf(stableNode->child(i)); horse && horse->HorseName == horseName)
            return stableNode->child(i);
    return nullptr;
}

QTreeWidgetItem *TNavigationTree::FindFeedListNode(const QString &name) const
{
    // Matches the node's text, whereas GetFeedList matches the list's own name. Both return the
    // first hit in tree order.
    for (QTreeWidgetItem *node : NodesInTreeOrder())
        if (KindOf(node) == Kind::FeedList && node->text(0) == name)
            return node;
    return nullptr;
}

QTreeWidgetItem *TNavigationTree::FeedListNode(quint64 feedListID) const
{
    const auto found = m_feedListNodes.find(feedListID);
    return found == m_feedListNodes.end() ? nullptr : found->second;
}

TFeedList *TNavigationTree::GetFeedList(const QString &name) const
{
    for (QTreeWidgetItem *node : NodesInTreeOrder())
        if (TFeedList *list = FeedListOf(node); list && list->FeedListName == name)
            return list;
    return nullptr;
}

void TNavigationTree::GetAllFeedListNames(QStringList &sl) const
{
    // Covers the stables' own lists as well as those of the top level. The names are appended, so
    // the caller's list keeps what it had.
    for (QTreeWidgetItem *node : NodesInTreeOrder())
        if (KindOf(node) == Kind::FeedList)
            sl.append(node->text(0));
}

// Stables are nodes of the top level only.
void TNavigationTree::GetStableNames(QStringList &sl) const
{
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i)
        if (KindOf(m_tree.topLevelItem(i)) == Kind::Stable)
            sl.append(m_tree.topLevelItem(i)->text(0));
}

bool TNavigationTree::StableNameExists(const QString &name) const
{
    // The name is compared first: a large user's every new stable is looked for among all the
    // others, and the look-up of a node's kind costs more than the comparison.
    for (int i = 0; i < m_tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *node = m_tree.topLevelItem(i);
        if (node->text(0).compare(name, Qt::CaseInsensitive) == 0 && KindOf(node) == Kind::Stable)
            return true;
    }
    return false;
}

void TNavigationTree::GetHorseNames(const QString &stableName, QStringList &sl) const
{
    const QTreeWidgetItem *node = FindStableNode(stableName);
    if (!node)
        return;
    // Child 0 is the stable's feed list. The names come from the horses themselves, not from the
    // node texts.
    for (int i = 1; i < node->childCount(); ++i)
        if (THorse *horse = HorseOf(node->child(i)))
            sl.append(horse->HorseName);
}

void TNavigationTree::GetHorseSearchListForAllStables(QStringList &sl) const
{
    QStringList stables;
    GetStableNames(stables);
    for (const QString &stable : stables) {
        QStringList horses;
        GetHorseNames(stable, horses);
        // A horse Bella in the stable North gives "Bella  [North]", with two spaces before the
        // bracket.
        for (const QString &horse : horses)
            sl.append(horse + QStringLiteral("  [") + stable + QLatin1Char(']'));
    }
}

int TNavigationTree::StableCount() const
{
    int count = 0;
    for (QTreeWidgetItem *node : NodesInTreeOrder())
        count += KindOf(node) == Kind::Stable;
    return count;
}

int TNavigationTree::HorseCount() const
{
    int count = 0;
    for (QTreeWidgetItem *node : NodesInTreeOrder())
        count += KindOf(node) == Kind::Horse;
    return count;
}

TStable *TNavigationTree::SelectedStable() const
{
    QTreeWidgetItem *node = m_tree.currentItem();
    if (TStable *stable = StableOf(node))
        return stable;
    // A selected feed list counts for the stable it belongs to, but a selected horse gives no
    // stable.
    return KindOf(node) == Kind::FeedList ? OwningStableOf(node) : nullptr;
}

TFeedList *TNavigationTree::SelectedFeedList() const
{
    QTreeWidgetItem *node = m_tree.currentItem();
    if (TFeedList *list = FeedListOf(node))
        return list;
    // For a selected stable its own feed list stands in; a selected horse gives none.
    TStable *stable = StableOf(node);
    return stable ? stable->StableFeedList.get() : nullptr;
}

QString TNavigationTree::GetFirstFreeStableName(const QString &stableName) const
{
    QStringList names;
    GetStableNames(names);
    return FirstFreeStableName(stableName, names);
}

QString TNavigationTree::GetFirstFreeFeedListName(const QString &feedListName, const QStringList &quickListNames,
                                                  const QString &myFeedListText) const
{
    if (feedListName.isEmpty())
        return myFeedListText + QLatin1Char('1');
    const QString base = WithoutTrailingDigits(feedListName);
    QStringList names;
    GetAllFeedListNames(names);
    names += quickListNames;
    // With "Hay1" and "Hay2" taken, "Hay12" is cut to "Hay" and the result is "Hay3". The loop
    // ends because the list of names is finite.
    for (int n = 1;; ++n)
        if (!names.contains(base + QString::number(n), Qt::CaseInsensitive))
            return base + QString::number(n);
}

void TNavigationTree::setImage(QTreeWidgetItem *node, int index) const
{
    // A node keeps its picture when it has it already: a change is redrawn by the view.
    if (const QVariant current = node->data(0, ImageIndexRole); current.isValid() && current.toInt() == index)
        return;
    node->setData(0, ImageIndexRole, index);
    node->setIcon(0, m_icons.Icon(index));
}

int TNavigationTree::ImageIndexOf(const QTreeWidgetItem *node) const
{
    return node->data(0, ImageIndexRole).toInt();
}

int TNavigationTree::imageFor(const QTreeWidgetItem *node) const
{
    if (const TStable *stable = StableOf(node))
        return stable->StableIcon20pix();
    if (const THorse *horse = HorseOf(node))
        return HorseImage(OwningStableOf(node), *horse);
    if (const TFeedList *list = FeedListOf(node))
        return FeedListImage(*list);
    // refreshImage takes a negative index as a sign to leave the node as it is.
    return -1;
}

void TNavigationTree::refreshImage(QTreeWidgetItem *node) const
{
    if (const int index = imageFor(node); index >= 0)
        setImage(node, index);
}

void TNavigationTree::UpdatetvAllIconsVer3()
{
    for (QTreeWidgetItem *node : NodesInTreeOrder())
        refreshImage(node);
    m_tree.viewport()->update();
}

QTreeWidgetItem *TNavigationTree::nodeOfObject(const void *object) const
{
    // Finds the node by the object's address, walking the whole tree. The at() call cannot fail,
    // since a kind other than None means the key is registered.
    for (QTreeWidgetItem *node : NodesInTreeOrder())
        if (KindOf(node) != Kind::None && m_objects.at(node->data(0, KeyRole).toULongLong()) == object)
            return node;
    return nullptr;
}

bool TNavigationTree::HasStableNode(const TStable &stable) const
{
    return nodeOfObject(&stable) != nullptr;
}

void TNavigationTree::AddHorseNode(TStable &stable, THorse &horse, int imageIndex)
{
    QTreeWidgetItem *stableNode = nodeOfObject(&stable);
    // One node per horse: a second would outlive the horse, which takes only one node along.
    if (!stableNode || nodeOfObject(&horse))
        return;
    QTreeWidgetItem *node = newNode(Kind::Horse, horse.HorseName, &horse);
    // The node goes to the end of the branch; PlaceHorseNode moves it to its place by name.
    stableNode->addChild(node);
    setImage(node, imageIndex);
}

void TNavigationTree::PlaceHorseNode(TStable &stable, THorse &horse)
{
    QTreeWidgetItem *stableNode = nodeOfObject(&stable);
    QTreeWidgetItem *node = nodeOfObject(&horse);
    // A horse shown under another stable is not moved here, and its text is left alone too.
    if (!stableNode || !node || node->parent() != stableNode)
        return;
    node->setText(0, horse.HorseName);
    // A node taken out loses its place as the current node; it gets it back once placed.
    const bool current = m_tree.currentItem() == node;
    stableNode->takeChild(stableNode->indexOfChild(node));
    const QString upper = UpperAsciiLetters(horse.HorseName);
    int at = stableNode->childCount();
    // The HorseOf test skips the feed list at child 0, so a horse cannot land before it. With the
    // list, Alma and Tor as children, Nils stops at Tor and goes in at 2; with no greater name it
    // goes to the end.
    for (int i = 0; i < stableNode->childCount(); ++i)
        if (HorseOf(stableNode->child(i)) && UpperAsciiLetters(stableNode->child(i)->text(0)).compare(upper) > 0) {
            at = i;
            break;
        }
    stableNode->insertChild(at, node);
    if (current)
        m_tree.setCurrentItem(node);
}

void TNavigationTree::RemoveHorseNode(THorse &horse)
{
    QTreeWidgetItem *node = nodeOfObject(&horse);
    if (!node)
        return;
    // Drops the node and its key; the horse itself is not freed here.
    forget(node);
    delete node;
}

void TNavigationTree::ShowStableNames(TStable &stable)
{
    if (QTreeWidgetItem *node = nodeOfObject(&stable))
        node->setText(0, stable.StableName());
    // The list's node is looked up on its own, since its name is separate from the stable's.
    if (stable.StableFeedList)
        if (QTreeWidgetItem *node = nodeOfObject(stable.StableFeedList.get()))
            node->setText(0, stable.StableFeedList->FeedListName);
}

void TNavigationTree::ShowStablePictures(TStable &stable)
{
    QTreeWidgetItem *node = nodeOfObject(&stable);
    if (!node)
        return;
    refreshImage(node);
    // The stable's feed list is among the children and is refreshed along with the horses.
    for (int i = 0; i < node->childCount(); ++i)
        refreshImage(node->child(i));
}

void TNavigationTree::SelectHorseNode(const THorse &horse)
{
    if (QTreeWidgetItem *node = nodeOfObject(&horse))
        m_tree.setCurrentItem(node);
}
