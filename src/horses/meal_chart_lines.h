#pragma once

#include <QString>
#include <array>
#include <vector>

class TFeed;
class THorse;

// One feed of the meal chart with its kilograms in each of the ten meals (0 for an empty slot).
struct TMealChartLine
{
    int FeedID = 0;
    const TFeed *Feed = nullptr;
    std::array<double, 10> Meals{};
};

// The ration's lines in report order with their meal amounts parsed from the lines' meal texts.
std::vector<TMealChartLine> MealChartLines(const THorse &horse);

// How an amount is written: in the HTML and drawn charts grams are padded to five characters, on
// paper they are not.
enum class TMealAmountForm { Padded, Trimmed };
// The meal amount by the feed's class: vitamin/mineral mixes in grams followed by "g", roughage in
// kilograms with 1 decimal, every other feed with 2; empty for an empty slot.
QString MealAmountText(const TFeed &feed, double kilos, TMealAmountForm form);
