#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>

class TFeedInfo;
class THorse;

// The meal sheet's rules: how one feed line's daily amount is given out over the horse's meals.
// A line keeps its meals as texts (stored with the horse) and, while the sheet is open, as working
// amounts in kg (TempMealAllocations) with the amount not yet given to any meal (NotYetFed). No rule
// lets the meals add up to more than the daily amount.

// How a meal text is written: by the even split and the rest button, by a cell edit or the
// spinner, or by the reset button.
enum class TMealTextFormat { Button, CellEdit, Reset };

// The meal columns of the horse: its meal count, never more than the ten meal slots of a line.
int MealSheetMealCount(const THorse &horse);

// The meal text of the amount (kg) in the format; a vitamin/mineral mix keeps more decimals.
QString MealAmountText(double kilos, TFeedType type, TMealTextFormat format);

// Opens the line on that many meals: the meal texts are padded with "0" up to the count and cut
// to it (a meal above the count is no longer given), the working amounts are read from the texts
// (slots above the count are 0), and NotYetFed is the daily amount minus their sum, at least 0.
void OpenMealLine(TFeedInfo &line, int meals);

// The edited amount (kg) of the meal (0 = first), cut so that the meals do not exceed the daily
// amount; its text written in the cell-edit format.
void EditMeal(TFeedInfo &line, int meal, double kilos, TFeedType type);
// Gives what is not yet given evenly to the meals: every meal gets the same share (to the decimals
// its text keeps) and the last meal the remainder, so that the meals add up to the daily amount.
void SplitMealsEvenly(TFeedInfo &line, int meals, TFeedType type);
// Gives what is not yet given to the meal.
void GiveRestToMeal(TFeedInfo &line, int meal, TFeedType type);
// Takes every meal back: each meal text "0", NotYetFed the daily amount.
void ResetLineMeals(TFeedInfo &line, int meals);
// One spinner click on the meal: up gives it a step more (at most what is not yet given), down
// takes a step back (at most what it holds).
void SpinMeal(TFeedInfo &line, int meal, bool up, TFeedType type);

// The spinner step in kg: roughage 0.25, concentrate and grain 0.1, vitamin/mineral mix 0.005,
// any other feed 0.25.
double MealSpinnerStep(TFeedType type);
// The input mask of a meal cell: concentrate "###.##", vitamin/mineral mix "###" (grams), every
// other type "####.#".
QString MealCellMask(TFeedType type);
// A vitamin/mineral mix is shown and typed in grams, every other feed in kg.
bool MealShownInGrams(TFeedType type);
// The amount (kg) as the meal cell shows it: grams for a vitamin/mineral mix.
double MealCellValue(double kilos, TFeedType type);
// A typed meal cell value back in kg.
double MealCellKilos(double cellValue, TFeedType type);
// The not-yet-given cell and its unit: "  100" and "    g" for 0.1 kg of a mix, "  2.000" and
// "   kg" for 2 kg of any other feed.
QString NotYetFedText(const TFeedInfo &line, TFeedType type);
QString NotYetFedUnit(TFeedType type);

// The even split is offered while nothing of the line is given yet; the rest while something is
// left to give.
bool EvenSplitOffered(const TFeedInfo &line);
bool RestOffered(const TFeedInfo &line);

// The meal hours of the horse as times of day "hhnn", one per line.
QString MealTimesText(const THorse &horse);
