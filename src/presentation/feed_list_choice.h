#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TFeedList;

// Where the feed lists of the selection page's list choice come from.
struct TFeedListChoiceSources
{
    QString GuarantyName;                // the country's guaranty feed list
    QStringList QuickNames;              // the user's quick lists
    QString StableListName;              // the horse's stable feed list
    std::vector<const TFeedList *> Tree; // every feed list of the navigation tree, in tree order
};

// The names of the list choice, in order: the guaranty list, the quick lists, the stable's list,
// then the tree's own lists (not a stable, guaranty, mix, quick or open list). Each name shows
// once, at its first place; empty names are left out.
QStringList FeedListChoiceNames(const TFeedListChoiceSources &sources);

// The horse's list takes every line of the quick list: a feed the horse has keeps its kilos and
// takes the quick list's price, any other comes with the quick list's kilos and price. Replacing
// empties the horse's list first. The quick list's own selection is left as it was.
void TakeFeedsFromQuickList(TFeedList &horseList, TFeedList &quickList, bool replace);

// The horse's list becomes the stable's last selected diet: its lines whose feeds the merged feed
// collection holds, with their kilos and prices.
void TakeLastSelectedDiet(TFeedList &horseList, const TFeedList &diet);
