#include "foundation/feed_type_name_organizer.h"

#include "foundation/app_context.h"
#include "foundation/xml_reader.h"

namespace {
constexpr int FallbackCountry = 44;

bool isElement(const pugi::xml_node &node)
{
    return node.type() == pugi::node_element;
}
} // namespace

bool TFeedTypeNameOrganizer::LoadOrganizerFromXMLFile(const QString &fileName)
{
    XmlDocument document;
    if (!document.loadFile(fileName)) {
        // TODO(merge): XMLFileLoadError + ShowClassicMessage
        UserPrompter().showMessage(fileName + QStringLiteral(": ") + document.errorMessage());
        return false;
    }
    if (!document.hasDocumentElement("FeedTypes")) {
        UserPrompter().showMessage(fileName + QStringLiteral(": Not valid FeedTypes-file"));
        return false;
    }
    const pugi::xml_node names = document.documentElement().child("FeedTypeNames");
    if (!names)
        return true;
    const QString problem = LoadOrganizerFromXMLNode(names);
    if (problem.isEmpty())
        return true;
    UserPrompter().showMessage(fileName + QStringLiteral(": Not valid FeedTypes-file\r\n") + problem);
    return false;
}

QString TFeedTypeNameOrganizer::LoadOrganizerFromXMLNode(const pugi::xml_node &node)
{
    QMap<int, QMap<TFeedType, QString>> loaded;
    for (pugi::xml_node countryNode = node.child("Country"); countryNode; countryNode = countryNode.next_sibling()) {
        if (!isElement(countryNode))
            continue;
        bool numeric = false;
        const int country = XmlAttributeText(countryNode, "CountryCode").toInt(&numeric);
        if (!numeric)
            return QStringLiteral("Country without a valid CountryCode \"%1\"")
                .arg(XmlAttributeText(countryNode, "CountryCode"));
        if (loaded.contains(country))
            return QStringLiteral("Country %1 given twice").arg(country);
        QMap<TFeedType, QString> &names = loaded[country];
        for (pugi::xml_node nameNode = countryNode.child("Name"); nameNode; nameNode = nameNode.next_sibling()) {
            if (!isElement(nameNode))
                continue;
            const TFeedType type = FeedTypeOfName(XmlAttributeText(nameNode, "Global"));
            if (names.contains(type))
                return QStringLiteral("Feed type \"%1\" named twice in country %2").arg(FeedTypeName(type)).arg(country);
            names.insert(type, XmlAttributeText(nameNode, "Value"));
        }
    }
    AllCountryFeedTypeNames = std::move(loaded);
    return {};
}

QString TFeedTypeNameOrganizer::GetDisplayName(TFeedType type) const
{
    const QString name = nameWithFallback(FActiveCountry, type);
    return name.isEmpty() ? FeedTypeName(type) : name;
}

QString TFeedTypeNameOrganizer::GetNameForCountry(int country, TFeedType type) const
{
    const QString name = nameWithFallback(country, type);
    return name.isEmpty() ? QStringLiteral("FeedType: Name missing") : name;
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
