#pragma once

#include "foundation/clock.h"
#include "foundation/xml_line_writer.h"
#include "horses/horse.h"
#include "horses/horse_collection.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include "filled_horse.h"
#include "horse_feeds.h"

#include <QDate>
#include <gtest/gtest.h>

// Stables for the tests of the stable, its files and its reports, on a fixed day (10 June 2021,
// 10:00, Norwegian locale) over the fixture feeds: web-service feeds 101 "Oats" (grain), 102
// "Mineral mix" and 103 "Meadow hay", the user's -1 "Haylage" and -2 "My hay & clover".

inline TDateTime StableDay(int y, int m, int d)
{
    return QDateToDateTime(QDate(y, m, d));
}

// An active adult horse with a feed list of the lines (feed ID, kg per day, price per kg).
inline std::unique_ptr<THorse> FedHorse(const QString &name, TAnimalCategory category,
                                        std::initializer_list<std::tuple<int, double, double>> lines)
{
    auto horse = THorse::Create(name);
    horse->HorseOwner = name + QStringLiteral("'s owner");
    horse->FCreatedDate = StableDay(2020, 1, 2);
    horse->FLastUpdated = StableDay(2021, 6, 1);
    horse->Breed.GlobalName = QStringLiteral("Warmblood");
    horse->Breed.MaleWeight = 600;
    horse->Breed.FemaleWeight = 550;
    horse->Breed.BloodType = TBloodType::btWarmBlood;
    horse->Data.Sex = TSex::seFemale;
    horse->Data.AnimalCategory = category;
    horse->Data.BirthDate = StableDay(2012, 4, 20);
    horse->Data.GestationLength = 340;
    horse->Data.BodyConditionFactor = 1;
    horse->Data.UserDefPastureQualityFactor = 1;
    horse->BodyWeights.Add(TWeight::Registered, 540, StableDay(2021, 5, 1));
    TFeedList &feeds = *horse->FeedList();
    feeds.FeedListName = name + QStringLiteral(" ration");
    feeds.SetLastUpdated(StableDay(2021, 6, 2));
    for (const auto &[id, kilo, price] : lines)
        feeds.Add(id, TFeedInfo(price, kilo));
    return horse;
}

// The collection's horse elements, a line each, as a stable's file holds them.
inline QStringList HorseDictLines(const THorseCollection &horses)
{
    QStringList lines;
    {
        XmlLineWriter writer(lines);
        horses.HorseDictAsXML(writer, 0);
    }
    return lines;
}

// A group's representative horse: an adult with a registered weight, as a file reads it back.
inline void GroupHorse(THorse &horse, const QString &name)
{
    horse.HorseName = name;
    horse.FCreatedDate = StableDay(2021, 4, 1);
    horse.FLastUpdated = StableDay(2021, 4, 2);
    horse.Data.BirthDate = StableDay(2015, 3, 3);
    horse.Data.AnimalCategory = TAnimalCategory::acMaintenance;
    horse.BodyWeights.Add(TWeight::Registered, 450, StableDay(2021, 4, 1));
    horse.FeedList()->SetLastUpdated(StableDay(2021, 4, 3));
}

// The stable "North & <Sør>": the archived FilledHorse, the active horses "Ann" (maintenance:
// oats and hay) and "Anna" (pregnant, mated 1 January 2021: mineral mix and the user's haylage),
// the groups "Paddock" (two activities on hay) and "Foals" (one, on the user's "My hay & clover"), a
// stable feed list with prices, a quick
// feed list, a last diet, three meal hours and a diary.
inline std::unique_ptr<TStable> FilledStable()
{
    auto stable = std::make_unique<TStable>(QStringLiteral("North & <Sør>"));
    stable->FStableOwner = QStringLiteral("Kari & \"Ola\"");
    stable->FPreSelectedBreedGlobalName = QStringLiteral("Fjord Horse");
    stable->StableDiary = QStringLiteral("Ny høyleverandør & <vann> i mai\r\nAndre linje");
    stable->SetMealHours({QStringLiteral("25200"), QStringLiteral("43200"), QStringLiteral("64800")});
    stable->InitializeFeedListWithGuarantyFeeds();
    TFeedList &stableFeeds = *stable->StableFeedList;
    stableFeeds.SetLastUpdated(StableDay(2021, 6, 3));
    stableFeeds.SetPrice(101, 4.25);
    stableFeeds.SetPrice(103, 2.5);
    stableFeeds.Add(-1, TFeedInfo(1.75, 0));

    stable->AddHorse(FilledHorse());
    stable->AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{101, 2.5, 4.5}, {103, 9, 2}}));
    auto anna = FedHorse(QStringLiteral("Anna"), TAnimalCategory::acPregnant, {{102, 0.1, 30}, {-1, 6, 1.5}});
    anna->Data.MatingDate = StableDay(2021, 1, 1);
    stable->AddHorse(std::move(anna));

    auto paddock = std::make_unique<THorseGroup>(QStringLiteral("Paddock"));
    auto grazing = paddock->NewActivity(QStringLiteral("Grazing"));
    grazing->StartDate = StableDay(2021, 5, 1);
    grazing->Notes = QStringLiteral("Beite & <gress>");
    GroupHorse(*grazing->ActivityHorse, QStringLiteral("Grazing horse"));
    grazing->ActivityHorse->FeedList()->Add(103, TFeedInfo(2, 7));
    paddock->AddActivity(std::move(grazing));
    paddock->AddActivity(paddock->NewActivity(QStringLiteral("Stabling")));
    auto foals = std::make_unique<THorseGroup>(QStringLiteral("Foals"));
    auto weaning = foals->NewActivity(QStringLiteral("Weaning"));
    weaning->StartDate = StableDay(2021, 9, 1);
    weaning->HorseCount = 4;
    GroupHorse(*weaning->ActivityHorse, QStringLiteral("Weaning horse"));
    weaning->ActivityHorse->FeedList()->Add(-2, TFeedInfo(0, 1.5));
    foals->AddActivity(std::move(weaning));
    stable->HorseGroups.AddGroup(std::move(paddock));
    stable->HorseGroups.AddGroup(std::move(foals));

    auto quick = std::make_shared<TFeedList>(QStringLiteral("Quick & easy"));
    quick->SetLastUpdated(StableDay(2021, 2, 2));
    quick->Add(101, TFeedInfo(4, 0));
    stable->SetQuickFeedList(quick);
    stable->QuickFeedListName = quick->FeedListName;
    TFeedList diet;
    diet.Add(103, TFeedInfo(2.5, 6));
    stable->SetLastSelectedDiet(diet);
    return stable;
}

// The test context over a temporary data root with the fixture feeds, on the fixed day.
class StableTestBase : public ::testing::Test
{
protected:
    StableTestBase()
    {
        UseTempKnownFolders(test.context.folders, root);
        InstallFixtureFeeds(root);
    }

    FixedClock clock{QDateTime(QDate(2021, 6, 10), QTime(10, 0))};
    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    TestContext test;
    TempDataRoot root;
};
