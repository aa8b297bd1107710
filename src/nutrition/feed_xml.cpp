// The Feed element: the XML form of a feed in the collection files, the feed-list exchange files
// and the web-service feed record.
#include "foundation/line_end.h"
#include "nutrition/feed.h"

#include "foundation/convert_error.h"
#include "foundation/countries.h"
#include "foundation/date_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"

#include <QFile>
#include <cstring>

namespace {
constexpr int DryMatterDigits = 2;
// The Item form writes LastUpDated as a plain number with this many decimals, while the Feed form
// writes it as a date text.
constexpr int LastUpdatedDigits = 7;

QString dryMatterText(double dryMatter)
{
    return FloatToFixedText(dryMatter, 15, DryMatterDigits);
}

// The dry matter of a DryMatter element; 0 for a missing or blank one. Throws EConvertError for
// one out of the range of a dry matter.
double dryMatterOf(const pugi::xml_node &child)
{
    const char *text = child.child_value();
    // No number comes back for a blank text as well as for a refused one, so the two are told
    // apart below. A missing element needs no test of its own, since pugixml gives an empty text
    // for a null node.
    if (const std::optional<double> percent = CheckedUtf8Number(text, OutsideRange::DryMatterPercent))
        return *percent;
    const QString whole = QString::fromUtf8(text);
    if (whole.trimmed().isEmpty())
        return 0.0;
    throw EConvertError(RefusedNumberReason(whole, OutsideRange::DryMatterPercent));
}

QString element(int indent, const char *tag, const QString &value)
{
    return XMLIndent(indent) + XMLElement(QLatin1String(tag), value);
}

// Reads one field; a field that does not convert keeps the value it had, and the problem is noted.
template <typename Read>
void readField(QStringList &problems, const char *name, Read read)
{
    // Only EConvertError is caught; any other exception ends the whole load. A field keeps its
    // value because the conversion throws before the assignment inside the callback, so a callback
    // should convert first and assign last.
    try {
        read();
    } catch (const EConvertError &error) {
        problems << QLatin1String(name) + QStringLiteral(": ") + error.message();
    }
}

// The children of a Feed element by name (the first of each name), found in one pass.
struct FeedChildren
{
    // A child that is not found stays a null node, which reads as empty text. Readers therefore
    // test a node only where a missing element must differ from an empty one.
    pugi::xml_node FeedName, Brand, BrandID, FeedSource, TemplateID, FeedTemplate, FeedType, Origin, DryMatter,
        CarotenRich, UserText, FeedURL, Updated, VarnokID, Nutrients;

    explicit FeedChildren(const pugi::xml_node &feedNode)
    {
        for (pugi::xml_node child = feedNode.first_child(); child; child = child.next_sibling()) {
            // A slot already filled is not overwritten, which is what makes the first of two equal
            // names count. Children with unknown names get no slot and are passed over.
            if (pugi::xml_node *slot = slotOf(child.name()); slot && !*slot)
                *slot = child;
        }
    }

private:
    pugi::xml_node *slotOf(const char *name)
    {
        struct Entry
        {
            const char *name;
            pugi::xml_node FeedChildren::*slot;
        };
        // A new field needs a line here as well as a member above; without it the node stays null
        // and the element reads as if it were missing. Names are compared with their letter case.
        static const Entry entries[] = {
            {"FeedName", &FeedChildren::FeedName},     {"Brand", &FeedChildren::Brand},
            {"BrandID", &FeedChildren::BrandID},       {"FeedSource", &FeedChildren::FeedSource},
            {"TemplateID", &FeedChildren::TemplateID}, {"FeedTemplate", &FeedChildren::FeedTemplate},
            {"FeedType", &FeedChildren::FeedType},     {"Origin", &FeedChildren::Origin},
            {"DryMatter", &FeedChildren::DryMatter},   {"CarotenRich", &FeedChildren::CarotenRich},
            {"UserText", &FeedChildren::UserText},     {"FeedURL", &FeedChildren::FeedURL},
            {"Updated", &FeedChildren::Updated},       {"VarnokID", &FeedChildren::VarnokID},
            {"Nutrients", &FeedChildren::Nutrients},
        };
        for (const Entry &entry : entries) {
            // Comparing the first letter saves most calls of strcmp. Text and comment nodes have
            // an empty name, which matches no entry.
            if (entry.name[0] == name[0] && std::strcmp(entry.name, name) == 0)
                return &(this->*entry.slot);
        }
        return nullptr;
    }
};
} // namespace

// The name and number are taken from the feed as it is now, so this is called after loading, when
// they are those of the element just read. Each problem gets a line of its own.
QString FeedLoadProblemText(const TFeed &feed, const QStringList &problems)
{
    return TranslateKey("ErrorLoadingFeedWithIDTxt").arg(feed.FeedName, QString::number(feed.VarnokID)) + CRLF
        + problems.join(CRLF);
}

// Writes the form that readFeedElement reads back, so element names and value texts must stay in
// step with it. The lines are appended, which lets a caller collect several feeds in one list, and
// indent is the column of the Feed tag itself.
void TFeed::FeedAsXML(QStringList &lines, int indent) const
{
    const int inner = indent + 2;
    lines.reserve(lines.size() + 16 + int(NutrientDict.size()));
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Feed"));
    lines << element(inner, "FeedName", FeedName);
    // The brand's name is not written. LoadFeedFromXMLNode gets it from the brand list by this
    // number.
    lines << element(inner, "BrandID", QString::number(BrandID));
    // The template is written both as a number and as a name. Reading a file uses the name; a web
    // record may use either, and the name wins.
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
    // The nutrients are written in the order the feed holds them, and a reload into an empty feed
    // appends them in that same order.
    for (const TNutrient &nutrient : NutrientDict)
        lines << nutrientIndent + nutrient.NutrientAsXML();
    lines << XMLIndent(inner) + XMLEndTag(QStringLiteral("Nutrients"));
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Feed"));
}

QString TFeed::FeedAsXMLString() const
{
    QStringList lines;
    // Indented by two, to sit inside a surrounding element; ReportValuesAsXML gives the same lines
    // starting at the margin.
    FeedAsXML(lines, 2);
    return lines.join(CRLF);
}

QString TFeed::ReportValuesAsXML() const
{
    QStringList lines;
    FeedAsXML(lines, 0);
    return lines.join(CRLF);
}

// This second form differs from FeedAsXML in more than its Item tag: some elements have other
// names, such as IsCarotenRich and LastUpdated, and source, type and template are numbers.
// readFeedElement does not read it.
void TFeed::FeedAsTVandrelXMLObjectXML(QStringList &lines, int indent) const
{
    const int inner = indent + 2;
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Item"));
    lines << element(inner, "FeedName", FeedName);
    lines << element(inner, "BrandID", QString::number(BrandID));
    lines << element(inner, "Origin", QString::number(Origin));
    // The enumerators' own numbers are written here and for FeedType and FeedTemplate below, so
    // renumbering one of those enums changes the output.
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

// Merges the nutrients into those the feed already holds: a known name has its entry changed, a
// new one is appended. One bad nutrient is noted and skipped, and the rest are still read.
QStringList TFeed::readNutrients(const pugi::xml_node &nutrientsNode)
{
    QStringList problems;
    const pugi::xml_node first = nutrientsNode.child("Nutrient");
    qsizetype count = 0;
    // The count includes comments and other non-element nodes, so it is an upper bound that serves
    // only to reserve room.
    for (pugi::xml_node node = first; node; node = node.next_sibling())
        ++count;
    // Entries are about to be appended, so remembered positions are dropped first, as
    // GetTemplateValues does.
    FPositions.Forget();
    NutrientDict.reserve(NutrientDict.size() + count);
    // Names read here are shared texts: while every name of the feed is one, the same name is the
    // same text object, and a repeated nutrient is found by comparing the objects.
    bool sharedNamesOnly = NutrientDict.empty();
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const TNutrient::XmlAttributes attributes = TNutrient::AttributesOf(node);
        try {
            QString name;
            TNutrient *existing = nullptr;
            // Without a name attribute there is nothing to look up, and the node goes to
            // CreatefromXMLNode with an empty name.
            if (attributes.name) {
                bool interned = false;
                name = SharedNutrientName(attributes.name, &interned);
                // Once a name is not shared this stays false for the rest of the feed. From then
                // on two equal names may be different text objects, and comparing objects would
                // miss a repeat, so the search goes by entryToChange. A feed that already had
                // nutrients starts that way, as their names may not be shared.
                sharedNamesOnly = sharedNamesOnly && interned;
                existing = sharedNamesOnly ? nutrientWithSameText(name) : entryToChange(name);
            }
            if (existing)
                existing->SetValuesFromXMLNode(attributes, name);
            else
                NutrientDict.push_back(TNutrient::CreatefromXMLNode(attributes, name));
        } catch (const EConvertError &error) {
            problems << TranslateKey("FeedNutrientSkippedTxt").arg(error.message());
        }
    }
    return problems;
}

// The same reading serves both forms; form decides only about the brand's name and the template.
// Most fields get a default before readField, so that a refused value leaves the default and not
// something from an earlier load.
QStringList TFeed::readFeedElement(const pugi::xml_node &feedNode, ElementForm form)
{
    const FeedChildren children(feedNode);
    auto text = [](const pugi::xml_node &node) { return QString::fromUtf8(node.child_value()); };
    QStringList problems;
    FeedName = text(children.FeedName);
    // A web record leaves BrandName as it is; LoadfromVarnokFeed2 sets it once the brand number is
    // known.
    if (form == ElementForm::File)
        BrandName = text(children.Brand);
    // This default is also a signal: LoadFeedFromXMLNode keeps the name from the file when the
    // number is still UnknownBrandID.
    BrandID = TBrands::UnknownBrandID;
    readField(problems, "BrandID", [&] { BrandID = StrictIntegerOf(text(children.BrandID)); });
    FeedSource = FeedSourceOfName(text(children.FeedSource));
    FeedTemplate = TFeedTemplate::TemplateFeed_NotTemplate;
    if (form == ElementForm::WebRecord && children.TemplateID) {
        readField(problems, "TemplateID", [&] {
            // The number is checked as an integer and turned back into text, because
            // FeedTemplateOfText accepts only text.
            FeedTemplate = FeedTemplateOfText(QString::number(StrictIntegerOf(text(children.TemplateID))));
        });
    }
    // This comes after TemplateID, so in a web record that has both elements the name decides. A
    // file always takes this path, even with the element missing, and its TemplateID is ignored.
    if (form == ElementForm::File || children.FeedTemplate)
        FeedTemplate = FeedTemplateOfText(text(children.FeedTemplate));
    FeedType = FeedTypeOfName(text(children.FeedType));
    Origin = FallbackCountry;
    readField(problems, "Origin",
              [&] { Origin = WholeNumberOrThrow(text(children.Origin), OutsideRange::CountryCode); });
    DryMatter = 0.0;
    // A dry matter of 0 can mean two things here: a blank element gives it without a problem, a
    // refused one leaves it with a problem noted.
    readField(problems, "DryMatter", [&] { DryMatter = dryMatterOf(children.DryMatter); });
    CarotenRich = IsTrueText(text(children.CarotenRich));
    UserText = text(children.UserText);
    FeedUrl = text(children.FeedURL);
    const TOutsideDate updated = ReadOutsideDateTime(text(children.Updated), TOutsideDateRule::AnyDay);
    // The date is assigned even when the text was refused, and the refusal is then reported like
    // that of any other field.
    LastUpDated = updated.Date;
    if (!updated.Taken())
        problems << RefusedDateText(QStringLiteral("Updated"), updated);
    // There is no default here: when the number cannot be read, the feed keeps the VarnokID it
    // had.
    readField(problems, "VarnokID", [&] { VarnokID = StrictIntegerOf(text(children.VarnokID)); });
    problems << readNutrients(children.Nutrients);
    return problems;
}

QStringList TFeed::LoadFeedFromXMLNode(const pugi::xml_node &feedNode, const TBrands &brands)
{
    const QStringList problems = readFeedElement(feedNode, ElementForm::File);
    // A known brand number outranks the Brand text in the file, so a brand renamed in the list
    // shows its present name.
    if (BrandID != TBrands::UnknownBrandID)
        BrandName = brands.GetBrandName(BrandID);
    return problems;
}

QStringList TFeed::LoadWebFeedFromXMLNode(const pugi::xml_node &feedNode)
{
    return readFeedElement(feedNode, ElementForm::WebRecord);
}

// Returns false only when nothing was loaded, because the file is missing or is no Feed document;
// the feed is then unchanged. Problems with single fields are shown to the user but still count as
// loaded, so true does not mean that every value was taken.
bool TFeed::LoadFeedFromXMLFile(const QString &fileName, const TBrands &brands)
{
    if (!QFile::exists(fileName)) {
        ShowClassicMessage(TranslateKey("FeedFileNotFoundTxt").arg(fileName));
        return false;
    }
    XmlDocument document;
    if (!document.loadFile(fileName) || !document.hasDocumentElement("Feed")) {
        ShowClassicMessage(TranslateKey("FileIsNoValidFeedFileTxt").arg(fileName));
        return false;
    }
    const QStringList problems = LoadFeedFromXMLNode(document.documentElement(), brands);
    if (!problems.isEmpty())
        ShowClassicMessage(FeedLoadProblemText(*this, problems));
    return true;
}
