/*
 * Checks what is written to a horse when its properties are edited, and which names are accepted
 * for it. The tests fill a THorsePropertiesEdit by hand, or take it from a horse with
 * PropertiesEditOf, apply it and compare the stored data. The category written can differ from the
 * one chosen, since mating date, breeding season, work factor and activity have a say as well.
 * Several of these rules count days from today, so those tests fix the clock first.
 */
#include "presentation/horse_properties_write_back.h"

#include "foundation/clock.h"
#include "horses/animal_data.h"
#include "horses/horse.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// All day counts in the table are relative to this date, so the results do not change with the day
// the tests run.
const QDateTime WriteBackInstant(QDate(2021, 6, 10), QTime(10, 0));

struct WriteCase
{
    const char *name;
    TAnimalCategory chosen;
    double workFactor;
    bool covered;
    // Used only when covered is set; otherwise the edit gets NoDate.
    int matingDaysBack;
    bool active;
    int seasonStartDaysBack; // season from today - this to today + seasonEndDaysAhead
    // A negative value puts the end in the past: -1 means that the season ended yesterday.
    int seasonEndDaysAhead;
    TAnimalCategory written;
    double writtenFactor;
    bool freeToRoam;
};

// An active horse gets the factor 0.101 and FreeToRoam whatever was entered, so 0.4 becomes 0.101.
// A covered mare in training is written as pregnant after 100 days but stays in training after
// 400. A mare chosen as pregnant but not covered falls back by her work: 0.3 makes her a training
// horse, while 0.005 counts as rest and is written as maintenance with 0. A stallion whose season
// is over also goes to maintenance.
const WriteCase Cases[] = {
    {"maintenance active", TAnimalCategory::acMaintenance, 0, false, 0, true, 0, 0, TAnimalCategory::acMaintenance,
     0.101, true},
    {"maintenance not active", TAnimalCategory::acMaintenance, 0.5, false, 0, false, 0, 0,
     TAnimalCategory::acMaintenance, 0, false},
    {"exercise", TAnimalCategory::acTraining, 0.5, false, 0, false, 0, 0, TAnimalCategory::acTraining, 0.5, false},
    {"exercise covered 100 days ago", TAnimalCategory::acTraining, 0.3, true, 100, false, 0, 0,
     TAnimalCategory::acPregnant, 0.3, false},
    {"exercise covered 400 days ago", TAnimalCategory::acTraining, 0.3, true, 400, false, 0, 0,
     TAnimalCategory::acTraining, 0.3, false},
    {"pregnant not covered, working", TAnimalCategory::acPregnant, 0.3, false, 0, false, 0, 0,
     TAnimalCategory::acTraining, 0.3, false},
    {"pregnant not covered, resting", TAnimalCategory::acPregnant, 0.005, false, 0, false, 0, 0,
     TAnimalCategory::acMaintenance, 0, false},
    {"pregnant covered, active", TAnimalCategory::acPregnant, 0, true, 100, true, 0, 0, TAnimalCategory::acPregnant,
     0.101, true},
    {"stallion in season", TAnimalCategory::acBreedingMale, 0, false, 0, false, 10, 10, TAnimalCategory::acBreedingMale,
     0, false},
    {"stallion season ended", TAnimalCategory::acBreedingMale, 0, false, 0, false, 100, -1,
     TAnimalCategory::acMaintenance, 0, false},
    {"lactating active", TAnimalCategory::acLactating, 0.4, false, 0, true, 0, 0, TAnimalCategory::acLactating, 0.101,
     true},
};
} // namespace

class PropertiesWriteBack : public ::testing::TestWithParam<WriteCase>
{
protected:
    // Members are built in the order they are declared, so the fixed clock is in place before the
    // test context.
    FixedClock clock{WriteBackInstant};
    TestContext test;
};

TEST_P(PropertiesWriteBack, WritesTheCategoryAndWorkFactor)
{
    const WriteCase &c = GetParam();
    const TDateTime today = QDateToDateTime(WriteBackInstant.date());
    TAnimalData data;
    // Starting from maintenance, a row that expects another category passes only if the category
    // is really written.
    data.AnimalCategory = TAnimalCategory::acMaintenance;
    THorsePropertiesEdit edit;
    edit.Category = c.chosen;
    edit.BreedAdultWeight = 550;
    edit.WorkFactor = c.workFactor;
    edit.HorseIsCovered = c.covered;
    edit.MatingDate = c.covered ? today - c.matingDaysBack : NoDate;
    edit.ActiveHorse = c.active;
    edit.BreedingStart = today - c.seasonStartDaysBack;
    edit.BreedingEnd = today + c.seasonEndDaysAhead;
    ApplyPropertiesToAnimalData(edit, data);
    EXPECT_EQ(data.AnimalCategory, c.written);
    EXPECT_DOUBLE_EQ(data.UserDefWorkFactor, c.writtenFactor);
    EXPECT_EQ(data.FreeToRoam, c.freeToRoam);
    EXPECT_DOUBLE_EQ(data.ExpectedAdultWeight, 550);
}

// Test names in GoogleTest may hold only letters, digits and underscores, so blanks and commas are
// replaced. The results must also stay different from each other: two case names that differ only
// in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, PropertiesWriteBack, ::testing::ValuesIn(Cases), [](const auto &info) {
    QString name = QString::fromLatin1(info.param.name);
    name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    return name.toStdString();
});

TEST(PropertiesWriteBackRules, AnAdultWithoutBreedFallsBackTo500AndAYoungHorseKeepsItsWeight)
{
    FixedClock clock{WriteBackInstant};
    TestContext test;
    TAnimalData adult;
    adult.AnimalCategory = TAnimalCategory::acMaintenance;
    THorsePropertiesEdit edit;
    edit.Category = TAnimalCategory::acMaintenance;
    // The edit has no adult weight for the breed, so the adult gets 500 and the result reports the
    // missing breed.
    EXPECT_TRUE(ApplyPropertiesToAnimalData(edit, adult).BreedUndefined);
    EXPECT_DOUBLE_EQ(adult.ExpectedAdultWeight, 500);

    TAnimalData young;
    young.AnimalCategory = TAnimalCategory::acYoung;
    edit.Category = TAnimalCategory::acYoung;
    // The same edit is used again, still without a breed weight. For a young horse the weight
    // typed in counts, so 620 is taken and no missing breed is reported.
    edit.ExpectedAdultWeight = 620;
    edit.UserDefinedWeightGain = 0.7;
    EXPECT_FALSE(ApplyPropertiesToAnimalData(edit, young).BreedUndefined);
    EXPECT_DOUBLE_EQ(young.ExpectedAdultWeight, 620);
    EXPECT_DOUBLE_EQ(young.UserDefWeightGain, 0.7);
}

TEST(PropertiesWriteBackRules, ALactatingMareKeepsHerMatingUnlessMatedAgain)
{
    FixedClock clock{WriteBackInstant};
    TestContext test;
    const TDateTime today = QDateToDateTime(WriteBackInstant.date());
    TAnimalData data;
    data.AnimalCategory = TAnimalCategory::acLactating;
    // Mated 400 days ago with a birth 60 days ago makes 340 days between, so this is the mating
    // that led to the foal and must not be lost.
    data.MatingDate = today - 400;
    THorsePropertiesEdit edit;
    edit.Category = TAnimalCategory::acLactating;
    edit.BreedAdultWeight = 550;
    edit.ParturitionDate = today - 60;
    edit.MatedAgain = false;
    edit.MatingDate = today - 52; // what the picker proposed: not ticked, so not taken
    ApplyPropertiesToAnimalData(edit, data);
    EXPECT_EQ(data.MatingDate, today - 400);
    // The birth date is stored even though the mating date beside it was held back.
    EXPECT_EQ(data.PartusDate, today - 60);
    edit.MatedAgain = true;
    edit.MatingDate = today - 30;
    ApplyPropertiesToAnimalData(edit, data);
    EXPECT_EQ(data.MatingDate, today - 30);
}

TEST(SexPanels, LoadingAndWritingAGeldingKeepsHisSex)
{
    FixedClock clock{WriteBackInstant};
    TestContext test;
    TempDataRoot root;
    auto horse = THorse::Create(QStringLiteral("Max"));
    horse->Data.Sex = TSex::seCastrate;
    horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    horse->Data.BirthDate = QDateToDateTime(QDate(2012, 1, 1));
    // The edit goes back unchanged, so any difference afterwards comes from the loading and
    // writing themselves.
    THorsePropertiesEdit edit = PropertiesEditOf(*horse);
    ApplyPropertiesToHorse(edit, *horse);
    EXPECT_EQ(horse->Data.Sex, TSex::seCastrate);
    EXPECT_EQ(horse->BodyWeights.Count(), 1); // the adult's empty log got its first entry
}

TEST(HorseNames, DuplicatesAreRefusedEmptyAndIllegalNamesToo)
{
    TestContext test;
    const QStringList stable{"Bella", "Stella"};
    // The arguments are the typed name, the current name and the names in the stable. The current
    // name is in that list too, so it has to be left out of the search for duplicates, and the
    // blanks around the typed name are dropped first.
    EXPECT_EQ(CheckHorseName("  Bella ", "Bella", stable), THorseNameCheck::Accepted);
    EXPECT_EQ(CheckHorseName("Stella", "Bella", stable), THorseNameCheck::Duplicate);
    EXPECT_EQ(CheckHorseName("stella", "Bella", stable), THorseNameCheck::Duplicate);
    // Letter case is ignored against other horses, so "stella" is refused, but a horse may change
    // the case of its own name.
    EXPECT_EQ(CheckHorseName("BELLA", "Bella", stable), THorseNameCheck::Accepted);
    EXPECT_EQ(CheckHorseName("Bella Donna", "Bella", stable), THorseNameCheck::Accepted);
    EXPECT_EQ(CheckHorseName("   ", "Bella", stable), THorseNameCheck::Empty);
    EXPECT_EQ(CheckHorseName("Be/lla", "Bella", stable), THorseNameCheck::Illegal);
    // The check itself tells the user about the illegal character, so a caller need not show a
    // second message for it.
    EXPECT_TRUE(test.prompter.toldUser("/"));
    EXPECT_FALSE(DuplicateHorseNameText().isEmpty());
}
