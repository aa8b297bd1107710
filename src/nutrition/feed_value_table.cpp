/*
 * Sums what a ration supplies of each nutrient in a table. ComputeRationSupply asks FeedRow for
 * each line's feed; the first request reads the values from the feed and later ones reuse the row.
 * Values, keys and totals share one index, the nutrient number, so the inner loop needs no name
 * lookups.
 */
#include "nutrition/feed_value_table.h"

#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrient_organizer.h"

namespace {
const QString VitaminAName = QStringLiteral("Vitamin_A");
const QString IronName = QStringLiteral("Iron");
} // namespace

TFeedValueTable::TFeedValueTable(const QStringList &nutrients) : FNutrients(nutrients)
{
    for (int number = 0; number < FNutrients.size(); ++number) {
        FNumbers.insert(FNutrients[number], number);
        // Keys are added in list order, so a row's values line up with the nutrient numbers.
        FKeys.emplace_back(FNutrients[number]);
    }
}

const TFeedValueTable::Row *TFeedValueTable::FeedRow(int feedID)
{
    const auto found = FFeeds.constFind(feedID);
    if (found != FFeeds.cend())
        return found.value();
    const TFeed *feed = TFeedList::GetFeed(feedID);
    if (!feed) {
        // The miss is remembered too, so an unknown ID is searched for only once.
        FFeeds.insert(feedID, nullptr);
        return nullptr;
    }
    Row row;
    row.FeedType = feed->FeedType;
    // Each value as TFeed::GetNutrientValue gives it: the first entry of the name, energy and
    // protein in the user's outputs, 0 for a nutrient the feed lacks.
    row.Values.reserve(FKeys.size());
    for (const TNutrientKey &key : FKeys)
        row.Values.push_back(feed->GetNutrientValue(key));
    FRows.push_back(std::move(row));
    // The pointer stays valid because a deque does not move its elements when it grows at the end;
    // a vector would.
    FFeeds.insert(feedID, &FRows.back());
    return &FRows.back();
}

void ComputeRationSupply(const TFeedList &feedList, TFeedValueTable &table, TRationSupply &supply)
{
    const size_t count = size_t(table.Count());
    supply.Total.assign(count, 0.0);
    supply.VitaminAFromConcentrates = 0;
    supply.VitaminAFromSupplements = 0;
    supply.TrueIron = 0;
    const int vitaminA = table.NumberOf(VitaminAName);
    const int iron = table.NumberOf(IronName);
    double *total = supply.Total.data();
    for (const auto &[ID, line] : feedList.Lines()) {
        const TFeedValueTable::Row *row = table.FeedRow(ID);
        if (!row)
            continue;
        const double kilo = line.Kilo();
        const double *values = row->Values.data();
        // A feed with 30 per kg on a line of 2 kg adds 60.
        for (size_t number = 0; number < count; ++number)
            total[number] += values[number] * kilo;
        if (vitaminA >= 0) {
            if (ConcentrateFeeds.contains(row->FeedType))
                supply.VitaminAFromConcentrates += values[vitaminA] * kilo;
            if (SupplementFeeds.contains(row->FeedType))
                supply.VitaminAFromSupplements += values[vitaminA] * kilo;
        }
        // The amount is already multiplied by the kilograms, so TrueIronOf adjusts it only for the
        // feed type.
        if (iron >= 0)
            supply.TrueIron += TFeedList::TrueIronOf(row->FeedType, values[iron] * kilo);
    }
}
