#include "horses/gfe2014_requirements.h"

namespace {

// MJ metabolisable energy per kg metabolic weight for maintenance.
double MaintenanceEnergyPerMetabolicWeight(TBloodType bloodType)
{
    switch (bloodType) {
    case TBloodType::btColdBlood:
        return 0.48;
    case TBloodType::btFullBlood:
        return 0.62;
    default:
        return 0.53;
    }
}

double Gfe2014PregnancyFactorOfMonth(int pregnancyMonth)
{
    if (pregnancyMonth >= 1 && pregnancyMonth <= 7)
        return 0;
    switch (pregnancyMonth) {
    case 8:
        return 0.125;
    case 9:
        return 0.15;
    case 10:
        return 0.25;
    default:
        return 0.35;
    }
}

double LactationFactor(int lactationMonth)
{
    if (lactationMonth < 2)
        return 1.14;
    if (lactationMonth <= 3)
        return 1.11;
    if (lactationMonth <= 6)
        return 0.9;
    return 0.5;
}

double YoungHorseBreedFactor(TBloodType bloodType)
{
    switch (bloodType) {
    case TBloodType::btColdBlood:
        return 1;
    case TBloodType::btFullBlood:
        return 1.42;
    default:
        return 1.15;
    }
}

TGfe2014Requirements Gfe2014YoungHorseRequirements(const TDirectRequirementHorse &horse)
{
    double maintenance = MetabolicBodyWeight(horse) * 0.45 * YoungHorseBreedFactor(horse.BloodType);
    double growth = 7.784 * PositivePower(horse.AgeInDays, 0.0011);
    if (horse.BloodType != TBloodType::btFullBlood
        && horse.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgFast) {
        maintenance *= 1.25;
        growth *= 1.25;
    }
    TGfe2014Requirements result;
    result.MetabolisableMaintenanceEnergy = maintenance;
    result.Requirements.Energy = (1 + YoungHorseTrainingFactor(horse)) * maintenance + growth;
    result.Requirements.Protein = result.Requirements.Energy * YoungHorseProteinPerEnergy(horse.YoungHorseAgeInMonths);
    return result;
}

TGfe2014Requirements AdultRequirements(const TDirectRequirementHorse &horse)
{
    const double metabolicWeight = MetabolicBodyWeight(horse);
    const double maintenance =
        metabolicWeight * MaintenanceEnergyPerMetabolicWeight(horse.BloodType) * (1 + MaintenanceSexFactor(horse));
    TGfe2014Requirements result;
    result.MetabolisableMaintenanceEnergy = maintenance;
    double &energy = result.Requirements.Energy;
    double &protein = result.Requirements.Protein;
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acTraining:
        energy = (1 + horse.UserDefWorkFactor) * maintenance;
        protein = 6 * energy;
        break;
    case TAnimalCategory::acPregnant:
        energy = (1 + PregnancyFactor(Gfe2014PregnancyFactorOfMonth(horse.PregnancyMonth), horse)) * maintenance;
        protein = 6 * energy + FetalProtein(horse);
        break;
    case TAnimalCategory::acLactating:
        energy = metabolicWeight * 0.45 * LactationFactor(horse.LactationMonth)
            + (1 + MaintenanceAllowance(horse)) * maintenance;
        protein = 6 * maintenance + MilkProtein(horse);
        break;
    default: // maintenance and breeding male
        energy = (1 + MaintenanceAllowance(horse)) * maintenance;
        protein = 6 * energy;
        break;
    }
    return result;
}

} // namespace

TGfe2014Requirements Gfe2014Requirements(const TDirectRequirementHorse &horse)
{
    TGfe2014Requirements result =
        horse.AnimalCategory == TAnimalCategory::acYoung ? Gfe2014YoungHorseRequirements(horse) : AdultRequirements(horse);
    result.Requirements.Lysine = result.Requirements.Protein * LysineShareOfProtein(horse);
    return result;
}

std::optional<double> Gfe2014EnergyProteinLysineRequirement(const TDirectRequirementHorse &horse,
                                                            const QString &Nutrient)
{
    return EnergyProteinOrLysine(Gfe2014Requirements(horse).Requirements, Nutrient);
}
