#pragma once

#include "foundation/operation_result.h"
#include "nutrition/country_ep_selection.h"

#include <QStringList>

// The user's requirement setup: the requirement system in use, the systems offered, the energy and
// protein outputs every requirement and supply value is shown in, and the country whose defaults
// it came from. One setup lives in the nutrition context for the whole run; the windows change it
// in place (LoadFromCountryEPSelection, the setters), so a reference to it stays valid.
class T3UserRequirementSetup
{
public:
    // No systems offered, NRC2007 selected, DE MCal output, CP output, country 0. The setup is
    // written to "UserRequirementSetup.xml" in tempFolder (BootFileName).
    explicit T3UserRequirementSetup(const QString &tempFolder = QString());

    const std::vector<T3RequirementType> &AvailableRequirements() const { return FAvailableRequirements; }
    void SetAvailableRequirements(const std::vector<T3RequirementType> &types) { FAvailableRequirements = types; }
    T3RequirementType RequirementType() const { return FSelectedRequirement; }
    void SetRequirementType(T3RequirementType type) { FSelectedRequirement = type; }
    // The systems the user reads energy and protein in (value 0).
    const T3EnergyObject &EnergyOutput() const { return FSelectedEnergyOutput; }
    void SetEnergyOutput(const T3EnergyObject &output) { FSelectedEnergyOutput = output.WithValue(0.0); }
    const T3ProteinObject &ProteinOutput() const { return FSelectedProteinOutput; }
    void SetProteinOutput(const T3ProteinObject &output) { FSelectedProteinOutput = output.WithValue(0.0); }
    int SelectedRequirementsCountry() const { return FSelectedRequirementsCountry; }
    void SetSelectedRequirementsCountry(int country) { FSelectedRequirementsCountry = country; }
    QString BootFileName() const { return FBootfileName; }
    void SetBootFileFolder(const QString &tempFolder);

    // Takes over the selection's systems (replacing the list), its default system, its country
    // and its default energy and protein systems as the outputs.
    void LoadFromCountryEPSelection(const T3CountryEPSelection &selection);

    // Appends the names of the offered systems, in list order.
    void GetRequirementNames(QStringList &lines) const;
    // "<country name in the active language>, <energy unit> <energy basis>, <protein system>":
    // "United Kingdom, MJ DE, CP".
    QString ReportUserRequirementSetup() const;

    // Appends the UserRequirementSetup element at indent + 2, its children at indent + 4.
    void AsXML(int indent, QStringList &lines) const;
    // The lines of AsXML at indent 0 as one text, each line ended by a line break.
    QString ReportUserRequirementSetupAsXML() const;
    // Writes the element as text lines without an XML declaration; a file that holds them already
    // is left as it is. A failure tells the user ("Error saving" and the file) and is returned; the
    // old file then stays.
    OperationResult SaveToFile(const QString &fileName) const;
    // Reads a file written by SaveToFile (see LoadFromNode). A file that cannot be read or parsed
    // tells the user "Could not load Requirement setup file" and fails; the setup stays. The
    // numbers LoadFromNode refuses are told with the file's name (TellFileProblems).
    OperationResult LoadFromFile(const QString &fileName);
    // Reads the node when it is a UserRequirementSetup element, else its child of that name;
    // without one the user is told "Could not load Requirement setup file" and it fails. The
    // systems of Available are appended to the list; Selected, Country (a whole number within
    // OutsideRange::CountryCode), Energy (Basis, Unit, Factor) and Protein (Basis) replace what the
    // setup has where they are present and readable. A Country or Factor refused is added to the
    // problems (when given).
    OperationResult LoadFromNode(const pugi::xml_node &node, QStringList *problems = nullptr);

private:
    std::vector<T3RequirementType> FAvailableRequirements;
    T3RequirementType FSelectedRequirement = T3RequirementType::rtnrc2007;
    T3EnergyObject FSelectedEnergyOutput;
    T3ProteinObject FSelectedProteinOutput;
    int FSelectedRequirementsCountry = 0;
    QString FBootfileName;
};
