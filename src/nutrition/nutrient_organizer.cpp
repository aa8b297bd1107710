/*
 * Turns a nutrient's global name into the name, unit, decimals and value text the user sees.
 * Loading or the setters fill NutrientInformation and NutrientSchemas, and the lookups then read
 * them without changing them. Energy and protein take a separate path when FSetup is set;
 * everything else falls through to the reference element. The decimals build on each other:
 * GetDec, then GetUserDecimals, then GetFeedDisplayDecimals, then FeedValueDecimals. Value text
 * comes in two forms, one rounded to few significant digits and one for feeds that keeps the whole
 * digits.
 */
#include "nutrition/nutrient_organizer.h"

#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/significant_digits.h"
#include "foundation/significant_number_text.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/user_requirement_setup.h"

#include <algorithm>

namespace {

constexpr int DefaultDecimals = 2;

// The name of "Protein" in a requirements country, for CP and DCP outputs.
QString proteinName(int requirementsCountry, TProteinCalculationSystem output)
{
    // Every output other than DCP takes the CP wording.
    const bool digestible = output == TProteinCalculationSystem::DCP;
    switch (requirementsCountry) {
    case 33:
        return digestible ? QStringLiteral("Proteines (MADC)") : QStringLiteral("Proteines (CP)");
    // The one country whose name is the same under both outputs, so the text alone does not tell a
    // DCP value from a CP one.
    case 49:
        return QStringLiteral("Protein (RP)");
    case 358:
        return digestible ? QStringLiteral("Valkuainen (SRV)") : QStringLiteral("Valkuainen (RV)");
    default:
        return digestible ? QStringLiteral("Protein (DCP)") : QStringLiteral("Protein (CP)");
    }
}

// The name of the feed unit of the NORDIC system in an interface country.
QString nordicFeedUnitName(int interfaceCountry)
{
    switch (interfaceCountry) {
    case 1:
    case 34:
    case 36:
    case 44:
        return QStringLiteral("FU");
    case 31:
        return QStringLiteral("EWpa");
    case 33:
        return QStringLiteral("UFC");
    case 45:
        return QStringLiteral("fe");
    case 47:
        return QStringLiteral("FEh");
    default:
        return QString();
    }
}

QString energyUnitName(const T3UserRequirementSetup &setup)
{
    // Only the feed unit depends on more than the output itself; all other units are named
    // directly from the enumeration.
    const TEnergyUnit unit = setup.EnergyOutput().EUnit;
    if (unit != TEnergyUnit::fe)
        return EnergyUnitName(unit);
    // The feed unit is named after the requirement system.
    switch (setup.RequirementType()) {
    case T3RequirementType::rtnrc2007:
        return QStringLiteral("FU");
    // This goes by the interface country, not the requirements country, so one and the same setup
    // can show "FU" to one user and "FEh" to another.
    case T3RequirementType::rtnordic:
        return nordicFeedUnitName(TPreferences::ActiveCountry());
    default:
        return QString();
    }
}

// The least decimals of a nutrient in feed tables; 0 for nutrients that keep their own.
int feedDefaultDecimals(const QString &nutrient)
{
    // Matched against the global name, case included, so a display name never hits these lists.
    // They are built once, at the first call.
    static const QStringList oneDecimal = {"Lysine",     "Potassium",  "Sulphur",    "Copper", "Vitamin_B1",
                                           "Vitamin_B2", "Vitamin_B6", "Folic_acid", "Biotin", "Vitamin_C"};
    static const QStringList twoDecimals = {"Calcium", "Phosphorus", "Magnesium", "Sodium",
                                            "Chlor",   "Cobalt",     "Iodine",    "Vitamin_B12"};
    if (oneDecimal.contains(nutrient))
        return 1;
    if (twoDecimals.contains(nutrient))
        return 2;
    if (nutrient == QLatin1String("Selenium"))
        return 3;
    // Here 0 means "no feed default", not "show no decimals": GetFeedDisplayDecimals tests for it
    // and uses GetDec instead.
    return 0;
}

} // namespace

// A problem is both shown and returned, so a caller that shows the returned message tells the user
// twice. Success means only that the document was accepted: problems within a part are shown by
// LoadfromXMLNode but do not reach the result.
OperationResult TNutrientOrganizer::LoadfromXMLFile(const QString &fileName)
{
    XmlDocument document;
    QString problem;
    if (!document.loadFile(fileName))
        problem = fileName + QStringLiteral(": ") + document.errorMessage();
    else if (!document.hasDocumentElement("NutrientOrganizer"))
        problem = TranslateKey("NotValidNutrientOrganizerFileTxt").arg(fileName);
    if (!problem.isEmpty()) {
        ShowClassicMessage(problem);
        return OperationResult::failure(problem);
    }
    LoadfromXMLNode(document.documentElement());
    return OperationResult::success();
}

void TNutrientOrganizer::LoadfromXMLNode(const pugi::xml_node &node)
{
    // Runs one part's loader. Its return leaves only this lambda, so a missing or damaged part
    // does not keep the next ones from loading.
    const auto loadPart = [&node](const char *name, const auto &load) {
        const pugi::xml_node part = node.child(name);
        if (!part) {
            ShowClassicMessage(QString::fromLatin1(name) + QStringLiteral(" Missing"));
            return;
        }
        const OperationResult result = load(part);
        if (!result)
            ShowClassicMessage(result.message);
    };
    loadPart("NutrientInfo",
             [this](const pugi::xml_node &part) { return NutrientInformation.LoadNutrientElementsFromXMLNode(part); });
    loadPart("NutrientNames", [this](const pugi::xml_node &part) {
        return NutrientInformation.LoadCountryNutrientNamesFromXMLNode(part);
    });
    loadPart("NutrientSchemas",
             [this](const pugi::xml_node &part) { return NutrientSchemas.LoadFromSchemasNode(part); });
}

void TNutrientOrganizer::GetNutrientOrganizerAsXML(QStringList &lines, int indent) const
{
    const QString element = QStringLiteral("NutrientOrganizer");
    lines << XMLIndent(indent) + XMLStartTag(element);
    // This one call writes two blocks, NutrientInfo and NutrientNames, which loading reads back
    // through two separate loaders.
    NutrientInformation.GetNutrientInfoAsXML(lines, indent + 2);
    lines << QString();
    NutrientSchemas.GetNutrientSchemasAsXML(lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(element);
}

OperationResult TNutrientOrganizer::SaveToXMLFile(const QString &fileName) const
{
    QStringList lines;
    GetNutrientOrganizerAsXML(lines, 0);
    return SaveTextLines(fileName, lines);
}

void TNutrientOrganizer::SetActiveParameters(int country, const QString &schemaName)
{
    if (NutrientInformation.HasCountryInfo(country))
        SetActiveCountry(country);
    if (NutrientSchemas.HasSchema(schemaName))
        NutrientSchemas.SetActiveSchema(schemaName);
}

void TNutrientOrganizer::GetNutrientSequence(QStringList &list) const
{
    NutrientSchemas.GetActiveNutrientSchema().GetNutrientSequence(list);
}

void TNutrientOrganizer::GetAllNutrientsSequence(QStringList &list) const
{
    NutrientSchemas.GetNutrientSchema(TNutrientSchemas::AllNutrientsName).GetNutrientSequence(list);
}

void TNutrientOrganizer::GetNutrientSequenceForActiveCountry(QStringList &list) const
{
    // GetNutrientSequence appends, so the global names are gathered in a list of their own before
    // the caller's list is emptied. The order is kept: the name at index 3 belongs to the schema's
    // nutrient at index 3.
    QStringList nutrients;
    GetNutrientSequence(nutrients);
    list.clear();
    for (const QString &nutrient : nutrients)
        list.append(GetName(nutrient));
}

QString TNutrientOrganizer::GetName(const QString &nutrient) const
{
    // Protein follows the requirements country, while the names below follow the active country;
    // the two may differ.
    if (nutrient == ProteinName && FSetup)
        return proteinName(FSetup->SelectedRequirementsCountry(), FSetup->ProteinOutput().ProteinBasis());
    return NutrientInformation.GetDisplayName(nutrient);
}

QString TNutrientOrganizer::GetGlobalNutrientName(const QString &displayName) const
{
    return NutrientInformation.GetGlobalNutrientName(displayName);
}

bool TNutrientOrganizer::HasNutrientElement(const QString &nutrient) const
{
    return NutrientInformation.HasNutrientelement(nutrient);
}

QString TNutrientOrganizer::GetUnit(const QString &nutrient) const
{
    if (nutrient == EnergyName && FSetup)
        return energyUnitName(*FSetup);
    const TNutrientElement *element = NutrientInformation.GetNutrientElement(nutrient);
    return element ? element->Units() : QString();
}

int TNutrientOrganizer::energyOutputDecimals() const
{
    // Reads FSetup without a test, so each caller must first make sure that there is a setup.
    return FSetup->EnergyOutput().EUnit == TEnergyUnit::fe ? 2 : 1;
}

int TNutrientOrganizer::GetDec(const QString &nutrient) const
{
    if (nutrient.isEmpty())
        return DefaultDecimals;
    if (nutrient == EnergyName && FSetup)
        return energyOutputDecimals();
    const TNutrientElement *element = NutrientInformation.GetNutrientElement(nutrient);
    return element ? element->Dec() : DefaultDecimals;
}

int TNutrientOrganizer::GetUserDecimals(const QString &nutrient) const
{
    // An entry of the user's wins for every nutrient, "Energy" included; NutrientValueString
    // therefore asks for the energy decimals itself.
    const TNutrientElement *own = UserNutrientInformation.GetNutrientElement(nutrient);
    return own ? own->Dec() : GetDec(nutrient);
}

int TNutrientOrganizer::GetPrecision(const QString &nutrient) const
{
    // The user's setting is tested first: it raises calcium from 2 digits to 3 and leaves protein
    // and energy at 3.
    if (SignificantDigitsSetting() == sdUserSelectedDigits)
        return 3;
    return nutrient == ProteinName || nutrient == EnergyName ? 3 : 2;
}

// Rounded to the precision, with no decimal shown that the rounding dropped: a phosphorus
// requirement of 15.4 g reads "15", not "15.0".
QString TNutrientOrganizer::NutrientValueString(const QString &nutrient, double value) const
{
    if (!HasNutrientElement(nutrient))
        return FloatToSignificantText(value, 3, 2).trimmed();
    const int decimals = nutrient == EnergyName && FSetup ? energyOutputDecimals() : GetUserDecimals(nutrient);
    return FloatToSignificantText(value, GetPrecision(nutrient), decimals).trimmed();
}

int TNutrientOrganizer::GetFeedDisplayDecimals(const QString &nutrient) const
{
    // The user's decimals can only add to the feed default. Selenium has a default of 3: a user
    // setting of 1 still gives 3, a setting of 4 gives 4. A nutrient in none of the lists, with
    // GetDec 2 and a user setting of 0, keeps 2.
    const int feedDefault = feedDefaultDecimals(nutrient);
    return std::max(GetUserDecimals(nutrient), feedDefault > 0 ? feedDefault : GetDec(nutrient));
}

int TNutrientOrganizer::FeedValueDecimals(const QString &nutrient) const
{
    // A nutrient whose decimals come to 0 is still shown with one, so a feed value of 264 reads
    // "264.0".
    return std::max(1, GetFeedDisplayDecimals(nutrient));
}

QString TNutrientOrganizer::FeedValueString(const QString &nutrient, double value) const
{
    // A double carries about 15 significant decimal digits, so this precision leaves the whole
    // digits alone, unlike the 2 or 3 digits of NutrientValueString.
    return FloatToFixedText(value, 15, FeedValueDecimals(nutrient));
}
