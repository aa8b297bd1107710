#pragma once

#include "foundation/nutrient_info.h"
#include "foundation/nutrient_schemas.h"
#include "foundation/operation_result.h"

#include <QStringList>

// The names of the two nutrients whose values each energy and protein system computes.
inline const QString EnergyName = QStringLiteral("Energy");
inline const QString ProteinName = QStringLiteral("Protein");

class T3UserRequirementSetup;

// How every screen, report and file shows a nutrient: its name, unit, decimals and order, for the
// active country and the user's energy and protein outputs. It combines the reference information
// and schemas of "NutrientOrganizer.xml", the user's own decimals and the user's requirement setup.
//
// File layout: NutrientOrganizer holding, in any order, NutrientInfo, NutrientNames and
// NutrientSchemas.
class TNutrientOrganizer
{
public:
    // The setup gives the energy and protein outputs; it is not owned and must outlive the
    // organizer. Without a setup, "Energy" and "Protein" are shown like every other nutrient.
    explicit TNutrientOrganizer(const T3UserRequirementSetup *setup = nullptr) : FSetup(setup) {}
    TNutrientOrganizer(const TNutrientOrganizer &) = delete;
    TNutrientOrganizer &operator=(const TNutrientOrganizer &) = delete;

    // The schemas and the active schema name.
    TNutrientSchemas NutrientSchemas;
    // The reference elements, the display names per country and the active country.
    TNutrientInfo NutrientInformation;
    // The user's own decimals, by global name.
    TNutrientInfo UserNutrientInformation;

    // Loads the three parts of the file. Another document element tells the user
    // "<file>: Not valid NutrientOrganizer-file" and loads nothing; so does a file that does not
    // parse (with the parser's reason). The answer says whether the file was taken in.
    OperationResult LoadfromXMLFile(const QString &fileName);
    // A missing part is told ("NutrientInfo Missing", "NutrientNames Missing",
    // "NutrientSchemas Missing", and the problems of a damaged one) and loading goes on.
    void LoadfromXMLNode(const pugi::xml_node &node);

    // The organizer as its file holds it: the NutrientOrganizer start tag at indent, the
    // NutrientInfo and NutrientNames blocks at indent + 2, an empty line, the NutrientSchemas block
    // at indent + 2 and the end tag. The user's own decimals are not part of it.
    void GetNutrientOrganizerAsXML(QStringList &lines, int indent) const;
    // Those lines at indent 0 as a UTF-8 file without an XML declaration.
    OperationResult SaveToXMLFile(const QString &fileName) const;

    // The active country of the reference information; it chooses the display names.
    int GetActiveCountry() const { return NutrientInformation.ActiveCountry(); }
    void SetActiveCountry(int country) { NutrientInformation.SetActiveCountry(country); }
    // Makes the country active when the reference information has names for it, and the schema
    // active when a schema of that name exists; each is left as it was otherwise.
    void SetActiveParameters(int country, const QString &schemaName);

    // Appends the nutrients of the active schema, in display order.
    void GetNutrientSequence(QStringList &list) const;
    // Appends the nutrients of "AllNutrients", in display order.
    void GetAllNutrientsSequence(QStringList &list) const;
    // Empties the list and fills it with the display names (GetName) of the active schema's
    // nutrients, in display order.
    void GetNutrientSequenceForActiveCountry(QStringList &list) const;

    // The display name. "Protein" is named after the protein output and the requirements country:
    // 33 "Proteines (CP)"/"Proteines (MADC)", 49 "Protein (RP)", 358 "Valkuainen (RV)"/
    // "Valkuainen (SRV)", any other "Protein (CP)"/"Protein (DCP)".
    QString GetName(const QString &nutrient) const;
    // The global name of a display name; any protein name gives "Protein".
    QString GetGlobalNutrientName(const QString &displayName) const;
    bool HasNutrientElement(const QString &nutrient) const;

    // The element's unit (empty without an element). "Energy" follows the energy output: "MCal",
    // "MJ", or for feed units "FU" under NRC2007, the interface country's name of the unit under
    // NORDIC (1, 34, 36, 44 "FU"; 31 "EWpa"; 33 "UFC"; 45 "fe"; 47 "FEh"; others none) and none
    // under INRA, CBV and GfE2014.
    QString GetUnit(const QString &nutrient) const;

    // The display decimals: 2 for the empty name; for "Energy" 1 with MCal and MJ outputs and 2 with
    // feed units; the element's decimals otherwise, and 2 for a nutrient without an element.
    int GetDec(const QString &nutrient) const;
    // The user's own decimals for the nutrient when set, else GetDec.
    int GetUserDecimals(const QString &nutrient) const;
    // The significant digits: 3 when the user selects the digits, else 3 for "Protein" and
    // "Energy" and 2 for every other nutrient.
    int GetPrecision(const QString &nutrient) const;
    // The value as fixed-point text, trimmed: precision GetPrecision and decimals GetUserDecimals
    // for a nutrient with an element ("Energy" with the decimals of the output, whatever the user
    // set), precision 3 and 2 decimals for one without.
    QString NutrientValueString(const QString &nutrient, double value) const;
    // The decimals of feed tables: the larger of GetUserDecimals and the nutrient's feed default
    // (1, 2 or 3 for listed minerals and vitamins, GetDec for every other nutrient).
    int GetFeedDisplayDecimals(const QString &nutrient) const;
    // The decimals a feed's value is shown with wherever the feed is shown (its page, the
    // comparison, the analysis of a mix, its printed report): GetFeedDisplayDecimals, at least 1.
    int FeedValueDecimals(const QString &nutrient) const;
    // A feed's value of the nutrient as those places show it: every whole digit and
    // FeedValueDecimals decimals, so that 264 g of crude fibre reads "264.0", not "260".
    QString FeedValueString(const QString &nutrient, double value) const;

private:
    // The decimals of energy in the user's output (1 for MCal and MJ, 2 for feed units).
    int energyOutputDecimals() const;

    const T3UserRequirementSetup *FSetup;
};
