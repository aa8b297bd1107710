#pragma once

#include "horses/horse.h"
#include "nutrition/feed_list.h"

#include <QDate>

// A pregnant, archived mare with every part filled in: the nine free texts (the diary as rich text)
// and the names hold "&", "<", quotes and letters beyond ASCII, the body-weight log holds
// registered whole-kilogram weights only (an adult's estimated weights go when a file is read),
// and the feed list (web-service feeds 101 and 103 and the user's feed -2 of the fixture
// collections) has three meals. Dates are fixed; the test fixes the clock.
inline std::unique_ptr<THorse> FilledHorse()
{
    const auto day = [](int y, int m, int d) { return QDateToDateTime(QDate(y, m, d)); };
    auto horse = THorse::Create();
    horse->HorseName = QStringLiteral("Bjørk \"Sol\" <2>");
    horse->HorseOwner = QStringLiteral("Kari & Ola Nordmann <eier>");
    horse->FCreatedDate = day(2019, 4, 3);
    horse->FArchived = true;
    horse->FArchivedDate = day(2021, 2, 1);
    horse->FLastUpdated = day(2021, 6, 9);
    horse->FDiaryStream =
        QByteArray("{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0 Dagbok: \\'f8 & <hvile> \\u8220?\\par}");
    horse->FHorseDescriptionStream = QStringLiteral("Snill & \"rolig\" <liten> – brun").toUtf8();
    horse->FHorseOwnerInfoStream = QStringLiteral("Kari, 900 00 000\r\nÅsveien 3").toUtf8();
    horse->FHorseConditionStream = QStringLiteral("God < middels & æøå").toUtf8();
    horse->FShoeingStream = QStringLiteral("Skodd 1. mai & 1. juni").toUtf8();
    horse->FVetStream = QStringLiteral("Tannlege \"Hansen\"").toUtf8();
    horse->FVaccinationsStream = QStringLiteral("Influensa <årlig>").toUtf8();
    horse->FWormingStream = QStringLiteral("Equest & Ivomec").toUtf8();
    horse->FTrainingSessionsStream = QStringLiteral("Longering – 20 min").toUtf8();
    horse->Breed.GlobalName = QStringLiteral("Fjord Horse");
    horse->Breed.MaleWeight = 510;
    horse->Breed.FemaleWeight = 465;
    horse->Breed.BloodType = TBloodType::btColdBlood;
    horse->Breed.AddAlias(47, QStringLiteral("Fjordhest & <N> \"vest\""));
    horse->Data.BirthDate = day(2014, 5, 2);
    horse->Data.Sex = TSex::seFemale;
    horse->Data.AnimalCategory = TAnimalCategory::acPregnant;
    horse->Data.MatingDate = day(2021, 3, 1);
    horse->Data.PartusDate = day(2020, 5, 20);
    horse->Data.GestationLength = 340;
    horse->Data.RegNo = QStringLiteral("NO & <15> \"a\"");
    horse->Data.FathersName = QStringLiteral("Ørnulf");
    horse->Data.MothersName = QStringLiteral("Åse & co");
    horse->Data.HoursOnPasture = 8;
    horse->Data.BodyConditionFactor = 1;
    horse->Data.UserDefPastureQualityFactor = 0.7;
    horse->Data.UserDefWorkFactor = 0.25;
    horse->Data.UserDefMaintenanceEnergyFactor = -0.1;
    horse->Data.ImageFileName = QStringLiteral("bjørk.jpg");
    horse->Data.HorseImageSource = THorseImageSource::hiUserHorse;
    horse->BodyWeights.Add(TWeight::Registered, 462, day(2021, 1, 5));
    horse->BodyWeights.Add(TWeight::Registered, 470, day(2021, 4, 5));
    horse->TreatmentList().TreatmentListName = QStringLiteral("Bjørk & co");
    horse->TreatmentList().HorseOKToStartDate = day(2021, 5, 10);
    auto vaccination = std::make_unique<TTreatment>();
    vaccination->TreatmentType = TTreatmentType::ttVacc;
    vaccination->TreatmentName = QStringLiteral("Influensa & <tetanus>");
    vaccination->PlannedDate = day(2021, 5, 1);
    vaccination->DoneDate = day(2021, 5, 2);
    vaccination->Notes = QStringLiteral("Notat: «ta det rolig» & \"hvile\"");
    vaccination->Cost = 1450.5;
    horse->TreatmentList().AddTreatment(std::move(vaccination));
    auto worming = std::make_unique<TTreatment>();
    worming->TreatmentType = TTreatmentType::ttWorm;
    worming->TreatmentName = QStringLiteral("Ormekur «Equest»");
    worming->PlannedDate = day(2021, 7, 1);
    worming->DoneDate = TTreatment::InitialDonedate();
    horse->TreatmentList().AddTreatment(std::move(worming));
    horse->UserInfo.NextShoeing = day(2021, 7, 15);
    horse->UserInfo.slShoeing = QStringList{QStringLiteral("Sko & <brodder> på vinteren")};
    horse->UserInfo.slVetTreatments = QStringList{QStringLiteral("\"Kolikk\" 2019"), QStringLiteral("Halthet")};
    // 06:30, 12:00 and 18:00, in seconds after midnight.
    horse->MealHours = QStringList{QStringLiteral("23400"), QStringLiteral("43200"), QStringLiteral("64800")};
    horse->NumberOfMeals = 3;
    TFeedList &feeds = *horse->FeedList();
    feeds.FeedListName = QStringLiteral("Bjørk & <Sol> – vinterfôr");
    feeds.SetLastUpdated(day(2021, 6, 8) + 0.5);
    TFeedInfo oats(4.5, 1.5);
    oats.Meals = QStringList{QStringLiteral("0,5"), QStringLiteral("0,5"), QStringLiteral("0,5")};
    feeds.Add(101, oats);
    TFeedInfo hay(2.0, 8.0);
    hay.Meals = QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")};
    feeds.Add(103, hay);
    feeds.Add(-2, TFeedInfo(0.0, 0.25));
    return horse;
}
