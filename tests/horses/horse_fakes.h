#pragma once

#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "horses/horse_windows.h"

#include <QStringList>
#include <map>
#include <vector>

// A feeding plan of feed IDs with their meal texts; records what the horse asks of it.
class FakeFeedPlan : public THorseFeedPlan
{
public:
    struct Line
    {
        int feedID = 0;
        bool selected = false;
        QStringList meals;
        double mealAllocation = 0;
    };

    std::vector<Line> lines;
    qint64 checksum = 0;
    const TFeed *pastureFeed = nullptr;

    qint64 CheckSum() const override { return checksum; }
    int Count() const override { return static_cast<int>(lines.size()); }
    void Clear() override { lines.clear(); }
    void ClearFeedSelections() override
    {
        for (Line &line : lines)
            line.selected = false;
    }
    void RemoveFeedsWhere(const std::function<bool(int)> &isMissing) override
    {
        std::erase_if(lines, [&](const Line &line) { return isMissing(line.feedID); });
    }
    void ResetMeals(int numberOfMeals) override
    {
        for (Line &line : lines) {
            line.meals = QStringList();
            for (int meal = 0; meal < numberOfMeals; ++meal)
                line.meals << QStringLiteral("0");
            line.mealAllocation = 0;
        }
    }
    bool HasMealInformation() const override
    {
        return std::any_of(lines.begin(), lines.end(), [](const Line &line) { return line.mealAllocation > 0; });
    }
    const TFeed *GetFirstPastureFeed() const override { return pastureFeed; }
};

class FakeOwnerStable : public THorseOwnerStable
{
public:
    bool modelStable = false;
    int meals = 0;
    QStringList mealHours;
    QString preselectedBreed;
    int visibleHorseWindows = 0;

    bool IsModelHorseStable() const override { return modelStable; }
    int NumberOfMeals() const override { return meals; }
    QStringList MealHours() const override { return mealHours; }
    QString PreselectedBreedName() const override { return preselectedBreed; }
    int VisibleHorseWindowCount() const override { return visibleHorseWindows; }
};

// Keeps which horses have an open window, and records every call.
class FakeHorseWindows : public HorseWindows
{
public:
    std::map<const THorse *, std::optional<QPoint>> open;
    QStringList calls;
    bool acceptNewHorse = false;

    bool IsHorseWindowOpen(const THorse &horse) const override { return open.count(&horse) > 0; }
    void BringHorseWindowToFront(THorse &horse) override { calls << QStringLiteral("front ") + horse.HorseName; }
    void OpenHorseWindow(THorse &horse, std::optional<QPoint> topLeft) override
    {
        open[&horse] = topLeft;
        calls << QStringLiteral("open ") + horse.HorseName;
    }
    bool ShowNewHorseWizard(THorse &horse) override
    {
        calls << QStringLiteral("wizard ") + horse.HorseName;
        return acceptNewHorse;
    }
    void ShowControlData(THorse &horse) override { calls << QStringLiteral("control ") + horse.HorseName; }
};

class FakeStableWindows : public StableWindows
{
public:
    std::optional<QPoint> position;

    std::optional<QPoint> NormalStableWindowPosition(const THorseOwnerStable &) const override { return position; }
};
