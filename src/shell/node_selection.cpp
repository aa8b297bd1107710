/*
 * Classifies the tree's current node by asking the tree which object stands behind it. Nothing is
 * remembered between calls, so each answer holds for the selection at that moment. With no current
 * item, a null node is passed to the tree's lookups.
 */
#include "shell/node_selection.h"

#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "shell/navigation_tree.h"

#include <QTreeWidget>

namespace {

QTreeWidgetItem *Selected(const TNavigationTree &tree)
{
    return tree.Widget().currentItem();
}

} // namespace

bool StableNodeSelected(const TNavigationTree &tree)
{
    return tree.StableOf(Selected(tree)) != nullptr;
}

bool StableFeedListNodeSelected(const TNavigationTree &tree)
{
    const TFeedList *list = tree.FeedListOf(Selected(tree));
    return list && list->IsStableFeedList;
}

bool HorseNodeSelected(const TNavigationTree &tree)
{
    return tree.HorseOf(Selected(tree)) != nullptr;
}

// The first match wins: stable, then horse, then feed list. A stable of a type other than
// stNormalStable becomes SpecialStable.
TSelectedNode SelectedNodeOf(const TNavigationTree &tree)
{
    QTreeWidgetItem *node = Selected(tree);
    if (const TStable *stable = tree.StableOf(node))
        return stable->StableType() == TStableType::stNormalStable ? TSelectedNode::Stable
                                                                   : TSelectedNode::SpecialStable;
    if (tree.HorseOf(node))
        return TSelectedNode::Horse;
    if (const TFeedList *list = tree.FeedListOf(node)) {
        // Tested before the guaranty flag, so a list with both flags set counts as StableFeedList.
        if (list->IsStableFeedList)
            return TSelectedNode::StableFeedList;
        return list->IsGuarantyFeedList ? TSelectedNode::GuarantyList : TSelectedNode::OtherFeedList;
    }
    return TSelectedNode::None;
}
