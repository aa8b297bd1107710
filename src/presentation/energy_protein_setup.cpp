/*
 * Carries the energy and protein choices between the page and the user's requirement setup.
 * EnergyProteinChoiceOf reads the setup into list positions; the other functions write such
 * positions back, load a country's stored selection or save to file. Whenever the setup's
 * requirement type may have changed, the requirement system is told afterwards, so that both work
 * with the same one.
 */
#include "presentation/energy_protein_setup.h"

#include "foundation/translate_text.h"

#include "foundation/countries.h"
#include "foundation/line_end.h"
#include "nutrition/country_ep_selection.h"
#include "nutrition/requirement_system.h"
#include "nutrition/requirement_type.h"
#include "nutrition/user_requirement_setup.h"

#include <algorithm>

QStringList EnergyProteinCountryNames()
{
    QStringList names;
    for (const int country : EnergyProteinCountries)
        names << CountryName(country);
    return names;
}

// The position also fits EnergyProteinCountryNames, which goes through the same array in the same
// order. A country not in it gives -1.
int EnergyProteinCountryIndex(int country)
{
    const auto found = std::find(EnergyProteinCountries.begin(), EnergyProteinCountries.end(), country);
    return found == EnergyProteinCountries.end() ? -1 : int(found - EnergyProteinCountries.begin());
}

EnergyProteinChoice EnergyProteinChoiceOf(const T3UserRequirementSetup &setup, const T3RequirementSystem &system)
{
    EnergyProteinChoice choice;
    system.GetRequirementNames(choice.Requirements);
    // A requirement type missing from the system's names gives -1, which the writing functions
    // take as leaving the type alone.
    choice.Requirement = int(choice.Requirements.indexOf(RequirementTypeName(setup.RequirementType())));
    choice.EnergyBasis = int(setup.EnergyOutput().EBasis);
    choice.EnergyUnit = int(setup.EnergyOutput().EUnit);
    choice.ProteinBasis = int(setup.ProteinOutput().ProteinBasis());
    choice.CountryIndex = EnergyProteinCountryIndex(setup.SelectedRequirementsCountry());
    return choice;
}

void ApplyEnergyProteinOutputs(T3UserRequirementSetup &setup, T3RequirementSystem &system,
                               const EnergyProteinChoice &choice)
{
    // A copy is changed and set back, so whatever else the energy object holds is kept. The
    // protein object is treated the same way.
    T3EnergyObject energy = setup.EnergyOutput();
    // Clamping keeps the cast within the values 0 to 2: -1, as from a list with nothing selected,
    // becomes 0.
    energy.EBasis = TEnergyBasis(std::clamp(choice.EnergyBasis, 0, 2));
    energy.EUnit = TEnergyUnit(std::clamp(choice.EnergyUnit, 0, 2));
    setup.SetEnergyOutput(energy);
    T3ProteinObject protein = setup.ProteinOutput();
    protein.SetProteinBasis(TProteinCalculationSystem(std::clamp(choice.ProteinBasis, 0, 1)));
    setup.SetProteinOutput(protein);
    if (choice.Requirement >= 0 && choice.Requirement < choice.Requirements.size())
        setup.SetRequirementType(RequirementTypeFromName(choice.Requirements[choice.Requirement]));
    system.SetActiveRequirement(setup.RequirementType());
}

bool ResetSetupToCountry(T3UserRequirementSetup &setup, T3RequirementSystem &system,
                         const T3CountryEPSelections &selections, int countryIndex)
{
    // Both checks come before the first change, so a false result leaves setup and system as they
    // were.
    if (countryIndex < 0 || countryIndex >= int(EnergyProteinCountries.size()))
        return false;
    const int country = EnergyProteinCountries[std::size_t(countryIndex)];
    if (!selections.HasSelection(country))
        return false;
    setup.LoadFromCountryEPSelection(selections.Selection(country));
    system.SetActiveRequirement(setup.RequirementType());
    return true;
}

// Unlike ApplyEnergyProteinOutputs, this also stores the available requirements and the country,
// and builds new energy and protein objects instead of changing the present ones. The setup and
// the system are already changed when the file is written, so a failed save does not undo them.
OperationResult ReportAndSaveSetup(T3UserRequirementSetup &setup, T3RequirementSystem &system,
                                   const EnergyProteinChoice &choice)
{
    std::vector<T3RequirementType> available;
    for (const QString &name : choice.Requirements)
        available.push_back(RequirementTypeFromName(name));
    setup.SetAvailableRequirements(available);
    setup.SetEnergyOutput(T3EnergyObject(TEnergyBasis(std::clamp(choice.EnergyBasis, 0, 2)),
                                         TEnergyUnit(std::clamp(choice.EnergyUnit, 0, 2)), 1.0, 0.0));
    setup.SetProteinOutput(T3ProteinObject(TProteinCalculationSystem(std::clamp(choice.ProteinBasis, 0, 1)), 0.0));
    if (choice.Requirement >= 0 && choice.Requirement < choice.Requirements.size())
        setup.SetRequirementType(RequirementTypeFromName(choice.Requirements[choice.Requirement]));
    // A position outside the list, such as -1, keeps the country already stored.
    if (choice.CountryIndex >= 0 && choice.CountryIndex < int(EnergyProteinCountries.size()))
        setup.SetSelectedRequirementsCountry(EnergyProteinCountries[std::size_t(choice.CountryIndex)]);
    system.SetActiveRequirement(setup.RequirementType());
    return setup.SaveToFile(setup.BootFileName());
}

QString SavedSetupMessage(const T3UserRequirementSetup &setup)
{
    // Both texts are filled in by one call, so a "%2" within the file name is not taken for a
    // place to fill.
    return TranslateKey("UserRequirementSetupSavedToTxt").arg(setup.BootFileName(), setup.ReportUserRequirementSetup());
}
