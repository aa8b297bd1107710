#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>
#include <QStringList>
#include <vector>

class TFeed;
class TFeedList;

// The feed trees in which the user picks feeds of a list: the list, its feed classes, the brands
// within each class and the feeds. This is the tree's content without any widget; the feed-tree
// widgets show it. Nodes carry IDs, never pointers to feeds, so a tree stays valid when the merged
// collection is rebuilt.

enum class TFeedTreeLevel { List = 0, FeedClass = 1, Brand = 2, Feed = 3 };

// What the windows remember of a brand node: whether it is opened and whether all its feeds are
// selected.
enum class TBrandNodeStatus { bnClosed, bnOpened, bnOpenedAllSelected, bnClosedAllSelected };

struct TFeedTreeNode
{
    TFeedTreeLevel Level = TFeedTreeLevel::List;
    QString Text;
    // The picture in the shared image list.
    int ImageIndex = -1;
    // The feed-class number (0 roughage, 1 concentrate, 2 supplement, 3 digestive/medical,
    // 4 other), the brand ID or the feed ID; 0 for the list.
    int ID = 0;
    std::vector<TFeedTreeNode> Children;
};

// The tree of the list's feeds whose type is in feedClass; NonMedicalFeeds stands for every feed
// of the list, digestive and medical ones included. Lines whose feed the merged collection lacks,
// and feeds whose brand the brand catalogue lacks, are left out.
// - The root is the list (its name and FeedListIcon).
// - Class nodes in ascending class number, named after the class of the first feed placed in them;
//   their picture is the FeedClassIcon of the last feed placed.
// - Brand nodes in the order of GetBrandObjectsInBrandListByFeedClassID; a brand without a feed of
//   the chosen types is left out. Their picture is the FeedIcon of the last feed placed.
// - Feed nodes: under a generic brand of the roughage or concentrate class in the order of
//   GetSortedGenericFeedTypedFeedNamesList (type by type, then name), otherwise by name with
//   ordinal, case-sensitive comparison ("Zeta" before "alpha"); feeds of one name (or position)
//   in reverse line order.
TFeedTreeNode BuildFeedListTree(const TFeedList &list, const TFeedClass &feedClass);

// The picture of a feed-class node: 60 roughage, 62 concentrate, 61 vitamin/mineral mix, 59 others.
int FeedClassIcon(TFeedType type);

// The feed's ratio lines: protein/energy, calcium/phosphorus and copper/zinc when the feed has
// both values, then the DCAB line when it can be worked out. The lines are emptied first.
void FillFeedRatioLines(QStringList &lines, const TFeed &feed);

// The feed types the type choices offer, in their order: pasture, haylage, hay, roots,
// concentrate, grain, vitamin/mineral mix, feed mix/TMR.
std::vector<TFeedType> FeedTypeChoices();
// The index of the feed's type among FeedTypeChoices; hay (2) without a feed; -1 for a type that
// is not offered (digestive, medical).
int FeedTypeChoiceIndex(const TFeed *feed);
