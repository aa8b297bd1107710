/*
 * Maps a telephone-style country code to its nutrition defaults and keeps one ready-made selection
 * per listed country. A switch yields the EP text, the offered systems and the starting system;
 * the constructor copies these into the object and derives the energy and protein objects from the
 * same text. The collection builds its map once in its constructor, and lookups then return
 * references into that map, falling back to the entry for 99.
 */
#include "nutrition/country_ep_selection.h"

#include "foundation/xml_field_readers.h"
#include "foundation/xml_text.h"
#include "nutrition/requirement_type_list.h"

namespace {
using enum T3RequirementType;

struct CountryDefaults
{
    // Points to a string literal, so it stays valid after defaultsOf returns.
    const char *epText;
    std::vector<T3RequirementType> available;
    T3RequirementType defaultType;
};

// Has no case in defaultsOf, so it takes the default branch like an unknown code.
constexpr int AnyCountryCode = 99;

CountryDefaults defaultsOf(int countryCode)
{
    switch (countryCode) {
    case 1:
    case 36:
        return {"DE MCAL 1 CP", {rtnrc2007}, rtnrc2007};
    case 31:
        return {"NE FU 1 DCP", {rtnrc2007, rtnordic, rtdutch}, rtnordic};
    case 33:
        return {"NE FU 1 DCP", {rtnrc2007, rtnordic, rtinra}, rtnordic};
    case 34:
    case 44:
    case 353:
        return {"DE MJ 1 CP", {rtnrc2007}, rtnrc2007};
    case 45:
    case 47:
        return {"NE FU 1 DCP", {rtnrc2007, rtnordic}, rtnordic};
    case 46:
    case 358:
        return {"ME MJ 1 DCP", {rtnrc2007, rtnordic}, rtnordic};
    case 49:
        return {"ME MJ 1 DCP", {rtnrc2007, rtnordic, rtgfe2014}, rtnordic};
    default:
        return {"DE MCAL 1 CP", {rtnrc2007, rtnordic, rtdutch, rtgfe2014, rtinra}, rtnrc2007};
    }
}
} // namespace

T3CountryEPSelection::T3CountryEPSelection(int countryCode) : FCountryID(countryCode)
{
    // The local copy lets the vector be moved out.
    CountryDefaults defaults = defaultsOf(countryCode);
    FAvailableRequirements = std::move(defaults.available);
    FCountryDefaultRequirementType = defaults.defaultType;
    // Must be set before the next two lines, which both read the energy and protein systems from
    // this text.
    FCountryDefaultEPString = QString::fromLatin1(defaults.epText);
    FCountryDefaultEnergy = T3EnergyObject(FCountryDefaultEPString);
    FCountryDefaultProtein = T3ProteinObject(FCountryDefaultEPString);
}

TProteinCalculationSystem T3CountryEPSelection::CountryDefaultProteinCalculationSystem() const
{
    return FCountryDefaultProtein.ProteinBasis();
}

void T3CountryEPSelection::AsXML(int indent, QStringList &lines) const
{
    const QString outer = XMLIndent(indent + 2);
    const QString inner = XMLIndent(indent + 4);
    lines.append(outer + XMLStartTag(QStringLiteral("UserRequirementSetup")));
    lines.append(inner + XMLElement(QStringLiteral("Country"), QString::number(FCountryID)));
    lines.append(inner + XMLTagOpen(QStringLiteral("Available")) + RequirementListAttributes(FAvailableRequirements)
                 + XMLEmptyTagClose());
    lines.append(outer + XMLEndTag(QStringLiteral("UserRequirementSetup")));
}

void T3CountryEPSelection::LoadFromNode(const pugi::xml_node &node, QStringList *problems)
{
    ReadXmlChildWholeNumber(node, "Country", OutsideRange::CountryCode, FCountryID, problems);
    AppendRequirementListFromNode(node.child("Available"), FAvailableRequirements);
}

QStringList T3CountryEPSelection::ReportEPSelection() const
{
    return {QStringLiteral("Reporting T3CountryEPSelection"), QStringLiteral("Country = %1").arg(FCountryID),
            RequirementListAttributes(FAvailableRequirements),
            QStringLiteral("Default requirement = ") + RequirementTypeName(FCountryDefaultRequirementType),
            QStringLiteral("CountryDefaults = ") + FCountryDefaultEPString};
}

T3CountryEPSelections::T3CountryEPSelections()
{
    // 99 has to be among these codes, because Selection falls back to it.
    for (int code : EPSelectionCountries)
        FSelections.emplace(code, T3CountryEPSelection(code));
}

bool T3CountryEPSelections::HasSelection(int countryCode) const
{
    return FSelections.count(countryCode) > 0;
}

const T3CountryEPSelection &T3CountryEPSelections::Selection(int countryCode) const
{
    // Code 36 shows the difference from defaultsOf: it has a case there but no map entry, so the
    // lookup returns the entry for 99 with five systems, not NRC2007 alone.
    const auto found = FSelections.find(countryCode);
    // at() throws if the key is absent, so the fallback relies on the constructor having added 99.
    return found != FSelections.end() ? found->second : FSelections.at(AnyCountryCode);
}
