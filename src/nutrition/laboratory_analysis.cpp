#include "nutrition/laboratory_analysis.h"

#include "foundation/convert_error.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"

#include <QRegularExpression>

namespace {
struct CountryRow
{
    QStringList names;
    Qt::CaseSensitivity sensitivity;
    int origin;
    std::vector<int> userCountries;
    TLaboratoryProtein protein;
};

const std::vector<CountryRow> &CountryRows()
{
    using P = TLaboratoryProtein;
    static const std::vector<CountryRow> rows{
        {{"NETHERLANDS"}, Qt::CaseInsensitive, 31, {31}, P::DigestibleProtein},
        {{"FRANCE"}, Qt::CaseInsensitive, 33, {33}, P::DigestibleProtein},
        // The BLGG converter writes the United Kingdom by its full name.
        {{"UK", "United Kingdom"}, Qt::CaseSensitive, 44, {44, 353}, P::CrudeProtein},
        {{"Ireland"}, Qt::CaseSensitive, 353, {44, 353}, P::CrudeProtein},
        {{"Denmark", "Danmark"}, Qt::CaseSensitive, 45, {45}, P::DigestibleProtein},
        {{"Sweden", "Sverige"}, Qt::CaseSensitive, 46, {46}, P::DigestibleProtein},
        {{"Norway", "Norge"}, Qt::CaseSensitive, 47, {47}, P::DigestibleProtein},
        {{"Germany", "Deutschland"}, Qt::CaseSensitive, 49, {49}, P::DigestibleProtein},
        {{"Finland", "Suomi"}, Qt::CaseSensitive, 358, {358}, P::DigestibleProtein},
    };
    return rows;
}

const char *const LaboratoryKeys[] = {"Eurofins", "Generic", "TestLaboratory", "Sciantec", "Optilab", "FKRA",
                                      "Specman",  "BLGG",    "BLgg",           "OfotLab",  "Dumea_",  "Vidilab_"};

// Nutrients that keep their name.
const QStringList SameNames{"Energy",     "Sugar",     "Copper",    "Zinc",   "Sodium",   "Iron",   "Calcium",
                            "Phosphorus", "Magnesium", "Potassium", "Cobalt", "Selenium", "Iodine", "Manganese"};

std::optional<QDate> DateOf(int day, int month, int year)
{
    const QDate date(year, month, day);
    return date.isValid() && year > 0 ? std::optional<QDate>(date) : std::nullopt;
}
} // namespace

bool TLaboratoryCountry::AcceptedFor(int userCountry) const
{
    return std::find(UserCountries.begin(), UserCountries.end(), userCountry) != UserCountries.end();
}

std::optional<TLaboratoryCountry> LaboratoryCountryOf(const QString &country)
{
    for (const CountryRow &row : CountryRows()) {
        for (const QString &name : row.names) {
            if (country.compare(name, row.sensitivity) == 0)
                return TLaboratoryCountry{row.origin, row.userCountries, row.protein};
        }
    }
    return std::nullopt;
}

bool IsLaboratoryAnalysisRoot(const QString &rootName)
{
    for (const char *key : LaboratoryKeys) {
        if (rootName.contains(QLatin1String(key)))
            return true;
    }
    return false;
}

QString FeedNutrientOfAnalysisName(const QString &analysisName, TLaboratoryProtein protein)
{
    if (SameNames.contains(analysisName))
        return analysisName;
    if (analysisName == QLatin1String("Crude fiber"))
        return QStringLiteral("Fibre");
    if (analysisName == QLatin1String("Crude protein") && protein == TLaboratoryProtein::CrudeProtein)
        return QStringLiteral("Protein");
    if (analysisName == QLatin1String("Digestible protein") && protein == TLaboratoryProtein::DigestibleProtein)
        return QStringLiteral("Protein");
    if (analysisName == QLatin1String("Sulfur") || analysisName == QLatin1String("Sulphur"))
        return QStringLiteral("Sulphur");
    if (analysisName == QLatin1String("Crude fat") || analysisName == QLatin1String("Fat"))
        return QStringLiteral("Fat");
    if (analysisName == QLatin1String("Chloride") || analysisName == QLatin1String("Chlor"))
        return QStringLiteral("Chlor");
    return QString();
}

std::optional<double> AnalysisDryMatterPercent(const QString &valueText, const QString &unit)
{
    const std::optional<double> value = TextToFloatChecked(valueText.trimmed());
    if (!value || *value <= 0.0)
        return std::nullopt;
    if (unit.contains(QLatin1Char('%')))
        return *value <= 100.0 ? value : std::nullopt;
    if (unit.contains(QLatin1String("g/kg DM")))
        return *value <= 1000.0 ? std::optional<double>(*value / 10.0) : std::nullopt;
    return std::nullopt;
}

std::optional<QDate> AnalysisDate(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,./\\\\-]"));
    const QStringList parts = text.trimmed().split(separators, Qt::SkipEmptyParts);
    bool ok[3] = {false, false, false};
    if (parts.size() == 3) {
        const int day = parts.at(0).trimmed().toInt(&ok[0]);
        const int month = parts.at(1).trimmed().toInt(&ok[1]);
        const int year = parts.at(2).trimmed().toInt(&ok[2]);
        return ok[0] && ok[1] && ok[2] ? DateOf(day, month, year) : std::nullopt;
    }
    static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
    const QString joined = parts.join(QString());
    if (parts.size() == 1 && eightDigits.match(joined).hasMatch())
        return DateOf(joined.mid(0, 2).toInt(), joined.mid(2, 2).toInt(), joined.mid(4, 4).toInt());
    return std::nullopt;
}

QString RequiredAnalysisAttribute(const pugi::xml_node &node, const char *name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        throw EConvertError(QStringLiteral("The element %1 lacks its attribute %2")
                                .arg(QString::fromUtf8(node.name()), QLatin1String(name)));
    return QString::fromUtf8(attribute.value());
}

void ShowFeedAnalysisImportError(const QString &fileName, const QString &message)
{
    const QString lineBreak = QStringLiteral("\r\n");
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorWhenImPortingFeedAnalysisXMLTxt")) + QStringLiteral(": ")
                       + lineBreak + fileName + lineBreak + lineBreak + message + lineBreak + lineBreak
                       + TranslateText(QStringLiteral("CorrectErrorInFeedAnlysisFileOrAskForNewTxt")));
}
