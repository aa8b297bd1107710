#include "horses/direct_requirement_horse.h"

#include <algorithm>
#include <cmath>

double PositivePower(double value, double exponent)
{
    return value > 0 ? std::pow(value, exponent) : 0;
}

double MetabolicBodyWeight(const TDirectRequirementHorse &horse)
{
    return PositivePower(horse.LastBW, 0.75);
}

double MaintenanceSexFactor(const TDirectRequirementHorse &horse)
{
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acBreedingMale:
        return 0.2;
    case TAnimalCategory::acYoung:
        return 0;
    default:
        return horse.Sex == TSex::seMale ? 0.1 : 0;
    }
}

double MaintenanceAllowance(const TDirectRequirementHorse &horse)
{
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acMaintenance:
    case TAnimalCategory::acPregnant:
    case TAnimalCategory::acLactating:
    case TAnimalCategory::acBreedingMale:
        return horse.UserDefMaintenanceEnergyFactor + (horse.IsActiveHorse ? 0.1 : 0);
    default:
        return horse.UserDefMaintenanceEnergyFactor;
    }
}

double PregnancyFactor(double factorOfMonth, const TDirectRequirementHorse &horse)
{
    return std::max({factorOfMonth, MaintenanceAllowance(horse), horse.UserDefWorkFactor});
}

double YoungHorseTrainingFactor(const TDirectRequirementHorse &horse)
{
    switch (horse.YoungHorseWorkIntensity) {
    case TYoungHorseWorkIntensity::wiYoungLightTraining:
        return 0.25;
    case TYoungHorseWorkIntensity::wiYoungModerateTraining:
        return 0.5;
    case TYoungHorseWorkIntensity::wiYoungMaxTraining:
        return 0.75;
    default:
        return horse.IsActiveHorse ? 0.1 : 0;
    }
}

double YoungHorseProteinPerEnergy(int ageInMonths)
{
    if (ageInMonths < 4)
        return 13.3;
    if (ageInMonths <= 6)
        return 11.5 - (ageInMonths - 4);
    if (ageInMonths <= 12)
        return 9.5 - 0.5 * (ageInMonths - 7);
    if (ageInMonths <= 22)
        return 7 - 0.1 * (ageInMonths - 13);
    return 6;
}

double LysineShareOfProtein(const TDirectRequirementHorse &horse)
{
    return horse.AnimalCategory == TAnimalCategory::acYoung && horse.YoungHorseAgeInMonths < 5 ? 0.06 : 0.054;
}

double FetalProtein(const TDirectRequirementHorse &horse)
{
    switch (horse.PregnancyMonth) {
    case 8:
        return horse.LastBW * 0.12;
    case 9:
        return horse.LastBW * 0.25;
    case 10:
        return horse.LastBW * 0.33;
    case 11:
        return horse.LastBW * 0.5;
    default:
        return 0;
    }
}

double MilkProtein(const TDirectRequirementHorse &horse)
{
    const double w = horse.LastBW;
    const bool light = w <= 200;
    const int month = horse.LactationMonth;
    if (month < 2)
        return light ? w * 0.03 * 50 : w * 0.025 * 50;
    if (month <= 3)
        return light ? w * 0.035 * 44 : w * 0.03 * 44;
    if (month <= 6)
        return light ? w * 0.03 * 42 : w * 0.025 * 42;
    return w * 0.015 * 40;
}

std::optional<double> EnergyProteinOrLysine(const TEnergyProteinLysine &values, const QString &Nutrient)
{
    if (Nutrient == QLatin1String("Energy"))
        return values.Energy;
    if (Nutrient == QLatin1String("Protein"))
        return values.Protein;
    if (Nutrient == QLatin1String("Lysine"))
        return values.Lysine;
    return std::nullopt;
}
