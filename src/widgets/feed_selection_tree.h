#pragma once

#include "nutrition/feed_tree_ticks.h"

#include <QObject>
#include <functional>
#include <vector>

class Prompter;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// A feed tree (filled by FillFeedListTree) in which the user ticks feeds one by one or brand by
// brand. The ticks live in the items: a feed's check box, a brand's check box (partly checked
// when some of its feeds are ticked) and the brand's status (FeedTreeRoles::Status). Every rule
// is the tick model's (feed_tree_ticks.h); these functions copy the items into it and back.

// Gives every brand and feed node an empty box that only the click rule changes. Call it after
// each FillFeedListTree; every brand then starts closed.
void PrepareSelectionTree(QTreeWidget &tree);
// Connects a click on a node to FeedTreeClick with the user's prompter of the moment; afterClick,
// when given, runs after each click the rule acted on (the pages refresh their buttons there).
void ConnectSelectionTree(QTreeWidget &tree, std::function<void()> afterClick = {});

// The click rule on the tree's current node. False for the root, a class node or no node: nothing
// changed.
bool FeedTreeClick(QTreeWidget &tree, Prompter &prompter);

// The tree's ticks as the model sees them.
TSelectionTree ReadSelectionTree(const QTreeWidget &tree);
TSelectionCounts CountSelectionTreeTicks(const QTreeWidget &tree);
// The feed IDs of the ticked feed nodes, in tree order (a feed shown twice comes once).
std::vector<int> TickedTreeFeedIDs(const QTreeWidget &tree);
// The brand nodes with every feed ticked, in tree order.
std::vector<TSelectionBrand> FullyTickedTreeBrands(const QTreeWidget &tree);
// Ticks exactly the feed nodes of those feeds (a feed shown twice, both nodes) and gives every
// brand the tick of its feeds, as clicks on the feeds would: a tree filled anew after its list
// changed gets back the ticks of the feeds still in it.
void TickSelectionTreeFeeds(QTreeWidget &tree, const std::vector<int> &feedIDs);
// Whether the item is a brand node.
bool IsBrandNode(const QTreeWidgetItem *item);

// The brand commands of the trees' menu on a brand node: select or deselect all its feeds.
void SelectAllFeedsInBrandNode(QTreeWidget &tree, QTreeWidgetItem &brandNode);
void DeselectAllFeedsInBrandNode(QTreeWidget &tree, QTreeWidgetItem &brandNode);

// The brand menu of a selection tree (objectName "popFeedListMenu", items
// "popSelectAllFeedsInBrand" and "popDeselectAllFeedsInBrand"). It opens on a brand node only,
// which it selects first; its items are enabled and captioned for that brand.
class TFeedTreeBrandMenu : public QObject
{
    Q_OBJECT

public:
    // afterChange runs after either command.
    TFeedTreeBrandMenu(QTreeWidget &tree, std::function<void()> afterChange);

    QMenu &Menu() const { return *m_menu; }
    // Prepares the menu for the node; false (and nothing prepared) when it is no brand node.
    bool PrepareFor(QTreeWidgetItem *item);

private:
    void command(bool selectAll);

    QTreeWidget &m_tree;
    std::function<void()> m_afterChange;
    QMenu *m_menu = nullptr;
    QTreeWidgetItem *m_brandNode = nullptr;
};
