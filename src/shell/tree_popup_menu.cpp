/*
 * Builds the tree's context menu once, with hidden items, and fits it to a node at each
 * right-click. The click handler finds the node under the mouse, PopupNodeOf turns it into plain
 * facts, and TreePopupTableFor turns those into one entry per item. A chosen item calls its
 * handler in TTreeCommands without passing the node, so the node has to be the tree's current one
 * before the menu opens.
 */
#include "shell/tree_popup_menu.h"

#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "shell/navigation_tree.h"
#include "shell/tree_commands.h"
#include "widgets/picture_icons.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>
#include <functional>
#include <optional>

namespace {
// Each item's own image in the shared list.
constexpr int ItemImages[TreePopupItemCount] = {56, 8, 5, 23, 16, 10, 56, 83, 83, 12, 57, 56};

// The node must not be null, as its text is read first. The first kind that matches wins; a node
// of no known kind gives nullopt.
std::optional<TTreePopupNode> PopupNodeOf(const TNavigationTree &tree, const QTreeWidgetItem *node)
{
    TTreePopupNode facts;
    facts.name = node->text(0);
    if (const TStable *stable = tree.StableOf(node)) {
        facts.kind = TTreePopupNode::Kind::Stable;
        facts.normalStable = stable->StableType() == TStableType::stNormalStable;
    } else if (tree.HorseOf(node)) {
        facts.kind = TTreePopupNode::Kind::Horse;
    } else if (const TFeedList *list = tree.FeedListOf(node)) {
        facts.kind = TTreePopupNode::Kind::FeedList;
        facts.stableFeedList = list->IsStableFeedList;
        facts.guarantyList = list->IsGuarantyFeedList;
        facts.ownFeedsList = list->IsUserFeedList;
    } else {
        return std::nullopt;
    }
    return facts;
}
} // namespace

TTreePopupMenu::TTreePopupMenu(TTreeCommands &commands, QTreeWidget &tree)
    : m_commands(commands), m_tree(tree), pop_tvAll(new QMenu(&tree))
{
    pop_tvAll->setObjectName(QStringLiteral("pop_tvAll"));
    // One index serves the enum, m_items, ItemImages and the rule table, so their orders must
    // agree: item 1 takes image 8.
    for (int i = 0; i < TreePopupItemCount; ++i) {
        QAction *item = pop_tvAll->addAction(m_icons.Icon(ItemImages[i]), QString());
        item->setObjectName(TreePopupItemName(static_cast<TTreePopupItem>(i)));
        item->setVisible(false);
        m_items[i] = item;
    }
    // The handlers keep this bare pointer, so the commands must outlive the menu object.
    TTreeCommands *c = &m_commands;
    const auto on = [this](TTreePopupItem item, std::function<void()> handler) {
        connect(Item(item), &QAction::triggered, this, std::move(handler));
    };
    on(TTreePopupItem::Show, [c] { c->popShowItemClick(); });
    on(TTreePopupItem::Delete, [c] { c->popDeleteItemClick(); });
    on(TTreePopupItem::Rename, [c] { c->popRenameItemClick(); });
    on(TTreePopupItem::Email, [c] { c->popEmailItemClick(); });
    on(TTreePopupItem::CopyObject, [c] { c->popCopyObjectClick(); });
    on(TTreePopupItem::MakeExportFile, [c] { c->popMakeExportFileClick(); });
    on(TTreePopupItem::ImportExternalHorse, [c] { c->popImportExternalHorseToStableClick(); });
    on(TTreePopupItem::ResetObjectProperties, [c] { c->popResetObjectPropertiesClick(); });
    on(TTreePopupItem::MoveObject, [c] { c->popMoveObjectClick(); });
    // Without this policy the tree does not emit customContextMenuRequested.
    m_tree.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *node = m_tree.itemAt(pos);
        if (!node)
            return;
        pop_tvAllPopup(node);
        pop_tvAll->popup(m_tree.viewport()->mapToGlobal(pos));
    });
}

// The menu is a child of the tree widget, which deletes it.
TTreePopupMenu::~TTreePopupMenu() = default;

void TTreePopupMenu::pop_tvAllPopup(QTreeWidgetItem *node)
{
    if (!node)
        return;
    const std::optional<TTreePopupNode> facts = PopupNodeOf(m_commands.Tree(), node);
    if (!facts)
        return;
    // Selecting comes before the refresh, so that the command states are worked out for this node.
    m_tree.setCurrentItem(node);
    if (m_commands.RefreshCommandStates)
        m_commands.RefreshCommandStates();
    const TTreePopupTable table = TreePopupTableFor(*facts);
    for (int i = 0; i < TreePopupItemCount; ++i) {
        const TTreePopupEntry &entry = table[i];
        m_items[i]->setText(entry.caption);
        m_items[i]->setVisible(entry.visible);
        m_items[i]->setEnabled(entry.enabled);
        // A negative imageIndex means the item's own image: item 1 with -1 gets image 8 back,
        // whatever an earlier node had set.
        m_items[i]->setIcon(m_icons.Icon(entry.imageIndex >= 0 ? entry.imageIndex : ItemImages[i]));
    }
}
