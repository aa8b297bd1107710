#pragma once

#include "horses/direct_requirement_horse.h"

#include <optional>

// The energy and protein requirements of the CBV system, by its fixed formulas: energy in feed
// units of net energy, protein in g digestible crude protein per day.
struct TCbvRequirement
{
    double Energy = 0;
    double Protein = 0;
};

// The requirements of the horse's category. A young horse is grown along the curve of its adult
// weight (the breed's weight for its sex); its energy is the growth energy plus its maintenance and
// work on its growth-curve weight of today. A lactating mare's milk protein, as its milk energy,
// grows with her weight. The tables of growth energy and protein deposition cover
// adult weights of 50 to 1200 kg and the work factors ages up to 40 months, so a young horse outside
// them has no requirement (none).
std::optional<TCbvRequirement> CbvRequirements(const TDirectRequirementHorse &horse);

// The requirement of "Energy" or "Protein"; none for another nutrient or without a requirement.
std::optional<double> CbvRequirement(const TDirectRequirementHorse &horse, const QString &Nutrient);
