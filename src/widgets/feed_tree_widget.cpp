/*
 * Turns the node tree of a feed list into tree items and later answers questions from the data
 * stored in them. NewItem writes level, ID and brand status under FeedTreeRoles, and the small
 * readers fetch them back, so no item holds a pointer to a feed. A state picture has two possible
 * homes: the boxes are Qt's check state, other marks a role of their own. SetStateIndex fills one
 * and empties the other, and StateIndex reads them in that order.
 */
#include "widgets/feed_tree_widget.h"

#include "foundation/feed_type_name_organizer.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "widgets/picture_icons.h"

#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
// Keeps a widget from painting while it lives.
class PaintingSuspended
{
public:
    // Remembers the former setting, so a widget that was already suspended stays so afterwards.
    explicit PaintingSuspended(QWidget &widget) : m_widget(widget), m_wasEnabled(widget.updatesEnabled())
    {
        m_widget.setUpdatesEnabled(false);
    }
    ~PaintingSuspended() { m_widget.setUpdatesEnabled(m_wasEnabled); }

private:
    QWidget &m_widget;
    bool m_wasEnabled;
};

// Builds the whole branch by recursion. The item belongs to no tree yet, so the caller must hand
// it to one.
QTreeWidgetItem *NewItem(const TFeedTreeNode &node, PictureIconCache &icons)
{
    auto *item = new QTreeWidgetItem(QStringList{node.Text});
    item->setData(0, FeedTreeRoles::Level, int(node.Level));
    item->setData(0, FeedTreeRoles::ID, node.ID);
    if (node.Level == TFeedTreeLevel::Brand)
        item->setData(0, FeedTreeRoles::Status, int(TBrandNodeStatus::bnClosed));
    item->setIcon(0, icons.Icon(node.ImageIndex));
    QList<QTreeWidgetItem *> children;
    children.reserve(qsizetype(node.Children.size()));
    for (const TFeedTreeNode &child : node.Children)
        children << NewItem(child, icons);
    item->addChildren(children);
    return item;
}
} // namespace

void FillFeedListTree(TFeedList &list, QTreeWidget &tree, const TFeedClass &feedClass)
{
    // Stands before the clearing so that the empty tree is not painted; painting resumes when the
    // function returns.
    const PaintingSuspended suspended(tree);
    ClearFeedTree(tree);
    PictureIconCache icons;
    QTreeWidgetItem *root = NewItem(BuildFeedListTree(list, feedClass), icons);
    tree.addTopLevelItem(root);
    if (root->childCount() > 0) {
        // Expanding an item has no effect until it is in a tree, so this comes after
        // addTopLevelItem.
        root->setExpanded(true);
        for (int i = 0; i < root->childCount(); ++i)
            root->child(i)->setExpanded(true);
    }
    tree.clearSelection();
    // Clearing the selection leaves the current item in place, so it is reset separately.
    tree.setCurrentItem(nullptr);
}

void ClearFeedTree(QTreeWidget &tree)
{
    tree.clear();
}

TFeedTreeLevel FeedTreeLevel(const QTreeWidgetItem &item)
{
    // An item without the role gives an invalid QVariant, which toInt() turns into 0.
    return TFeedTreeLevel(item.data(0, FeedTreeRoles::Level).toInt());
}

int FeedTreeID(const QTreeWidgetItem &item)
{
    return item.data(0, FeedTreeRoles::ID).toInt();
}

int FeedTreeFeedID(const QTreeWidgetItem *item)
{
    return item && FeedTreeLevel(*item) == TFeedTreeLevel::Feed ? FeedTreeID(*item) : 0;
}

TBrandNodeStatus BrandNodeStatus(const QTreeWidgetItem &item)
{
    return TBrandNodeStatus(item.data(0, FeedTreeRoles::Status).toInt());
}

void SetBrandNodeStatus(QTreeWidgetItem &item, TBrandNodeStatus status)
{
    item.setData(0, FeedTreeRoles::Status, int(status));
}

int StateIndex(const QTreeWidgetItem &item)
{
    const QVariant check = item.data(0, Qt::CheckStateRole);
    // The check state is valid only for an item that was given a box, and it wins over a stored
    // mark. A partly checked box reads as unchecked.
    if (check.isValid())
        return check.toInt() == Qt::Checked ? CheckedStateIndex : UncheckedStateIndex;
    const QVariant state = item.data(0, FeedTreeRoles::StateIndex);
    return state.isValid() ? state.toInt() : NoStateIndex;
}

void SetStateIndex(QTreeWidgetItem &item, int stateIndex)
{
    if (stateIndex == CheckedStateIndex || stateIndex == UncheckedStateIndex) {
        item.setData(0, FeedTreeRoles::StateIndex, QVariant());
        item.setCheckState(0, stateIndex == CheckedStateIndex ? Qt::Checked : Qt::Unchecked);
    } else {
        // An invalid check state removes the box; if it stayed, StateIndex would report the box
        // and not the mark.
        item.setData(0, Qt::CheckStateRole, QVariant());
        item.setData(0, FeedTreeRoles::StateIndex, stateIndex == NoStateIndex ? QVariant() : QVariant(stateIndex));
    }
    QFont font = item.font(0);
    // MarkedStateIndex (59) gives bold, while -1, 1 and 4 give plain text, so a removed mark loses
    // its bold too.
    font.setBold(stateIndex != NoStateIndex && stateIndex != CheckedStateIndex && stateIndex != UncheckedStateIndex);
    item.setFont(0, font);
}

TCheckedTreeFeeds CountCheckedTreeFeeds(const QTreeWidget &tree)
{
    TCheckedTreeFeeds counts;
    QSet<QString> checkedTexts;
    // The iterator takes a non-const tree; the loop only reads.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
        const int state = StateIndex(**it);
        // Checked items of any level count by text, unchecked ones by node: two feeds named Oats
        // count as one when checked and as two when unchecked.
        if (state == CheckedStateIndex)
            checkedTexts.insert((*it)->text(0).trimmed());
        else if (state == UncheckedStateIndex && FeedTreeLevel(**it) == TFeedTreeLevel::Feed)
            ++counts.Unchecked;
    }
    counts.Checked = int(checkedTexts.size());
    return counts;
}

QTreeWidgetItem *FindFeedNodeByID(const QTreeWidget &tree, int feedID)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
        // FeedTreeFeedID gives 0 for items that are no feed, so a search for 0 would otherwise
        // find the root.
        if (FeedTreeFeedID(*it) == feedID && feedID != 0)
            return *it;
    }
    return nullptr;
}

int TreeNodeChildCount(const QTreeWidgetItem &item)
{
    return item.childCount();
}

int CountStateChildren(const QTreeWidgetItem &item)
{
    int count = 0;
    for (int i = 0; i < item.childCount(); ++i)
        count += StateIndex(*item.child(i)) != NoStateIndex ? 1 : 0;
    return count;
}

void FillFeedTypeComboBox(QComboBox &comboBox, const TFeed *feed)
{
    comboBox.clear();
    for (TFeedType type : FeedTypeChoices())
        comboBox.addItem(FeedTypeNames().GetDisplayName(type));
    // Adding the first item to an empty box makes it current, so the index is set last.
    comboBox.setCurrentIndex(FeedTypeChoiceIndex(feed));
}
