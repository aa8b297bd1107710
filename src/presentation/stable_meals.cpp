/*
 * Keeps a stable's meal times and the meal amounts of its horses' feed lines in step. Times are
 * stored as text, and two converters translate between that text and a time of day. Changing the
 * count resizes the stable's hours first and then fits the feed lines horse by horse, while
 * setting one time replaces a single entry.
 */
#include "presentation/stable_meals.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

// The meal amounts of the line cut or padded with "0" to the count; a line not given out in
// meals stays as it is.
void FitMeals(TFeedInfo &line, int numberOfMeals)
{
    if (line.Meals.isEmpty())
        return;
    // Cut first, then pad: going from 4 meals to 2 keeps the first two amounts, going from 2 to 4
    // adds two "0" entries behind them.
    line.Meals.resize(std::min<qsizetype>(line.Meals.size(), numberOfMeals));
    while (line.Meals.size() < numberOfMeals)
        line.Meals << QStringLiteral("0");
    line.SetTempMealAllocation();
}

void FitHorseMeals(const TStable &stable, const QString &horseName, int numberOfMeals)
{
    THorse *horse = stable.GetHorse(horseName);
    TFeedList *feeds = horse ? horse->FeedList() : nullptr;
    if (!feeds)
        return;
    // The ids are collected before any line is changed, so no line is edited while Lines() is
    // being walked.
    QList<int> ids;
    for (const auto &line : feeds->Lines())
        ids << line.first;
    for (int id : ids)
        FitMeals(*feeds->GetInfo(id), numberOfMeals);
}

} // namespace

QTime MealTime(const QString &mealHour)
{
    bool ok = false;
    const int seconds = mealHour.toInt(&ok);
    // Valid values run from 0 to 86399. A negative number, 86400 or text that is no integer falls
    // back to midnight.
    if (!ok || seconds < 0 || seconds >= SecondsPerDay)
        return QTime(0, 0);
    return QTime(0, 0).addSecs(seconds);
}

QString MealHourText(const QTime &time)
{
    // Seconds are dropped: 07:30:45 gives 7 * 3600 + 30 * 60, so "27000".
    return QString::number(time.hour() * 3600 + time.minute() * 60);
}

void ChangeNumberOfMeals(TStable &stable, int numberOfMeals)
{
    numberOfMeals = std::clamp(numberOfMeals, MinStableMeals, MaxStableMeals);
    // Compared after clamping, so asking for 12 meals in a stable that has 9 changes nothing.
    if (numberOfMeals == stable.NumberOfMeals())
        return;
    QStringList hours = stable.MealHours();
    hours.resize(std::min<qsizetype>(hours.size(), numberOfMeals));
    while (hours.size() < numberOfMeals)
        hours << QStringLiteral("0");
    stable.SetMealHours(hours);
    for (const QString &name : stable.ActiveHorseList() + stable.ArchivedHorseList())
        FitHorseMeals(stable, name, numberOfMeals);
}

void SetMealTime(TStable &stable, int mealNo, const QTime &time)
{
    QStringList hours = stable.MealHours();
    if (mealNo < 0 || mealNo >= hours.size())
        return;
    hours[mealNo] = MealHourText(time);
    stable.SetMealHours(hours);
}
