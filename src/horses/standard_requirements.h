#pragma once

#include "horses/direct_requirement_horse.h"

#include <optional>

// The energy and protein requirements that the NORDIC, INRA and GfE2014 systems share, and the
// NRC2007 energy, which starts from the system's equation and adds what the equations leave out.

// The standard energy in Mcal net energy per day: 84 kcal per kg metabolic weight for maintenance
// (more for stallions and the warmer blood types), with shares for activity, work, pregnancy and
// lactation; a young horse's maintenance by age plus its growth.
double StandardEnergy(const TDirectRequirementHorse &horse);

// Grams of digestible crude protein per MJ ME of a young horse's energy, by age in months: 13.3 up
// to month 3 falling to 6 after month 22.
double YoungHorseDcpPerEnergy(int ageInMonths);

// The digestible crude protein in g per day. A young horse's protein follows its energy requirement,
// given in MJ metabolisable energy; the other categories start from 6 g per MJ of maintenance.
double DcpRequirement(const TDirectRequirementHorse &horse, double youngHorseEnergyMJME);

// The maintenance energy of the horse's NRC2007 maintenance level in Mcal DE per day: LastBW x
// 0.0303 at level min, 0.0333 at average and 0.0363 at elevated.
double Nrc2007MaintenanceLevelEnergy(const TDirectRequirementHorse &horse);

// The NRC2007 energy in Mcal DE per day from the value of the category's "Energy" equation and the
// maintenance energy of the horse's NRC2007 maintenance level (Nrc2007MaintenanceLevelEnergy):
// - young: the equation's value (x 1.25 at a fast gain) plus the work of a young horse in training;
// - maintenance and breeding male: the equation's value x (1 + the user's maintenance factor);
// - training: the maintenance energy x (1 + maintenance factor) + the maintenance energy x work
//   factor (the equation is not used);
// - pregnant: the same before month 7; from month 7 the equation's value + the work part;
// - lactating: the equation's value.
// None when the category needs the equation's value and there is none.
std::optional<double> Nrc2007Energy(const TDirectRequirementHorse &horse, std::optional<double> equationValue);
