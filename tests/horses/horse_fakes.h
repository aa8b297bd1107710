#pragma once

#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "horses/horse_windows.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

// A feeding plan of feed IDs with their meal texts, for the tests that look at the horse alone:
// its supplies, pasture feed and checksum are what the test sets.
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

    // What one feed of the ration supplies of one nutrient per day.
    struct Supply
    {
        TFeedType type = TFeedType::hay;
        QString nutrient;
        double amount = 0;
    };

    std::vector<Line> lines;
    std::vector<int> missingFeeds; // the feed IDs the merged collection lacks
    std::vector<Supply> supplies;
    qint64 checksum = 0;
    const TFeed *pastureFeed = nullptr;

    void supply(const QString &nutrient, double amount, TFeedType type = TFeedType::hay)
    {
        supplies.push_back(Supply{type, nutrient, amount});
    }

    qint64 CheckSum() const override { return checksum; }
    int Count() const override { return static_cast<int>(lines.size()); }
    void Clear() override { lines.clear(); }
    void ClearFeedSelections() override
    {
        for (Line &line : lines)
            line.selected = false;
    }
    void RemoveFeedsNotInFeedCollection() override
    {
        std::erase_if(lines, [&](const Line &line) {
            return std::find(missingFeeds.begin(), missingFeeds.end(), line.feedID) != missingFeeds.end();
        });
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
    double TotalAmountOfNutrientGiven(const QString &nutrient) const override
    {
        return sum([&](const Supply &s) { return s.nutrient == nutrient; }, 1);
    }
    double TotalAmountOfNutrientGivenFromFeedClass(const QString &nutrient, const TFeedClass &feedClass) const override
    {
        return sum([&](const Supply &s) { return s.nutrient == nutrient && feedClass.contains(s.type); }, 1);
    }
    double GetTrueIron() const override
    {
        return sum([](const Supply &s) { return s.nutrient == QLatin1String("Iron"); }, 0.5);
    }

private:
    // The amounts of the supplies that count, those of roughage times the share.
    double sum(const std::function<bool(const Supply &)> &counts, double roughageShare) const
    {
        double total = 0;
        for (const Supply &s : supplies) {
            if (counts(s))
                total += s.amount * (RoughageFeeds.contains(s.type) ? roughageShare : 1);
        }
        return total;
    }
};

class FakeOwnerStable : public THorseOwnerStable
{
public:
    bool modelStable = false;
    int meals = 0;
    QStringList mealHours;
    QString preselectedBreed;
    int visibleHorseWindows = 0;
    QString name;
    QStringList horseNames;
    QString reportFolder; // none: the stable keeps no reports

    bool IsModelHorseStable() const override { return modelStable; }
    QString ReportFolder() const override
    {
        if (!reportFolder.isEmpty())
            QDir().mkpath(reportFolder);
        return reportFolder;
    }
    int NumberOfMeals() const override { return meals; }
    QStringList MealHours() const override { return mealHours; }
    QString PreselectedBreedName() const override { return preselectedBreed; }
    int VisibleHorseWindowCount() const override { return visibleHorseWindows; }
    QString StableName() const override { return name; }
    QStringList HorseNames() const override { return horseNames; }
};

// Keeps which horses have an open window, and records every call.
class FakeHorseWindows : public HorseWindows
{
public:
    std::map<const THorse *, std::optional<QPoint>> open;
    QStringList calls;
    bool acceptNewHorse = false;
    // Runs while the wizard is open, when set.
    std::function<void(THorse &)> duringWizard;

    bool IsHorseWindowOpen(const THorse &horse) const override { return open.count(&horse) > 0; }
    void BringHorseWindowToFront(THorse &horse) override { calls << QStringLiteral("front ") + horse.HorseName; }
    void OpenHorseWindow(THorse &horse, std::optional<QPoint> topLeft) override
    {
        open[&horse] = topLeft;
        calls << QStringLiteral("open ") + horse.HorseName;
    }
    void CloseHorseWindow(THorse &horse) override
    {
        open.erase(&horse);
        calls << QStringLiteral("close ") + horse.HorseName;
    }
    bool ShowNewHorseWizard(THorse &horse) override
    {
        calls << QStringLiteral("wizard ") + horse.HorseName;
        if (duringWizard)
            duringWizard(horse);
        return acceptNewHorse;
    }
    void ShowHorseTreatments(THorse &horse, const QString &typeNodeText) override
    {
        calls << QStringLiteral("treatments ") + horse.HorseName + QStringLiteral(" / ") + typeNodeText;
    }
};

class FakeStableWindows : public StableWindows
{
public:
    std::optional<QPoint> position;

    std::optional<QPoint> NormalStableWindowPosition(const THorseOwnerStable &) const override { return position; }
};
