#pragma once

#include "foundation/vandrel_date.h"
#include "nutrition/requirement_type.h"

// The growth curves of a young horse: its weight and daily gain on a date, from its birth date and
// the weight it is expected to reach as an adult. NRC2007 has a curve of its own (9.7 % of the
// adult weight at birth); every other requirement system shares one (10 % at birth). A date
// before the birth date counts as the day of birth.

// Weight in kg on the date.
double GrowthCurveWeight(TDateTime date, TDateTime birthDate, double adultWeight, T3RequirementType type);
// Gain in kg per day on the date.
double GrowthCurveDailyGain(TDateTime date, TDateTime birthDate, double adultWeight, T3RequirementType type);
