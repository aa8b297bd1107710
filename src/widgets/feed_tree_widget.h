#pragma once

#include "foundation/feed_enumerations.h"
#include "nutrition/feed_tree.h"

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class TFeed;
class TFeedList;

// The feed trees in a QTreeWidget. Each item carries its level, its ID (class number, brand ID or
// feed ID) and, for a brand, the brand node's status as item data; feeds are found again through
// the merged collection by their ID whenever they are needed.
namespace FeedTreeRoles {
constexpr int Level = Qt::UserRole;          // TFeedTreeLevel as int
constexpr int ID = Qt::UserRole + 1;         // class number, brand ID or feed ID
constexpr int Status = Qt::UserRole + 2;     // TBrandNodeStatus as int, brand nodes only
constexpr int StateIndex = Qt::UserRole + 3; // a marking state picture other than the check marks
} // namespace FeedTreeRoles

// The state pictures of the trees: none, unchecked and checked boxes, and the mark of the template
// picker.
constexpr int NoStateIndex = -1;
constexpr int UncheckedStateIndex = 1;
constexpr int CheckedStateIndex = 4;
constexpr int MarkedStateIndex = 59;

// Empties the tree and fills it with the tree of the list's feeds of feedClass (BuildFeedListTree):
// the root and every class node expanded, nothing selected. Painting is suspended meanwhile.
void FillFeedListTree(TFeedList &list, QTreeWidget &tree, const TFeedClass &feedClass);
// Removes every item.
void ClearFeedTree(QTreeWidget &tree);

// The level and ID of an item; an item that no feed tree made reads as the list with ID 0.
TFeedTreeLevel FeedTreeLevel(const QTreeWidgetItem &item);
int FeedTreeID(const QTreeWidgetItem &item);
// The feed ID of a feed item; none (0) for every other item.
int FeedTreeFeedID(const QTreeWidgetItem *item);
TBrandNodeStatus BrandNodeStatus(const QTreeWidgetItem &item);
void SetBrandNodeStatus(QTreeWidgetItem &item, TBrandNodeStatus status);

// The state picture of an item: the check boxes are the item's check state, any other state is
// remembered in the item and shown in bold.
int StateIndex(const QTreeWidgetItem &item);
void SetStateIndex(QTreeWidgetItem &item, int stateIndex);

struct TCheckedTreeFeeds
{
    // Distinct trimmed texts of the checked items.
    int Checked = 0;
    // Feed items with an unchecked box.
    int Unchecked = 0;
};
TCheckedTreeFeeds CountCheckedTreeFeeds(const QTreeWidget &tree);
// The first item in tree order that is the feed of that ID, or none.
QTreeWidgetItem *FindFeedNodeByID(const QTreeWidget &tree, int feedID);
int TreeNodeChildCount(const QTreeWidgetItem &item);
// The children that show a state picture.
int CountStateChildren(const QTreeWidgetItem &item);

// The eight offered feed types by their display names; the feed's type selected, hay without a
// feed, nothing for a digestive or medical feed.
void FillFeedTypeComboBox(QComboBox &comboBox, const TFeed *feed);
