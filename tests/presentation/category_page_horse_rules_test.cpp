// The category-page rules that read a horse: the exercise energies and the young horse's gain for
// values not yet written (the horse stays as it is), the young/adult category change, and what
// the write-back does to the body-weight log.
#include "foundation/clock.h"
#include "foundation/number_text.h"
#include "horses/horse_date_rules.h"
#include "horses/horse_xml.h"
#include "presentation/category_page_rules.h"
#include "presentation/horse_properties_write_back.h"

#include "presentation_fixture.h"
#include "support/scoped_locale.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
using enum TAnimalCategory;

class CategoryPageHorseRules : public HorseRulesTest
{
protected:
    // The horse as its file holds it.
    QByteArray fileBytes(const THorse &of)
    {
        // Comparing whole files catches a change in any field the file holds, without listing the
        // fields. The same path is written again on each call; the bytes returned are already in
        // memory by then.
        const QString file = root.filePath(QStringLiteral("category_rules_horse.xml"));
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns one.
        EXPECT_TRUE(MakeTemporaryXMLFile(of, file));
        QFile read(file);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return read.readAll();
    }

    // Computes the expected energy the direct way: it writes the values into the horse, reads the
    // requirement and puts the old data back. ExerciseEnergiesOf has to reach the same numbers
    // without leaving a trace.
    double energyAs(TAnimalCategory category, double workFactor, double maintenanceFactor)
    {
        const TAnimalData kept = horse->Data;
        horse->Data.AnimalCategory = category;
        horse->Data.UserDefWorkFactor = workFactor;
        horse->Data.UserDefMaintenanceEnergyFactor = maintenanceFactor;
        // A requirement without a value becomes -1, which makes the comparison fail instead of
        // passing by chance on zero.
        const double energy = horse->GetRequirement(QStringLiteral("Energy")).value_or(-1);
        horse->Data = kept;
        return energy;
    }
};

TEST_F(CategoryPageHorseRules, ExerciseEnergiesAreThoseOfTheHorseInEachCategoryAndLeaveItAsItIs)
{
    horse->Data.AnimalCategory = acMaintenance;
    // A factor other than zero keeps maintenance with and without it apart; at 0 the last check
    // below could not hold.
    horse->Data.UserDefMaintenanceEnergyFactor = 0.1;
    const QByteArray before = fileBytes(*horse);
    const TExerciseEnergies energies = ExerciseEnergiesOf(*horse, 0.5);
    // Compared before energyAs is called, so only ExerciseEnergiesOf can have changed the file.
    EXPECT_EQ(fileBytes(*horse), before);
    EXPECT_DOUBLE_EQ(energies.Total, energyAs(acTraining, 0.5, 0.1));
    EXPECT_DOUBLE_EQ(energies.Maintenance, energyAs(acMaintenance, 0, 0.1));
    EXPECT_DOUBLE_EQ(energies.MaintenanceWithoutFactor, energyAs(acMaintenance, 0, 0));
    // Work is counted on maintenance without the user's factor: if that were 60 MJ, a work factor
    // of 0.5 would add 30 MJ, whatever the maintenance factor is.
    EXPECT_DOUBLE_EQ(energies.Work, energies.MaintenanceWithoutFactor * 0.5);
    EXPECT_GT(energies.Total, energies.Maintenance);
    EXPECT_GT(energies.Maintenance, energies.MaintenanceWithoutFactor);
}

TEST_F(CategoryPageHorseRules, AYoungHorsesGainFollowsTheExpectedAdultWeightNotYetWritten)
{
    horse->Data.AnimalCategory = acYoung;
    horse->Data.BirthDate = Today() - 300;
    horse->Data.ExpectedAdultWeight = 500;
    const QByteArray before = fileBytes(*horse);
    const double now = horse->TheoreticalGain(Today());
    ASSERT_GT(now, 0);
    // Passing the weight the horse already has must give its own gain, which shows that both ways
    // use the same curve. A heavier expected weight then gives a larger gain.
    EXPECT_DOUBLE_EQ(TheoreticalGainWith(*horse, 500), now);
    EXPECT_GT(TheoreticalGainWith(*horse, 650), now);
    EXPECT_EQ(fileBytes(*horse), before);
    horse->Data.AnimalCategory = acMaintenance;
    // 3000 days is more than eight years, well past growth.
    horse->Data.BirthDate = Today() - 3000;
    EXPECT_EQ(TheoreticalGainWith(*horse, 650), 0) << "an adult does not grow";
}

TEST_F(CategoryPageHorseRules, AYoungHorseBecomesAdultOnlyWhenAskedAndAnAdultNeverYoung)
{
    // The limit belongs to the adults: a horse born on that day can no longer be young, while one
    // born a day later still is. The cases therefore sit at the limit and at limit + 1.
    const TDateTime limit = YoungHorseBirthDateLimit();
    const struct
    {
        TAnimalCategory chosen;
        TDateTime birth;
        TCategoryChange change;
    } cases[] = {
        {acYoung, limit + 1, TCategoryChange::Allowed},
        {acYoung, limit, TCategoryChange::AdultCannotBeYoung},
        {acMaintenance, limit + 1, TCategoryChange::YoungBecomesAdult},
        {acTraining, limit, TCategoryChange::Allowed},
        {acBreedingMale, limit - 400, TCategoryChange::Allowed},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CategoryChangeOf(c.chosen, c.birth), c.change) << int(c.chosen) << " " << c.birth - limit;
    // Counted as 60 calendar months and not as a fixed number of days, hence the comparison of
    // dates.
    EXPECT_EQ(DateTimeToQDate(AdultBirthDateOfYoungHorse()), DateTimeToQDate(Today()).addMonths(-60));
    // The birth date given to a young horse made adult must itself count as adult, or the same
    // question would come up again at the next change.
    EXPECT_EQ(CategoryChangeOf(acMaintenance, AdultBirthDateOfYoungHorse()), TCategoryChange::Allowed);
}

// The young horse made adult starts its log again from the breed's weight, once; a young horse's
// new expected adult weight puts its log on the new curve; the gestation length is written.
TEST_F(CategoryPageHorseRules, TheWriteBackStartsOrFixesTheLogAndWritesTheGestation)
{
    horse->Data.AnimalCategory = acYoung;
    horse->Data.BirthDate = Today() - 300;
    horse->Data.ExpectedAdultWeight = 500;
    horse->BodyWeights.Clear();
    // Fills the emptied log from the curve for 500 kg, so the last weight read next belongs to
    // that curve and can be compared with the one for 650 kg.
    horse->InitializeYoungHorseBodyWeights();
    const double youngWeight = horse->GetLastBW();

    // The edit starts as a copy of the horse's present values, so only the field changed
    // afterwards differs when it is written back.
    THorsePropertiesEdit grown = PropertiesEditOf(*horse);
    grown.ExpectedAdultWeight = 650;
    ApplyPropertiesToHorse(grown, *horse);
    EXPECT_EQ(horse->Data.ExpectedAdultWeight, 650);
    EXPECT_GT(horse->GetLastBW(), youngWeight) << "today's estimate on the curve of 650 kg";

    // Taken anew after the first write. The old edit would still describe the young horse as it
    // was before.
    THorsePropertiesEdit adult = PropertiesEditOf(*horse);
    adult.Category = acMaintenance;
    adult.BirthDate = AdultBirthDateOfYoungHorse();
    adult.YoungMadeAdult = true;
    // With YoungMadeAdult set, this weight replaces the 650 kg expected until now.
    adult.BreedAdultWeight = 580;
    adult.GestationLength = 335;
    ApplyPropertiesToHorse(adult, *horse);
    EXPECT_EQ(horse->Data.AnimalCategory, acMaintenance);
    EXPECT_EQ(horse->Data.GestationLength, 335);
    EXPECT_EQ(horse->Data.ExpectedAdultWeight, 580) << "an adult takes its breed's weight";
    ASSERT_EQ(horse->BodyWeights.Count(), 1);
    EXPECT_EQ(horse->GetLastBW(), horse->HorseBreedAdultBodyWeight());
    // The write-back clears the flag in the edit it was given. If the flag stayed set, the second
    // write would start the log again and lose the 555 kg entry added next.
    EXPECT_FALSE(adult.YoungMadeAdult);
    horse->BodyWeights.Add(TWeight::Registered, 555, Today() - 1);
    ApplyPropertiesToHorse(adult, *horse);
    EXPECT_EQ(horse->BodyWeights.Count(), 2) << "a second write keeps the log";
}

// A young horse that follows its growth curve, or has no gain of its own, takes the curve's gain of
// today, which its file keeps (to three decimals, and the curve's again once read); a gain the user
// chose under advanced raising and an adult's stay as they are.
TEST_F(CategoryPageHorseRules, AYoungHorseOnItsCurveOrWithoutAGainTakesTheCurvesGainAndItsFileKeepsIt)
{
    using enum TYoungHorseWeightGainRate;
    const struct
    {
        const char *name;
        TAnimalCategory category;
        TYoungHorseWeightGainRate rate;
        double gain;
        // Both the expected return value and the choice of the expected gain: the curve's if
        // taken, else the one the case started with.
        bool taken;
    } cases[] = {
        {"young without gain", acYoung, wgNormal, 0, true},
        {"young on its curve with a gain of an earlier day", acYoung, wgNormal, 0.62, true},
        {"young raised fast on its curve", acYoung, wgFast, 0.62, true},
        {"young with a gain of the user's", acYoung, wgAdvanced, 0.62, false},
        {"young advanced without gain", acYoung, wgAdvanced, 0, true},
        {"adult", acMaintenance, wgNormal, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        horse->Data.AnimalCategory = c.category;
        horse->Data.YoungHorseWeightGainRate = c.rate;
        // One year old is young, 3000 days is adult. The horse is shared by the cases, so each
        // sets every field the rule depends on.
        horse->Data.BirthDate = c.category == acYoung ? Today() - 365 : Today() - 3000;
        horse->Data.ExpectedAdultWeight = 550;
        horse->Data.UserDefWeightGain = c.gain;
        // Read before the call, so the expected gain does not depend on what the call stores. For
        // a gain of 0.62 on the normal rate this value replaces it, while under advanced raising
        // 0.62 stays.
        const double curve = horse->YoungHorseDailyGainAt(Today());
        EXPECT_EQ(TakeGrowthCurveGain(*horse), c.taken);
        EXPECT_DOUBLE_EQ(horse->Data.UserDefWeightGain, c.taken ? curve : c.gain);
        EXPECT_DOUBLE_EQ(horse->DailyGain(Today()), c.category == acYoung ? horse->Data.UserDefWeightGain : 0)
            << "the gain stored is the gain the requirements use";
    }

    // The last case above left an adult behind, so the horse is made a yearling without a gain
    // again.
    horse->Data.AnimalCategory = acYoung;
    horse->Data.YoungHorseWeightGainRate = wgNormal;
    horse->Data.BirthDate = Today() - 365;
    horse->Data.UserDefWeightGain = 0;
    ASSERT_TRUE(TakeGrowthCurveGain(*horse));
    const double taken = horse->Data.UserDefWeightGain;
    EXPECT_GT(taken, 0.1);
    // 550 is the expected adult weight the cases above left in place, so the gain taken and the
    // theoretical one are equal and the share is 100%.
    EXPECT_EQ(GainText(taken, TheoreticalGainWith(*horse, 550), " "),
              QStringLiteral("SelectedGainNowTxt ") + FloatToFixedText(taken, 15, 2)
                  + " KgPerDayTxt (100% theoreticalGainTxt)");
    // The stored gain already equals the curve's for today, so there is nothing to take and the
    // call returns false.
    EXPECT_FALSE(TakeGrowthCurveGain(*horse)) << "taken once";
    const QString file = root.filePath(QStringLiteral("yearling.xml"));
    ASSERT_TRUE(Savetofile(*horse, file));
    auto read = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*read, file));
    // Rounding to three decimals moves the value by at most half a thousandth, which is the
    // tolerance here.
    EXPECT_NEAR(read->Data.UserDefWeightGain, taken, 0.0005);
    // Restores the full precision lost in the file, so that loading does not leave a gain slightly
    // off the curve.
    TakeGrowthCurveGain(*read);
    EXPECT_DOUBLE_EQ(read->Data.UserDefWeightGain, taken);
}

// The young horse's body-weight labels: the last registered entry (or that none is) and today's
// weight on the curve of the expected adult weight not yet written; nothing for an empty log.
TEST_F(CategoryPageHorseRules, TheYoungWeightLabelsNameTheLastRegisteredAndTodaysCurveWeight)
{
    horse->Data.AnimalCategory = acYoung;
    horse->Data.BirthDate = Today() - 300;
    horse->Data.ExpectedAdultWeight = 500;
    horse->BodyWeights.Clear();
    EXPECT_EQ(YoungWeightLabels(*horse, 500).LastRegistered, QString());
    EXPECT_EQ(YoungWeightLabels(*horse, 500).TodaysTheoretical, QString());

    // An estimate alone does not count as registered, so the label says that none is.
    horse->BodyWeights.Add(TWeight::Estimated, 200, Today() - 10);
    EXPECT_EQ(YoungWeightLabels(*horse, 500).LastRegistered, QStringLiteral("BWNotRegisteredTxt"));
    // The last registered entry is the newest by date: of 210 kg forty days ago and 230 kg five
    // days ago it is the latter. The 240 kg of today is newer still but only estimated.
    horse->BodyWeights.Add(TWeight::Registered, 210, Today() - 40);
    horse->BodyWeights.Add(TWeight::Registered, 230, Today() - 5);
    horse->BodyWeights.Add(TWeight::Estimated, 240, Today());
    // Taken after the log is filled, so a later difference can only come from the label calls or
    // from the weight changed and restored below.
    const QByteArray before = fileBytes(*horse);
    const TYoungWeightLabels labels = YoungWeightLabels(*horse, 500);
    EXPECT_EQ(labels.LastRegistered,
              QStringLiteral("BWLastRegisteredTxt ") + TWeight(TWeight::Registered, 230, Today() - 5).DateKgText());
    const double today = horse->WeightAtDate(Today());
    EXPECT_EQ(labels.TodaysTheoretical,
              QStringLiteral("TheoreticalBodyWeightTxt todayTxt: ") + FloatToFixedText(today, 15, 0) + " kg");
    const TYoungWeightLabels heavier = YoungWeightLabels(*horse, 650);
    EXPECT_NE(heavier.TodaysTheoretical, labels.TodaysTheoretical) << "the curve of the weight typed";
    // Writes the weight for a moment to read the expected value from the horse itself. It must go
    // back to 500 before the files are compared.
    horse->Data.ExpectedAdultWeight = 650;
    EXPECT_EQ(heavier.TodaysTheoretical,
              QStringLiteral("TheoreticalBodyWeightTxt todayTxt: ")
                  + FloatToFixedText(horse->WeightAtDate(Today()), 15, 0) + " kg");
    horse->Data.ExpectedAdultWeight = 500;
    EXPECT_EQ(fileBytes(*horse), before) << "the horse stays as it is";
}

TEST(RationEnergyContent, TheSupplyWithTwoDecimalsAndTheEnergyOutputTrimmed)
{
    TestContext test;
    // The supply is rounded to two decimals, 71.456 to 71.46, and a whole 9 is filled up to 9.00.
    // The space at the end of the second unit is cut off.
    EXPECT_EQ(RationEnergyContentText(71.456, QStringLiteral("MJ DE")), QStringLiteral("71.46 MJ DE"));
    EXPECT_EQ(RationEnergyContentText(9, QStringLiteral("FU NE ")), QStringLiteral("9.00 FU NE"));
}

TEST_F(CategoryPageHorseRules, TheIllegalMatingDateMessageNamesTheWindow)
{
    // Dates in the locale's short form with four digits to the year, as everywhere.
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    const QString message = IllegalMatingDateMessage(Today() - 400);
    // The German format is spelled out here, so the check does not rely on the locale lookup that
    // the message itself uses.
    const auto shown = [](TDateTime date) { return DateTimeToQDate(date).toString(QStringLiteral("dd.MM.yyyy")); };
    // 400 days ago lies outside the window of 375 days. The message names the refused date first
    // and, after a line break, ends with the window from 375 days ago to today.
    EXPECT_TRUE(message.startsWith(QStringLiteral("IllegalMatingDateTxt ") + shown(Today() - 400) + "\r\n"))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(shown(Today() - 375) + " - " + shown(Today()))) << message.toStdString();
    EXPECT_FALSE(IsImplausibleMatingDate(EarliestPlausibleMatingDate()));
    // The earliest date itself is still plausible. 0.01 of a day, a little over 14 minutes, is
    // enough to fall before it, so the time of day counts in the comparison.
    EXPECT_TRUE(IsImplausibleMatingDate(EarliestPlausibleMatingDate() - 0.01));
}
} // namespace
