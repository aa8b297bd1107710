#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/prompter.h"
#include "nutrition/feed_tree_ticks.h"

#include <QString>
#include <vector>

class TFeedList;

// The copy page of the feed-list window: which donor lines a copy button takes, the copy itself,
// the summary of the donor ticks, the buttons' states and the three deletions. Feeds and brands
// are taken by the IDs the tree nodes carry, never by name: two brands may have feeds of one name.

// The feed classes of the donor's class choice: 0 roughage, 1 concentrate, 2 supplement.
inline constexpr int DonorFeedClassCount = 3;
TFeedClass DonorFeedClass(int classIndex);
// The class choice's item text and the picture of the class-copy button.
QString DonorFeedClassText(int classIndex);
int DonorFeedClassPicture(int classIndex);

// The copy buttons.
enum class TCopyMode { FullList, FeedClass, FullBrands, TickedFeeds };

// What the donor tree holds ticked when a copy button is pressed.
struct TCopyChoice
{
    TCopyMode Mode = TCopyMode::FullList;
    int ClassIndex = 0;           // FeedClass
    std::vector<int> BrandIDs;    // FullBrands: brands with every feed ticked
    std::vector<int> TickedFeeds; // TickedFeeds: feed IDs
};
// Clears the donor's selection and selects the lines the choice copies. A class never takes a
// digestive or medical feed; a brand takes all of its feeds, also those of other classes.
void SelectDonorLines(TFeedList &donor, const TCopyChoice &choice);
// Copies the donor's selected lines into the list: a feed the list lacks comes without amount or
// price; with prices, every copied line (new or not) takes the donor's price. The number of lines
// added.
int CopySelectedDonorLines(const TFeedList &donor, TFeedList &list, bool withPrices);

// One row of the copy summary: a donor brand with ticked feeds.
struct TCopySummaryRow
{
    TTreeTick Tick = TTreeTick::Some; // All when every feed of the brand is ticked
    QString Text;                     // brand + " (" count + " feed(s))"
};
std::vector<TCopySummaryRow> CopySummaryRows(const TSelectionTree &donorTree);

struct TCopyButtonStates
{
    bool DeleteBrand = false;    // exactly one brand of the list fully ticked
    bool DeleteSelected = false; // a feed of the list ticked
    bool CopySelected = false;   // a donor feed ticked
    bool CopyFullBrand = false;  // a donor brand fully ticked
};
TCopyButtonStates CopyButtonStates(const TSelectionCounts &donor, const TSelectionCounts &list);

// The deletions. Each question goes through the prompter; No changes nothing.
// Every line after "DeleteAllTxt" Yes; false when the list was empty or the answer was No.
bool DeleteAllLines(TFeedList &list, Prompter &prompter);
// The lines of the last fully ticked brand of the tree, removed in one pass after Yes; the user is
// told when no brand is fully ticked. The number of lines removed.
int DeleteBrandLines(TFeedList &list, const TSelectionTree &listTree, Prompter &prompter);
// The lines of the ticked feeds and of fully ticked brands after Yes; the user is told when no feed
// is ticked. The number of lines removed, or -1 when the user answered No.
int DeleteTickedLines(TFeedList &list, const TSelectionTree &listTree, Prompter &prompter);
