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
    for (int number = 0; number < FNutrients.size(); ++number)
        FNumbers.insert(FNutrients[number], number);
}

const std::vector<int> &TFeedValueTable::NumbersOf(const TFeed &feed)
{
    const std::vector<TNutrient> &nutrients = feed.Nutrients();
    bool same = qsizetype(nutrients.size()) == FLayoutNames.size();
    for (size_t index = 0; same && index < nutrients.size(); ++index) {
        const QString &name = nutrients[index].Name;
        const QString &known = FLayoutNames[qsizetype(index)];
        same = (name.constData() == known.constData() && name.size() == known.size()) || name == known;
    }
    if (same)
        return FLayoutNumbers;
    FLayoutNames.clear();
    FLayoutNumbers.clear();
    for (const TNutrient &nutrient : nutrients) {
        FLayoutNames.append(nutrient.Name);
        FLayoutNumbers.push_back(NumberOf(nutrient.Name));
    }
    return FLayoutNumbers;
}

const TFeedValueTable::Row *TFeedValueTable::FeedRow(int feedID)
{
    const auto found = FFeeds.constFind(feedID);
    if (found != FFeeds.cend())
        return found.value();
    const TFeed *feed = TFeedList::GetFeed(feedID);
    if (!feed) {
        FFeeds.insert(feedID, nullptr);
        return nullptr;
    }
    Row row;
    row.FeedType = feed->FeedType;
    row.Values.assign(size_t(Count()), 0.0);
    std::vector<bool> seen(size_t(Count()), false);
    // The first entry of a name counts, as TFeed::GetNutrient finds it.
    const std::vector<int> &numbers = NumbersOf(*feed);
    for (size_t index = 0; index < numbers.size(); ++index) {
        const TNutrient &nutrient = feed->Nutrients()[index];
        const int number = numbers[index];
        if (number < 0 || seen[size_t(number)])
            continue;
        seen[size_t(number)] = true;
        const bool converted = nutrient.Name == EnergyName || nutrient.Name == ProteinName;
        row.Values[size_t(number)] = converted ? feed->GetNutrientValue(nutrient.Name) : nutrient.Value;
    }
    FRows.push_back(std::move(row));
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
        for (size_t number = 0; number < count; ++number)
            total[number] += values[number] * kilo;
        if (vitaminA >= 0) {
            if (ConcentrateFeeds.contains(row->FeedType))
                supply.VitaminAFromConcentrates += values[vitaminA] * kilo;
            if (SupplementFeeds.contains(row->FeedType))
                supply.VitaminAFromSupplements += values[vitaminA] * kilo;
        }
        if (iron >= 0)
            supply.TrueIron += TFeedList::TrueIronOf(row->FeedType, values[iron] * kilo);
    }
}
