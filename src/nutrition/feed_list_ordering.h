#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>
#include <map>
#include <vector>

// What the orderings of a feed list need to know of one line and its feed.
struct TFeedListEntry
{
    int ID = 0;
    QString Name;
    TFeedType FeedType = TFeedType::pasture;
    int BrandID = 0;
    double Price = 0.0;
};

// The orders in which windows and reports show the feeds of a list. Every order ends in the feed
// ID, so two feeds of the same name (the same feed sold under two brands, or names that differ
// only in letter case) both keep their place.

// By feed type in the order of the enumeration (pasture, haylage, ... medical), then by name
// (NameCollator), then by ID.
std::vector<int> TypeSortedIDs(std::vector<TFeedListEntry> entries);
// By name, then by ID.
std::vector<int> NameSortedIDs(std::vector<TFeedListEntry> entries);
// The feed types in the order the generic feeds' names of a class are listed: roughage hay,
// haylage, pasture, roots, feed mix/TMR; concentrate grain, concentrate; none for another class.
std::vector<TFeedType> GenericNameTypeOrder(const TFeedClass &feedClass);
// By price, the highest first; equal prices come in reverse of their order in entries.
std::vector<int> PriceSortedIDs(const std::vector<TFeedListEntry> &entries);
// Grouped by brand, the groups in the order of their positions in brandGroup (brand ID to the
// position of its group; several brands may share a group), each group's feeds by name, then by
// ID. Feeds of a brand that brandGroup lacks are left out.
std::vector<int> BrandGroupedIDs(const std::vector<TFeedListEntry> &entries, const std::map<int, int> &brandGroup);

// A stable insertion sort of the values ascending, each ID moving with its value; equal values keep
// their order. With reverse both are then reversed, which gives a descending order in which equal
// values come in reverse of their order before sorting. Only the positions up to the smaller of
// the two last indices (and within both vectors) take part; the others stay where they are.
void SortValuesWithIDs(std::vector<double> &values, int lastValueIndex, std::vector<int> &IDs, bool reverse,
                       int lastIDIndex);
