#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <array>

class T3CountryEPSelections;
class T3RequirementSystem;
class T3UserRequirementSetup;

// The rules of the energy and protein page of the preferences window. The user's requirement setup
// is one object of the whole run that others hold by reference: every rule here changes it in
// place.

// The countries whose defaults the page offers, in the order of its country box.
inline constexpr std::array<int, 12> EnergyProteinCountries = {1, 31, 33, 34, 44, 45, 46, 47, 49, 353, 358, 99};
// The names of those countries, in that order.
QStringList EnergyProteinCountryNames();
// The position of the country in the box; -1 for a country it does not offer.
int EnergyProteinCountryIndex(int country);

// What the page's radio groups and country box show: the requirement systems offered (names), the
// chosen one, and the energy basis (DE, ME, NE), energy unit (MCal, MJ, FU) and protein basis (CP,
// DCP) by item index. A choice of -1 means nothing is chosen.
struct EnergyProteinChoice
{
    QStringList Requirements;
    int Requirement = -1;
    int EnergyBasis = 0;
    int EnergyUnit = 0;
    int ProteinBasis = 0;
    int CountryIndex = -1;
};
// The choice that shows the setup, the offered systems being those the catalogue has loaded.
EnergyProteinChoice EnergyProteinChoiceOf(const T3UserRequirementSetup &setup, const T3RequirementSystem &system);

// A radio group changed: the outputs and the chosen requirement system are taken into the setup,
// and the catalogue's active system follows the setup's.
void ApplyEnergyProteinOutputs(T3UserRequirementSetup &setup, T3RequirementSystem &system,
                               const EnergyProteinChoice &choice);
// Resets the setup to the defaults of the country at that position of the box and makes its system
// the catalogue's active one; false, and nothing changed, when the country has no defaults of its own.
bool ResetSetupToCountry(T3UserRequirementSetup &setup, T3RequirementSystem &system,
                         const T3CountryEPSelections &selections, int countryIndex);
// "Report and save": the setup becomes the choice in full (offered systems, chosen system, outputs
// with factor 1, country) and is written as the only content of its boot file. A failed write has
// been told and is returned.
OperationResult ReportAndSaveSetup(T3UserRequirementSetup &setup, T3RequirementSystem &system,
                                   const EnergyProteinChoice &choice);
// The message after a saved setup.
QString SavedSetupMessage(const T3UserRequirementSetup &setup);
