/*
 * Translates the texts of a laboratory's feed analysis into the program's own terms: country,
 * nutrient name, dry matter, value, permitted range and date. The functions keep no state and
 * share only constant tables, so the order of calls comes from what they need: the country gives
 * the kind of protein, which decides the nutrient name, and that name decides the unit factor and
 * the range. A text that is not understood comes back as an empty optional, an empty name or a
 * refused date, and the caller decides what follows. Only a missing attribute throws.
 */
#include "nutrition/laboratory_analysis.h"

#include "foundation/convert_error.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/shortened_text.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "nutrition/energy_unit_steps.h"
#include "nutrition/outside_feed_texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace {
// One country as laboratories write it. All spellings in a row share one rule for letter case, and
// userCountries lists the users for whom such an analysis is accepted, which can be more than the
// origin itself.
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
    // Rows 44 and 353 accept each other's analyses and take crude protein; the others accept only
    // their own country and take digestible protein. Only the first two rows ignore letter case,
    // so "france" is found but "denmark" is not.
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
    // QDate refuses days that do not exist, such as 31 February, but it allows years before 1, so
    // the year is tested as well.
    const QDate date(year, month, day);
    return date.isValid() && year > 0 ? std::optional<QDate>(date) : std::nullopt;
}

// A year as the laboratory wrote it: four digits as they stand; two digits as the latest year
// up to this one that ends in them. None for any other length.
std::optional<int> LaboratoryYearOf(const QString &digits)
{
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() != 2)
        return std::nullopt;
    const int thisYear = DateTimeToQDate(Today()).year();
    // The century of the present year is tried first. If this year were 2025, "24" would give
    // 2024, while "26" would give 2026, which is still to come, and so becomes 1926.
    int year = thisYear - thisYear % 100 + digits.toInt();
    if (year > thisYear)
        year -= 100;
    return year;
}

// The date of three parts of digits: year, month, day when the first has four digits, else
// day, month, year.
std::optional<QDate> LaboratoryDateOfParts(const QStringList &parts)
{
    // The caller must pass exactly three parts, all digits. "2024-3-5" is 5 March 2024. A
    // four-digit first part with a longer last part fails this test and is then refused below,
    // because no day has four digits.
    if (parts.at(0).size() == 4 && parts.at(2).size() <= 2)
        return DateOf(parts.at(2).toInt(), parts.at(1).toInt(), parts.at(0).toInt());
    if (parts.at(0).size() > 2 || parts.at(1).size() > 2)
        return std::nullopt;
    const std::optional<int> year = LaboratoryYearOf(parts.at(2));
    return year ? DateOf(parts.at(0).toInt(), parts.at(1).toInt(), *year) : std::nullopt;
}

// Grams per kilogram of dry matter that one of the laboratory's units stands for; none for a
// unit the program does not know. The dry-matter basis may be written or left out.
std::optional<double> LaboratoryGramsPerKiloOfUnit(const QString &unit)
{
    static const QRegularExpression basis(QStringLiteral("\\s*(of\\s+)?DM$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The order matters. Outer blanks go first so that DM stands at the very end, and inner blanks
    // go only after the basis is removed, because the pattern needs the blank after "of". "g/kg of
    // DM" and "G / KG" both become "g/kg".
    QString key = unit.simplified().remove(basis).remove(QLatin1Char(' ')).toLower();
    // The micro sign and the Greek letter mu look alike but are different characters, and either
    // may be in the text. Both become "u", and "mcg" joins them, so the table needs only one
    // spelling.
    for (const char16_t micro : {u'\u00b5', u'\u03bc'})
        key.replace(QChar(micro), QLatin1Char('u'));
    key.replace(QStringLiteral("mcg"), QStringLiteral("ug"));
    static const std::map<QString, double> gramsPerKilo{
        {QStringLiteral("%"), 10.0},     {QStringLiteral("g/100g"), 10.0}, {QStringLiteral("g/kg"), 1.0},
        {QStringLiteral("mg/kg"), 1e-3}, {QStringLiteral("ppm"), 1e-3},    {QStringLiteral("ug/kg"), 1e-6},
    };
    const auto found = gramsPerKilo.find(key);
    return found == gramsPerKilo.end() ? std::nullopt : std::optional<double>(found->second);
}

// The feed nutrients the program keeps in milligrams per kilogram; every other one is in grams.
const QStringList MilligramNutrients{"Copper", "Zinc", "Iron", "Cobalt", "Selenium", "Iodine", "Manganese"};
} // namespace

bool TLaboratoryCountry::AcceptedFor(int userCountry) const
{
    return std::find(UserCountries.begin(), UserCountries.end(), userCountry) != UserCountries.end();
}

std::optional<TLaboratoryCountry> LaboratoryCountryOf(const QString &country)
{
    for (const CountryRow &row : CountryRows()) {
        for (const QString &name : row.names) {
            // The first matching spelling decides. The comparison covers the whole text, so blanks
            // around a name prevent a match.
            if (country.compare(name, row.sensitivity) == 0)
                return TLaboratoryCountry{row.origin, row.userCountries, row.protein};
        }
    }
    return std::nullopt;
}

bool IsLaboratoryAnalysisRoot(const QString &rootName)
{
    for (const char *key : LaboratoryKeys) {
        // The key may stand anywhere in the root name, and letter case counts, which is why BLGG
        // and BLgg are both listed.
        if (rootName.contains(QLatin1String(key)))
            return true;
    }
    return false;
}

// Gives the feed's name for an analysed nutrient, or an empty text for one the feed does not take.
QString FeedNutrientOfAnalysisName(const QString &analysisName, TLaboratoryProtein protein)
{
    if (SameNames.contains(analysisName))
        return analysisName;
    if (analysisName == QLatin1String("Crude fiber"))
        return QStringLiteral("Fibre");
    // Only the protein that the country works with becomes Protein. When a report lists crude and
    // digestible protein, the other one gets an empty name and cannot overwrite it.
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

bool IsAnalysedDryMatter(double percent)
{
    // Zero is turned down apart from the range, since a feed with 0 dry matter counts as having
    // none and its values could not be converted.
    return percent != 0.0 && OutsideRange::DryMatterPercent.Holds(percent);
}

std::optional<double> AnalysisDryMatterPercent(const QString &valueText, const QString &unit)
{
    const std::optional<double> value = TextToFloatChecked(valueText.trimmed());
    const std::optional<double> gramsPerKilo = LaboratoryGramsPerKiloOfUnit(unit);
    if (!value || !gramsPerKilo)
        return std::nullopt;
    // Ten grams per kilogram are one percent: "350" in g/kg gives 35, and "35" in % is first
    // multiplied by 10 and gives 35 too.
    const double percent = *value * *gramsPerKilo / 10.0;
    return IsAnalysedDryMatter(percent) ? std::optional<double>(percent) : std::nullopt;
}

// Separates a text that is no number, which gives none, from a number that cannot be used, which
// comes back as infinite or NaN so that the caller can treat it as a value out of range.
std::optional<double> AnalysisValueNumber(const QString &valueText)
{
    const QString trimmed = valueText.trimmed();
    if (const std::optional<double> value = TextToFloatChecked(trimmed))
        return value;
    // from_chars takes "nan", "inf" and "infinity" in any letter case, and tells a numeral out of
    // the range of a double apart from a text that is none.
    QByteArray plain = trimmed.toLatin1().replace(',', '.');
    // from_chars does not accept a leading plus sign.
    if (plain.startsWith('+'))
        plain.remove(0, 1);
    double value = 0.0;
    const char *end = plain.constData() + plain.size();
    const auto [stop, error] = std::from_chars(plain.constData(), end, value);
    // Anything left after the numeral makes the text no number, so "<5" and "12 g" end here.
    if (plain.isEmpty() || stop != end)
        return std::nullopt;
    // A numeral such as "1e999" is a number, only too large for a double. NaN stands for it
    // because it compares false with every limit.
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();
    // A finite number that gets this far was already refused by TextToFloatChecked, and it stays
    // refused.
    return error == std::errc() && !std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> AnalysisValueInFeedUnit(const QString &feedNutrient, double value, const QString &unit)
{
    // Energy leaves before its unit is looked at, so its number is returned unchanged and an
    // unknown unit does not refuse it. AnalysisValueRange deals with the energy system.
    if (feedNutrient == QLatin1String("Energy"))
        return value;
    const std::optional<double> gramsPerKilo = LaboratoryGramsPerKiloOfUnit(unit);
    if (!gramsPerKilo)
        return std::nullopt;
    // The value becomes grams per kilogram first, then milligrams for the nutrients kept in them:
    // 0.5 % calcium gives 5, and 12 mg/kg copper gives 12 again.
    return value * *gramsPerKilo * (MilligramNutrients.contains(feedNutrient) ? 1000.0 : 1.0);
}

TNumberRange AnalysisValueRange(const QString &feedNutrient, const T3EnergyObject &energySystem)
{
    // The digestible protein of a poor roughage lies below 0 by the laboratories' regressions.
    constexpr double LowestProtein = -100.0;
    if (feedNutrient == QLatin1String("Protein"))
        return {LowestProtein, OutsideRange::NutrientValue.Max};
    if (feedNutrient != QLatin1String("Energy"))
        return OutsideRange::NutrientValue;
    const TNumberRange megajoules = OutsideRange::EnergyMegajoules;
    // The energy limits are defined in megajoules, so both ends are converted to the unit of
    // energySystem, and the result must be compared with a value in that system. For other
    // nutrients energySystem plays no part.
    return {MegajoulesToUnit(megajoules.Min, energySystem), MegajoulesToUnit(megajoules.Max, energySystem)};
}

TOutsideDate AnalysisDate(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,./\\\\-]"));
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QStringList parts = text.trimmed().split(separators);
    for (QString &part : parts) {
        part = part.trimmed();
        // An empty part has no digits, so an empty text and a doubled separator such as "1..2024"
        // are refused here. The whole text is passed on, not just the part.
        if (!digits.match(part).hasMatch())
            return RefusedOutsideDate(text);
    }
    const bool threeParts = parts.size() == 3;
    // Besides three parts, only one run of eight digits is accepted, and it is read as day, month,
    // year: "05032024" is 5 March 2024. "20240305" would be day 20 of month 24 and is refused as
    // no date.
    if (!threeParts && !(parts.size() == 1 && parts.front().size() == 8))
        return RefusedOutsideDate(text);
    // A date of zeros is not set, as in every other file.
    if (std::all_of(parts.cbegin(), parts.cend(),
                    [](const QString &part) { return part.count(QLatin1Char('0')) == part.size(); }))
        return {};
    const QString &joined = parts.front();
    const std::optional<QDate> date = threeParts
        ? LaboratoryDateOfParts(parts)
        : DateOf(joined.mid(0, 2).toInt(), joined.mid(2, 2).toInt(), joined.mid(4, 4).toInt());
    if (!date)
        return RefusedOutsideDate(text);
    return CheckedOutsideDate(QDateToDateTime(*date), text, TOutsideDateRule::AnyDay);
}

QString QuotedAnalysisText(const QString &text)
{
    // Text from the file can be of any length, so it is shortened before it is put into a message.
    return ShortenedText(text, FeedNameMaxLength);
}

QString RequiredAnalysisAttribute(const pugi::xml_node &node, const char *name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    // Only a missing attribute is an error. One that is present but empty is returned as an empty
    // text for the caller to judge.
    if (!attribute)
        throw EConvertError(TranslateKey("AnalysisElementLacksAttributeTxt")
                                .arg(QuotedAnalysisText(QString::fromUtf8(node.name())), QLatin1String(name)));
    return QString::fromUtf8(attribute.value());
}

void ShowFeedAnalysisImportError(const QString &fileName, const QString &message)
{
    const QString lineBreak = QStringLiteral("\r\n");
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorWhenImPortingFeedAnalysisXMLTxt")) + QStringLiteral(": ")
                       + lineBreak + fileName + lineBreak + lineBreak + message + lineBreak + lineBreak
                       + TranslateText(QStringLiteral("CorrectErrorInFeedAnlysisFileOrAskForNewTxt")));
}
