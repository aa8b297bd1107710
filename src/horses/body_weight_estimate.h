#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/vandrel_date.h"

// The estimate of a horse's body weight from its chest girth (in whole centimetres), its age and
// its type, and the inverse: the girth that belongs to a weight.

// The weight in kg by the girth formula for the horse's age in months (of 30 days, not cut to whole
// months). An adult always takes the adult formula. A young horse below 15 months takes the
// warmblood-type formula (warmbloods and fullbloods) or the coldblood-type formula (coldbloods);
// from 15 to below 18 months the mean of the adult formula and the young one, where only warmbloods
// take the warmblood type; from 18 months the adult formula.
double BodyWeightForAge(bool adult, TBloodType bloodType, int girth, double months);

// The estimated weight in kg: BodyWeightForAge with the age from the birth date to today (19
// months for an adult), times the body-condition factor.
double EstimatedBodyWeight(TAnimalCategory category, TBloodType bloodType, int girth, double conditionFactor,
                           TDateTime birthDate);

// The girth whose estimate matches the weight: the girth before the first one, counting up from
// 65 cm, whose estimate exceeds the weight (64 when already 65 cm does); 358 when none below
// 360 cm does.
int ChestGirthForWeight(double weight, TAnimalCategory category, TBloodType bloodType, double conditionFactor,
                        TDateTime birthDate);
