/*
 * Keeps feeds in an ordered map that shares ownership of them, with a hash of raw pointers beside
 * it for fast lookup by ID. Methods here that change which feeds are held update both and bump the
 * change stamp, so a pointer found under one stamp can be reused while the stamp stays. Searches
 * by name, template or brand walk the map in ascending ID order, so the lowest matching ID wins
 * and negative IDs come before positive ones.
 */
#include "nutrition/feed_collection.h"

#include "foundation/translate_text.h"
#include "nutrition/brands.h"
#include "nutrition/nutrition_context.h"

#include <cmath>

namespace {
// Padding makes text order follow number order up to 999: 7 gives "007", which sorts before "012".
// A longer ID is not cut, so "1000" sorts before "101".
QString paddedBrandID(int brandID)
{
    return QString::number(brandID).rightJustified(3, QLatin1Char('0'));
}

double roundedTo2(double value)
{
    return std::round(value * 100) / 100;
}
} // namespace

int TFeedCollection::UserFeedCount() const
{
    int count = 0;
    for (const auto &[id, feed] : FeedDict)
        count += id < 0 ? 1 : 0;
    return count;
}

bool TFeedCollection::AddFeed(int id, FeedPtr feed)
{
    if (!feed)
        return false;
    // The raw pointer is taken first because the move below leaves feed empty.
    TFeed *added = feed.get();
    if (!FeedDict.emplace(id, std::move(feed)).second)
        return false;
    FFeedIndex.insert(id, added);
    FChangeStamp.Bump();
    return true;
}

// An absent ID removes nothing but still bumps the stamp. A caller holding a share keeps the feed
// alive; a pointer from GetFeed may dangle afterwards.
void TFeedCollection::Removefeed(int id)
{
    FeedDict.erase(id);
    FFeedIndex.remove(id);
    FChangeStamp.Bump();
}

void TFeedCollection::Clear()
{
    FeedDict.clear();
    clearIndex();
    ReportList.clear();
    FeedOrderList.clear();
}

bool TFeedCollection::HasFeed(int id) const
{
    return FeedDict.count(id) != 0;
}

bool TFeedCollection::HasFeedNamed(const QString &name) const
{
    for (const auto &[id, feed] : FeedDict) {
        if (feed->FeedName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TFeed *TFeedCollection::GetFeed(int id) const
{
    TFeed *feed = FFeedIndex.value(id, nullptr);
    // Debug builds check here that the hash and the map agree.
    Q_ASSERT(feed == (FeedDict.count(id) ? FeedDict.at(id).get() : nullptr));
    return feed;
}

void TFeedCollection::indexFeeds()
{
    FFeedIndex.clear();
    FFeedIndex.reserve(qsizetype(FeedDict.size()));
    for (const auto &[id, feed] : FeedDict)
        FFeedIndex.insert(id, feed.get());
    FChangeStamp.Bump();
}

void TFeedCollection::clearIndex()
{
    FFeedIndex.clear();
    FChangeStamp.Bump();
}

// Replaces the whole content rather than merging, so the index has to be rebuilt from the new map.
void TFeedCollection::RestoreFeeds(FeedMap feeds)
{
    FeedDict = std::move(feeds);
    indexFeeds();
}

TFeedCollection::FeedPtr TFeedCollection::GetFeedPtr(int id) const
{
    const auto found = FeedDict.find(id);
    return found == FeedDict.end() ? nullptr : found->second;
}

TFeed *TFeedCollection::GetFeedNamed(const QString &name) const
{
    for (const auto &[id, feed] : FeedDict) {
        if (feed->FeedName == name)
            return feed.get();
    }
    return nullptr;
}

std::unique_ptr<TFeed> TFeedCollection::GetFeedCopy(int id) const
{
    const TFeed *feed = GetFeed(id);
    return feed ? feed->GetFeedCopy() : nullptr;
}

int TFeedCollection::GetFirstFreeUserFeedID() const
{
    if (FeedDict.empty())
        return -1;
    // The map's first key is its smallest ID. IDs 5 and 12 give -1; IDs -3, -1 and 7 give -4, so
    // the gap at -2 is not filled.
    return std::min(0, FeedDict.begin()->first) - 1;
}

QString TFeedCollection::GetFirstFreeFeedName(const QString &name) const
{
    QString stem = name;
    // isDigit also accepts digits of other scripts; the limit of 128 strips ASCII digits only.
    // "Hay12" becomes "Hay", and the search then starts at "Hay1", not "Hay13".
    while (!stem.isEmpty() && stem.back().isDigit() && stem.back().unicode() < 128)
        stem.chop(1);
    if (stem.isEmpty())
        stem = TranslateText(QStringLiteral("MyFeedTxt"));
    for (int number = 1;; ++number) {
        const QString candidate = stem + QString::number(number);
        if (!GetFeedNamed(candidate))
            return candidate;
    }
}

TFeed *TFeedCollection::GetTemplateFeed(TFeedTemplate feedTemplate, int country) const
{
    for (const auto &[id, feed] : FeedDict) {
        if (feed->FeedTemplate == feedTemplate && feed->Origin == country)
            return feed.get();
    }
    return nullptr;
}

TFeed *TFeedCollection::GetGenericTemplateFeed(TFeedTemplate feedTemplate, int country, const TBrands &brands) const
{
    const int genericBrand = brands.GetBrandID(TBrand::GenericBrandName(country));
    for (const auto &[id, feed] : FeedDict) {
        if (feed->FeedTemplate == feedTemplate && feed->BrandID == genericBrand)
            return feed.get();
    }
    return nullptr;
}

TFeed *TFeedCollection::GetTemplateFeed(TFeedTemplate feedTemplate) const
{
    const NutritionContext &nutrition = Nutrition();
    return GetGenericTemplateFeed(feedTemplate, nutrition.UserRequirementSetup.SelectedRequirementsCountry(),
                                  nutrition.GBrands);
}

TFeed *TFeedCollection::FindMatchingUserFeed(const QString &name, double dryMatter) const
{
    for (const auto &[id, feed] : FeedDict) {
        // Both sides are rounded, so 88.004 and 87.996 match as 88.00.
        if (feed->FeedName == name && roundedTo2(feed->DryMatter) == roundedTo2(dryMatter))
            return feed.get();
    }
    return nullptr;
}

void TFeedCollection::GetFeedNameList(QStringList &list) const
{
    list.clear();
    for (const auto &[id, feed] : FeedDict)
        list << feed->FeedName;
}

void TFeedCollection::Get_ID_FeedNameList(QStringList &list) const
{
    for (const auto &[id, feed] : FeedDict)
        list << QLatin1Char('[') + IDText(id) + QStringLiteral("] ") + feed->FeedName;
    list.sort();
}

void TFeedCollection::GetFeedIDList(QStringList &list) const
{
    list.clear();
    for (const auto &[id, feed] : FeedDict)
        list << IDText(id);
    list.sort();
}

void TFeedCollection::GetBrandIDFeedNameList(QStringList &list) const
{
    for (const auto &[id, feed] : FeedDict)
        list << paddedBrandID(feed->BrandID) + QLatin1Char(' ') + feed->FeedName;
    list.sort();
}

// Appends in ID order without emptying or sorting the list.
void TFeedCollection::GetFeedsWithBrandID(int brandID, QStringList &list) const
{
    for (const auto &[id, feed] : FeedDict) {
        if (feed->BrandID == brandID)
            list << feed->FeedName;
    }
}

QString TFeedCollection::ReportInfo() const
{
    return QStringLiteral("Count = %1").arg(Count());
}

// As text, "-" sorts before "0", so user feeds lead a sorted list, with -000001 ahead of -000002.
QString TFeedCollection::IDText(int id)
{
    return (id < 0 ? QStringLiteral("-") : QStringLiteral("0"))
        + QString::number(std::abs(id)).rightJustified(6, QLatin1Char('0'));
}

void TFeedCollection::ExpressAllFeedValuesPerKGFeed()
{
    // The flag prevents a second conversion: at 88 % dry matter a value of 10 becomes 8.8, and a
    // repeat would make it 7.744.
    if (!FFeedsExpressedPerKgDM)
        return;
    for (const auto &[id, feed] : FeedDict)
        feed->ExpressPerKGFeed();
    FFeedsExpressedPerKgDM = false;
}

void TFeedCollection::CopyUniqueFeedsFromDonorFeedCollection(const TFeedCollection &donor)
{
    for (const auto &[id, feed] : donor.FeedDict) {
        if (HasFeed(id))
            continue;
        // The donor keeps its own object, so converting the copy's basis leaves the donor's feed
        // unchanged.
        std::shared_ptr<TFeed> copy = feed->GetFeedCopy();
        if (FFeedsExpressedPerKgDM && !donor.FFeedsExpressedPerKgDM)
            copy->ExpressPerKGDM();
        else if (!FFeedsExpressedPerKgDM && donor.FFeedsExpressedPerKgDM)
            copy->ExpressPerKGFeed();
        // Indexed before the map takes the copy, since the move empties this pointer.
        FFeedIndex.insert(id, copy.get());
        FeedDict.emplace(id, std::move(copy));
        FChangeStamp.Bump();
    }
}
