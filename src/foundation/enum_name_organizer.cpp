#include "foundation/enum_name_organizer.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_tag_line.h"
#include "foundation/xml_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// A text as a JSON string literal, quotes and escapes included.
QString jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

TEnumNameOrganizerBase::TEnumNameOrganizerBase(const QString &typeName, const QString &elementName)
    : FTypeName(typeName), FElementName(elementName.isEmpty() ? typeName : elementName)
{
}

QString TEnumNameOrganizerBase::CountryList() const
{
    QString list;
    for (auto it = CountryItemNames.cbegin(); it != CountryItemNames.cend(); ++it)
        list += QString::number(it.key()) + QStringLiteral("\r\n");
    return list;
}

void TEnumNameOrganizerBase::AddCountry(int country)
{
    if (!CountryItemNames.contains(country))
        CountryItemNames.insert(country, {});
}

bool TEnumNameOrganizerBase::AddTranslation(int country, const QString &globalName, const QString &displayName)
{
    AddCountry(country);
    QMap<QString, QString> &names = CountryItemNames[country];
    if (names.contains(globalName))
        return false;
    names.insert(globalName, displayName);
    return true;
}

QString TEnumNameOrganizerBase::DisplayName(const QString &globalName) const
{
    return DisplayNameForCountry(FActiveCountry, globalName);
}

QString TEnumNameOrganizerBase::DisplayNameForCountry(int country, const QString &globalName) const
{
    const auto names = CountryItemNames.constFind(country);
    if (names == CountryItemNames.cend())
        return globalName;
    return names->value(globalName, globalName);
}

QString TEnumNameOrganizerBase::GetGlobalName(int country, const QString &displayName) const
{
    const auto names = CountryItemNames.constFind(country);
    if (names == CountryItemNames.cend())
        return {};
    for (const auto &[ordinal, globalName] : GlobalItemNames) {
        const auto found = names->constFind(globalName);
        if (found != names->cend() && *found == displayName)
            return globalName;
    }
    return {};
}

OperationResult TEnumNameOrganizerBase::LoadFromXMLNode(const pugi::xml_node &typeNode)
{
    TEnumNameOrganizerBase loaded = *this;
    for (pugi::xml_node countryNode = typeNode.child("Country"); countryNode;
         countryNode = countryNode.next_sibling()) {
        if (!XmlIsElement(countryNode))
            continue;
        bool numeric = false;
        const int country = XmlAttributeText(countryNode, "CountryCode").toInt(&numeric);
        if (!numeric)
            return OperationResult::failure(TranslateKey("ElementCountryWithoutValidCountryCodeTxt")
                                                .arg(FElementName, XmlAttributeText(countryNode, "CountryCode")));
        loaded.AddCountry(country);
        for (pugi::xml_node nameNode = countryNode.child("Name"); nameNode; nameNode = nameNode.next_sibling()) {
            if (!XmlIsElement(nameNode))
                continue;
            if (!nameNode.attribute("Global") || !nameNode.attribute("Value"))
                return OperationResult::failure(
                    TranslateKey("ElementNameWithoutGlobalOrValueTxt").arg(FElementName, QString::number(country)));
            const QString globalName = XmlAttributeText(nameNode, "Global");
            if (!loaded.AddTranslation(country, globalName, XmlAttributeText(nameNode, "Value")))
                return OperationResult::failure(
                    TranslateKey("ElementNameGivenTwiceInCountryTxt").arg(FElementName, globalName, QString::number(country)));
        }
    }
    *this = std::move(loaded);
    return OperationResult::success();
}

pugi::xml_node TEnumNameOrganizerBase::findTypeNode(const pugi::xml_node &documentElement) const
{
    for (const QString &name : {FTypeName, FElementName}) {
        const QByteArray tag = name.toUtf8();
        if (tag == documentElement.name())
            return documentElement;
        if (const pugi::xml_node child = documentElement.child(tag.constData()))
            return child;
    }
    return {};
}

OperationResult TEnumNameOrganizerBase::LoadFromXMLFile(const QString &fileName)
{
    XmlDocument document;
    if (OperationResult loaded = LoadXmlFileReportingDamage(document, fileName); !loaded)
        return loaded;
    QString message = TranslateKey("NotValidTypeNamesFileTxt").arg(fileName);
    if (const pugi::xml_node typeNode = findTypeNode(document.documentElement())) {
        const OperationResult read = LoadFromXMLNode(typeNode);
        if (read)
            return read;
        message += QStringLiteral("\r\n") + read.message;
    }
    ShowClassicMessage(message);
    return OperationResult::failure(message);
}

void TEnumNameOrganizerBase::AsXML(QStringList &lines, int indent) const
{
    lines << XMLIndent(indent) + XMLStartTag(FElementName);
    for (auto it = CountryItemNames.cbegin(); it != CountryItemNames.cend(); ++it)
        appendCountryXML(lines, it.key(), indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(FElementName);
}

void TEnumNameOrganizerBase::AsCountryXML(int country, int indent, QStringList &lines) const
{
    lines << XMLIndent(indent) + XMLStartTag(FElementName);
    if (CountryItemNames.contains(country))
        appendCountryXML(lines, country, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(FElementName);
}

void TEnumNameOrganizerBase::appendCountryXML(QStringList &lines, int country, int indent) const
{
    const QString code = QString::number(country);
    lines << XMLIndent(indent) + XMLTagLine(QStringLiteral("Country"), {{QStringLiteral("CountryCode"), code}}, false);
    for (const auto &[ordinal, globalName] : GlobalItemNames) {
        lines << XMLIndent(indent + 2)
                + XMLTagLine(QStringLiteral("Name"),
                             {{QStringLiteral("Global"), globalName},
                              {QStringLiteral("Value"), DisplayNameForCountry(country, globalName)}},
                             true);
    }
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Country"));
}

OperationResult TEnumNameOrganizerBase::SaveToXMLFile(const QString &fileName) const
{
    return SaveTemplateFile(fileName, 1);
}

OperationResult TEnumNameOrganizerBase::SaveTemplateFile(const QString &fileName, int copies) const
{
    QStringList element;
    AsXML(element, 4);
    QStringList lines;
    for (int copy = 0; copy < copies; ++copy)
        lines << element;
    return SaveTextLines(fileName, lines);
}

QString TEnumNameOrganizerBase::AsCountryJson(int country) const
{
    if (!CountryItemNames.contains(country))
        return {};
    QStringList pairs;
    for (const auto &[ordinal, globalName] : GlobalItemNames)
        pairs << jsonString(globalName) + QStringLiteral(": ") + jsonString(DisplayNameForCountry(country, globalName));
    return QStringLiteral("{") + jsonString(QString::number(country)) + QStringLiteral(": {")
        + pairs.join(QStringLiteral(", ")) + QStringLiteral("}}");
}

bool TEnumNameOrganizerBase::AddGlobalItemNameOfOrdinal(int ordinal, const QString &globalName)
{
    return GlobalItemNames.emplace(ordinal, globalName).second;
}

bool TEnumNameOrganizerBase::AddTranslationOfOrdinal(int country, int ordinal, const QString &displayName)
{
    const auto found = GlobalItemNames.find(ordinal);
    return found != GlobalItemNames.end() && AddTranslation(country, found->second, displayName);
}

QString TEnumNameOrganizerBase::DisplayNameOfOrdinal(int ordinal) const
{
    const auto found = GlobalItemNames.find(ordinal);
    return found == GlobalItemNames.end() ? QString() : DisplayName(found->second);
}

int TEnumNameOrganizerBase::OrdinalOfGlobalName(const QString &globalName) const
{
    int result = -1;
    for (const auto &[ordinal, name] : GlobalItemNames) {
        if (name == globalName)
            result = ordinal;
    }
    return result;
}

QString TEnumNameOrganizerBase::GlobalNameOfOrdinal(int ordinal) const
{
    const auto found = GlobalItemNames.find(ordinal);
    return found == GlobalItemNames.end() ? QString() : found->second;
}
