#pragma once

#include "foundation/clock.h"
#include "horses/horse.h"

#include "horse_fakes.h"

#include <memory>

// Horses for the tests of weights, quantities, requirements and status, on a fixed day: 1 March
// 2023 (FixedToday). Dates are given as days before that day.
inline const QDateTime FixedToday(QDate(2023, 3, 1), QTime(10, 30));

inline TDateTime daysAgo(double days)
{
    return QDateToDateTime(FixedToday.date()) - days;
}

// The first day of the given month counted back from today (month 1 began yesterday).
inline TDateTime startOfMonth(int month)
{
    return daysAgo((month - 1) * THorse::DaysPerMonth + 1);
}

inline FakeFeedPlan *fakePlanOf(THorse &horse)
{
    return static_cast<FakeFeedPlan *>(&horse.FeedPlan());
}

inline TBreed warmbloodBreed()
{
    TBreed breed;
    breed.GlobalName = QStringLiteral("Warmblood");
    breed.MaleWeight = 600;
    breed.FemaleWeight = 550;
    breed.BloodType = TBloodType::btWarmBlood;
    return breed;
}

// The horse becomes a warmblood mare of the given last weight at maintenance, eight years old,
// not active, no factors of the user's own.
inline void makeWarmbloodMare(THorse &horse, double weight)
{
    horse.HorseName = QStringLiteral("Mare");
    horse.Breed = warmbloodBreed();
    horse.Data.Sex = TSex::seFemale;
    horse.Data.AnimalCategory = TAnimalCategory::acMaintenance;
    horse.Data.BirthDate = daysAgo(8 * 365);
    horse.Data.GestationLength = 340;
    horse.Data.BodyConditionFactor = 1;
    horse.Data.UserDefPastureQualityFactor = 1;
    horse.BodyWeights.Add(TWeight::Registered, weight, daysAgo(30));
}

// Such a mare on a fake plan: her requirements and ratings alone.
inline std::unique_ptr<THorse> warmbloodMare(double weight = 500)
{
    auto horse = std::make_unique<THorse>(std::make_unique<FakeFeedPlan>());
    makeWarmbloodMare(*horse, weight);
    return horse;
}

// A young warmblood born the given number of days ago, growing to the adult weight of its breed's
// mares (550 kg unless given), with its first weights.
inline std::unique_ptr<THorse> youngWarmblood(double ageInDays, double adultWeight = 550)
{
    auto horse = warmbloodMare();
    horse->BodyWeights.Clear();
    horse->Breed.FemaleWeight = adultWeight;
    horse->Data.AnimalCategory = TAnimalCategory::acYoung;
    horse->Data.BirthDate = daysAgo(ageInDays);
    horse->Data.ExpectedAdultWeight = adultWeight;
    horse->InitializeYoungHorseBodyWeights();
    return horse;
}

// A 500 kg warmblood mare of the category on a fake plan: a pregnant one mated 100 days ago, a
// lactating one foaled 40 days ago.
inline std::unique_ptr<THorse> mareOf(TAnimalCategory category)
{
    auto horse = warmbloodMare(500);
    horse->Data.AnimalCategory = category;
    horse->Data.MatingDate = daysAgo(100);
    horse->Data.PartusDate = daysAgo(40);
    return horse;
}
