// The physiological quantities of a horse that its requirements are built from: month numbers,
// metabolic weight, energy factors, milk, sweat, fetal demands and dry-matter intakes.
#include "horses/horse.h"

#include "foundation/round_half_even.h"
#include "horses/breed_sex_factors.h"
#include "horses/horse_date_rules.h"

#include <cmath>
#include <limits>

namespace {

// Turns the whole pregnancy month into days for FetalDemands: month 10 becomes 304 days.
constexpr double FetalDaysPerMonth = 30.4;

// Each upper limit belongs to its own step, so day 30 gives 0.0326 and day 31 gives 0.0324. The
// steps must stay in rising order, because the first match wins. A foaling date still ahead gets
// the same share as one more than 155 days back.
double MilkShareOfBodyWeight(double daysSinceFoaling)
{
    if (daysSinceFoaling < 0)
        return 0.0218;
    if (daysSinceFoaling <= 30)
        return 0.0326;
    if (daysSinceFoaling <= 61)
        return 0.0324;
    if (daysSinceFoaling <= 92)
        return 0.0299;
    if (daysSinceFoaling <= 123)
        return 0.0271;
    if (daysSinceFoaling <= 155)
        return 0.0244;
    return 0.0218;
}

double TrainingSweatShare(TWorkIntensity intensity)
{
    switch (intensity) {
    case TWorkIntensity::wiLigth:
        return 0.0025;
    case TWorkIntensity::wiModerate:
        return 0.005;
    case TWorkIntensity::wiHard:
        return 0.01;
    case TWorkIntensity::wiIntense:
        return 0.02;
    }
    // Reached only by a value that is none of the enumerators; it then counts as no sweat.
    return 0;
}

double YoungHorseSweatShare(TYoungHorseWorkIntensity intensity)
{
    switch (intensity) {
    case TYoungHorseWorkIntensity::wiYoungZeroTraining:
        return 0;
    case TYoungHorseWorkIntensity::wiYoungLightTraining:
        return 0.0025;
    case TYoungHorseWorkIntensity::wiYoungModerateTraining:
        return 0.0075;
    case TYoungHorseWorkIntensity::wiYoungMaxTraining:
        return 0.02;
    }
    return 0;
}

// The default covers both hard and intense work, which share 0.025.
double TrainingDMShare(TWorkIntensity intensity)
{
    switch (intensity) {
    case TWorkIntensity::wiLigth:
        return 0.02;
    case TWorkIntensity::wiModerate:
        return 0.0225;
    default:
        return 0.025;
    }
}

} // namespace

// The overloads without a date answer for today; those with one count up to the day given. All
// three month numbers use the same counting and differ only in the start date.
int THorse::YoungHorseAgeInMonths() const
{
    return YoungHorseAgeInMonths(Today());
}

int THorse::PregnancyMonth() const
{
    return PregnancyMonth(Today());
}

int THorse::LactationMonth() const
{
    return LactationMonth(Today());
}

int THorse::YoungHorseAgeInMonths(TDateTime today) const
{
    return MonthNumberSince(Data.BirthDate, today);
}

int THorse::PregnancyMonth(TDateTime today) const
{
    return MonthNumberSince(Data.MatingDate, today);
}

int THorse::LactationMonth(TDateTime today) const
{
    return MonthNumberSince(Data.PartusDate, today);
}

int THorse::AgeInDays() const
{
    return AgeInDays(Today());
}

// Part days are cut off and the result is at least 1, so a horse born today, or with a birth date
// still ahead, counts as one day old.
int THorse::AgeInDays(TDateTime today) const
{
    return std::max(1, int(std::trunc(today - Data.BirthDate)));
}

// Subtracts calendar years without looking at the birthday: a horse born on 31 December 2020 is 1
// on 1 January 2021.
int THorse::AdultAgeInYears(TDateTime birthDate)
{
    return DateTimeToQDate(Today()).year() - DateTimeToQDate(birthDate).year();
}

TDateTime THorse::ExpectedPartusDate() const
{
    return Data.MatingDate == NoDate ? NoDate : Data.MatingDate + Data.GestationLength;
}

// Negative once the expected date has passed. There is no value for a horse that is not pregnant
// or has no mating date, which keeps that case apart from 0, foaling due today.
std::optional<int> THorse::DaysToFoaling() const
{
    if (Data.AnimalCategory != TAnimalCategory::acPregnant || Data.MatingDate == NoDate)
        return std::nullopt;
    return int(RoundHalfEven(ExpectedPartusDate() - Today()));
}

double THorse::MetVekt() const
{
    const double weight = GetLastBW();
    // A weight of 500 gives about 105.7. The test keeps a negative weight away from std::pow,
    // which would return NaN.
    return weight > 0 ? std::pow(weight, 0.75) : 0;
}

double THorse::BreedSexEnergyFactor() const
{
    // The leading :: is needed: inside the class the plain name finds this method and hides the
    // free function.
    return ::BreedSexEnergyFactor(Breed.BloodType, Data.Sex);
}

TMaintLevel_NRC2007 THorse::Maintenancelevel_NRC2007() const
{
    return MaintenanceLevelNrc2007(Breed.BloodType, Data.Sex);
}

double THorse::MilkProduction() const
{
    return MilkProduction(Today());
}

// The days are rounded to whole numbers before the step lookup. With a last weight of 500, day 10
// gives 500 * 0.0326 = 16.3.
double THorse::MilkProduction(TDateTime today) const
{
    if (Data.AnimalCategory != TAnimalCategory::acLactating)
        return 0;
    return GetLastBW() * MilkShareOfBodyWeight(RoundHalfEven(today - Data.PartusDate));
}

double THorse::Sweatloss() const
{
    switch (Data.AnimalCategory) {
    case TAnimalCategory::acTraining:
        return GetLastBW() * TrainingSweatShare(Data.WorkIntensity);
    case TAnimalCategory::acYoung:
        return GetLastBW() * YoungHorseSweatShare(Data.YoungHorseWorkIntensity);
    case TAnimalCategory::acBreedingMale:
        return GetLastBW() * 0.0025;
    default:
        return 0;
    }
}

// An unknown name gives NaN, not 0, so it carries through later sums instead of passing for "no
// demand".
double THorse::FetalDemands(const QString &Nutrient) const
{
    if (Nutrient == QLatin1String("Energy"))
        return FetalDemands(0);
    if (Nutrient == QLatin1String("Protein"))
        return FetalDemands(1);
    return std::numeric_limits<double>::quiet_NaN();
}

double THorse::FetalDemands(int NutrientNo) const
{
    return FetalDemands(NutrientNo, Today());
}

// Does not look at the animal category, unlike MilkProduction. Number 0 gives the energy figure
// and every other number the protein figure.
double THorse::FetalDemands(int NutrientNo, TDateTime today) const
{
    const double weight = GetLastBW();
    const double days = PregnancyMonth(today) * FetalDaysPerMonth;
    const double fetus = std::pow(days, 3.5512) * 1e-7 * 0.01 * 0.097 * weight;
    const double fetalFluids = weight * (9e-5 * days - 0.0135);
    // The daily growth: the derivative by days of fetus plus fetalFluids. If one of those formulas
    // changes, this line must change with it.
    const double fetalGain = std::pow(days, 2.5512) * 3.5512e-7 * 0.01 * 0.097 * weight + weight * 9e-5;
    if (NutrientNo == 0)
        return (fetus + fetalFluids) * 0.0666 + (fetalGain * 0.282 + fetalGain * 1.12) / 0.6;
    return fetalGain * 1000 * 2 * 0.2 / 0.79;
}

double THorse::DMIntake_NRC2007() const
{
    switch (Data.AnimalCategory) {
    case TAnimalCategory::acYoung:
    case TAnimalCategory::acLactating:
        return GetLastBW() * 0.025;
    case TAnimalCategory::acTraining:
        return GetLastBW() * TrainingDMShare(Data.WorkIntensity);
    default:
        return GetLastBW() * 0.02;
    }
}

double THorse::MaxDMIntake() const
{
    // Stays in force for horses on pasture that are not lactating, and for categories without a
    // case below.
    double percentage = 2.5;
    if (IsOnPasture()) {
        if (Data.AnimalCategory == TAnimalCategory::acLactating)
            percentage = 3.5;
    } else {
        switch (Data.AnimalCategory) {
        case TAnimalCategory::acYoung: {
            const int age = AgeInDays();
            // Day 304 still gives 3.5, days 305 to 548 give 3, and from day 549 it is 2.5.
            percentage = age < 305 ? 3.5 : age <= 548 ? 3 : 2.5;
            break;
        }
        case TAnimalCategory::acLactating:
            percentage = 3;
            break;
        case TAnimalCategory::acTraining:
            percentage = Data.WorkIntensity == TWorkIntensity::wiIntense ? 3 : 2.5;
            break;
        default:
            break;
        }
    }
    return BodyWeightNow() * percentage / 100;
}

// For young horses any training gives 0.0106, and the age counts only without training: 0.0146 up
// to day 365, 0.012 from day 366.
double THorse::MinRoughageDMIntake() const
{
    double share = 0.01;
    if (!IsAdult()) {
        if (Data.YoungHorseWorkIntensity != TYoungHorseWorkIntensity::wiYoungZeroTraining)
            share = 0.0106;
        else
            share = AgeInDays() < 366 ? 0.0146 : 0.012;
    }
    const double weightNow = BodyWeightNow();
    if (weightNow > 0)
        return share * weightNow;
    // Without a current weight the minimum would come out as 0, so the expected adult weight or
    // the growth estimate for today stands in.
    return share * (IsAdult() ? Data.ExpectedAdultWeight : TheoreticalBodyWeight(Today()));
}

double THorse::PastureDMIntake() const
{
    const double hours = EffectivePastureHours(Data.HoursOnPasture);
    const double quality = Data.UserDefPastureQualityFactor;
    const double weightNow = BodyWeightNow();
    // Up to 8 hours each hour adds 0.002 of the body weight; for lactating mares that rate goes on
    // without limit here.
    if (Data.AnimalCategory == TAnimalCategory::acLactating || hours <= 8)
        return weightNow * 0.002 * quality * hours;
    // Beyond 8 hours each hour adds only half as much. The 0.016 is 8 * 0.002, so both formulas
    // meet at 8 hours. With weight 500, quality 1 and 12 hours this gives 500 * 0.020 = 10,
    // against 12 for a lactating mare.
    return weightNow * quality * ((hours - 8) * 0.001 + 0.016);
}
