// The orders in which windows and reports show the feeds of a list.
#include "nutrition/feed_list.h"

#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list_ordering.h"
#include "nutrition/nutrition_context.h"

// A line whose feed the merged collection does not hold gives no entry. The entries follow the
// lines, in ascending ID, and mix two sources: name, type and brand come from the feed, the price
// from this list's own line.
std::vector<TFeedListEntry> TFeedList::Entries(bool selectedOnly) const
{
    std::vector<TFeedListEntry> entries;
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (selectedOnly && !line.Selected())
            continue;
        if (const TFeed *feed = GetFeed(ID))
            entries.push_back({ID, feed->FeedName, feed->FeedType, feed->BrandID, line.Price()});
    }
    return entries;
}

// The names keep the order of the IDs, which is how the sorted ID lists become sorted name lists.
// An ID without a feed is skipped, so there may be fewer names than IDs.
QStringList TFeedList::FeedNames(const std::vector<int> &IDs)
{
    QStringList names;
    for (int ID : IDs) {
        if (const TFeed *feed = GetFeed(ID))
            names << feed->FeedName;
    }
    return names;
}

std::vector<int> TFeedList::TypeSortedFeedIDs() const
{
    return TypeSortedIDs(Entries(false));
}

void TFeedList::GetFeedNamesTypeSortedAsStringList(QStringList &texts) const
{
    // Appends to what the caller already has in texts, unlike the ID variant below, which clears
    // it first.
    texts << FeedNames(TypeSortedFeedIDs());
}

void TFeedList::GetFeedIDsTypeSortedAsStringList(QStringList &texts) const
{
    texts.clear();
    for (int ID : TypeSortedFeedIDs())
        texts << QString::number(ID);
}

// Each brand's position in the list's own brand list becomes its group number, and BrandGroupedIDs
// sorts by that number. A selected feed whose brand gets no group is missing from the result.
std::vector<int> TFeedList::SelectedFeedIDsBrandSorted() const
{
    TBrandList brands;
    GetBrandObjectsInStringList(brands);
    const TBrands &catalogue = Nutrition().GBrands;
    std::map<QString, int> groupOfName;
    // emplace keeps the first position if a name occurs twice.
    for (int position = 0; position < int(brands.size()); ++position)
        groupOfName.emplace(brands[position].Name, position);
    const std::vector<TFeedListEntry> entries = Entries(true);
    std::map<int, int> groupOfBrand;
    for (const TFeedListEntry &entry : entries) {
        if (!catalogue.HasBrand(entry.BrandID))
            continue;
        // Brands are matched by their national name, not by ID, so two brand IDs that translate to
        // the same name share one group.
        const auto group = groupOfName.find(catalogue.TranslateToNationalBrandName(entry.BrandID));
        if (group != groupOfName.end())
            groupOfBrand.emplace(entry.BrandID, group->second);
    }
    return BrandGroupedIDs(entries, groupOfBrand);
}

void TFeedList::GetNamesOfSelectedFeedsBrandSortedAsStringList(QStringList &texts) const
{
    texts << FeedNames(SelectedFeedIDsBrandSorted());
}

std::vector<int> TFeedList::SelectedFeedIDsSortedOnPrice() const
{
    return PriceSortedIDs(Entries(true));
}

void TFeedList::GetNamesOfSelectedFeedsSortedOnPrice(QStringList &texts) const
{
    texts.clear();
    texts << FeedNames(SelectedFeedIDsSortedOnPrice());
}

// Works through the list's real selection: each type replaces the flags of the type before it, and
// those of the last type remain afterwards. A caller that needs the user's selection must keep it
// itself. For a class without a generic order the loop does not run and the selection stays.
void TFeedList::GetSortedGenericFeedTypedFeedNamesList(TFeedClass feedClass, QStringList &sortedNames)
{
    for (TFeedType type : GenericNameTypeOrder(feedClass)) {
        SelectAllFeedTypeIdenticalGenericFeeds(type);
        if (SelectedCount() > 0)
            sortedNames << FeedNames(NameSortedIDs(Entries(true)));
    }
}

void TFeedList::GetSortedGenericRoughageNameList(QStringList &sortedNames)
{
    GetSortedGenericFeedTypedFeedNamesList(RoughageFeeds, sortedNames);
}

void TFeedList::GetBrandFeedIDsAlphabeticallySortedAsStringList(int brandID, QStringList &texts) const
{
    std::vector<TFeedListEntry> entries = Entries(false);
    std::erase_if(entries, [brandID](const TFeedListEntry &entry) { return entry.BrandID != brandID; });
    for (int ID : NameSortedIDs(entries))
        texts << QString::number(ID);
}
