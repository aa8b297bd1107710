#pragma once

#include "foundation/horse_enumerations.h"

// The name of a value in the user's language, from the enumeration's translator; the global name
// when the active country has none.
QString AnimalCategoryDisplayName(TAnimalCategory category);
QString SexDisplayName(TSex sex);
QString BloodTypeDisplayName(TBloodType bloodType);
QString WorkIntensityDisplayName(TWorkIntensity intensity);
QString YoungWorkIntensityDisplayName(TYoungHorseWorkIntensity intensity);
QString WeightGainRateDisplayName(TYoungHorseWeightGainRate rate);
QString BodyConditionDisplayName(TBodyCondition condition);
QString PastureQualityDisplayName(TPastureQuality quality);

// The display name of the work intensity, or the text of "MinimalTxt" for a level of 0.05 or less.
QString WorkIntensityLevelDisplayName(TWorkIntensity intensity, double level);
