#include "horses/cbv_requirements.h"

#include "foundation/round_half_even.h"

#include <array>
#include <cmath>

namespace {

constexpr double DaysPerGrowthMonth = 30.4;
constexpr double MegajoulesPerFeedUnit = 8.93;
constexpr double ProteinPerWorkEnergy = 73;

// One row of the growth tables, for adult weights (rounded to whole kg) from MinAdultWeight.
struct GrowthRow
{
    double MinAdultWeight;
    double EnergySlope; // energy per kg of gain: slope x ln(age in days) - intercept
    double EnergyIntercept;
    double DepositionRate; // protein deposition per day: exp(-rate x age in days) x scale
    double DepositionScale;
};

constexpr std::array<GrowthRow, 8> GrowthRows = {{
    {50, 0.0713, 0.2046, 0.0037, 54.5},
    {150, 0.0742, 0.2288, 0.00345, 105},
    {250, 0.0758, 0.2448, 0.00315, 149},
    {350, 0.0768, 0.2566, 0.00295, 188},
    {450, 0.0773, 0.2654, 0.00275, 223},
    {550, 0.0775, 0.2717, 0.0026, 253},
    {650, 0.0775, 0.276, 0.00245, 281},
    {750, 0.0773, 0.279, 0.0022, 308},
}};
constexpr double HeaviestTableAdultWeight = 1200;
constexpr int OldestTableAgeInMonths = 40;

const GrowthRow *GrowthRowOf(double adultWeight)
{
    const double rounded = RoundHalfEven(adultWeight);
    if (rounded < GrowthRows.front().MinAdultWeight || rounded > HeaviestTableAdultWeight)
        return nullptr;
    const GrowthRow *row = &GrowthRows.front();
    for (const GrowthRow &candidate : GrowthRows) {
        if (rounded >= candidate.MinAdultWeight)
            row = &candidate;
    }
    return row;
}

double MaintenanceEnergy(const TDirectRequirementHorse &horse)
{
    double perMetabolicWeight = 0.04;
    if (horse.BloodType == TBloodType::btColdBlood)
        perMetabolicWeight = 0.039;
    else if (horse.BloodType == TBloodType::btFullBlood)
        perMetabolicWeight = 0.0411;
    return MetabolicBodyWeight(horse) * perMetabolicWeight * (horse.Sex == TSex::seMale ? 1.1 : 1);
}

double WorkEnergy(const TDirectRequirementHorse &horse)
{
    return horse.UserDefWorkFactor > 0 ? MetabolicBodyWeight(horse) * 0.04 * horse.UserDefWorkFactor : 0;
}

double MaintenanceProtein(const TDirectRequirementHorse &horse)
{
    const bool suckling = horse.AnimalCategory == TAnimalCategory::acYoung && horse.AgeInDays <= 180;
    return MetabolicBodyWeight(horse) * (suckling ? 3.5 : 3);
}

// The growth curve of an adult weight: birth weight and monthly rate.
struct GrowthCurve
{
    double BirthWeight;
    double Rate;

    explicit GrowthCurve(double adultWeight)
        : BirthWeight(std::trunc(0.4489 * std::pow(std::trunc(adultWeight), 0.75))),
          Rate(4e-8 * adultWeight * adultWeight - 9e-5 * adultWeight + 0.114)
    {
    }
    double Weight(double adultWeight, double days) const
    {
        return BirthWeight + (adultWeight - BirthWeight) * (1 - std::exp(-Rate * days / DaysPerGrowthMonth));
    }
    double DailyGain(double adultWeight, double days) const
    {
        return (adultWeight - BirthWeight) * Rate / DaysPerGrowthMonth * std::exp(-Rate * days / DaysPerGrowthMonth);
    }
};

// The young horse's energy per kg metabolic weight of its maintenance, and of its work at full
// training share, by age in months.
double YoungEnergyFactorOfAge(int months)
{
    if (months < 7)
        return 0.0495;
    if (months <= 12)
        return 0.0464;
    return 0.0443;
}

std::optional<TCbvRequirement> YoungHorseRequirements(const TDirectRequirementHorse &horse)
{
    const GrowthRow *row = GrowthRowOf(horse.AdultWeight);
    if (!row || horse.YoungHorseAgeInMonths > OldestTableAgeInMonths)
        return std::nullopt;
    const double adultWeight = horse.AdultWeight;
    const double days = horse.AgeInDays;
    const GrowthCurve curve(adultWeight);
    const double gain = curve.DailyGain(adultWeight, days);
    const double energyPerGain = row->EnergySlope * std::log(days) - row->EnergyIntercept;
    double deposition = std::exp(-row->DepositionRate * days) * row->DepositionScale;
    if (days > 30 && days < 150)
        deposition *= 1.05;
    const double growthEnergy = (gain * energyPerGain * 39.31 + deposition * 0.02294 * 1.667) / MegajoulesPerFeedUnit;
    // Maintenance and work both follow the growth-curve weight of today, by the factor of the age.
    const double maintenanceBase =
        std::pow(curve.Weight(adultWeight, days), 0.75) * YoungEnergyFactorOfAge(horse.YoungHorseAgeInMonths);
    const double maintenance = maintenanceBase * (1 + horse.UserDefMaintenanceEnergyFactor);
    const double work = maintenanceBase * YoungHorseTrainingFactor(horse);
    return TCbvRequirement{growthEnergy + maintenance + work,
                           deposition + MaintenanceProtein(horse) + work * ProteinPerWorkEnergy};
}

// The fetal part of a pregnant mare from month 8 on.
TCbvRequirement FetalPart(const TDirectRequirementHorse &horse)
{
    struct FetalRow
    {
        double energy;
        double share;
        double protein;
    };
    const int month = horse.PregnancyMonth;
    if (month < 8)
        return {};
    const FetalRow row = month == 8 ? FetalRow{4.184, 0.1, 296}
        : month == 9                ? FetalRow{4.602, 0.18, 360}
        : month == 10               ? FetalRow{4.937, 0.23, 360}
                                    : FetalRow{5.355, 0.3, 426};
    const double w = horse.LastBW;
    const double base = 0.0962 * w + 5.21 - 2.28e-5 * w * w;
    const double fetal = (0.02 * w + base) * row.share / 30.5;
    return {fetal * row.energy * 3 / MegajoulesPerFeedUnit, fetal * row.protein / 0.45};
}

// The milk of a lactating mare: its energy and protein.
TCbvRequirement MilkPart(const TDirectRequirementHorse &horse)
{
    const int month = horse.LactationMonth;
    const bool light = horse.LastBW < 200;
    double percentage = 2.0;
    double energy = 1.99;
    double protein = 40;
    if (month < 2) {
        percentage = light ? 3.0 : 2.5;
        energy = 2.41;
        protein = 50;
    } else if (month <= 3) {
        percentage = light ? 3.5 : 3.0;
        energy = 2.09;
        protein = 44;
    } else if (month <= 5) {
        percentage = light ? 3.0 : 2.5;
    }
    const double milkShare = 0.01 * horse.LastBW * percentage;
    return {milkShare * energy * 1.25 / MegajoulesPerFeedUnit, milkShare * protein};
}

} // namespace

std::optional<TCbvRequirement> CbvRequirements(const TDirectRequirementHorse &horse)
{
    if (horse.AnimalCategory == TAnimalCategory::acYoung)
        return YoungHorseRequirements(horse);
    const double maintenance = MaintenanceEnergy(horse) * (1 + horse.UserDefMaintenanceEnergyFactor);
    const double work = WorkEnergy(horse);
    const double workProtein = work * ProteinPerWorkEnergy;
    const double maintenanceProtein = MaintenanceProtein(horse);
    switch (horse.AnimalCategory) {
    case TAnimalCategory::acMaintenance:
        if (horse.IsActiveHorse)
            return TCbvRequirement{maintenance + work, maintenanceProtein + workProtein};
        return TCbvRequirement{maintenance, maintenanceProtein};
    case TAnimalCategory::acTraining:
        return TCbvRequirement{maintenance + work, maintenanceProtein + workProtein};
    case TAnimalCategory::acPregnant: {
        const TCbvRequirement fetal = FetalPart(horse);
        return TCbvRequirement{maintenance + fetal.Energy + work, fetal.Protein + maintenanceProtein + workProtein};
    }
    case TAnimalCategory::acLactating: {
        const TCbvRequirement milk = MilkPart(horse);
        return TCbvRequirement{milk.Energy + maintenance, milk.Protein + maintenanceProtein};
    }
    case TAnimalCategory::acBreedingMale: {
        const double breeding = 0.25 * MaintenanceEnergy(horse);
        return TCbvRequirement{maintenance + breeding, breeding * ProteinPerWorkEnergy + maintenanceProtein};
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> CbvRequirement(const TDirectRequirementHorse &horse, const QString &Nutrient)
{
    const std::optional<TCbvRequirement> requirement = CbvRequirements(horse);
    if (!requirement)
        return std::nullopt;
    if (Nutrient == QLatin1String("Energy"))
        return requirement->Energy;
    if (Nutrient == QLatin1String("Protein"))
        return requirement->Protein;
    return std::nullopt;
}
