// The information texts under the category pages, per category and page state, on a fixed day in
// a fixed locale (short dates dd/MM/yyyy); the test context shows every text key as it is.
#include "presentation/category_info_texts.h"

#include "foundation/clock.h"
#include "foundation/horse_enumeration_display.h"
#include "presentation/horse_properties_write_back.h"
#include "support/scoped_locale.h"
#include "support/test_context.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
using enum TAnimalCategory;

// Today is 10 June 2021.
TDateTime InfoTextDay(int year, int month, int day)
{
    return QDateToDateTime(QDate(year, month, day));
}

class CategoryInfoTexts : public ::testing::Test
{
protected:
    // Fixing the clock keeps the results that depend on today stable, such as the lactation month
    // and whether a mating date is still plausible.
    FixedClock clock{QDateTime(QDate(2021, 6, 10), QTime(10, 0))};
    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestContext test;
};

TEST_F(CategoryInfoTexts, EachCategoryPageTellsItsChoicesAndDates)
{
    // The expected texts are put together from the same display names that the application shows,
    // so the cases test which lines appear and in what order, not the wording of the categories.
    const QString young = AnimalCategoryDisplayName(acYoung);
    const QString maintenance = AnimalCategoryDisplayName(acMaintenance);
    const QString exercise = AnimalCategoryDisplayName(acTraining);
    const QString pregnant = AnimalCategoryDisplayName(acPregnant);
    const QString lactating = AnimalCategoryDisplayName(acLactating);
    const QString stallion = AnimalCategoryDisplayName(acBreedingMale);
    const QString noTraining = YoungWorkIntensityDisplayName(TYoungHorseWorkIntensity::wiYoungZeroTraining);
    const QString normalGain = WeightGainRateDisplayName(TYoungHorseWeightGainRate::wgNormal);
    const QString fastGain = WeightGainRateDisplayName(TYoungHorseWeightGainRate::wgFast);
    const QString moderate = WorkIntensityDisplayName(WorkIntensityFromLevel(acTraining, 0.5));
    // The intensity's number is used as an index, so the keys must stay in the order of the
    // enumeration, and the level 0.5 must map to one of the first four values.
    const auto moderateExample = [] {
        const char *keys[] = {"LightTrainingExampleTxt", "ModerateTrainingExampleTxt", "HardTrainingExampleTxt",
                              "IntenseTrainingExampleTxt"};
        // The array is local, but its pointers lead to string literals that live as long as the
        // program, so the returned view stays valid.
        return QLatin1String(keys[int(WorkIntensityFromLevel(acTraining, 0.5))]);
    }();

    struct Case
    {
        const char *name;
        TAnimalCategory category;
        // Changes only what the case is about; all other fields keep the defaults of a new edit
        // and state.
        std::function<void(THorsePropertiesEdit &, TCategoryInfoState &)> set;
        QString text;
    };
    const Case cases[] = {
        {"young, untrained and active, at its theoretical gain", acYoung,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &state) {
             // The chosen gain equals the theoretical one, so the share is 0.6 / 0.6 = 100%. The
             // work intensity is left at its default, which shows as no training and lets the
             // active line appear.
             edit.UserDefinedWeightGain = 0.6;
             state.TheoreticalGain = 0.6;
             state.ActiveTicked[int(acYoung)] = true;
         },
         "SelectedCategoryTxt: " + young + ". YoungInfoTxt\n" + noTraining + "\nActiveHorseHintTxt\n" + normalGain
             + " raisingIntensityTxt\nSelectedGainNowTxt 0.60 KgPerDayTxt (100% theoreticalGainTxt)"},
        {"young in training: the raised energy, no active line and no gain without a horse", acYoung,
         [](THorsePropertiesEdit &, TCategoryInfoState &state) {
             // This intensity raises the energy by 40%. The active box is ticked below all the
             // same, to show that a young horse in training gets no active line.
             state.YoungWork = TYoungHorseWorkIntensity(2);
             state.YoungGainRate = TYoungHorseWeightGainRate::wgFast;
             state.ActiveTicked[int(acYoung)] = true;
         },
         "SelectedCategoryTxt: " + young + ". YoungInfoTxt\n"
             + YoungWorkIntensityDisplayName(TYoungHorseWorkIntensity(2)) + ". EnergyRequirementTxt increasedTxt 40%\n"
             + fastGain + " raisingIntensityTxt"},
        {"maintenance", acMaintenance, [](THorsePropertiesEdit &, TCategoryInfoState &) {},
         "SelectedCategoryTxt: " + maintenance + ". MaintenanceInfoTxt"},
        {"maintenance, active", acMaintenance,
         [](THorsePropertiesEdit &, TCategoryInfoState &state) { state.ActiveTicked[int(acMaintenance)] = true; },
         "SelectedCategoryTxt: " + maintenance + ". MaintenanceInfoTxt\nActiveHorseHintTxt"},
        {"minimal exercise", acTraining,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &) { edit.WorkFactor = 0.05; },
         "SelectedCategoryTxt: " + exercise + ". ExerciseInfoTxt (1.05 * " + maintenance
             + ")\n\"MinimalTxt\" trainingTxt\nMinimalTrainingExampleTxt"},
        {"exercise of a mare covered nine months ago warns", acTraining,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &state) {
             // The factor is shown on top of maintenance, 1 + 0.5 = 1.50, which is above the 1.25
             // named in the warning.
             edit.WorkFactor = 0.5;
             edit.Sex = TSex::seFemale;
             // This is 280 days before the fixed day. The warning needs a covered mare as well as
             // the date, so sex, date and flag are all set.
             edit.MatingDate = InfoTextDay(2020, 9, 3);
             state.Covered = true;
         },
         "SelectedCategoryTxt: " + exercise + ". ExerciseInfoTxt (1.50 * " + maintenance + ")\n\"" + moderate
             + "\" trainingTxt\n" + moderateExample + "\nWarningTrainingAndPregnancyTxt  (max 1.25 * "
             + maintenance.toLower() + ')'},
        {"exercise of a gelding does not warn", acTraining,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &state) {
             // Work factor, mating date and covered flag are the same as for the mare above, so
             // the sex alone takes the warning away.
             edit.WorkFactor = 0.5;
             edit.Sex = TSex::seCastrate;
             edit.MatingDate = InfoTextDay(2020, 9, 3);
             state.Covered = true;
         },
         "SelectedCategoryTxt: " + exercise + ". ExerciseInfoTxt (1.50 * " + maintenance + ")\n\"" + moderate
             + "\" trainingTxt\n" + moderateExample},
        {"pregnant, covered: the expected foaling after the gestation", acPregnant,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &state) {
             // 2 March 2021 plus 340 days: 337 days lead to 2 February 2022 and three more to 5
             // February.
             edit.MatingDate = InfoTextDay(2021, 3, 2);
             state.Covered = true;
             state.GestationLength = 340;
             state.ActiveTicked[int(acPregnant)] = true;
         },
         "SelectedCategoryTxt: " + pregnant
             + ". PregnantInfoTxt\nMatingDateTxt 02/03/2021. ExpectedDateOfParturitionTxt 05/02/2022\n"
               "ActiveHorseHintTxt"},
        {"pregnant, covered at an implausible date: no expected foaling", acPregnant,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &state) {
             // This is 400 days before the fixed day, too long ago for a running pregnancy. The
             // mating date is still shown, and the line ends with its full stop and space because
             // nothing follows.
             edit.MatingDate = InfoTextDay(2020, 5, 6);
             state.Covered = true;
         },
         "SelectedCategoryTxt: " + pregnant + ". PregnantInfoTxt\nMatingDateTxt 06/05/2020. "},
        {"pregnant, not covered", acPregnant,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &) { edit.MatingDate = InfoTextDay(2021, 3, 2); },
         "SelectedCategoryTxt: " + pregnant + ". PregnantInfoTxt\nMatingDateTxt missingTxt"},
        {"lactating in her second month", acLactating,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &) { edit.ParturitionDate = InfoTextDay(2021, 5, 1); },
         "SelectedCategoryTxt: " + lactating
             + ". LactationInfoTxt\nParturitionDateTxt 01/05/2021, lactationMonthTxt 2"},
        {"lactating, mated again: the new foaling after the gestation", acLactating,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &state) {
             // 40 days before the fixed day, so the mare is in her second month of lactation.
             edit.ParturitionDate = InfoTextDay(2021, 5, 1);
             // The new mating comes from the page state, not from the edit's mating date. 11 May
             // 2021 plus 335 days is 11 April 2022, as 335 is 30 days short of a year.
             state.NewMating = InfoTextDay(2021, 5, 11);
             state.GestationLength = 335;
             state.ActiveTicked[int(acLactating)] = true;
         },
         "SelectedCategoryTxt: " + lactating
             + ". LactationInfoTxt\nParturitionDateTxt 01/05/2021, lactationMonthTxt 2\nMatingDateTxt 11/05/2021. "
               "ExpectedDateOfParturitionTxt 11/04/2022\nActiveHorseHintTxt"},
        {"stallion out of service", acBreedingMale, [](THorsePropertiesEdit &, TCategoryInfoState &) {},
         "SelectedCategoryTxt: " + stallion + ". BreedingStallionInfoTxt"},
        {"stallion in service: the season and the raised requirements", acBreedingMale,
         [](THorsePropertiesEdit &edit, TCategoryInfoState &state) {
             edit.BreedingStart = InfoTextDay(2021, 5, 31);
             edit.BreedingEnd = InfoTextDay(2021, 7, 20);
             // This flag switches the page: the season line replaces the general stallion text and
             // the 5% increase is added. Without it, as in the case before, neither appears.
             state.StallionInService = true;
             state.ActiveTicked[int(acBreedingMale)] = true;
         },
         "SelectedCategoryTxt: " + stallion
             + "\nStallionInActiveServiceTxt. BreedingSeasonStartTxt 31/05/2021, BreedingSeasonEndTxt 20/07/2021\n"
               "IncreasedEnergyProteinRequirementTxt 5%\nActiveHorseHintTxt"},
    };
    for (const Case &c : cases) {
        // Both objects are new for each case, so a box ticked or a date set by one case cannot
        // show up in the next.
        THorsePropertiesEdit edit;
        TCategoryInfoState state;
        c.set(edit, state);
        EXPECT_EQ(CategoryInfoText(c.category, edit, state), c.text) << c.name;
    }
}

// A box ticked on another category's page does not show on this one.
TEST_F(CategoryInfoTexts, OnlyThePagesOwnActiveBoxCounts)
{
    THorsePropertiesEdit edit;
    TCategoryInfoState state;
    // All boxes are ticked and only the maintenance one is cleared again. If the text looked at
    // any other category's box, the hint would appear and the first check would fail.
    state.ActiveTicked.fill(true);
    state.ActiveTicked[int(acMaintenance)] = false;
    EXPECT_FALSE(CategoryInfoText(acMaintenance, edit, state).contains(QStringLiteral("ActiveHorseHintTxt")));
    // The stallion's own box is still ticked, so the hint shows, and as the last line even though
    // he is out of service.
    EXPECT_TRUE(CategoryInfoText(acBreedingMale, edit, state).endsWith(QStringLiteral("\nActiveHorseHintTxt")));
}
} // namespace
