// The lines of a list as the feed tree reads them, and the positions of their generic names.
#include "nutrition/feed_tree_lines.h"

#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_ordering.h"
#include "nutrition/name_order.h"

#include <algorithm>

namespace {
// How many feeds ahead of the one being read the next feeds are asked for: the feeds lie
// scattered in memory, and asking early lets their reads overlap instead of following each other.
constexpr std::size_t FeedsAhead = 16;

// Asks for the part of the feed that the tree reads, and then for its names' texts.
void PrefetchFeed(const TFeed *feed)
{
    __builtin_prefetch(&feed->FeedName);
    __builtin_prefetch(&feed->FeedType);
    __builtin_prefetch(&feed->BrandID);
}

void PrefetchNames(const TFeed *feed)
{
    __builtin_prefetch(feed->FeedName.constData());
    __builtin_prefetch(feed->BrandName.constData());
}
} // namespace

TFeedTreeLines FeedTreeLinesOf(const TFeedList &list)
{
    std::vector<const TFeed *> feeds;
    feeds.reserve(list.Lines().size());
    std::vector<int> IDs;
    IDs.reserve(list.Lines().size());
    for (const auto &[ID, info] : list.Lines()) {
        if (const TFeed *feed = TFeedList::GetFeed(ID)) {
            feeds.push_back(feed);
            IDs.push_back(ID);
        }
    }
    TFeedTreeLines resolved;
    std::vector<TFeedTreeLine> &lines = resolved.Lines;
    lines.reserve(feeds.size());
    for (std::size_t index = 0; index < feeds.size(); ++index) {
        if (index + FeedsAhead < feeds.size())
            PrefetchFeed(feeds[index + FeedsAhead]);
        if (index + FeedsAhead / 2 < feeds.size())
            PrefetchNames(feeds[index + FeedsAhead / 2]);
        const TFeed &feed = *feeds[index];
        lines.push_back({IDs[index], feed.BrandID, feed.FeedType, FeedClassIndex(feed.FeedType),
                         TBrand::IsGenericBrandName(feed.BrandName), feed.FeedIcon(), feed.FeedName,
                         resolved.Names.Add(feed.FeedName)});
    }
    return resolved;
}

namespace {
// A generic line waiting for its position.
struct GenericName
{
    int typeOrder = 0;
    QStringView name;
    int ID = 0;
    std::size_t line = 0;
};

// The class's generic lines in position order.
std::vector<GenericName> SortedGenericNames(const std::vector<TFeedTreeLine> &lines, const TFeedClass &feedClass)
{
    const std::vector<TFeedType> types = GenericNameTypeOrder(feedClass);
    std::vector<GenericName> names;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const TFeedTreeLine &entry = lines[line];
        if (!entry.GenericBrandName)
            continue;
        const auto type = std::find(types.begin(), types.end(), entry.FeedType);
        if (type != types.end())
            names.push_back({int(type - types.begin()), entry.Name, entry.ID, line});
    }
    const QCollator collator = NameCollator();
    std::sort(names.begin(), names.end(), [&collator](const GenericName &a, const GenericName &b) {
        if (a.typeOrder != b.typeOrder)
            return a.typeOrder < b.typeOrder;
        const int byName = collator.compare(a.name, b.name);
        if (byName != 0)
            return byName < 0;
        return a.ID < b.ID;
    });
    return names;
}
} // namespace

TGenericNamePositions::TGenericNamePositions(const std::vector<TFeedTreeLine> &lines, const TFeedClass &feedClass)
    : FLines(lines), FLinePositions(lines.size(), NotListed)
{
    int position = 0;
    for (const GenericName &name : SortedGenericNames(lines, feedClass)) {
        const auto first = FFirstPositions.constFind(name.name);
        FLinePositions[name.line] = first == FFirstPositions.constEnd() ? *FFirstPositions.insert(name.name, position)
                                                                        : *first;
        ++position;
    }
}

int TGenericNamePositions::PositionOf(std::size_t line) const
{
    const int position = FLinePositions[line];
    return position != NotListed ? position : FFirstPositions.value(FLines[line].Name, -1);
}
