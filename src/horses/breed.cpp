#include "horses/breed.h"

#include "foundation/countries.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_short_text.h"
#include "foundation/xml_text.h"
#include "horses/sorted_text_list.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {
// Countries whose users see the breed names of the United Kingdom.
bool usesUKAlias(int country)
{
    return country == 31 || country == 61 || country == 353;
}

QString threeDigitCode(int country)
{
    return QStringLiteral("%1").arg(country, 3, 10, QLatin1Char('0'));
}

// Whole kilograms with every digit of the integer part.
QString wholeKilogramText(double weight)
{
    return FloatToFixedText(weight, 15, 0).trimmed();
}

// A whole number from a text of decimal digits (with an optional sign); none otherwise.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

// A weight of the JSON form, a number or a text; none for one out of the range of a body weight.
std::optional<double> jsonWeight(const QJsonValue &value)
{
    if (!value.isDouble())
        return CheckedNumber(value.toString(), OutsideRange::BodyWeight);
    const double weight = value.toDouble();
    return OutsideRange::BodyWeight.Holds(weight) ? std::optional<double>(weight) : std::nullopt;
}

// Adds the alias unless its country is no whole number or has an alias already; false when it was
// left out.
bool addReadAlias(TBreed &breed, const QString &countryText, const QString &name)
{
    const std::optional<int> country = wholeNumber(countryText);
    if (!country || breed.HasAliasCountry(*country))
        return false;
    breed.AddAlias(*country, name);
    return true;
}

// The object's members by lower-cased key.
QJsonObject lowerCaseKeys(const QJsonObject &object)
{
    QJsonObject lowered;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!lowered.contains(it.key().toLower()))
            lowered.insert(it.key().toLower(), it.value());
    return lowered;
}
} // namespace

TBreed TBreed::CreateTest()
{
    TBreed breed;
    breed.GlobalName = QStringLiteral("TestBreed");
    breed.MaleWeight = 567;
    breed.FemaleWeight = 456;
    breed.AddAlias(44, QStringLiteral("UK Breed"));
    breed.AddAlias(47, QStringLiteral("Norsk Rasenavn"));
    return breed;
}

void TBreed::AddAlias(int key, const QString &value)
{
    Alias.insert(key, value);
}

void TBreed::SetAliasName(int country, const QString &name)
{
    Alias.insert(country, name);
}

void TBreed::ClearAlias()
{
    Alias.clear();
}

bool TBreed::HasAliasCountry(int country) const
{
    return Alias.contains(country);
}

QString TBreed::DisplayName(int key) const
{
    const int country = usesUKAlias(key) ? 44 : key;
    return Alias.value(country, GlobalName);
}

QString TBreed::AliasCountryKey(int countryID)
{
    return QStringLiteral("[") + threeDigitCode(countryID) + QStringLiteral("] ") + CountryName(countryID);
}

QString TBreed::AliasNameValuePair(int countryID) const
{
    const QString name = DisplayName(countryID);
    return AliasCountryKey(countryID) + QStringLiteral("=") + (name == GlobalName ? QString() : name);
}

QStringList TBreed::GetAliasNameValuePairs() const
{
    QStringList pairs;
    for (int country : ValidCountries())
        pairs << AliasNameValuePair(country);
    return SortedTextList(pairs);
}

QStringList TBreed::GetAliasCountries() const
{
    QStringList countries;
    for (int country : Alias.keys())
        countries << threeDigitCode(country);
    return SortedTextList(countries);
}

double TBreed::GetAdultWeight(TSex sex) const
{
    return sex == TSex::seFemale ? FemaleWeight : MaleWeight;
}

QString TBreed::MaleWeightText() const
{
    return wholeKilogramText(MaleWeight);
}

QString TBreed::FemaleWeightText() const
{
    return wholeKilogramText(FemaleWeight);
}

QString TBreed::ImageFileName() const
{
    return GlobalName + QStringLiteral(".jpg");
}

void TBreed::SetBreedValues(const TBreed &source)
{
    GlobalName = source.GlobalName;
    MaleWeight = source.MaleWeight;
    FemaleWeight = source.FemaleWeight;
    BloodType = source.BloodType;
    ClearAlias();
    for (int country : source.Alias.keys())
        SetAliasName(country, source.DisplayName(country));
}

void TBreed::AsXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    AsXML(writer, indent);
}

void TBreed::AsXML(XmlLineWriter &writer, int indent) const
{
    writer.StartTag(indent, "Breed");
    writer.Element(indent + 2, "Name", GlobalName);
    writer.FixedElement(indent + 2, "MaleWeight", MaleWeight, 15, 0);
    writer.FixedElement(indent + 2, "FemaleWeight", FemaleWeight, 15, 0);
    writer.Element(indent + 2, "BloodType", EnumName(BloodTypeGlobalNames, BloodType));
    writer.StartTag(indent + 2, "NameAlias");
    for (auto it = Alias.constBegin(); it != Alias.constEnd(); ++it) {
        writer.OpenTag(indent + 4, "Alias");
        writer.Attribute("Key", std::to_string(it.key()));
        writer.Attribute("Value", it.value());
        writer.CloseEmptyTag();
    }
    writer.EndTag(indent + 2, "NameAlias");
    writer.EndTag(indent, "Breed");
}

bool TBreed::LoadFromXMLNode(const pugi::xml_node &breedNode, QStringList *problems)
{
    QStringList found;
    bool allRead = true;
    GlobalName = XmlChildText(breedNode, "Name");
    const pugi::xml_node aliases = breedNode.child("NameAlias");
    if (aliases.child("Alias")) {
        ClearAlias();
        for (pugi::xml_node alias = aliases.child("Alias"); alias; alias = alias.next_sibling())
            if (!addReadAlias(*this, XmlAttributeText(alias, "Key"), XmlAttributeText(alias, "Value")))
                allRead = false;
    }
    if (!allRead)
        found << QStringLiteral("NameAlias");
    MaleWeight = 0.0;
    FemaleWeight = 0.0;
    ReadXmlChildNumber(breedNode, "MaleWeight", OutsideRange::BodyWeight, MaleWeight, &found);
    ReadXmlChildNumber(breedNode, "FemaleWeight", OutsideRange::BodyWeight, FemaleWeight, &found);
    BloodType = WithXmlText(breedNode.child("BloodType"), &BloodTypeOfName);
    if (problems)
        *problems << found;
    return found.isEmpty();
}

QJsonObject TBreed::AsJson() const
{
    QJsonArray aliases;
    for (auto it = Alias.constBegin(); it != Alias.constEnd(); ++it)
        aliases.append(QJsonObject{{QString::number(it.key()), it.value()}});
    return QJsonObject{{QStringLiteral("name"), GlobalName},
                       {QStringLiteral("maleweight"), MaleWeightText()},
                       {QStringLiteral("femaleweight"), FemaleWeightText()},
                       {QStringLiteral("imagefilename"), ImageFileName()},
                       {QStringLiteral("bloodtype"), QString::number(static_cast<int>(BloodType))},
                       {QStringLiteral("namealias"), aliases}};
}

bool TBreed::LoadFromJson(const QJsonObject &jo)
{
    const QJsonObject breed = lowerCaseKeys(jo);
    bool allRead = true;
    if (breed.contains(QStringLiteral("name")))
        GlobalName = breed.value(QStringLiteral("name")).toString();
    for (const auto &[key, weight] : {std::pair(QStringLiteral("maleweight"), &MaleWeight),
                                      std::pair(QStringLiteral("femaleweight"), &FemaleWeight)}) {
        if (!breed.contains(key))
            continue;
        const std::optional<double> read = jsonWeight(breed.value(key));
        *weight = read.value_or(0.0);
        allRead = allRead && read;
    }
    if (breed.contains(QStringLiteral("bloodtype"))) {
        const QJsonValue value = breed.value(QStringLiteral("bloodtype"));
        const std::optional<int> position =
            value.isDouble() ? std::optional<int>(value.toInt(-1)) : wholeNumber(value.toString());
        if (position && *position >= 0 && *position < static_cast<int>(BloodTypeGlobalNames.size()))
            BloodType = static_cast<TBloodType>(*position);
    }
    if (breed.contains(QStringLiteral("namealias"))) {
        ClearAlias();
        for (const QJsonValue &entry : breed.value(QStringLiteral("namealias")).toArray()) {
            const QJsonObject pair = entry.toObject();
            if (!pair.isEmpty() && !addReadAlias(*this, pair.begin().key(), pair.begin().value().toString()))
                allRead = false;
        }
    }
    return allRead;
}

QString TBreed::TestReport() const
{
    QStringList lines{QString(), QStringLiteral("Breed = ") + GlobalName,
                      QStringLiteral("MaleWeight = ") + MaleWeightText(),
                      QStringLiteral("FemaleWeight = ") + FemaleWeightText(),
                      QStringLiteral("BloodType = ") + BloodTypeDisplayName(BloodType)};
    for (int country : Alias.keys())
        lines << AliasNameValuePair(country);
    return lines.join(QStringLiteral("\r\n"));
}

QString TBreed::TestReportXML() const
{
    QStringList lines{QStringLiteral("TBreed.TestReportXML")};
    AsXML(lines, 0);
    return lines.join(QStringLiteral("\r\n"));
}
