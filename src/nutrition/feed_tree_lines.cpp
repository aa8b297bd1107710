// The lines of a list as the feed tree reads them, and the positions of their generic names.
#include "nutrition/feed_tree_lines.h"

#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_ordering.h"
#include "nutrition/name_order.h"

#include <algorithm>
#include <numeric>
#include <utility>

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
    const std::vector<TResolvedFeedLine> &feeds = list.LinesWithFeeds();
    TFeedTreeLines resolved;
    std::vector<TFeedTreeLine> &lines = resolved.Lines;
    lines.reserve(feeds.size());
    for (std::size_t index = 0; index < feeds.size(); ++index) {
        if (index + FeedsAhead < feeds.size())
            PrefetchFeed(feeds[index + FeedsAhead].Feed);
        if (index + FeedsAhead / 2 < feeds.size())
            PrefetchNames(feeds[index + FeedsAhead / 2].Feed);
        const TFeed &feed = *feeds[index].Feed;
        lines.push_back({feeds[index].ID, feed.BrandID, feed.FeedType, FeedClassIndex(feed.FeedType),
                         TBrand::IsGenericBrandName(feed.BrandName), feed.FeedIcon(), feed.FeedName,
                         resolved.Names.Add(feed.FeedName)});
    }
    return resolved;
}

namespace {
// The generic lines of one type and one name: how many there are and the lowest ID among them.
struct GenericName
{
    int typeOrder = 0;
    QStringView name;
    int count = 0;
    int firstID = 0;
};

// The class's generic lines grouped by type and name; group gives each line its group, or -1.
std::vector<GenericName> GenericNamesOf(const std::vector<TFeedTreeLine> &lines, const TFeedClass &feedClass,
                                        std::vector<int> &group)
{
    const std::vector<TFeedType> types = GenericNameTypeOrder(feedClass);
    std::vector<GenericName> names;
    QHash<std::pair<int, QStringView>, int> groupOfName;
    group.assign(lines.size(), -1);
    // The lines come in ascending ID, so the first line of a group has its lowest ID.
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const TFeedTreeLine &entry = lines[line];
        if (!entry.GenericBrandName)
            continue;
        const auto type = std::find(types.begin(), types.end(), entry.FeedType);
        if (type == types.end())
            continue;
        const int typeOrder = int(type - types.begin());
        const std::pair<int, QStringView> key{typeOrder, entry.Name};
        auto found = groupOfName.constFind(key);
        if (found == groupOfName.constEnd()) {
            found = groupOfName.insert(key, int(names.size()));
            names.push_back({typeOrder, entry.Name, 0, entry.ID});
        }
        ++names[size_t(*found)].count;
        group[line] = *found;
    }
    return names;
}

// The positions of the groups' first lines in the order of type, name (collator) and ID. The
// groups in order are read run by run, a run being the groups of one type whose names the
// collator finds equal: a run of one group starts where the runs before it end; within a run of
// several names (differing in letter case, say), whose lines interleave by ID, a group starts
// after the run's lines of lower ID.
std::vector<int> FirstLinePositions(const std::vector<TFeedTreeLine> &lines, const std::vector<int> &group,
                                    const std::vector<GenericName> &names, const std::vector<int> &order)
{
    const QCollator collator = NameCollator();
    std::vector<int> runOf(names.size(), -1);
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        const GenericName &first = names[size_t(order[start])];
        while (end < order.size() && names[size_t(order[end])].typeOrder == first.typeOrder
               && collator.compare(names[size_t(order[end])].name, first.name) == 0)
            ++end;
        for (std::size_t index = start; index < end; ++index)
            runOf[size_t(order[index])] = int(runs.size());
        runs.emplace_back(start, end);
        start = end;
    }
    // The IDs of the lines of the runs of several names.
    std::vector<std::vector<int>> runIDs(runs.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (group[line] < 0)
            continue;
        const int run = runOf[size_t(group[line])];
        if (runs[size_t(run)].second - runs[size_t(run)].first > 1)
            runIDs[size_t(run)].push_back(lines[line].ID);
    }
    std::vector<int> positions(names.size(), 0);
    int runStart = 0;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        std::vector<int> &IDs = runIDs[run];
        std::sort(IDs.begin(), IDs.end());
        int runCount = 0;
        for (std::size_t index = runs[run].first; index < runs[run].second; ++index) {
            const GenericName &name = names[size_t(order[index])];
            const auto lowerIDs = std::lower_bound(IDs.begin(), IDs.end(), name.firstID) - IDs.begin();
            positions[size_t(order[index])] = runStart + int(lowerIDs);
            runCount += name.count;
        }
        runStart += runCount;
    }
    return positions;
}
} // namespace

TGenericNamePositions::TGenericNamePositions(const std::vector<TFeedTreeLine> &lines, const TFeedClass &feedClass)
    : FLines(lines), FLinePositions(lines.size(), NotListed)
{
    std::vector<int> group;
    const std::vector<GenericName> names = GenericNamesOf(lines, feedClass, group);
    // Each name is compared once per group rather than once per line: generic names repeat.
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    const QCollator collator = NameCollator();
    std::sort(order.begin(), order.end(), [&names, &collator](int a, int b) {
        const GenericName &one = names[size_t(a)];
        const GenericName &other = names[size_t(b)];
        if (one.typeOrder != other.typeOrder)
            return one.typeOrder < other.typeOrder;
        const int byName = collator.compare(one.name, other.name);
        if (byName != 0)
            return byName < 0;
        return one.firstID < other.firstID;
    });
    const std::vector<int> positions = FirstLinePositions(lines, group, names, order);
    // In this order the positions ascend, so the first position a name meets is its lowest.
    std::vector<int> namePositions(names.size());
    for (int index : order) {
        const GenericName &name = names[size_t(index)];
        const auto first = FFirstPositions.constFind(name.name);
        namePositions[size_t(index)] = first == FFirstPositions.constEnd()
            ? *FFirstPositions.insert(name.name, positions[size_t(index)])
            : *first;
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (group[line] >= 0)
            FLinePositions[line] = namePositions[size_t(group[line])];
    }
}

int TGenericNamePositions::PositionOf(std::size_t line) const
{
    const int position = FLinePositions[line];
    return position != NotListed ? position : FFirstPositions.value(FLines[line].Name, -1);
}
