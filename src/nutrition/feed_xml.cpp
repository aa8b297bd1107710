// The Feed element: the XML form of a feed in the collection files, the feed-list exchange files
// and the web-service feed record.
#include "nutrition/feed.h"

#include "foundation/convert_error.h"
#include "foundation/countries.h"
#include "foundation/date_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"

#include <QFile>
#include <cstring>

namespace {
constexpr int DryMatterDigits = 2;
constexpr int LastUpdatedDigits = 7;
const QString LineBreak = QStringLiteral("\r\n");

QString dryMatterText(double dryMatter)
{
    return FloatToFixedText(dryMatter, 15, DryMatterDigits);
}

QString element(int indent, const char *tag, const QString &value)
{
    return XMLIndent(indent) + XMLElement(QLatin1String(tag), value);
}

// Reads one field; a field that does not convert keeps the value it had, and the problem is noted.
template <typename Read>
void readField(QStringList &problems, const char *name, Read read)
{
    try {
        read();
    } catch (const EConvertError &error) {
        problems << QLatin1String(name) + QStringLiteral(": ") + error.message();
    }
}

int integerOf(const pugi::xml_node &node, const char *name)
{
    return StrictIntegerOf(XmlChildText(node, name));
}
} // namespace

QString FeedLoadProblemText(const TFeed &feed, const QStringList &problems)
{
    return QStringLiteral("Error loading feed %1, ID = %2").arg(feed.FeedName).arg(feed.VarnokID) + LineBreak
        + problems.join(LineBreak);
}

void TFeed::FeedAsXML(QStringList &lines, int indent) const
{
    const int inner = indent + 2;
    lines.reserve(lines.size() + 16 + int(NutrientDict.size()));
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Feed"));
    lines << element(inner, "FeedName", FeedName);
    lines << element(inner, "BrandID", QString::number(BrandID));
    lines << element(inner, "TemplateID", QString::number(FeedTemplateID(FeedTemplate)));
    lines << element(inner, "FeedTemplate", FeedTemplateName(FeedTemplate));
    lines << element(inner, "FeedSource", FeedSourceName(FeedSource));
    lines << element(inner, "Origin", QString::number(Origin));
    lines << element(inner, "FeedType", FeedTypeName(FeedType));
    lines << element(inner, "DryMatter", dryMatterText(DryMatter));
    lines << element(inner, "CarotenRich", BoolToTrueFalse(CarotenRich));
    lines << element(inner, "UserText", UserText);
    lines << element(inner, "FeedURL", FeedUrl);
    lines << element(inner, "Updated", DateTimeToDDMMYYYYHHNN(LastUpDated));
    lines << element(inner, "VarnokID", QString::number(VarnokID));
    lines << XMLIndent(inner) + XMLStartTag(QStringLiteral("Nutrients"));
    const QString nutrientIndent = XMLIndent(indent + 4);
    for (const TNutrient &nutrient : NutrientDict)
        lines << nutrientIndent + nutrient.NutrientAsXML();
    lines << XMLIndent(inner) + XMLEndTag(QStringLiteral("Nutrients"));
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Feed"));
}

QString TFeed::FeedAsXMLString() const
{
    QStringList lines;
    FeedAsXML(lines, 2);
    return lines.join(LineBreak);
}

QString TFeed::ReportValuesAsXML() const
{
    QStringList lines;
    FeedAsXML(lines, 0);
    return lines.join(LineBreak);
}

void TFeed::FeedAsTVandrelXMLObjectXML(QStringList &lines, int indent) const
{
    const int inner = indent + 2;
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Item"));
    lines << element(inner, "FeedName", FeedName);
    lines << element(inner, "BrandID", QString::number(BrandID));
    lines << element(inner, "Origin", QString::number(Origin));
    lines << element(inner, "FeedSource", QString::number(int(FeedSource)));
    lines << element(inner, "FeedType", QString::number(int(FeedType)));
    lines << element(inner, "DryMatter", dryMatterText(DryMatter));
    lines << element(inner, "FeedTemplate", QString::number(int(FeedTemplate)));
    lines << element(inner, "IsCarotenRich", BoolToTrueFalse(CarotenRich));
    lines << element(inner, "UserText", UserText);
    lines << element(inner, "FeedURL", FeedUrl);
    lines << element(inner, "LastUpdated", FloatToFixedText(LastUpDated, 15, LastUpdatedDigits));
    lines << element(inner, "VarnokID", QString::number(VarnokID));
    lines << element(inner, "Documentation", QStringLiteral("XXDocumentationXX"));
    lines << XMLIndent(inner) + XMLStartTag(QStringLiteral("Nutrients"));
    for (const TNutrient &nutrient : NutrientDict)
        nutrient.NutrientAsTVandrelXMLObjectXML(lines, indent + 4);
    lines << XMLIndent(inner) + XMLEndTag(QStringLiteral("Nutrients"));
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Item"));
}

QStringList TFeed::readNutrients(const pugi::xml_node &nutrientsNode)
{
    QStringList problems;
    for (pugi::xml_node node = nutrientsNode.child("Nutrient"); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const pugi::xml_attribute name = node.attribute("Name");
        try {
            if (TNutrient *existing = name ? GetNutrient(SharedNutrientName(name.value())) : nullptr)
                existing->SetValuesFromXMLNode(node);
            else
                NutrientDict.push_back(TNutrient::CreatefromXMLNode(node));
        } catch (const EConvertError &error) {
            problems << QStringLiteral("Nutrient skipped: ") + error.message();
        }
    }
    return problems;
}

QStringList TFeed::readFeedElement(const pugi::xml_node &feedNode, ElementForm form)
{
    QStringList problems;
    FeedName = XmlChildText(feedNode, "FeedName");
    if (form == ElementForm::File)
        BrandName = XmlChildText(feedNode, "Brand");
    BrandID = TBrands::UnknownBrandID;
    readField(problems, "BrandID", [&] { BrandID = integerOf(feedNode, "BrandID"); });
    FeedSource = FeedSourceOfName(XmlChildText(feedNode, "FeedSource"));
    FeedTemplate = TFeedTemplate::TemplateFeed_NotTemplate;
    if (form == ElementForm::WebRecord && feedNode.child("TemplateID")) {
        readField(problems, "TemplateID", [&] {
            FeedTemplate = FeedTemplateOfText(QString::number(integerOf(feedNode, "TemplateID")));
        });
    }
    if (form == ElementForm::File || feedNode.child("FeedTemplate"))
        FeedTemplate = FeedTemplateOfText(XmlChildText(feedNode, "FeedTemplate"));
    FeedType = FeedTypeOfName(XmlChildText(feedNode, "FeedType"));
    Origin = FallbackCountry;
    readField(problems, "Origin", [&] { Origin = integerOf(feedNode, "Origin"); });
    DryMatter = TextToFloat(XmlChildText(feedNode, "DryMatter"));
    CarotenRich = IsTrueText(XmlChildText(feedNode, "CarotenRich"));
    UserText = XmlChildText(feedNode, "UserText");
    FeedUrl = XmlChildText(feedNode, "FeedURL");
    LastUpDated = NoDate;
    readField(problems, "Updated", [&] { LastUpDated = DDMMYYYYHHNNToDateTime(XmlChildText(feedNode, "Updated")); });
    readField(problems, "VarnokID", [&] { VarnokID = integerOf(feedNode, "VarnokID"); });
    problems << readNutrients(feedNode.child("Nutrients"));
    return problems;
}

QStringList TFeed::LoadFeedFromXMLNode(const pugi::xml_node &feedNode, const TBrands &brands)
{
    const QStringList problems = readFeedElement(feedNode, ElementForm::File);
    if (BrandID != TBrands::UnknownBrandID)
        BrandName = brands.GetBrandName(BrandID);
    return problems;
}

QStringList TFeed::LoadWebFeedFromXMLNode(const pugi::xml_node &feedNode)
{
    return readFeedElement(feedNode, ElementForm::WebRecord);
}

bool TFeed::LoadFeedFromXMLFile(const QString &fileName, const TBrands &brands)
{
    if (!QFile::exists(fileName)) {
        ShowClassicMessage(QStringLiteral("File not found: ") + fileName);
        return false;
    }
    XmlDocument document;
    if (!document.loadFile(fileName) || !document.hasDocumentElement("Feed")) {
        ShowClassicMessage(fileName + QStringLiteral(" is not a valid Feed-file"));
        return false;
    }
    const QStringList problems = LoadFeedFromXMLNode(document.documentElement(), brands);
    if (!problems.isEmpty())
        ShowClassicMessage(FeedLoadProblemText(*this, problems));
    return true;
}
