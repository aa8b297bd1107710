/*
 * Gives out one feed line's daily kilos over its meals and keeps three records in step: the meal
 * texts, the working amounts and NotYetFed. OpenMealLine has to run first, because it rebuilds the
 * working amounts and NotYetFed from the texts, and the split, rest and spinner rules start from
 * those values. The rules that set a single amount end in SetMealAmount, which writes amount and
 * text together. Amounts stay in kg throughout; the cell and not-yet-fed helpers convert to grams
 * for display.
 */
#include "presentation/meal_allocation.h"

#include "foundation/number_text.h"
#include "horses/horse.h"
#include "nutrition/feed_info.h"
#include "presentation/stable_meals.h"

#include <algorithm>
#include <cmath>

namespace {
// Sums of decimal amounts carry rounding noise; below this a difference is none.
constexpr double MealAllocationNoise = 1e-9;

// Guards the index into the line's fixed slots, not the horse's meal count, which the caller has
// to check.
bool IsMealOfLine(int meal)
{
    return meal >= 0 && meal < TFeedInfo::MaxMeals;
}

void SetMealAmount(TFeedInfo &line, int meal, double kilos, TFeedType type, TMealTextFormat format)
{
    // The working amount is not rounded to the decimals of the text written below.
    line.TempMealAllocations[meal] = kilos;
    while (line.Meals.size() <= meal)
        line.Meals << QStringLiteral("0");
    line.Meals[meal] = MealAmountText(kilos, type, format);
}

double MealNotYetFed(const TFeedInfo &line)
{
    // A line given in full or beyond its daily amount has nothing left, so a negative difference
    // also counts as 0.
    const double left = line.Kilo() - line.TotalMealAllocation();
    return left > MealAllocationNoise ? left : 0.0;
}

// The decimals a button-written meal text keeps.
int MealButtonDecimals(TFeedType type)
{
    return MealShownInGrams(type) ? 4 : 2;
}
} // namespace

int MealSheetMealCount(const THorse &horse)
{
    return std::clamp(horse.NumberOfMeals, 0, TFeedInfo::MaxMeals);
}

QString MealAmountText(double kilos, TFeedType type, TMealTextFormat format)
{
    // The text stays in kg even for a mix: a button writes 0.0125 with four decimals, while a cell
    // edit keeps three, which is whole grams.
    const bool grams = MealShownInGrams(type);
    switch (format) {
    case TMealTextFormat::Button:
        return grams ? FormatFloatPadded(kilos, 7, 4).trimmed() : FormatFloatPadded(kilos, 5, 2).trimmed();
    case TMealTextFormat::CellEdit:
        return grams ? FormatFloatPadded(kilos, 6, 3) : FormatFloatPadded(kilos, 5, 2);
    case TMealTextFormat::Reset:
        break;
    }
    return QStringLiteral("0");
}

void OpenMealLine(TFeedInfo &line, int meals)
{
    meals = std::clamp(meals, 0, TFeedInfo::MaxMeals);
    while (line.Meals.size() < meals)
        line.Meals << QStringLiteral("0");
    // Cut before the amounts are read, so that a dropped meal's kilos return to NotYetFed: 6 kg in
    // three meals of 2, opened on two meals, leaves 2.
    line.Meals = line.Meals.mid(0, meals);
    line.SetTempMealAllocation();
    line.NotYetFed = MealNotYetFed(line);
}

void EditMeal(TFeedInfo &line, int meal, double kilos, TFeedType type)
{
    if (!IsMealOfLine(meal))
        return;
    line.TempMealAllocations[meal] = std::max(kilos, 0.0);
    const double total = line.TotalMealAllocation();
    // Cut to what the other meals leave: with 5 kg a day and 3 in the others, a typed 4 makes a
    // total of 7 and becomes 5 - (7 - 4) = 2.
    if (total > line.Kilo() + MealAllocationNoise)
        line.TempMealAllocations[meal] = std::max(line.Kilo() - (total - line.TempMealAllocations[meal]), 0.0);
    SetMealAmount(line, meal, line.TempMealAllocations[meal], type, TMealTextFormat::CellEdit);
    line.NotYetFed = MealNotYetFed(line);
}

void SplitMealsEvenly(TFeedInfo &line, int meals, TFeedType type)
{
    meals = std::clamp(meals, 0, TFeedInfo::MaxMeals);
    // Without meals the share below would be a division by zero.
    if (meals == 0 || line.NotYetFed <= 0)
        return;
    const double scale = std::pow(10.0, MealButtonDecimals(type));
    // Rounded down to the decimals a text keeps: 5 kg over three meals gives 1.66, 1.66 and 1.68.
    // The noise is added because 0.29 * 100 computes to just under 29 and would otherwise drop to
    // 28.
    const double share = std::floor(line.NotYetFed / meals * scale + MealAllocationNoise) / scale;
    const double last = line.NotYetFed - share * (meals - 1);
    // Each share is added to what the meal already holds.
    for (int meal = 0; meal < meals; ++meal)
        SetMealAmount(line, meal, line.TempMealAllocations[meal] + (meal == meals - 1 ? last : share), type,
                      TMealTextFormat::Button);
    line.NotYetFed = 0.0;
}

void GiveRestToMeal(TFeedInfo &line, int meal, TFeedType type)
{
    if (!IsMealOfLine(meal) || line.NotYetFed <= 0)
        return;
    SetMealAmount(line, meal, line.TempMealAllocations[meal] + line.NotYetFed, type, TMealTextFormat::Button);
    line.NotYetFed = 0.0;
}

void ResetLineMeals(TFeedInfo &line, int meals)
{
    line.ResetMeals(std::clamp(meals, 0, TFeedInfo::MaxMeals));
}

void SpinMeal(TFeedInfo &line, int meal, bool up, TFeedType type)
{
    if (!IsMealOfLine(meal))
        return;
    const double step = MealSpinnerStep(type);
    double amount = line.TempMealAllocations[meal];
    if (up) {
        // A remainder no larger than a step is given whole: 0.1 kg left with a step of 0.25 gives
        // 0.1 and leaves 0. The noise limit keeps a crumb of rounding from staying behind.
        const double given = line.NotYetFed - step <= MealAllocationNoise ? line.NotYetFed : step;
        amount += given;
        line.NotYetFed = std::max(line.NotYetFed - given, 0.0);
    } else {
        // Likewise a meal holding no more than a step is emptied, so a click down cannot make it
        // negative.
        const double taken = amount - step <= MealAllocationNoise ? amount : step;
        amount -= taken;
        line.NotYetFed += taken;
    }
    SetMealAmount(line, meal, amount, type, TMealTextFormat::CellEdit);
}

double MealSpinnerStep(TFeedType type)
{
    if (ConcentrateFeeds.contains(type))
        return 0.1;
    if (type == TFeedType::vitminmix)
        return 0.005;
    return 0.25;
}

QString MealCellMask(TFeedType type)
{
    // Singles out one type, whereas MealSpinnerStep tests the whole ConcentrateFeeds set.
    if (type == TFeedType::concentrate)
        return QStringLiteral("###.##");
    if (type == TFeedType::vitminmix)
        return QStringLiteral("###");
    return QStringLiteral("####.#");
}

bool MealShownInGrams(TFeedType type)
{
    return type == TFeedType::vitminmix;
}

double MealCellValue(double kilos, TFeedType type)
{
    return MealShownInGrams(type) ? kilos * 1000 : kilos;
}

double MealCellKilos(double cellValue, TFeedType type)
{
    return MealShownInGrams(type) ? cellValue / 1000 : cellValue;
}

QString NotYetFedText(const TFeedInfo &line, TFeedType type)
{
    return MealShownInGrams(type) ? FormatFloatPadded(line.NotYetFed * 1000, 5, 0)
                                  : FormatFloatPadded(line.NotYetFed, 7, 3);
}

QString NotYetFedUnit(TFeedType type)
{
    return MealShownInGrams(type) ? QStringLiteral("    g") : QStringLiteral("   kg");
}

bool EvenSplitOffered(const TFeedInfo &line)
{
    // Nothing is given while NotYetFed still equals the daily amount. A line with a daily amount
    // of 0 fails the first test.
    return line.NotYetFed > MealAllocationNoise && std::abs(line.NotYetFed - line.Kilo()) <= MealAllocationNoise;
}

bool RestOffered(const TFeedInfo &line)
{
    return line.NotYetFed > MealAllocationNoise;
}

QString MealTimesText(const THorse &horse)
{
    QStringList times;
    // The smaller count keeps the index inside MealHours when there are fewer hours than meals.
    const int meals = std::min<int>(MealSheetMealCount(horse), int(horse.MealHours.size()));
    for (int meal = 0; meal < meals; ++meal)
        times << MealTime(horse.MealHours[meal]).toString(QStringLiteral("hhmm"));
    return times.join(QLatin1Char('\n'));
}
