#pragma once

#include "foundation/enum_names.h"

// The small enumerations that describe a horse. Files store a value by its global (English) name,
// and the requirement equations are keyed by it; the order of the values is the index of every table.

enum class TAnimalCategory { acYoung, acMaintenance, acTraining, acPregnant, acLactating, acBreedingMale };
enum class TSex { seMale, seFemale, seCastrate };
enum class TBloodType { btColdBlood, btWarmBlood, btFullBlood };
enum class TWorkIntensity { wiLigth, wiModerate, wiHard, wiIntense };
enum class TYoungHorseWorkIntensity {
    wiYoungZeroTraining,
    wiYoungLightTraining,
    wiYoungModerateTraining,
    wiYoungMaxTraining
};
enum class TYoungHorseWeightGainRate { wgNormal, wgFast, wgAdvanced };
enum class TBodyCondition { bcThin, bcAverage, bcFat };
enum class TRoughageType { rnHay, rnSilage, rnPasture };
enum class TPastureQuality { pqLittle, pqAverage, pqPlenty };
enum class TDisease { diLaminitis, diColic, diCushing, diFeedAllergy };
enum class THorseImageSource { hiCaveHorse, hiBreedHorse, hiUserHorse };
// The maintenance level of the NRC2007 requirement system; it has no stored names.
enum class TMaintLevel_NRC2007 { mlMin, mlAverage, mlElevated };

inline constexpr TEnumNames<6> AnimalCategoryGlobalNames = {"Young",    "Maintenance", "Training",
                                                            "Pregnant", "Lactating",   "Stallion"};
inline constexpr TEnumNames<3> SexGlobalNames = {"Male", "Female", "Castrate"};
inline constexpr TEnumNames<3> BloodTypeGlobalNames = {"Coldblood", "Warmblood", "Fullblood"};
inline constexpr TEnumNames<4> WorkIntensityGlobalNames = {"Light", "Moderate", "Hard", "Intense"};
inline constexpr TEnumNames<4> YoungWorkIntensityGlobalNames = {"No", "Light", "Moderate", "Max"};
inline constexpr TEnumNames<3> WeightGainRateGlobalNames = {"Normal", "Fast", "Advanced"};
inline constexpr TEnumNames<3> BodyConditionGlobalNames = {"Thin", "Average", "Fat"};
inline constexpr TEnumNames<3> RoughageTypeGlobalNames = {"Hay", "Silage", "Pasture"};
inline constexpr TEnumNames<3> PastureQualityGlobalNames = {"Little", "Average", "Plenty"};
inline constexpr TEnumNames<4> DiseaseGlobalNames = {"Laminitis", "Colic", "Cushing", "FeedAllergy"};
inline constexpr TEnumNames<3> HorseImageSourceGlobalNames = {"Cave", "Breed", "User"};

// Global name to value: exact, case-sensitive comparison; a text that names no value gives the
// enumeration's default.
TAnimalCategory AnimalCategoryOfName(const QString &name);              // default acYoung
TSex SexOfName(const QString &name);                                    // default seMale
TBloodType BloodTypeOfName(const QString &name);                        // default btColdBlood
TWorkIntensity WorkIntensityOfName(const QString &name);                // default wiLigth
TYoungHorseWorkIntensity YoungWorkIntensityOfName(const QString &name); // default wiYoungZeroTraining
TYoungHorseWeightGainRate WeightGainRateOfName(const QString &name);    // default wgNormal
TBodyCondition BodyConditionOfName(const QString &name);                // default bcAverage
TPastureQuality PastureQualityOfName(const QString &name);              // default pqAverage
THorseImageSource HorseImageSourceOfName(const QString &name);          // default hiCaveHorse

// The global name of a picture source; empty for a value outside the enumeration.
QString HorseImageSourceName(THorseImageSource source);

// The body-weight estimate multiplies by this: thin 1.05, average 1.0, fat 0.95.
double FactorForBodyCondition(TBodyCondition condition);
// The share of the pasture intake: little 0.5, average 0.7, plenty 1.0.
double FactorForPastureQuality(TPastureQuality quality);
// Exactly 0.5 is little, exactly 1.0 plenty, every other factor average.
TPastureQuality PastureQualityOfFactor(double factor);

// The work intensity class of an exercise level between 0 and 1 (slider position / 100).
// Meant for training and pregnant horses; every other category counts as light work.
TWorkIntensity WorkIntensityFromLevel(TAnimalCategory category, double level);

// Hours on pasture weighted for intake: hours 1-3 count 1, 4-6 count 0.9, 7-9 count 0.8,
// 10-15 count 0.7, 16-22 count 0.5, later hours nothing.
double EffectivePastureHours(int hours);
