#pragma once

#include "foundation/horse_enumerations.h"

#include <QString>
#include <optional>

// What the direct GfE2014 and INRA routines need to know about a horse, taken from it at the
// moment of the call.
struct TDirectRequirementHorse
{
    TAnimalCategory AnimalCategory = TAnimalCategory::acMaintenance;
    TSex Sex = TSex::seFemale;
    TBloodType BloodType = TBloodType::btWarmBlood;
    TYoungHorseWorkIntensity YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    TYoungHorseWeightGainRate YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    double LastBW = 0;                         // kg, 0 for an empty weight log
    double UserDefMaintenanceEnergyFactor = 0; // extra maintenance energy as a fraction
    double UserDefWorkFactor = 0;              // work energy as a fraction of maintenance
    bool IsActiveHorse = false;                // moves freely
    int PregnancyMonth = 0;
    int LactationMonth = 0;
    int YoungHorseAgeInMonths = 0;
    int AgeInDays = 1;
    double TheoreticalBodyWeight = 0; // kg, a young horse's growth-curve weight of today
    double TheoreticalGain = 0;       // kg per day, a young horse's growth-curve gain of today
    double AdultWeight = 0;           // kg, the breed's adult weight for the horse's sex
};

// value ** exponent for a positive value, else 0: a weight or gain of 0 or less counts as none.
double PositivePower(double value, double exponent);
// The metabolic weight: LastBW ** 0.75.
double MetabolicBodyWeight(const TDirectRequirementHorse &horse);
// 0.2 for a breeding male, 0.1 for another stallion, 0 for a young horse and every other horse.
double MaintenanceSexFactor(const TDirectRequirementHorse &horse);
// The user's maintenance factor, 0.1 more for an active maintenance, pregnant, lactating or
// breeding-male horse.
double MaintenanceAllowance(const TDirectRequirementHorse &horse);
// A pregnant mare's factor on maintenance: the largest of the factor of her pregnancy month, the
// maintenance allowance and the work factor.
double PregnancyFactor(double factorOfMonth, const TDirectRequirementHorse &horse);
// The young horse's training: 0.25 light, 0.5 moderate, 0.75 maximum; without training 0.1 when
// active, else 0.
double YoungHorseTrainingFactor(const TDirectRequirementHorse &horse);
// Grams of protein per MJ of a young horse's energy, by age in months.
double YoungHorseProteinPerEnergy(int ageInMonths);
// The lysine share of protein: 0.06 for a young horse below month 5, else 0.054.
double LysineShareOfProtein(const TDirectRequirementHorse &horse);
// The protein for the fetus: LastBW times 0.12, 0.25, 0.33, 0.5 in pregnancy months 8 to 11, else 0.
double FetalProtein(const TDirectRequirementHorse &horse);
// The protein of the milk by lactation month, with higher shares for a mare of 200 kg or less.
double MilkProtein(const TDirectRequirementHorse &horse);

// Energy, protein (g) and lysine (g) per day, as one requirement system's direct formulas give them.
struct TEnergyProteinLysine
{
    double Energy = 0;
    double Protein = 0;
    double Lysine = 0;
};

// The value for the nutrient "Energy", "Protein" or "Lysine"; none for any other name.
std::optional<double> EnergyProteinOrLysine(const TEnergyProteinLysine &values, const QString &Nutrient);
