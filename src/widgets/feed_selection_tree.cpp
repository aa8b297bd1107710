/*
 * Runs the tick commands of a feed tree on a plain copy of it. SelectionItemsOf collects the brand
 * and feed nodes, SelectionModelOf reads them into a model in the same order, the tick rules
 * change that model, and ShowSelectionModel writes the differences back. Position alone ties a
 * model entry to its node, so a model must be shown on the very item list it was read from. The
 * tree is read afresh for each command, and the items stay the one place where ticks are kept. The
 * menu class adds a remembered brand node between its opening and the chosen command.
 */
#include "widgets/feed_selection_tree.h"

#include "foundation/app_context.h"
#include "widgets/feed_tree_widget.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {
// The tree's brand nodes in tree order with their feed nodes, parallel to the model's brands.
struct SelectionTreeItems
{
    std::vector<QTreeWidgetItem *> Brands;
    // Feeds[b] holds the feed nodes of Brands[b], so one index serves both vectors.
    std::vector<std::vector<QTreeWidgetItem *>> Feeds;
};

// Walks down the fixed levels of root, class, brand and feed. The tree keeps ownership of the
// nodes, so the pointers hold only until it is cleared or filled again.
SelectionTreeItems SelectionItemsOf(const QTreeWidget &tree)
{
    SelectionTreeItems items;
    for (int top = 0; top < tree.topLevelItemCount(); ++top) {
        QTreeWidgetItem *root = tree.topLevelItem(top);
        for (int c = 0; c < root->childCount(); ++c) {
            QTreeWidgetItem *feedClass = root->child(c);
            for (int b = 0; b < feedClass->childCount(); ++b) {
                QTreeWidgetItem *brand = feedClass->child(b);
                // Other children of a class node are passed over with all beneath them and get no
                // index.
                if (FeedTreeLevel(*brand) != TFeedTreeLevel::Brand)
                    continue;
                items.Brands.push_back(brand);
                std::vector<QTreeWidgetItem *> feeds;
                for (int f = 0; f < brand->childCount(); ++f) {
                    if (FeedTreeLevel(*brand->child(f)) == TFeedTreeLevel::Feed)
                        feeds.push_back(brand->child(f));
                }
                // Added even when empty: leaving a brand out would shift the feeds of every later
                // brand by one.
                items.Feeds.push_back(std::move(feeds));
            }
        }
    }
    return items;
}

TSelectionTree SelectionModelOf(const SelectionTreeItems &items)
{
    TSelectionTree model;
    model.Brands.reserve(items.Brands.size());
    for (size_t b = 0; b < items.Brands.size(); ++b) {
        const QTreeWidgetItem &node = *items.Brands[b];
        TSelectionBrand brand;
        brand.BrandID = FeedTreeID(node);
        brand.Text = node.text(0);
        brand.Status = BrandNodeStatus(node);
        const Qt::CheckState check = node.checkState(0);
        brand.Tick = check == Qt::Checked   ? TTreeTick::All
            : check == Qt::PartiallyChecked ? TTreeTick::Some
                                            : TTreeTick::None;
        // Read because ShowSelectionBrand writes it back; a value left at its default could open
        // or close the node.
        brand.Expanded = node.isExpanded();
        brand.Feeds.reserve(items.Feeds[b].size());
        // A feed is either ticked or not: any check state but Checked counts as not ticked.
        for (const QTreeWidgetItem *feed : items.Feeds[b])
            brand.Feeds.push_back({FeedTreeID(*feed), feed->text(0), feed->checkState(0) == Qt::Checked});
        model.Brands.push_back(std::move(brand));
    }
    return model;
}

// The reverse of the mapping in SelectionModelOf. The two must agree, or reading a tree and
// showing it unchanged would alter its boxes.
Qt::CheckState CheckStateOfTick(TTreeTick tick)
{
    switch (tick) {
    case TTreeTick::All:
        return Qt::Checked;
    case TTreeTick::Some:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// setCheckState and setExpanded on an unchanged value cost a signal and a repaint each: only
// what changed is written.
void ShowSelectionBrand(QTreeWidgetItem &node, const std::vector<QTreeWidgetItem *> &feeds,
                        const TSelectionBrand &brand)
{
    if (BrandNodeStatus(node) != brand.Status)
        SetBrandNodeStatus(node, brand.Status);
    const Qt::CheckState check = CheckStateOfTick(brand.Tick);
    if (node.checkState(0) != check)
        node.setCheckState(0, check);
    // Counts over the nodes, so brand.Feeds must still have the length and order it was read with.
    for (size_t f = 0; f < feeds.size(); ++f) {
        const Qt::CheckState feedCheck = brand.Feeds[f].Ticked ? Qt::Checked : Qt::Unchecked;
        if (feeds[f]->checkState(0) != feedCheck)
            feeds[f]->setCheckState(0, feedCheck);
    }
    if (node.isExpanded() != brand.Expanded)
        node.setExpanded(brand.Expanded);
}

void ShowSelectionModel(const SelectionTreeItems &items, const TSelectionTree &model)
{
    for (size_t b = 0; b < items.Brands.size(); ++b)
        ShowSelectionBrand(*items.Brands[b], items.Feeds[b], model.Brands[b]);
}

// Turns a node into its place in the model: the second feed of the third brand gives BrandIndex 2
// and FeedIndex 1. No node, the root or a class node gives the target as constructed, which
// callers treat as nothing to act on.
TSelectionTarget SelectionTargetOf(const SelectionTreeItems &items, const QTreeWidgetItem *node)
{
    TSelectionTarget target;
    if (!node)
        return target;
    const TFeedTreeLevel level = FeedTreeLevel(*node);
    // A feed's brand is its parent node; other levels have no brand.
    const QTreeWidgetItem *brandNode = level == TFeedTreeLevel::Brand ? node
        : level == TFeedTreeLevel::Feed                               ? node->parent()
                                                                      : nullptr;
    if (!brandNode)
        return target;
    const auto found = std::find(items.Brands.begin(), items.Brands.end(), brandNode);
    if (found == items.Brands.end())
        return target;
    target.BrandIndex = int(found - items.Brands.begin());
    if (level == TFeedTreeLevel::Brand) {
        target.NodeKind = TSelectionTarget::Kind::Brand;
        return target;
    }
    const std::vector<QTreeWidgetItem *> &feeds = items.Feeds[size_t(target.BrandIndex)];
    const auto feed = std::find(feeds.begin(), feeds.end(), node);
    // The target already carries a brand index here, so a fresh one is returned instead of a
    // half-filled one.
    if (feed == feeds.end())
        return {};
    target.NodeKind = TSelectionTarget::Kind::Feed;
    target.FeedIndex = int(feed - feeds.begin());
    return target;
}

// Runs a command on one brand node of the tree and shows the result.
void ChangeBrandNode(QTreeWidget &tree, QTreeWidgetItem &brandNode, void (*change)(TSelectionBrand &))
{
    // The whole tree is read although one brand changes, because the brand's index comes from its
    // place in tree order.
    const SelectionTreeItems items = SelectionItemsOf(tree);
    TSelectionTree model = SelectionModelOf(items);
    const TSelectionTarget target = SelectionTargetOf(items, &brandNode);
    if (target.NodeKind != TSelectionTarget::Kind::Brand)
        return;
    const size_t index = size_t(target.BrandIndex);
    change(model.Brands[index]);
    // The command was given this brand alone, so no other node can need writing.
    ShowSelectionBrand(brandNode, items.Feeds[index], model.Brands[index]);
}
} // namespace

// Without ItemIsUserCheckable Qt does not flip a box by itself on a click, which would change it
// apart from the click rule. Without ItemIsAutoTristate a brand's box is neither worked out from
// its children nor passed down to them, so the model decides both.
void PrepareSelectionTree(QTreeWidget &tree)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const TFeedTreeLevel level = FeedTreeLevel(**it);
        if (level != TFeedTreeLevel::Brand && level != TFeedTreeLevel::Feed)
            continue;
        (*it)->setFlags((*it)->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate));
        (*it)->setCheckState(0, Qt::Unchecked);
    }
}

void ConnectSelectionTree(QTreeWidget &tree, std::function<void()> afterClick)
{
    // The tree is also the context object, so the connection ends with it and the captured
    // reference is not used after that.
    QObject::connect(&tree, &QTreeWidget::itemClicked, &tree,
                     [&tree, afterClick = std::move(afterClick)](QTreeWidgetItem *item, int) {
                         // FeedTreeClick works on the current item, so the clicked one has to
                         // become current first.
                         tree.setCurrentItem(item);
                         // afterClick may be empty, and calling an empty std::function throws,
                         // hence the test.
                         if (FeedTreeClick(tree, UserPrompter()) && afterClick)
                             afterClick();
                     });
}

bool FeedTreeClick(QTreeWidget &tree, Prompter &prompter)
{
    const SelectionTreeItems items = SelectionItemsOf(tree);
    const TSelectionTarget target = SelectionTargetOf(items, tree.currentItem());
    if (target.NodeKind == TSelectionTarget::Kind::Other)
        return false;
    TSelectionTree model = SelectionModelOf(items);
    // The rule works on the copy; when it returns false the copy is dropped and the items stay
    // untouched.
    if (!ClickSelectionTree(model, target, prompter))
        return false;
    // The rule was given the whole model and may have changed other brands than the clicked one,
    // so all are compared and shown.
    ShowSelectionModel(items, model);
    tree.viewport()->update();
    return true;
}

TSelectionTree ReadSelectionTree(const QTreeWidget &tree)
{
    return SelectionModelOf(SelectionItemsOf(tree));
}

TSelectionCounts CountSelectionTreeTicks(const QTreeWidget &tree)
{
    return CountSelectionTicks(ReadSelectionTree(tree));
}

std::vector<int> TickedTreeFeedIDs(const QTreeWidget &tree)
{
    std::vector<int> ids;
    // The vector keeps the tree order while the set finds repeats: ticked nodes with the IDs 7, 3,
    // 7 give 7, 3.
    QSet<int> seen;
    for (const TSelectionBrand &brand : ReadSelectionTree(tree).Brands) {
        for (const TSelectionFeed &feed : brand.Feeds) {
            if (feed.Ticked && !seen.contains(feed.FeedID)) {
                seen.insert(feed.FeedID);
                ids.push_back(feed.FeedID);
            }
        }
    }
    return ids;
}

std::vector<TSelectionBrand> FullyTickedTreeBrands(const QTreeWidget &tree)
{
    std::vector<TSelectionBrand> brands;
    // The loop binds to a member of the temporary model, which keeps that model alive until the
    // loop ends, so its brands can be moved out.
    for (TSelectionBrand &brand : ReadSelectionTree(tree).Brands) {
        // Goes by the brand's own box without looking at its feeds, so that box must be up to
        // date.
        if (brand.Tick == TTreeTick::All)
            brands.push_back(std::move(brand));
    }
    return brands;
}

void TickSelectionTreeFeeds(QTreeWidget &tree, const std::vector<int> &feedIDs)
{
    const SelectionTreeItems items = SelectionItemsOf(tree);
    TSelectionTree model = SelectionModelOf(items);
    for (TSelectionBrand &brand : model.Brands) {
        // Feeds missing from the list lose their tick, so an empty list clears the tree.
        for (TSelectionFeed &feed : brand.Feeds)
            feed.Ticked = std::find(feedIDs.begin(), feedIDs.end(), feed.FeedID) != feedIDs.end();
    }
    // No brand was clicked here: -1 is no brand's index, so none is left out of the renewal.
    RenewOtherBrands(model, -1);
    ShowSelectionModel(items, model);
}

bool IsBrandNode(const QTreeWidgetItem *item)
{
    return item && FeedTreeLevel(*item) == TFeedTreeLevel::Brand;
}

void SelectAllFeedsInBrandNode(QTreeWidget &tree, QTreeWidgetItem &brandNode)
{
    ChangeBrandNode(tree, brandNode, &SelectAllFeedsInBrand);
}

void DeselectAllFeedsInBrandNode(QTreeWidget &tree, QTreeWidgetItem &brandNode)
{
    ChangeBrandNode(tree, brandNode, &DeselectAllFeedsInBrand);
}

// The tree is the parent of this object and of the menu, so both are deleted with it.
TFeedTreeBrandMenu::TFeedTreeBrandMenu(QTreeWidget &tree, std::function<void()> afterChange)
    : QObject(&tree), m_tree(tree), m_afterChange(std::move(afterChange)), m_menu(new QMenu(&tree))
{
    m_menu->setObjectName(QStringLiteral("popFeedListMenu"));
    // The order of adding counts: PrepareFor reaches the two actions as actions()[0] and
    // actions()[1].
    QAction *selectAll = m_menu->addAction(SelectAllFeedsInBrandCaption());
    selectAll->setObjectName(QStringLiteral("popSelectAllFeedsInBrand"));
    QAction *deselectAll = m_menu->addAction(DeselectAllFeedsInBrandCaption());
    deselectAll->setObjectName(QStringLiteral("popDeselectAllFeedsInBrand"));
    connect(selectAll, &QAction::triggered, this, [this] { command(true); });
    connect(deselectAll, &QAction::triggered, this, [this] { command(false); });
    // Qt emits customContextMenuRequested only under this policy.
    tree.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // For a scroll area the position is in the viewport's coordinates, which itemAt expects
        // and from which it must be mapped to the screen.
        if (PrepareFor(m_tree.itemAt(pos)))
            m_menu->exec(m_tree.viewport()->mapToGlobal(pos));
    });
}

bool TFeedTreeBrandMenu::PrepareFor(QTreeWidgetItem *item)
{
    // Dropped first, so that after a false return no earlier node is left for a command to act on.
    m_brandNode = nullptr;
    if (!IsBrandNode(item))
        return false;
    m_tree.setCurrentItem(item);
    const SelectionTreeItems items = SelectionItemsOf(m_tree);
    const TSelectionTarget target = SelectionTargetOf(items, item);
    if (target.NodeKind != TSelectionTarget::Kind::Brand)
        return false;
    // A copy, because the model is a temporary that ends with this statement.
    const TSelectionBrand brand = SelectionModelOf(items).Brands[size_t(target.BrandIndex)];
    const QList<QAction *> actions = m_menu->actions();
    if (!brand.Feeds.empty()) {
        const TBrandMenuItems menuItems = BrandMenuItemsFor(brand);
        actions[0]->setEnabled(menuItems.SelectAllEnabled);
        actions[0]->setText(menuItems.SelectAllCaption);
        actions[1]->setEnabled(menuItems.DeselectAllEnabled);
        actions[1]->setText(menuItems.DeselectAllCaption);
    }
    m_brandNode = item;
    return true;
}

void TFeedTreeBrandMenu::command(bool selectAll)
{
    // A command triggered without a prepared brand does nothing.
    if (!m_brandNode)
        return;
    if (selectAll)
        SelectAllFeedsInBrandNode(m_tree, *m_brandNode);
    else
        DeselectAllFeedsInBrandNode(m_tree, *m_brandNode);
    // Cleared before the callback, which could refill the tree and delete the node. Each
    // preparation thus serves one command.
    m_brandNode = nullptr;
    if (m_afterChange)
        m_afterChange();
}
