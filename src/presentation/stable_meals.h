#pragma once

#include <QString>
#include <QTime>

class TStable;

// The meal count field takes whole numbers from 1 to 9.
inline constexpr int MinStableMeals = 1;
inline constexpr int MaxStableMeals = 9;

// A meal hour (whole seconds after midnight as decimal text) as a time of day; 00:00 for a text
// that is no such number.
QTime MealTime(const QString &mealHour);
// The time of day as a meal hour, to the whole minute.
QString MealHourText(const QTime &time);

// Gives the stable that many meals. The times of the meals it keeps stay; added meals are at
// 00:00. Every feed line of every horse (active and archived) that is given out in meals gets
// exactly that many meal amounts: the amounts of the kept meals stay, added meals get 0, and the
// amounts of dropped meals are no longer given out. Nothing changes for the count the stable has.
void ChangeNumberOfMeals(TStable &stable, int numberOfMeals);

// Sets the time of the meal (0 = first meal); nothing for a meal the stable does not have.
void SetMealTime(TStable &stable, int mealNo, const QTime &time);
