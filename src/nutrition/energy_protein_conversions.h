#pragma once

#include "nutrition/energy_protein_units.h"

// Conversions of requirements, limits and concentrate feeds between energy and protein systems.
// The result is a value in the target's system; the target's own value plays no part.

// The energy in the target's system; the target's value is set to it as well. Identical systems
// (basis, unit, factor) pass the value unchanged. Otherwise the value goes through megajoules:
// to MJ on the source's basis (MCal x 4.185, FU x the source's barley scaling value), to the
// target's basis (a fixed table; the pairs are not exact inverses), to the target's unit, then
// x target factor / source factor when the factors differ.
T3EnergyObject ConvertEnergy(const T3EnergyObject &source, T3EnergyObject &target);

// A protein requirement in the target's system: x 2.07 to CP, x 0.483 to DCP, unchanged within one
// system; never below 0.
T3ProteinObject ConvertRequirementProtein(const T3ProteinObject &source, const T3ProteinObject &target);
