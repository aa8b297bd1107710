#pragma once

#include "nutrition/feed_tree.h"

#include <QString>
#include <optional>
#include <vector>

class Prompter;

// The ticks of a selection tree, where the user picks feeds one by one or brand by brand: which
// feeds are ticked, what each brand node shows and remembers, and how a click, the brand menu and
// the counts read them. No widget: the tree widgets copy their items into this model, let it work
// and show the result.

// What a node shows: a feed is ticked (Some) or not (None); a brand has none, some (Some) or all
// (All) of its feeds ticked.
enum class TTreeTick { None, Some, All };

struct TSelectionFeed
{
    int FeedID = 0;
    QString Text;
    bool Ticked = false;
};

struct TSelectionBrand
{
    int BrandID = 0;
    QString Text;
    TBrandNodeStatus Status = TBrandNodeStatus::bnClosed;
    TTreeTick Tick = TTreeTick::None;
    bool Expanded = false;
    std::vector<TSelectionFeed> Feeds;

    int TickedCount() const;
    bool AllTicked() const { return !Feeds.empty() && TickedCount() == int(Feeds.size()); }
};

// The brand nodes of one tree, in tree order (a brand offered under two feed classes comes twice).
struct TSelectionTree
{
    std::vector<TSelectionBrand> Brands;
};

// A brand's tick from its feeds: none ticked gives None, every one All, otherwise Some.
TTreeTick BrandTickOfFeeds(int tickedCount, int feedCount);

// One move of the brand status machine on a click of the brand node.
struct TBrandTransition
{
    TBrandNodeStatus After = TBrandNodeStatus::bnClosed;
    // Every tick of the brand is cleared.
    bool ClearTicks = false;
};
// The key of the question a click asks before it moves the status ("SelectAllFeedsTxt" or
// "DeselectAllFeedsTxt"), or none when it moves without asking.
std::optional<QString> BrandClickQuestionKey(TBrandNodeStatus before, bool anyFeedTicked);
// Where the click leads; answeredYes is read only when the click asks.
TBrandTransition BrandStatusAfterClick(TBrandNodeStatus before, bool anyFeedTicked, bool answeredYes);
// Shows the brand's status: the two "all selected" states tick every feed and show All, the others
// show the tick of the feeds; the opened states expand the node, the closed ones collapse it.
void ApplyBrandStatus(TSelectionBrand &brand);

// Which node a click hit.
struct TSelectionTarget
{
    enum class Kind { Other, Brand, Feed };
    Kind NodeKind = Kind::Other;
    int BrandIndex = -1;
    int FeedIndex = -1;
};

// The click rule of every selection tree. A click on the root or a class node changes nothing and
// returns false. A brand click moves the brand's status (asking through the prompter where the
// machine asks: a question without caption, titled with the brand's text, Yes or No); a feed click
// toggles the feed and sets its brand's tick. Then every other brand takes the tick of its feeds,
// and one with ticked feeds is collapsed.
bool ClickSelectionTree(TSelectionTree &tree, const TSelectionTarget &target, Prompter &prompter);
// The renewal after a click: every brand but the one at keepIndex.
void RenewOtherBrands(TSelectionTree &tree, int keepIndex);

// The brand menu's two commands.
void SelectAllFeedsInBrand(TSelectionBrand &brand);   // every feed ticked, All, expanded, bnOpenedAllSelected
void DeselectAllFeedsInBrand(TSelectionBrand &brand); // no feed ticked, None, collapsed, bnClosed

// The brand items of the context menu for the brand under the mouse: enabled state and captions.
struct TBrandMenuItems
{
    bool SelectAllEnabled = false;
    bool DeselectAllEnabled = false;
    QString SelectAllCaption;
    QString DeselectAllCaption;
};
TBrandMenuItems BrandMenuItemsFor(const TSelectionBrand &brand);
// The base captions of the two items.
QString SelectAllFeedsInBrandCaption();
QString DeselectAllFeedsInBrandCaption();
// Whether the window's popup menu shows the brand items: only when one of the selection trees has
// the focus and its selected node is a brand.
bool PopupShowsBrandItems(bool selectionTreeFocused, bool selectedNodeIsBrand);

// The counts the pages read: ticked feeds, and brands with every feed ticked (distinct trimmed
// brand texts, so a brand shown under two classes counts once).
struct TSelectionCounts
{
    int TickedFeeds = 0;
    int FullBrands = 0;
};
TSelectionCounts CountSelectionTicks(const TSelectionTree &tree);
