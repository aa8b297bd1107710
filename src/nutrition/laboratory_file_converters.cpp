#include "nutrition/laboratory_file_converters.h"

#include "foundation/bounded_file.h"
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/line_end.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/laboratory_analysis.h"
#include "nutrition/outside_feed_texts.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// The whole result file; none for a file far larger than any result file, which is not read.
std::optional<QByteArray> LaboratoryFileBytes(const QString &fileName, QString *error = nullptr)
{
    return LoadFileBytesWithin(fileName, LaboratoryFileMaxBytes, error);
}

bool FileContains(const QString &fileName, bool (*test)(const QByteArray &))
{
    const std::optional<QByteArray> bytes = LaboratoryFileBytes(fileName);
    return bytes && test(*bytes);
}

// The first bytes of the file, which tell a PDF; none when it cannot be read.
QByteArray FileHead(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

// The first element of that name below the node, depth first; fails when there is none.
pugi::xml_node RequiredElement(const pugi::xml_node &start, const char *name)
{
    const pugi::xml_node found = start.find_node([name](const pugi::xml_node &node) {
        return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
    });
    if (!found)
        FailConversion(TranslateKey("AnalysisFileLacksElementTxt").arg(QLatin1String(name)));
    return found;
}

QString RequiredChildText(const pugi::xml_node &node, const char *name)
{
    if (!node.child(name))
        FailConversion(TranslateKey("AnalysisElementLacksElementTxt")
                           .arg(QuotedAnalysisText(QString::fromUtf8(node.name())), QLatin1String(name)));
    return XmlChildText(node, name).trimmed();
}

QString Escaped(const QString &text)
{
    return EscapeAmpersands(text);
}

QString NutrientLine(const QString &name, const QString &value, const QString &unit)
{
    return QStringLiteral("<Nutrient Name=\"") + Escaped(name) + QStringLiteral("\" Value=\"") + Escaped(value)
        + QStringLiteral("\" Unit=\"") + Escaped(unit) + QStringLiteral("\"/>");
}

// A dry matter in grams per kilogram as percent with one decimal; none when it is no number.
std::optional<QString> DryMatterPercentText(const QString &gramsPerKilo)
{
    const std::optional<double> value = TextToFloatChecked(gramsPerKilo.trimmed());
    if (!value)
        return std::nullopt;
    return FloatToFixedText(*value / 10.0, 4, 1);
}

std::optional<QString> Converted(const QByteArray &text, QString *error, QStringList (*convert)(const pugi::xml_node &))
{
    XmlDocument document;
    try {
        if (!document.loadText(text))
            FailConversion(document.errorMessage());
        return convert(document.documentElement().parent()).join(CRLF);
    } catch (const EConvertError &failure) {
        if (error)
            *error = failure.message();
        return std::nullopt;
    }
}

QStringList FKRALines(const pugi::xml_node &document)
{
    const pugi::xml_node sample = RequiredElement(document, "Sample");
    const QString sampleID = RequiredChildText(sample, "SampleID");
    const QString articleCode = RequiredChildText(sample, "ArticleCode");
    const QString customerName = RequiredChildText(sample, "CustomerName");
    const QString remarks = RequiredChildText(sample, "Remarks1");
    const QString articleName = RequiredChildText(sample, "ArticleName");

    QStringList lines{XMLDeclaration(),
                      QStringLiteral("<FKRA_FeedAnalysis>"),
                      QStringLiteral("<Lab Country=\"Norway\" Name=\"FKRA\" ID=\"") + Escaped(sampleID)
                          + QStringLiteral("\" Date=\"") + DateToDDMMYYYY(Today()) + QStringLiteral("\" />"),
                      QStringLiteral("<Feed>"),
                      XMLElement(QStringLiteral("FeedType"), articleCode),
                      XMLElement(QStringLiteral("Customer_FeedName"), articleName),
                      QStringLiteral("<Customer_TextID>ID: ") + Escaped(sampleID) + QStringLiteral(", ")
                          + Escaped(customerName) + QStringLiteral(". ") + QStringLiteral("\r") + Escaped(remarks)
                          + QStringLiteral("</Customer_TextID>"),
                      QStringLiteral("<Nutrients>")};
    for (pugi::xml_node property = RequiredElement(sample, "Property"); property;
         property = property.next_sibling("Property")) {
        QString name = RequiredChildText(property, "PropertyID");
        QString value = RequiredChildText(property, "ResultN");
        QString unit = RequiredChildText(property, "Unit");
        if (name == QLatin1String("Protein"))
            name = QStringLiteral("Crude protein");
        else if (name == QLatin1String("Fibre"))
            name = QStringLiteral("Crude fiber");
        if (name == QLatin1String("Dry matter")) {
            const std::optional<QString> percent = DryMatterPercentText(value);
            if (!percent)
                continue;
            value = *percent;
            unit = QStringLiteral("%");
        }
        lines << NutrientLine(name, value, unit);
    }
    lines << QStringLiteral("</Nutrients>") << QStringLiteral("</Feed>") << QStringLiteral("</FKRA_FeedAnalysis>");
    return lines;
}

struct BLGGCountry
{
    const char *name;
    const char *energyField;
    const char *proteinField;
};

struct BLGGNutrient
{
    const char *name;
    const char *field;
    const char *unit;
    // The country's field instead, for a nutrient whose field depends on the country.
    const char *BLGGCountry::*countryField = nullptr;
};

const BLGGNutrient BLGGNutrients[] = {
    {"Energy", nullptr, "MJ/kg DM", &BLGGCountry::energyField},
    {"Calcium", "Calcium", "g/kg DM"},
    {"Phosphorus", "Phosphor", "g/kg DM"},
    {"Magnesium", "Magnesium", "g/kg DM"},
    {"Sodium", "Sodium", "g/kg DM"},
    {"Potassium", "Potassium", "g/kg DM"},
    {"Sulfur", "Sulphur", "g/kg DM"},
    {"Chlor", "Chlorine", "g/kg DM"},
    {"Crude protein", "CrProtein", "g/kg DM"},
    {"Dry matter", "DM", "%"},
    {"Digestible protein", nullptr, "g/kg DM", &BLGGCountry::proteinField},
    {"Crude fiber", "CrudeFibre", "g/kg DM"},
    {"Sugar", "Sugar", "g/kg DM"},
    {"Fat", "CrudeFat", "g/kg DM"},
    {"Copper", "Copper", "mg/kg DM"},
    {"Zinc", "Zinc", "mg/kg DM"},
    {"Manganese", "Manganese", "mg/kg DM"},
    {"Iron", "Iron", "mg/kg DM"},
};

// By the row's country code. The United Kingdom comes under two codes.
const std::map<QString, BLGGCountry> &BLGGCountries()
{
    static const std::map<QString, BLGGCountry> countries{
        {QStringLiteral("SE"), {"Sweden", "SweMEHorse", "SweDigCrProtHorse"}},
        {QStringLiteral("DK"), {"Denmark", "Denmark", "NedDigCrProtHorse"}},
        {QStringLiteral("NL"), {"Netherlands", "NedEnergyValueHorse", "NedDigCrProtHorse"}},
        {QStringLiteral("D"), {"Germany", "GerDEHorse", "GerDigCrProtHorse"}},
        {QStringLiteral("FIN"), {"Finland", "FinME", "FinDigCPhorse"}},
        {QStringLiteral("UK"), {"United Kingdom", "United Kingdom", nullptr}},
        {QStringLiteral("GB"), {"United Kingdom", nullptr, "United Kingdom"}},
        {QStringLiteral("N"), {"Norway", "Norway", "Norway"}},
    };
    return countries;
}

QString BLGGFeedType(int feedCode)
{
    static const int haylageCodes[] = {110, 114, 121, 151, 155, 162, 168, 172, 178};
    if (std::find(std::begin(haylageCodes), std::end(haylageCodes), feedCode) != std::end(haylageCodes))
        return QStringLiteral("Haylage");
    if ((feedCode >= 301 && feedCode <= 305) || feedCode == 607)
        return QStringLiteral("Grain");
    return QStringLiteral("Hay");
}

QStringList BLGGLines(const pugi::xml_node &document)
{
    const pugi::xml_node row = RequiredElement(document, "RECORD").find_child([](const pugi::xml_node &node) {
        return node.type() == pugi::node_element;
    });
    if (!row)
        FailConversion(TranslateKey("AnalysisRecordHoldsNoSampleTxt"));
    const QString labID = RequiredAnalysisAttribute(row, "LabId");
    const QString countryCode = RequiredAnalysisAttribute(row, "Country");
    const QString sampleDate = RequiredAnalysisAttribute(row, "SampDt");
    const int feedCode = StrictIntegerOf(RequiredAnalysisAttribute(row, "FeedCode"));
    const QString clientName = RequiredAnalysisAttribute(row, "ClientNm");
    const QString clientNumber = RequiredAnalysisAttribute(row, "ClientNbr");
    const QString description = RequiredAnalysisAttribute(row, "SampDesc");

    const auto country = BLGGCountries().find(countryCode);
    const BLGGCountry none{"", nullptr, nullptr};
    const BLGGCountry &fields = country == BLGGCountries().end() ? none : country->second;
    QStringList lines{XMLDeclaration(),
                      QStringLiteral("<BLGG_FeedAnalysis>"),
                      QStringLiteral("<Lab Country=\"") + QLatin1String(fields.name)
                          + QStringLiteral("\" Name=\"BLGG\" ID=\"") + Escaped(labID) + QStringLiteral("\" Date=\"")
                          + Escaped(sampleDate) + QStringLiteral("\"/>"),
                      QStringLiteral("<Feed>"),
                      XMLElement(QStringLiteral("FeedType"), BLGGFeedType(feedCode)),
                      XMLElement(QStringLiteral("Customer_FeedName"), description),
                      XMLElement(QStringLiteral("Customer_TextID"),
                                 clientName + QStringLiteral(". ") + description + QStringLiteral(". (CustomerNo: ")
                                     + clientNumber + QStringLiteral(", SampleID: ") + labID + QLatin1Char(')')),
                      QStringLiteral("<Nutrients>")};
    for (const BLGGNutrient &nutrient : BLGGNutrients) {
        const char *field = nutrient.countryField ? fields.*nutrient.countryField : nutrient.field;
        if (!field || !row.attribute(field))
            continue;
        QString value = XmlAttributeText(row, field).replace(QLatin1Char(','), QLatin1Char('.'));
        if (std::strcmp(nutrient.name, "Dry matter") == 0) {
            const std::optional<QString> percent = DryMatterPercentText(value);
            if (!percent)
                continue;
            value = *percent;
        }
        lines << NutrientLine(QLatin1String(nutrient.name), value, QLatin1String(nutrient.unit));
    }
    lines << QStringLiteral("</Nutrients>") << QStringLiteral("</Feed>") << QStringLiteral("</BLGG_FeedAnalysis>");
    return lines;
}
} // namespace

bool IsFKRAAnalysisText(const QByteArray &text)
{
    return text.contains("<LaboratoryName>FKRA</LaboratoryName>");
}

bool IsBLGGAnalysisText(const QByteArray &text)
{
    return text.contains("Generated by Blgg");
}

bool IsDumeaAnalysisText(const QByteArray &text)
{
    return text.contains("<Dumea_FeedAnalysis>");
}

bool IsVidilabAnalysisText(const QByteArray &text)
{
    return text.contains("<Vidilab_FeedAnalysis>");
}

TAnalysisFileKind AnalysisFileKindOf(const QString &fileName, const QByteArray &text)
{
    if (fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) || text.startsWith("%PDF-"))
        return TAnalysisFileKind::Pdf;
    if (IsFKRAAnalysisText(text))
        return TAnalysisFileKind::FKRA;
    if (IsBLGGAnalysisText(text))
        return TAnalysisFileKind::BLGG;
    return TAnalysisFileKind::Common;
}

TAnalysisFileKind AnalysisFileKindOfFile(const QString &fileName)
{
    // A file too large to be read as a result file may still be a PDF to show: its first bytes tell.
    const std::optional<QByteArray> bytes = LaboratoryFileBytes(fileName);
    return AnalysisFileKindOf(fileName, bytes ? *bytes : FileHead(fileName));
}

bool IsFKRAAnalysisFile(const QString &fileName)
{
    return FileContains(fileName, IsFKRAAnalysisText);
}

bool IsBLGGAnalysisFile(const QString &fileName)
{
    return FileContains(fileName, IsBLGGAnalysisText);
}

bool IsDumeaAnalysisFile(const QString &fileName)
{
    return FileContains(fileName, IsDumeaAnalysisText);
}

bool IsVidilabAnalysisFile(const QString &fileName)
{
    return FileContains(fileName, IsVidilabAnalysisText);
}

std::optional<QString> ConvertFKRAAnalysisText(const QByteArray &text, QString *error)
{
    return Converted(text, error, FKRALines);
}

std::optional<QString> ConvertBLGGAnalysisText(const QByteArray &text, QString *error)
{
    return Converted(text, error, BLGGLines);
}

std::optional<QByteArray> CommonAnalysisText(const QString &fileName, QString *error)
{
    const std::optional<QByteArray> bytes = LaboratoryFileBytes(fileName, error);
    if (!bytes)
        return std::nullopt;
    std::optional<QString> converted;
    switch (AnalysisFileKindOf(fileName, *bytes)) {
    case TAnalysisFileKind::Pdf:
        if (error)
            *error = QStringLiteral("PDF");
        return std::nullopt;
    case TAnalysisFileKind::FKRA:
        converted = ConvertFKRAAnalysisText(*bytes, error);
        break;
    case TAnalysisFileKind::BLGG:
        converted = ConvertBLGGAnalysisText(*bytes, error);
        break;
    case TAnalysisFileKind::Common:
        return bytes;
    }
    return converted ? std::optional<QByteArray>(converted->toUtf8()) : std::nullopt;
}
