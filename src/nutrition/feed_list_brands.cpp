// The brands of a feed list's feeds, and counts and removals by brand.
#include "foundation/line_end.h"
#include "nutrition/feed_list.h"

#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "nutrition/brands.h"
#include "nutrition/distinct_brand_ids.h"
#include "nutrition/feed.h"
#include "nutrition/name_order.h"
#include "nutrition/nutrition_context.h"

#include <algorithm>
#include <set>

namespace {

// Names the collator finds equal keep the order in which they were added, as the sort is stable:
// companies sharing a name stay in the order of the brand IDs given.
void SortByName(TBrandList &brands)
{
    const QCollator collator = NameCollator();
    std::stable_sort(brands.begin(), brands.end(), [&collator](const TBrandListEntry &a, const TBrandListEntry &b) {
        return collator.compare(a.Name, b.Name) < 0;
    });
}

} // namespace

// Gathers the brand of each line's feed once; a line whose feed is not found adds none. Without
// lines brandNames is left as it was, not even sorted.
void TFeedList::GetBrandObjectsInStringList(TBrandList &brandNames) const
{
    if (FeedListFeedDict.empty())
        return;
    TDistinctBrandIDs brandIDs;
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (const TFeed *feed = GetFeed(ID))
            brandIDs.Add(feed->BrandID);
    }
    GetBrandObjectsOfBrandIDs(brandIDs.InFirstOrder(), brandNames);
}

// The result runs: the active country's generic brand, the other generic brands by name, one entry
// for the user's own feeds, then the companies by name. brandNames is not emptied first, so
// entries it already held are sorted in among the companies. An ID the catalogue does not know is
// skipped.
void TFeedList::GetBrandObjectsOfBrandIDs(const std::vector<int> &brandIDs, TBrandList &brandNames)
{
    const TBrands &catalogue = Nutrition().GBrands;
    TBrandList generic;
    TBrandList myFeeds;
    // Two companies may share a name: each keeps its entry (and its node in the feed trees) so that
    // its feeds can be found, priced and copied.
    for (int brandID : brandIDs) {
        const TBrand *brand = catalogue.GetBrand(brandID);
        if (!brand)
            continue;
        if (brand->IsGenericBrand())
            generic.push_back({catalogue.GetNationalGenericName(brand->BrandID), brand});
        else if (brand->IsMyFeedsBrand())
            myFeeds.push_back({catalogue.TranslateToNationalBrandName(brand->BrandID), brand});
        else
            brandNames.push_back({brand->Name, brand});
    }

    SortByName(generic);
    const int activeGeneric = catalogue.GetBrandID(TBrand::GenericBrandName(TPreferences::ActiveCountry()));
    if (activeGeneric != TBrands::UnknownBrandID) {
        const QString activeName = catalogue.GetNationalGenericName(activeGeneric);
        const auto found = std::find_if(generic.begin(), generic.end(), [&activeName](const TBrandListEntry &entry) {
            return entry.Name == activeName;
        });
        // Moves the entries before the found one back by one place, so the rest stay sorted: with
        // C active, A, B, C becomes C, A, B. The sort must therefore come first.
        if (found != generic.end())
            std::rotate(generic.begin(), found, found + 1);
    }
    if (!myFeeds.empty())
        generic.push_back(myFeeds.front());
    SortByName(brandNames);
    brandNames.insert(brandNames.begin(), generic.begin(), generic.end());
}

// Appends, and leaves brandList as it is when no feed is of the class. Each call works out the
// brands of all classes anew.
void TFeedList::GetBrandObjectsInBrandListByFeedClassID(TBrandList &brandList, int feedClassID) const
{
    std::map<int, TBrandList> byClass = BrandObjectsByFeedClassID();
    const auto found = byClass.find(feedClassID);
    if (found != byClass.end())
        brandList.insert(brandList.end(), found->second.begin(), found->second.end());
}

// One walk notes the brand IDs of each class and of the whole list. The whole set is then ordered
// once and each class picks its entries from it, so all classes show their brands in the same
// order.
std::map<int, TBrandList> TFeedList::BrandObjectsByFeedClassID() const
{
    std::map<int, std::set<int>> brandsOfClass;
    TDistinctBrandIDs brandIDs;
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (const TFeed *feed = GetFeed(ID)) {
            brandsOfClass[FeedClassIndex(feed->FeedType)].insert(feed->BrandID);
            brandIDs.Add(feed->BrandID);
        }
    }
    TBrandList brands;
    GetBrandObjectsOfBrandIDs(brandIDs.InFirstOrder(), brands);
    std::map<int, TBrandList> byClass;
    for (const auto &[classID, classBrandIDs] : brandsOfClass) {
        // Made before the entries are looked at, so a class whose brands the catalogue does not
        // know gets an empty list.
        TBrandList &kept = byClass[classID];
        for (const TBrandListEntry &entry : brands) {
            if (entry.Brand && classBrandIDs.count(entry.Brand->BrandID))
                kept.push_back(entry);
        }
    }
    return byClass;
}

// Compares names, not IDs, so feeds of two companies sharing a name are counted together. A name
// given twice counts twice: a brand with 3 feeds then adds 6.
int TFeedList::BrandBasedFeedCount(const QStringList &brandList) const
{
    const TBrands &catalogue = Nutrition().GBrands;
    int count = 0;
    for (const QString &text : brandList) {
        const QString brandName = catalogue.TranslateToGlobalBrandName(text);
        for (const auto &[ID, line] : FeedListFeedDict) {
            const TFeed *feed = GetFeed(ID);
            if (feed && feed->BrandName == brandName)
                ++count;
        }
    }
    return count;
}

int TFeedList::BrandedFeedsCount() const
{
    int count = 0;
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && !IsGenericFeed(*feed) && feed->BrandID != TBrand::MyFeedsBrandID)
            ++count;
    }
    return count;
}

// Removes lines, not feeds. A line whose feed is not found stays, as its brand cannot be told.
void TFeedList::RemoveBrandInfos(int brandID)
{
    FeedListFeedDict.EraseIf([brandID](const auto &entry) {
        const TFeed *feed = GetFeed(entry.first);
        return feed && feed->BrandID == brandID;
    });
}

QString TFeedList::PricedFeedsText() const
{
    QStringList lines;
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        // A price of 0 counts as no price.
        if (feed && line.Price() != 0.0)
            lines << feed->FeedName + QStringLiteral(" = ") + FloatToFixedText(line.Price(), 6, 2);
    }
    SortNames(lines, false);
    QString text;
    for (const QString &line : lines)
        text += line + CRLF;
    return text;
}
