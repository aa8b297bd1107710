#pragma once

#include "nutrition/energy_protein_units.h"

// The unit steps that every energy conversion shares; megajoules are the hub.

// One megajoule in megacalories, the reciprocal of 4.185.
inline constexpr double MegacaloriesPerMegajoule = 0.23894862604540024;
inline constexpr double MegajoulesPerMegacalorie = 4.185;

// The value of the object in megajoules, keeping its basis; a feed unit counts feedUnitMegajoules.
double EnergyToMegajoules(const T3EnergyObject &energy, double feedUnitMegajoules);
// Megajoules in the unit of the target; a feed unit is the target's barley scaling value.
double MegajoulesToUnit(double megajoules, const T3EnergyObject &target);
