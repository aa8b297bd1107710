#pragma once

#include "horses/direct_requirement_horse.h"

// The requirements by the fixed formulas of the GfE 2014 system: energy in MJ metabolisable
// energy, protein and lysine in g per day.
struct TGfe2014Requirements
{
    double MetabolisableMaintenanceEnergy = 0; // MME
    // The energy is the metabolisable energy requirement (MER).
    TEnergyProteinLysine Requirements;
};

TGfe2014Requirements Gfe2014Requirements(const TDirectRequirementHorse &horse);

// The GfE 2014 requirement of "Energy", "Protein" or "Lysine"; none for any other nutrient.
std::optional<double> Gfe2014EnergyProteinLysineRequirement(const TDirectRequirementHorse &horse,
                                                            const QString &Nutrient);
