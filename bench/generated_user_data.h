#pragma once

// A generated user: stables of horses, each horse with a ration of feed lines and a body-weight
// log, in every animal category, some archived, with horse groups. Shared by the user-data
// benchmark and the shell's tests.
#include "foundation/vandrel_date.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

#include <memory>
#include <vector>

namespace bench {

struct UserDataShape
{
    int Stables = 3;
    int HorsesPerStable = 7;
    int FeedLines = 3;
    int Weights = 2;
};

inline std::unique_ptr<THorse> MakeUserHorse(int stable, int index, const UserDataShape &shape, int generation)
{
    auto horse = THorse::Create(QStringLiteral("Horse %1-%2").arg(stable).arg(index, 2, 10, QLatin1Char('0')));
    horse->HorseOwner = QStringLiteral("Owner %1 & co").arg(index % 5);
    horse->FArchived = index % 7 == 6;
    const TDateTime today = Today();
    horse->FCreatedDate = today - 400;
    horse->FLastUpdated = today - 3;
    TFeedList &ration = *horse->FeedList();
    for (int line = 0; line < shape.FeedLines; ++line) {
        TFeedInfo info(1.5, 0.5 + line + generation);
        info.Meals = QStringList{QStringLiteral("0,5"), QStringLiteral("1"), QStringLiteral("0,5")};
        ration.Add(100 + line, info);
    }
    horse->Data.AnimalCategory = TAnimalCategory(index % 6);
    horse->Data.Sex = horse->Data.AnimalCategory == TAnimalCategory::acBreedingMale ? TSex::seMale : TSex::seFemale;
    if (horse->Data.AnimalCategory == TAnimalCategory::acBreedingMale) {
        horse->Data.BreedingPeriodStartDate = today - 100;
        horse->Data.BreedingPeriodEndDate = today + 100;
    }
    horse->Data.BirthDate = horse->Data.AnimalCategory == TAnimalCategory::acYoung ? today - 400 : today - 3000;
    for (int weight = 0; weight < shape.Weights; ++weight)
        horse->BodyWeights.Add(TWeight::Registered, 450 + weight, today - 300 + 10 * weight);
    return horse;
}

// The stable's name carries the generation, so that a reader can tell which write it sees.
inline std::unique_ptr<TStable> MakeUserStable(int stable, const UserDataShape &shape, int generation = 0)
{
    auto s = std::make_unique<TStable>(
        QStringLiteral("Stable %1 gen %2").arg(stable, 3, 10, QLatin1Char('0')).arg(generation));
    s->FStableOwner = QStringLiteral("Owner of %1").arg(stable);
    s->FIsModelHorseStable = stable % 5 == 4;
    s->InitializeMealhours();
    for (int index = 0; index < shape.HorsesPerStable; ++index)
        s->AddHorse(MakeUserHorse(stable, index, shape, generation));
    auto group = std::make_unique<THorseGroup>(QStringLiteral("Paddock"));
    group->AddActivity(group->NewActivity(QStringLiteral("Grazing")));
    s->HorseGroups.AddGroup(std::move(group));
    return s;
}

inline std::vector<std::unique_ptr<TStable>> MakeUserStables(const UserDataShape &shape, int generation = 0)
{
    std::vector<std::unique_ptr<TStable>> stables;
    for (int stable = 0; stable < shape.Stables; ++stable)
        stables.push_back(MakeUserStable(stable, shape, generation));
    return stables;
}

} // namespace bench
