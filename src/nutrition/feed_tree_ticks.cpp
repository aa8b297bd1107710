/*
 * Works out what clicks and the brand menu do to a selection tree. ClickSelectionTree takes a
 * click: a feed click flips one tick, while a brand click counts the ticks, asks if needed, moves
 * the status and lets ApplyBrandStatus derive ticks and expansion from it. Both paths end in
 * RenewOtherBrands. The menu commands set the status without asking. A feed click leaves the
 * brand's status alone, so status and ticks can disagree until the brand is next clicked or set
 * from the menu.
 */
#include "nutrition/feed_tree_ticks.h"

#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"

#include <QSet>
#include <algorithm>

int TSelectionBrand::TickedCount() const
{
    return int(std::count_if(Feeds.begin(), Feeds.end(), [](const TSelectionFeed &feed) { return feed.Ticked; }));
}

TTreeTick BrandTickOfFeeds(int tickedCount, int feedCount)
{
    // Tested first, so a brand without feeds (0 of 0) gives None rather than All. With 3 feeds, 2
    // ticked give Some and 3 give All.
    if (tickedCount <= 0)
        return TTreeTick::None;
    return tickedCount >= feedCount ? TTreeTick::All : TTreeTick::Some;
}

// Asks in exactly the cases where BrandStatusAfterClick reads answeredYes, so a change to one
// switch needs the matching change in the other.
std::optional<QString> BrandClickQuestionKey(TBrandNodeStatus before, bool anyFeedTicked)
{
    switch (before) {
    case TBrandNodeStatus::bnClosed:
        return std::nullopt;
    case TBrandNodeStatus::bnOpened:
        return anyFeedTicked ? std::nullopt : std::optional<QString>(QStringLiteral("SelectAllFeedsTxt"));
    case TBrandNodeStatus::bnOpenedAllSelected:
        return anyFeedTicked ? std::nullopt : std::optional<QString>(QStringLiteral("DeselectAllFeedsTxt"));
    case TBrandNodeStatus::bnClosedAllSelected:
        return QStringLiteral("DeselectAllFeedsTxt");
    }
    return std::nullopt;
}

TBrandTransition BrandStatusAfterClick(TBrandNodeStatus before, bool anyFeedTicked, bool answeredYes)
{
    using S = TBrandNodeStatus;
    switch (before) {
    case S::bnClosed:
        return {S::bnOpened, false};
    case S::bnOpened:
        // Ticks picked by hand survive: bnClosed collapses the node and its tick is counted from
        // the feeds.
        if (anyFeedTicked)
            return {S::bnClosed, false};
        return {answeredYes ? S::bnOpenedAllSelected : S::bnClosed, false};
    case S::bnOpenedAllSelected:
        // The status stays, yet ApplyBrandStatus then ticks every feed: if 2 of 5 were unticked by
        // hand, the click brings back all 5.
        if (anyFeedTicked)
            return {S::bnOpenedAllSelected, false};
        // Reached with no feed ticked, as after unticking each by hand. Answering No leads to
        // another selected state, so every feed is ticked again and the node collapses.
        return answeredYes ? TBrandTransition{S::bnClosed, true} : TBrandTransition{S::bnClosedAllSelected, false};
    case S::bnClosedAllSelected:
        return answeredYes ? TBrandTransition{S::bnClosed, true} : TBrandTransition{S::bnOpenedAllSelected, false};
    }
    return {before, false};
}

namespace {
void SetTicksOfBrand(TSelectionBrand &brand, bool ticked)
{
    for (TSelectionFeed &feed : brand.Feeds)
        feed.Ticked = ticked;
}

void SetBrandTickFromFeeds(TSelectionBrand &brand)
{
    brand.Tick = BrandTickOfFeeds(brand.TickedCount(), int(brand.Feeds.size()));
}
} // namespace

void ApplyBrandStatus(TSelectionBrand &brand)
{
    using S = TBrandNodeStatus;
    const bool allSelected = brand.Status == S::bnOpenedAllSelected || brand.Status == S::bnClosedAllSelected;
    if (allSelected) {
        SetTicksOfBrand(brand, true);
        brand.Tick = TTreeTick::All;
    } else {
        SetBrandTickFromFeeds(brand);
    }
    brand.Expanded = brand.Status == S::bnOpened || brand.Status == S::bnOpenedAllSelected;
}

namespace {
void ClickBrand(TSelectionBrand &brand, Prompter &prompter)
{
    // Counted before anything changes, since the question and the move must both see the ticks as
    // the click found them.
    const bool anyTicked = brand.TickedCount() > 0;
    bool yes = false;
    if (const std::optional<QString> key = BrandClickQuestionKey(brand.Status, anyTicked)) {
        const PromptQuestion question{QString(),
                                      brand.Text,
                                      TranslateText(*key) + QStringLiteral(" ?"),
                                      {{TranslateKey("YesTxt"), mrYes}, {TranslateKey("NoTxt"), mrNo}},
                                      mrNo};
        yes = prompter.ask(question) == mrYes;
    }
    const TBrandTransition move = BrandStatusAfterClick(brand.Status, anyTicked, yes);
    // Must precede ApplyBrandStatus, which for bnClosed counts the ticks it finds: without
    // clearing, the brand would still show them.
    if (move.ClearTicks)
        SetTicksOfBrand(brand, false);
    brand.Status = move.After;
    ApplyBrandStatus(brand);
}
} // namespace

void RenewOtherBrands(TSelectionTree &tree, int keepIndex)
{
    for (int index = 0; index < int(tree.Brands.size()); ++index) {
        if (index == keepIndex)
            continue;
        TSelectionBrand &brand = tree.Brands[size_t(index)];
        SetBrandTickFromFeeds(brand);
        // Status is not touched, so a brand collapsed here may still hold bnOpened, and its next
        // click starts from there. A brand without ticks keeps its expansion.
        if (brand.Tick != TTreeTick::None)
            brand.Expanded = false;
    }
}

bool ClickSelectionTree(TSelectionTree &tree, const TSelectionTarget &target, Prompter &prompter)
{
    if (target.NodeKind == TSelectionTarget::Kind::Other || target.BrandIndex < 0
        || target.BrandIndex >= int(tree.Brands.size()))
        return false;
    TSelectionBrand &brand = tree.Brands[size_t(target.BrandIndex)];
    if (target.NodeKind == TSelectionTarget::Kind::Brand) {
        ClickBrand(brand, prompter);
    } else {
        // Leaves before any tick changes or other brands are renewed, so false means an untouched
        // tree.
        if (target.FeedIndex < 0 || target.FeedIndex >= int(brand.Feeds.size()))
            return false;
        TSelectionFeed &feed = brand.Feeds[size_t(target.FeedIndex)];
        feed.Ticked = !feed.Ticked;
        SetBrandTickFromFeeds(brand);
    }
    RenewOtherBrands(tree, target.BrandIndex);
    return true;
}

void SelectAllFeedsInBrand(TSelectionBrand &brand)
{
    brand.Status = TBrandNodeStatus::bnOpenedAllSelected;
    ApplyBrandStatus(brand);
}

void DeselectAllFeedsInBrand(TSelectionBrand &brand)
{
    SetTicksOfBrand(brand, false);
    brand.Status = TBrandNodeStatus::bnClosed;
    ApplyBrandStatus(brand);
}

TBrandMenuItems BrandMenuItemsFor(const TSelectionBrand &brand)
{
    TBrandMenuItems items;
    const int ticked = brand.TickedCount();
    // An empty brand disables both items (0 < 0 and 0 > 0 fail); 1 ticked of 3 enables both.
    items.SelectAllEnabled = ticked < int(brand.Feeds.size());
    items.DeselectAllEnabled = ticked > 0;
    items.SelectAllCaption = brand.Text + QStringLiteral(": ") + TranslateKey("SelectAllTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("FeedsTxt");
    items.DeselectAllCaption = brand.Text + QStringLiteral(": ") + TranslateKey("DeSelectTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("AllTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("FeedsTxt");
    return items;
}

QString SelectAllFeedsInBrandCaption()
{
    return TranslateKey("SelectAllFeedsTxt");
}

QString DeselectAllFeedsInBrandCaption()
{
    return TranslateKey("DeselectAllFeedsTxt");
}

bool PopupShowsBrandItems(bool selectionTreeFocused, bool selectedNodeIsBrand)
{
    return selectionTreeFocused && selectedNodeIsBrand;
}

TSelectionCounts CountSelectionTicks(const TSelectionTree &tree)
{
    TSelectionCounts counts;
    QSet<QString> fullBrands;
    // Reads the stored Tick, so ticks must be up to date before counting. A brand of 2 feeds shown
    // under two classes, fully ticked in both, adds 4 to TickedFeeds but 1 to FullBrands.
    for (const TSelectionBrand &brand : tree.Brands) {
        counts.TickedFeeds += brand.TickedCount();
        if (brand.Tick == TTreeTick::All)
            fullBrands.insert(brand.Text.trimmed());
    }
    counts.FullBrands = int(fullBrands.size());
    return counts;
}
