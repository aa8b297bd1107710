#pragma once

#include "nutrition/energy_protein_units.h"
#include "nutrition/requirement_type.h"

// The system in which each requirement system computes its energy and protein requirements
// (factor 1, value 0):
//   NRC2007 DE MCal CP, NORDIC NE MCal DCP, INRA NE FU DCP, CBV NE FU DCP, GfE2014 ME MJ DCP.
T3EnergyObject RequirementEnergyObject(T3RequirementType type);
T3ProteinObject RequirementProteinObject(T3RequirementType type);
