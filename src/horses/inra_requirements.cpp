/*
 * Computes a horse's daily energy in UFC and puts it into a result whose other values come from
 * the GfE 2014 calculation. Young horses go through growth-curve formulas chosen by blood type and
 * age. Other horses start from one maintenance value, which their animal category then scales or,
 * in lactation, also adds milk energy to. The lookup by nutrient name runs the same full
 * calculation and picks one value from it.
 */
#include "horses/inra_requirements.h"

#include "horses/gfe2014_requirements.h"

namespace {

// UFC per kg metabolic weight for maintenance.
double MaintenanceUFCPerMetabolicWeight(TBloodType bloodType)
{
    switch (bloodType) {
    case TBloodType::btColdBlood:
        return 0.0373;
    case TBloodType::btFullBlood:
        return 0.041;
    default:
        return 0.0392;
    }
}

double InraPregnancyFactorOfMonth(int pregnancyMonth)
{
    // Only months 1 to 5 add nothing. Month 0 or below and month 11 or above both miss this test
    // and the cases, and end at 0.35.
    if (pregnancyMonth >= 1 && pregnancyMonth <= 5)
        return 0;
    switch (pregnancyMonth) {
    case 6:
        return 0.1;
    case 7:
        return 0.15;
    case 8:
        return 0.2;
    case 9:
        return 0.24;
    case 10:
        return 0.32;
    default:
        return 0.35;
    }
}

// UFC per kg body weight for the milk, by lactation month.
double MilkUFCPerBodyWeight(int lactationMonth)
{
    switch (lactationMonth) {
    case 0:
    case 1:
        return 0.0087;
    case 2:
        return 0.00924;
    case 3:
        return 0.00864;
    case 4:
        return 0.00725;
    case 5:
        return 0.00528;
    default:
        return 0.0048;
    }
}

double MaintenanceUFC(const TDirectRequirementHorse &horse)
{
    return MetabolicBodyWeight(horse) * MaintenanceUFCPerMetabolicWeight(horse.BloodType)
        * (1 + MaintenanceSexFactor(horse));
}

// Maintenance of a young horse on its growth-curve weight, plus its growth.
double YoungHorseUFC(const TDirectRequirementHorse &horse)
{
    const double metabolicWeight = PositivePower(horse.TheoreticalBodyWeight, 0.75);
    const double gainFactor = PositivePower(horse.TheoreticalGain, 1.4) * metabolicWeight;
    const int months = horse.YoungHorseAgeInMonths;
    // This adult value stays, with zero growth, for a horse that is no cold blood and is younger
    // than 3 or older than 36 months.
    double maintenance = MaintenanceUFC(horse);
    double growth = 0;
    if (horse.BloodType == TBloodType::btColdBlood) {
        maintenance = metabolicWeight * 0.0476;
        growth = gainFactor * 0.0254;
    } else if (months >= 3 && months <= 15) {
        maintenance = metabolicWeight * 0.0602;
        growth = gainFactor * 0.0183;
    } else if (months >= 16 && months <= 36) {
        maintenance = metabolicWeight * 0.0594;
        growth = gainFactor * 0.0252;
    }
    // Training raises the maintenance part only; growth is added unscaled.
    return (1 + YoungHorseTrainingFactor(horse)) * maintenance + growth;
}

double AdultUFC(const TDirectRequirementHorse &horse)
{
    const double maintenance = MaintenanceUFC(horse);
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acTraining:
        return (1 + horse.UserDefWorkFactor) * maintenance;
    case TAnimalCategory::acPregnant:
        return (1 + PregnancyFactor(InraPregnancyFactorOfMonth(horse.PregnancyMonth), horse)) * maintenance;
    case TAnimalCategory::acLactating:
        // Milk energy goes by body weight itself, not metabolic weight: 600 kg in month 1 gives
        // 600 * 0.0087 = 5.22 UFC before maintenance.
        return horse.LastBW * MilkUFCPerBodyWeight(horse.LactationMonth)
            + (1 + MaintenanceAllowance(horse)) * maintenance;
    default: // maintenance and breeding male
        return (1 + MaintenanceAllowance(horse)) * maintenance;
    }
}

} // namespace

TEnergyProteinLysine INRARequirements(const TDirectRequirementHorse &horse)
{
    TEnergyProteinLysine result = Gfe2014Requirements(horse).Requirements;
    // Only Energy is replaced, so this must follow the GfE call.
    result.Energy = horse.AnimalCategory == TAnimalCategory::acYoung ? YoungHorseUFC(horse) : AdultUFC(horse);
    return result;
}

std::optional<double> INRAEnergyProteinLysineRequirement(const TDirectRequirementHorse &horse, const QString &Nutrient)
{
    return EnergyProteinOrLysine(INRARequirements(horse), Nutrient);
}
