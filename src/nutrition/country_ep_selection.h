#pragma once

#include "nutrition/energy_protein_units.h"
#include "nutrition/requirement_type.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

// The nutrition defaults of one country: the system in which its energy and protein values are
// given (as an EP text), the requirement systems its users are offered (NRC2007 always first) and
// the one they start with. Every feed's energy and protein values are stored in the default system
// of its origin country.
class T3CountryEPSelection
{
public:
    // The defaults of the country. A code without defaults of its own gets those of "any country"
    // (99): DE MCal CP and every requirement system, NRC2007 first.
    explicit T3CountryEPSelection(int countryCode);

    int CountryID() const { return FCountryID; }
    const std::vector<T3RequirementType> &AvailableRequirements() const { return FAvailableRequirements; }
    // "DE MCAL 1 CP", "NE FU 1 DCP", "DE MJ 1 CP" or "ME MJ 1 DCP".
    QString CountryDefaultEPString() const { return FCountryDefaultEPString; }
    T3RequirementType CountryDefaultRequirementType() const { return FCountryDefaultRequirementType; }
    // DCP when the default EP text contains "DCP", else CP.
    TProteinCalculationSystem CountryDefaultProteinCalculationSystem() const;

    // The default system read from the EP text once (value 0), for the conversions of every feed
    // of the country.
    const T3EnergyObject &CountryDefaultEnergy() const { return FCountryDefaultEnergy; }
    const T3ProteinObject &CountryDefaultProtein() const { return FCountryDefaultProtein; }

    // Appends a UserRequirementSetup element at indent + 2 holding Country (the code) and Available
    // (the offered systems as attributes Value0, Value1, ...) at indent + 4.
    void AsXML(int indent, QStringList &lines) const;
    // Reads Country (a whole number within OutsideRange::CountryCode; any other leaves the code and
    // is added to the problems, when given) and appends the systems of Available from such an
    // element.
    void LoadFromNode(const pugi::xml_node &node, QStringList *problems = nullptr);
    // "Reporting T3CountryEPSelection", "Country = <code>", the Available attributes,
    // "Default requirement = <name>", "CountryDefaults = <EP text>".
    QStringList ReportEPSelection() const;

private:
    int FCountryID;
    std::vector<T3RequirementType> FAvailableRequirements;
    QString FCountryDefaultEPString;
    T3RequirementType FCountryDefaultRequirementType;
    T3EnergyObject FCountryDefaultEnergy;
    T3ProteinObject FCountryDefaultProtein;
};

// The countries that have a selection of their own, in the order the preferences window offers
// them: 1, 31, 33, 34, 44, 45, 46, 47, 49, 353, 358, 99.
inline constexpr std::array<int, 12> EPSelectionCountries = {1, 31, 33, 34, 44, 45, 46, 47, 49, 353, 358, 99};

// The selections of every country of EPSelectionCountries, built once and never changed.
class T3CountryEPSelections
{
public:
    T3CountryEPSelections();

    // True for the twelve countries with a selection of their own.
    bool HasSelection(int countryCode) const;
    // The country's selection; a country without one of its own (36, 32, 39, 61, any unknown code)
    // gets the selection of 99, so a lookup never fails.
    const T3CountryEPSelection &Selection(int countryCode) const;

private:
    std::map<int, T3CountryEPSelection> FSelections;
};
