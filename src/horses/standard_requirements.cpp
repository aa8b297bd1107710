/*
 * Works out a horse's daily energy and protein needs from the data in one TDirectRequirementHorse.
 * StandardEnergy sends young horses and adults through separate formulas and turns their kcal into
 * thousands. DcpRequirement needs an energy figure from the caller for young horses, and builds on
 * maintenance for the others. Nrc2007Energy either computes the need itself or adjusts an equation
 * value that the caller supplies. Nothing is stored between calls, so the order of calls doesn't
 * matter.
 */
#include "horses/standard_requirements.h"

#include "horses/breed_sex_factors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double KcalPerMetabolicWeight = 84;

// The part of maintenance added for pregnancy; month 11 falls through to the last return, 0.3.
double PregnancyShare(int month)
{
    if (month >= 1 && month <= 7)
        return 0;
    if (month == 8 || month == 9)
        return 0.15;
    if (month == 10)
        return 0.25;
    return 0.3;
}

// Added on top of maintenance: 1.0 in the first month doubles it, before the user's own factor.
double LactationShare(int month)
{
    if (month < 2)
        return 1.0;
    if (month <= 3)
        return 1.07;
    if (month <= 6)
        return 0.85;
    return 0.5;
}

// kcal per day.
double YoungHorseStandardEnergy(const TDirectRequirementHorse &horse)
{
    const double months = horse.YoungHorseAgeInMonths;
    // The age term rises ever more slowly. At 6 months it is 407.64 + 1350 - 39.35 = 1718.29; a
    // gain of 0.5 then gives about 1933 kcal.
    double growth = horse.TheoreticalGain * (67.94 * months + 1350 - 1.093 * months * months) * 2250 / 1000;
    const double perMetabolicWeight = months < 7 ? 0.047 : months <= 12 ? 0.044 : 0.042;
    double maintenance = MetabolicBodyWeight(horse) * perMetabolicWeight * 2250;
    // Fast gain raises both parts by a quarter. It comes before the training share, which is thus
    // taken from the raised maintenance.
    if (horse.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast) {
        maintenance *= 1.25;
        growth *= 1.25;
    }
    return (1 + YoungHorseTrainingFactor(horse)) * maintenance + growth;
}

// kcal per day.
double AdultStandardEnergy(const TDirectRequirementHorse &horse)
{
    // Breeding males get a fixed 0.2, whatever their blood type.
    const double factor = horse.AnimalCategory == TAnimalCategory::acBreedingMale
        ? 0.2
        : BreedSexEnergyFactor(horse.BloodType, horse.Sex);
    const double maintenance = MetabolicBodyWeight(horse) * KcalPerMetabolicWeight * (1 + factor);
    const double own = horse.UserDefMaintenanceEnergyFactor;
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acTraining:
        // The shares are added, not multiplied: work 0.4 and own 0.1 give 1.5 times maintenance.
        return (1 + horse.UserDefWorkFactor + own) * maintenance;
    case TAnimalCategory::acPregnant:
        return (1 + PregnancyShare(horse.PregnancyMonth) + own + horse.UserDefWorkFactor) * maintenance;
    case TAnimalCategory::acLactating:
        // The user's own factor raises only the maintenance part, not the milk part.
        return (1 + own) * maintenance + LactationShare(horse.LactationMonth) * maintenance;
    default: // maintenance and breeding male
        return (1 + (horse.IsActiveHorse ? 0.101 : 0) + own) * maintenance;
    }
}

// The work of a young horse in training under NRC2007, as a share of its maintenance: its training
// factor, none without training (whether or not it is active).
double Nrc2007YoungWorkShare(const TDirectRequirementHorse &horse)
{
    return horse.YoungHorseWorkIntensity == TYoungHorseWorkIntensity::wiYoungZeroTraining
        ? 0
        : YoungHorseTrainingFactor(horse);
}

} // namespace

double StandardEnergy(const TDirectRequirementHorse &horse)
{
    const double kcal =
        horse.AnimalCategory == TAnimalCategory::acYoung ? YoungHorseStandardEnergy(horse) : AdultStandardEnergy(horse);
    return kcal / 1000;
}

double YoungHorseDcpPerEnergy(int ageInMonths)
{
    static constexpr double PerMonth4To18[] = {11.8, 10.7, 9.5, 9.2, 8.9, 8.4, 8.1, 7.7,
                                               7.1,  7,    6.9, 6.7, 6.6, 6.4, 6.3};
    if (ageInMonths <= 3)
        return 13.3;
    // The table starts at month 4, so month 6 reads entry 2, which is 9.5. The test above keeps
    // the index from going below 0.
    if (ageInMonths <= 18)
        return PerMonth4To18[ageInMonths - 4];
    if (ageInMonths <= 20)
        return 6.2;
    if (ageInMonths <= 22)
        return 6.1;
    return 6;
}

double DcpRequirement(const TDirectRequirementHorse &horse, double youngHorseEnergyMJME)
{
    const double maintenance =
        MetabolicBodyWeight(horse) * 120 * 0.004185 * (1 + BreedSexEnergyFactor(horse.BloodType, horse.Sex));
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acYoung:
        return youngHorseEnergyMJME * YoungHorseDcpPerEnergy(horse.YoungHorseAgeInMonths);
    case TAnimalCategory::acPregnant:
        // Work scales only the maintenance part; the protein for the foetus is added unscaled.
        return 6 * maintenance * (1 + horse.UserDefWorkFactor) + FetalProtein(horse);
    case TAnimalCategory::acLactating:
        return 6 * maintenance + MilkProtein(horse);
    case TAnimalCategory::acBreedingMale:
        return 6 * maintenance * 1.05;
    default: // maintenance and training
        return 6 * maintenance * (1 + horse.UserDefWorkFactor);
    }
}

double Nrc2007MaintenanceLevelEnergy(const TDirectRequirementHorse &horse)
{
    // For 500 kg the three levels give 15.15, 16.65 and 18.15.
    switch (MaintenanceLevelNrc2007(horse.BloodType, horse.Sex)) {
    case TMaintLevel_NRC2007::mlMin:
        return horse.LastBW * 0.0303;
    case TMaintLevel_NRC2007::mlAverage:
        return horse.LastBW * 0.0333;
    default:
        return horse.LastBW * 0.0363;
    }
}

std::optional<double> Nrc2007Energy(const TDirectRequirementHorse &horse, std::optional<double> equationValue)
{
    const double maintenanceLevelEnergy = Nrc2007MaintenanceLevelEnergy(horse);
    const double own = horse.UserDefMaintenanceEnergyFactor;
    const double work = maintenanceLevelEnergy * horse.UserDefWorkFactor;
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acTraining:
        return (1 + own) * maintenanceLevelEnergy + work;
    case TAnimalCategory::acPregnant:
        // Before month 7 no equation value is needed; from month 7 on the horse goes to the check
        // below.
        if (horse.PregnancyMonth < 7)
            return (1 + own) * maintenanceLevelEnergy + work;
        break;
    default:
        break;
    }
    // The remaining categories build on the caller's value, so without it there is no result.
    if (!equationValue)
        return std::nullopt;
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acYoung: {
        const double fastGain = horse.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast ? 1.25 : 1;
        // At least 1, because 0 raised to a negative power is infinite.
        const double months = std::max(1, horse.YoungHorseAgeInMonths);
        const double youngWork = horse.LastBW * 0.0565 * std::pow(months, -0.145) * Nrc2007YoungWorkShare(horse);
        // Fast gain scales the equation value but not the work.
        return *equationValue * fastGain + youngWork;
    }
    case TAnimalCategory::acMaintenance:
    case TAnimalCategory::acBreedingMale:
        return *equationValue * (1 + own);
    case TAnimalCategory::acPregnant:
        // From month 7 on, work is added but the user's own factor is no longer applied.
        return *equationValue + work;
    default: // lactating
        return *equationValue;
    }
}
