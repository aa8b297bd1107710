#include "foundation/feed_type_name_organizer.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_tag_line.h"
#include "foundation/xml_text.h"

OperationResult TFeedTypeNameOrganizer::LoadOrganizerFromXMLFile(const QString &fileName)
{
    XmlDocument document;
    if (OperationResult loaded = LoadXmlFileReportingDamage(document, fileName); !loaded)
        return loaded;
    const QString invalid = TranslateKey("NotValidFeedTypesFileTxt").arg(fileName);
    OperationResult result = OperationResult::failure(invalid);
    if (document.hasDocumentElement("FeedTypes")) {
        const pugi::xml_node names = document.documentElement().child("FeedTypeNames");
        if (!names)
            return OperationResult::success();
        result = LoadOrganizerFromXMLNode(names);
        if (result)
            return result;
        result.message = invalid + QStringLiteral("\r\n") + result.message;
    }
    ShowClassicMessage(result.message);
    return result;
}

OperationResult TFeedTypeNameOrganizer::LoadOrganizerFromXMLNode(const pugi::xml_node &node)
{
    QMap<int, QMap<TFeedType, QString>> loaded;
    for (pugi::xml_node countryNode = node.child("Country"); countryNode; countryNode = countryNode.next_sibling()) {
        if (!XmlIsElement(countryNode))
            continue;
        bool numeric = false;
        const int country = XmlAttributeText(countryNode, "CountryCode").toInt(&numeric);
        if (!numeric)
            return OperationResult::failure(TranslateKey("CountryWithoutValidCountryCodeTxt")
                                                .arg(XmlAttributeText(countryNode, "CountryCode")));
        if (loaded.contains(country))
            return OperationResult::failure(TranslateKey("CountryGivenTwiceTxt").arg(QString::number(country)));
        QMap<TFeedType, QString> &names = loaded[country];
        for (pugi::xml_node nameNode = countryNode.child("Name"); nameNode; nameNode = nameNode.next_sibling()) {
            if (!XmlIsElement(nameNode))
                continue;
            const TFeedType type = FeedTypeOfName(XmlAttributeText(nameNode, "Global"));
            if (names.contains(type))
                return OperationResult::failure(
                    TranslateKey("FeedTypeNamedTwiceInCountryTxt").arg(FeedTypeName(type), QString::number(country)));
            names.insert(type, XmlAttributeText(nameNode, "Value"));
        }
    }
    AllCountryFeedTypeNames = std::move(loaded);
    return OperationResult::success();
}

QString TFeedTypeNameOrganizer::GetDisplayName(TFeedType type) const
{
    const QString name = nameWithFallback(FActiveCountry, type);
    return name.isEmpty() ? FeedTypeName(type) : name;
}

QString TFeedTypeNameOrganizer::GetNameForCountry(int country, TFeedType type) const
{
    const QString name = nameWithFallback(country, type);
    return name.isEmpty() ? TranslateKey("FeedTypeNameMissingTxt") : name;
}

QString TFeedTypeNameOrganizer::nameWithFallback(int country, TFeedType type) const
{
    for (int candidate : {country, FallbackCountry}) {
        const auto names = AllCountryFeedTypeNames.constFind(candidate);
        if (names != AllCountryFeedTypeNames.cend() && names->contains(type))
            return names->value(type);
    }
    return {};
}

void TFeedTypeNameOrganizer::OrganizerAsXML(QStringList &lines, int indent) const
{
    const QString element = QStringLiteral("FeedTypeNames");
    lines << XMLIndent(indent) + XMLStartTag(element);
    for (auto country = AllCountryFeedTypeNames.cbegin(); country != AllCountryFeedTypeNames.cend(); ++country) {
        lines << XMLIndent(indent + 2)
                + XMLTagLine(QStringLiteral("Country"),
                             {{QStringLiteral("CountryCode"), QString::number(country.key())}}, false);
        for (auto name = country->cbegin(); name != country->cend(); ++name) {
            lines << XMLIndent(indent + 4)
                    + XMLTagLine(
                         QStringLiteral("Name"),
                         {{QStringLiteral("Global"), FeedTypeName(name.key())}, {QStringLiteral("Value"), *name}},
                         true);
        }
        lines << XMLIndent(indent + 2) + XMLEndTag(QStringLiteral("Country"));
    }
    lines << XMLIndent(indent) + XMLEndTag(element);
}

TFeedTypeNameOrganizer &FeedTypeNames()
{
    static TFeedTypeNameOrganizer withoutContext;
    AppContext *context = AppContext::current();
    if (!context)
        return withoutContext;
    if (!context->FeedTypeNames)
        context->FeedTypeNames = std::make_unique<TFeedTypeNameOrganizer>();
    return *context->FeedTypeNames;
}
