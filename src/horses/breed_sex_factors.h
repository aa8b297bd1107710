#pragma once

#include "foundation/horse_enumerations.h"

// What a horse's blood type and sex add to its maintenance energy. "Stallion" is the sex male;
// mares and geldings count alike.

// The energy factor f: coldblood 0.1 for a stallion, else 0; warmblood 0.15 and 0.05; fullblood
// 0.2 and 0.1.
double BreedSexEnergyFactor(TBloodType bloodType, TSex sex);

// The NRC2007 maintenance level: elevated for a stallion; otherwise min for a coldblood, average for
// a warmblood and elevated for a fullblood.
TMaintLevel_NRC2007 MaintenanceLevelNrc2007(TBloodType bloodType, TSex sex);
