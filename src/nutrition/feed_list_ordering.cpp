/*
 * Turns feed-list entries into ordered lists of feed IDs. The type, name and brand orders share
 * one sort that differs only in its leading key, with name and ID settling ties. The price order
 * instead sorts two parallel vectors, prices and IDs, and then reverses them. The callers' entries
 * are never changed, since the functions work on copies.
 */
#include "nutrition/feed_list_ordering.h"

#include "nutrition/name_order.h"

#include <algorithm>

namespace {
// Sorts by the key first, then by name and ID.
template <typename Key>
std::vector<int> SortedIDs(std::vector<TFeedListEntry> &entries, Key key)
{
    const QCollator collator = NameCollator();
    std::sort(entries.begin(), entries.end(), [&](const TFeedListEntry &a, const TFeedListEntry &b) {
        const auto keyA = key(a);
        const auto keyB = key(b);
        if (keyA != keyB)
            return keyA < keyB;
        const int byName = collator.compare(a.Name, b.Name);
        if (byName != 0)
            return byName < 0;
        // The ID as last key leaves no ties between different feeds, so feeds with equal names
        // come out in the same order each time.
        return a.ID < b.ID;
    });
    std::vector<int> IDs;
    IDs.reserve(entries.size());
    for (const TFeedListEntry &entry : entries)
        IDs.push_back(entry.ID);
    return IDs;
}

int LastIndex(int index, std::size_t size)
{
    // An empty vector gives -1, which keeps the loops from running. Index 5 with size 3 gives 2.
    return std::min(index, int(size) - 1);
}
} // namespace

std::vector<int> TypeSortedIDs(std::vector<TFeedListEntry> entries)
{
    return SortedIDs(entries, [](const TFeedListEntry &entry) { return int(entry.FeedType); });
}

std::vector<int> NameSortedIDs(std::vector<TFeedListEntry> entries)
{
    // The same key for all entries, so the name decides at once.
    return SortedIDs(entries, [](const TFeedListEntry &) { return 0; });
}

// The order here is the order in which the names are shown, and a type not listed does not appear.
// The class must equal one of the two exactly; any other gives an empty order.
std::vector<TFeedType> GenericNameTypeOrder(const TFeedClass &feedClass)
{
    if (feedClass == RoughageFeeds)
        return {TFeedType::hay, TFeedType::haylage, TFeedType::pasture, TFeedType::roots, TFeedType::feedmix_tmr};
    if (feedClass == ConcentrateFeeds)
        return {TFeedType::grain, TFeedType::concentrate};
    return {};
}

std::vector<int> PriceSortedIDs(const std::vector<TFeedListEntry> &entries)
{
    std::vector<double> prices;
    std::vector<int> IDs;
    for (const TFeedListEntry &entry : entries) {
        prices.push_back(entry.Price);
        IDs.push_back(entry.ID);
    }
    // Reversed, so the highest price comes first, and equal prices come out in reverse line order:
    // IDs 1, 2, 4 at prices 3, 5, 3 give 2, 4, 1.
    SortValuesWithIDs(prices, int(prices.size()) - 1, IDs, true, int(IDs.size()) - 1);
    return IDs;
}

std::vector<int> BrandGroupedIDs(const std::vector<TFeedListEntry> &entries, const std::map<int, int> &brandGroup)
{
    // Entries without a group are dropped before sorting, because at() in the key would throw for
    // their brand.
    std::vector<TFeedListEntry> kept;
    for (const TFeedListEntry &entry : entries) {
        if (brandGroup.count(entry.BrandID))
            kept.push_back(entry);
    }
    return SortedIDs(kept, [&brandGroup](const TFeedListEntry &entry) { return brandGroup.at(entry.BrandID); });
}

void SortValuesWithIDs(std::vector<double> &values, int lastValueIndex, std::vector<int> &IDs, bool reverse,
                       int lastIDIndex)
{
    // Only the positions both vectors have, up to the smaller of the two limits, are sorted; what
    // lies beyond stays in place.
    const int last = std::min(LastIndex(lastValueIndex, values.size()), LastIndex(lastIDIndex, IDs.size()));
    for (int i = 1; i <= last; ++i) {
        const double value = values[i];
        const int ID = IDs[i];
        int j = i - 1;
        // An insertion sort that moves each ID along with its value. The strict comparison keeps
        // equal values in their original order until the reversal.
        for (; j >= 0 && values[j] > value; --j) {
            values[j + 1] = values[j];
            IDs[j + 1] = IDs[j];
        }
        values[j + 1] = value;
        IDs[j + 1] = ID;
    }
    if (reverse && last > 0) {
        std::reverse(values.begin(), values.begin() + (last + 1));
        std::reverse(IDs.begin(), IDs.begin() + (last + 1));
    }
}
