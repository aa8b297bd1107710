/*
 * Builds shared benchmark fixtures on first use and keeps them in function-local statics, so later
 * calls return the same objects. The horses' initializer first boots the requirement data into the
 * one context that Nutrition() returns, then installs the feeds there, and only then fills the
 * rations. The full nutrient list forces the same boot before it reads the organizer. A failed
 * copy or load throws instead of leaving a benchmark to run on half-loaded data.
 */
#pragma once

// 1,000 horses of every category, each with a 20-line ration in its own feed list over a merged
// collection of 5,000 generated feeds, on the shipped requirement data: the horses of the
// requirement and rating benchmarks.
#include "generated_feed_collection.h"

#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <stdexcept>

namespace bench {

inline constexpr int HorseCount = 1000;
inline constexpr int LinesPerRation = 20;

// The shipped requirement data, booted once from a copy of resources/.
inline const QStringList &requirementList()
{
    static const QStringList nutrients = [] {
        // Static, so the folder and its copies outlive this lambda; a local one would delete them
        // as soon as it returned.
        static QTemporaryDir folder;
        const QDir target(folder.path());
        for (const char *name : {"VandrelT3Requirements.xml", "UtilityClassData.xml", "NutrientOrganizer.xml"}) {
            if (!QFile::copy(QStringLiteral(VANDREL_RESOURCES_DIR "/") + QLatin1String(name),
                             target.filePath(QLatin1String(name))))
                throw std::runtime_error("cannot copy the requirement data");
        }
        NutritionContext &nutrition = Nutrition();
        InitializeNutrientOrganizer(nutrition, folder.path(), folder.path());
        if (!BootT3Requirementsystem(nutrition, 44, folder.path(), folder.path()))
            throw std::runtime_error("the requirement data do not load");
        InitializeVandrelUtilitiesObject(nutrition, folder.path(), DefaultRequirementSetName);
        nutrition.UserRequirementSetup.SetEnergyOutput(T3EnergyObject(QStringLiteral("DE MJ 1 CP")));
        nutrition.UserRequirementSetup.SetProteinOutput(T3ProteinObject(QStringLiteral("DE MJ 1 CP")));
        QStringList list;
        nutrition.NutrientOrganizer.NutrientSchemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName)
            .GetNutrientSequence(list);
        return list;
    }();
    return nutrients;
}

// Every nutrient of the organizer ("AllNutrients"), in its order, once the requirement data are up.
inline const QStringList &allNutrients()
{
    static const QStringList nutrients = [] {
        (void)requirementList();
        QStringList list;
        Nutrition().NutrientOrganizer.GetAllNutrientsSequence(list);
        return list;
    }();
    return nutrients;
}

// The generated feeds as the web-service collection, merged into the working collection (values per
// kg feed) that every feed list reads.
inline void installGeneratedFeeds()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    // The merge comes after this assignment, as it has to find the generated feeds already in
    // place.
    feeds.GGlobalFeedCollection = GenerateCollection();
    feeds.BuildMergedFeedCollection();
}

inline std::unique_ptr<THorse> makeHorse(std::mt19937 &random)
{
    // Both ends are included: six categories, 0 to 5, and feed IDs from 1 to FeedCount.
    std::uniform_int_distribution<int> category(0, 5);
    std::uniform_int_distribution<int> feedID(1, FeedCount);
    std::uniform_real_distribution<double> unit(0, 1);
    auto horse = THorse::Create();
    TFeedList &ration = *horse->FeedList();
    // Runs on the lines present, not on the draws made, so a draw that adds no line is followed by
    // another. The amounts lie from 0.1 to just under 3.1, never zero.
    while (ration.Count() < LinesPerRation)
        ration.Add(feedID(random), TFeedInfo(1.0, 0.1 + 3 * unit(random)));
    horse->Breed.GlobalName = QStringLiteral("Warmblood");
    horse->Breed.MaleWeight = 600;
    horse->Breed.FemaleWeight = 550;
    horse->Breed.BloodType = TBloodType(random() % 3);
    horse->Data.AnimalCategory = TAnimalCategory(category(random));
    horse->Data.Sex = horse->Data.AnimalCategory == TAnimalCategory::acBreedingMale ? TSex::seMale : TSex::seFemale;
    horse->Data.WorkIntensity = TWorkIntensity(random() % 4);
    horse->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity(random() % 4);
    // Only a training horse takes a number from the generator here, so changing one horse's
    // category shifts the draws of every horse after it.
    horse->Data.UserDefWorkFactor = horse->Data.AnimalCategory == TAnimalCategory::acTraining ? unit(random) : 0;
    horse->Data.FreeToRoam = random() % 2 == 0;
    horse->Data.ExpectedAdultWeight = 550;
    horse->Data.GestationLength = 340;
    horse->Data.UserDefPastureQualityFactor = 1;
    const TDateTime today = Today();
    // Less than 330 days back against a gestation of 340, so more than 10 days always remain.
    // Dates count from today, which keeps ages and stages alike whatever day the benchmark runs.
    horse->Data.MatingDate = today - 330 * unit(random);
    horse->Data.PartusDate = today - 200 * unit(random);
    if (horse->Data.AnimalCategory == TAnimalCategory::acYoung) {
        horse->Data.BirthDate = today - 30 - 900 * unit(random);
        horse->InitializeYoungHorseBodyWeights();
    } else {
        horse->Data.BirthDate = today - 3000;
        // Weights ten days apart, oldest first: the first 300 days ago, the last 300 - 290 = 10
        // days ago, each from 420 to under 580.
        for (int weight = 0; weight < 30; ++weight)
            horse->BodyWeights.Add(TWeight::Registered, 420 + 160 * unit(random), today - 300 + 10 * weight);
    }
    return horse;
}

inline const std::vector<std::unique_ptr<THorse>> &horses()
{
    // The vector is const but the horses behind its pointers are not: a benchmark that changes one
    // changes it for those that run later.
    static const std::vector<std::unique_ptr<THorse>> all = [] {
        (void)requirementList();
        installGeneratedFeeds();
        // The fixed seed repeats the same sequence of draws in each run.
        std::mt19937 random(7);
        std::vector<std::unique_ptr<THorse>> list;
        for (int index = 0; index < HorseCount; ++index)
            list.push_back(makeHorse(random));
        return list;
    }();
    return all;
}

} // namespace bench
