#pragma once

#include "foundation/feed_enumerations.h"
#include "nutrition/text_arena.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

class TFeedList;

// What the feed tree needs of one line of a list and its feed, read in one look at the feed, so
// that the tree's order and nodes come from these compact records rather than from the feeds,
// which lie scattered in memory.
struct TFeedTreeLine
{
    int ID = 0;
    int BrandID = 0;
    TFeedType FeedType = TFeedType::pasture;
    // FeedClassIndex of the type.
    int ClassID = 0;
    // The feed's brand name marks a generic brand (TBrand::IsGenericBrandName).
    bool GenericBrandName = false;
    // The feed's FeedIcon.
    int Icon = 0;
    // The feed's name as the node shows it, sharing the feed's text.
    QString Text;
    // The same name in TFeedTreeLines::Names, where the names lie together for the comparisons
    // of the sorts.
    QStringView Name;
};

struct TFeedTreeLines
{
    // The list's lines whose feed the merged collection holds, in ascending ID.
    std::vector<TFeedTreeLine> Lines;
    // The copies of the lines' names.
    TTextArena Names;
};

// Looks up each line's feed in the merged collection and reads it once.
TFeedTreeLines FeedTreeLinesOf(const TFeedList &list);

// The positions of the lines' generic feed names of a class (roughage or concentrate) in the order
// of GetSortedGenericFeedTypedFeedNamesList: type by type in GenericNameTypeOrder, then by name
// (NameCollator) and ID. Every line of those types whose brand name marks a generic brand takes a
// position; the first position of a name counts for all lines of that name. The lines must outlive
// this.
class TGenericNamePositions
{
public:
    TGenericNamePositions(const std::vector<TFeedTreeLine> &lines, const TFeedClass &feedClass);
    // The position of the name of lines[line]; -1 when no generic line of the class has that name.
    int PositionOf(std::size_t line) const;

private:
    static constexpr int NotListed = -2;
    const std::vector<TFeedTreeLine> &FLines;
    // The first position of each name.
    QHash<QStringView, int> FFirstPositions;
    // Per line, the first position of its name when the line itself is listed, else NotListed.
    std::vector<int> FLinePositions;
};
