/*
 * Turns one brand into its XML element and back, and works out the country code held in a generic
 * brand's name. AsXML and ReadFromXMLNode mirror each other for the ID, the name, the member flag
 * and the country addresses. BrandURL is not part of the element, so it has to be filled again
 * after a load.
 */
#include "nutrition/brand.h"

#include "foundation/number_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

namespace {
// Member brands are written "-1", the others "0"; "-1", any other non-zero number and "True"
// read as true.
bool memberFlagOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool isNumber = false;
    const int value = trimmed.toInt(&isNumber);
    // Empty or other non-numeric text fails the conversion and reads as false.
    return isNumber && value != 0;
}
} // namespace

TBrand::TBrand(int brandID, const QString &name) : BrandID(brandID), Name(name) {}

QStringList TBrand::AsXML(int indent) const
{
    QStringList lines;
    lines << XMLIndent(indent) + XMLTagOpen(QStringLiteral("brand"))
            + XMLAttribute(QStringLiteral("id"), QString::number(BrandID)) + XMLAttribute(QStringLiteral("name"), Name)
            + XMLAttribute(QStringLiteral("member_brand"), GuarantyBrand ? QStringLiteral("-1") : QStringLiteral("0"))
            + XMLTagClose();
    lines << XMLIndent(indent + 2) + XMLStartTag(QStringLiteral("country_list"));
    // The map is ordered by country code, so the same brand gives the same lines at every save.
    for (const auto &[country, url] : FBrandCountryURLs)
        lines << XMLIndent(indent + 4) + XMLTagOpen(QStringLiteral("country"))
                + XMLAttribute(QStringLiteral("id"), QString::number(country))
                + XMLAttribute(QStringLiteral("url"), url) + XMLEmptyTagClose();
    lines << XMLIndent(indent + 2) + XMLEndTag(QStringLiteral("country_list"));
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("brand"));
    return lines;
}

void TBrand::ReadFromXMLNode(const pugi::xml_node &node)
{
    BrandID = StrictIntegerOf(XmlAttributeText(node, "id"));
    Name = XmlAttributeText(node, "name");
    // Without the attribute the flag keeps its value, which is false for a new brand.
    if (node.attribute("member_brand"))
        GuarantyBrand = memberFlagOf(XmlAttributeText(node, "member_brand"));
    // A country listed twice keeps its last address. A country ID that is not a whole number
    // throws out of the whole read and leaves the brand partly filled, so the caller has to
    // discard it.
    for (const pugi::xml_node &country : node.child("country_list").children())
        SetCountryURL(StrictIntegerOf(XmlAttributeText(country, "id")), XmlAttributeText(country, "url"));
}

QString TBrand::GenericBrandName(int countryCode)
{
    return GenericMark + QString::number(countryCode);
}

bool TBrand::IsGenericBrand() const
{
    return IsGenericBrandName(Name);
}

int TBrand::GenericBrandCountryID() const
{
    if (!IsGenericBrand())
        return 0;
    return StrictIntegerOf(Name.mid(GenericMark.size()).trimmed());
}

QString TBrand::GetCountryURL(int countryCode) const
{
    const auto found = FBrandCountryURLs.find(countryCode);
    return found == FBrandCountryURLs.end() ? QString() : found->second;
}

void TBrand::SetCountryURL(int countryCode, const QString &url)
{
    FBrandCountryURLs[countryCode] = url;
}
