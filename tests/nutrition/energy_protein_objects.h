#pragma once

#include "nutrition/energy_protein_units.h"

// The energy and protein outputs the feed tests compute their values in.
inline const T3EnergyObject DigestibleEnergyMJ(TEnergyBasis::DE, TEnergyUnit::MJ, 1, 0);
inline const T3ProteinObject CrudeProtein(TProteinCalculationSystem::CP, 0);
inline const T3ProteinObject DigestibleCrudeProtein(TProteinCalculationSystem::DCP, 0);
