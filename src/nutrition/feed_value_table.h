#pragma once

#include "foundation/feed_enumerations.h"
#include "nutrition/nutrient_numbers.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class TFeed;
class TFeedList;

// The values per kg feed of a list of nutrients, held by nutrient number (the nutrient's place in the
// list) for each feed of the merged feed collection that a calculation meets: each feed is looked up
// and its values read once, energy and protein in the user's outputs as they were when the table
// was made. A table serves one calculation (a horse window's refresh, a stable's overview): nothing
// changes the feeds, the collection or the outputs while it lives.
class TFeedValueTable
{
public:
    explicit TFeedValueTable(const QStringList &nutrients);
    TFeedValueTable(const TFeedValueTable &) = delete;
    TFeedValueTable &operator=(const TFeedValueTable &) = delete;

    int Count() const { return int(FNutrients.size()); }
    const QStringList &Nutrients() const { return FNutrients; }
    // The number of the nutrient in the table, or -1.
    int NumberOf(const QString &nutrient) const { return FNumbers.value(nutrient, -1); }

    // A feed of the merged collection: its values by nutrient number (as TFeed::GetNutrientValue
    // gives them, 0 for a nutrient it lacks) and its type; none for an ID the collection lacks.
    struct Row
    {
        std::vector<double> Values;
        TFeedType FeedType = TFeedType::pasture;
    };
    const Row *FeedRow(int feedID);

private:
    QStringList FNutrients;
    // By nutrient number, the name as a feed finds it among its nutrients.
    std::vector<TNutrientKey> FKeys;
    QHash<QString, int> FNumbers;
    // Each feed met, by ID: its row, or none for an ID the collection lacks.
    QHash<int, const Row *> FFeeds;
    std::deque<Row> FRows;
};

// A ration's daily supply of every nutrient of a table: by nutrient number, the sum over the feed
// list's lines (in their order) of the feed's value times the line's kilograms, exactly as
// TFeedList::TotalAmountOfNutrientGiven sums one nutrient. For the nutrients of the numbers given
// to it, also the parts from concentrates and from supplements, and the iron with roughage iron
// counted at half.
struct TRationSupply
{
    std::vector<double> Total;
    double VitaminAFromConcentrates = 0; // of the table's "Vitamin_A", when it has one
    double VitaminAFromSupplements = 0;
    double TrueIron = 0; // of the table's "Iron", when it has one
};
void ComputeRationSupply(const TFeedList &feedList, TFeedValueTable &table, TRationSupply &supply);
