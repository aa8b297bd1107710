#pragma once

#include "horses/direct_requirement_horse.h"

// The requirements by the fixed formulas of the INRA system: energy in UFC, protein and lysine in
// g per day. Protein and lysine are those of the GfE 2014 formulas for the same horse.
TEnergyProteinLysine INRARequirements(const TDirectRequirementHorse &horse);

// The INRA requirement of "Energy", "Protein" or "Lysine"; none for any other nutrient.
std::optional<double> INRAEnergyProteinLysineRequirement(const TDirectRequirementHorse &horse, const QString &Nutrient);
