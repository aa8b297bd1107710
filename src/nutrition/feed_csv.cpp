// Feeds as lines of a semicolon-separated file that spreadsheet programs open.
#include "nutrition/feed.h"

#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"
#include "nutrition/feed_csv_fields.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/outside_feed_texts.h"

namespace {
const QString Separator = QStringLiteral(";");

QStringList allNutrients()
{
    QStringList names;
    Nutrition().NutrientOrganizer.GetAllNutrientsSequence(names);
    return names;
}

// The CSV reading of numbers: the first "," is read as ".", every character but "." and the digits
// is dropped (a sign and an exponent with it), and what remains is read; none when it is no number
// or one out of range.
std::optional<double> lenientNumber(const QString &text)
{
    QString kept;
    QString pointed = text.trimmed();
    const qsizetype comma = pointed.indexOf(QLatin1Char(','));
    if (comma >= 0)
        pointed[comma] = QLatin1Char('.');
    for (QChar c : pointed) {
        if (c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            kept += c;
    }
    return TextToFloatChecked(kept);
}

// The lenient number of a field divided by divisor when it lies within the range; an empty field
// is 0. None, with the field added to the problems, for any other.
std::optional<double> checkedField(const QString &key, const QString &text, double divisor, const TNumberRange &range,
                                   QStringList &problems)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> number = lenientNumber(text);
    if (number && range.Holds(*number / divisor))
        return *number / divisor;
    problems << RefusedNumberText(key, text, {range.Min * divisor, range.Max * divisor, range.ZeroIsNotSet});
    return std::nullopt;
}
} // namespace

void TFeed::CSV_ExcelFeedHeaders(QStringList &lines, bool useDMValues)
{
    lines.clear();
    const QStringList nutrients = allNutrients();
    QString names =
        QStringLiteral("FeedName;Brand;Distribution;Origin;FeedType;FeedURL;FeedNo;V_ID;Carotene;DryMatter;");
    for (const QString &name : nutrients)
        names += name + Separator;
    lines << names + QStringLiteral("UserText");

    const QString basis = useDMValues ? QStringLiteral("/kg DM") : QStringLiteral("/kg Feed");
    QString units = useDMValues ? QStringLiteral("VALUES PER KG DM ->;;;;;;;;;g/kg;")
                                : QStringLiteral("VALUES PER KG FEED ->;;;;;;;;;g/kg;");
    for (const QString &name : nutrients)
        units += Nutrition().NutrientOrganizer.GetUnit(name) + basis + Separator;
    lines << units;
}

QString TFeed::FeedAsCSV() const
{
    QStringList fields{FeedName,
                       BrandName,
                       FeedSourceToStr(FeedSource),
                       QString::number(Origin),
                       FeedTypeToString(FeedType),
                       FeedUrl,
                       QString::number(FeedTemplateID(FeedTemplate)),
                       QString::number(VarnokID),
                       BoolToTrueFalse(CarotenRich),
                       FloatToFixedText(DryMatter * 10, 15, 1)};
    for (const QString &name : allNutrients())
        fields << FloatToFixedText(GetNutrientValue(name), 5, 2);
    fields << UserText;
    QString line;
    for (const QString &field : fields)
        line += CSVField(field) + Separator;
    return line;
}

QStringList TFeed::LoadFromStandardCSV(const QString &headerString, const QString &feedString, bool dmValuesUsed,
                                       const TBrands &brands)
{
    QStringList problems;
    const QStringList headers = SplitCSVLine(headerString);
    const QStringList values = SplitCSVLine(feedString);
    const QStringList nutrients = allNutrients();
    QStringList seen;
    for (qsizetype index = 0; index < std::min(headers.size(), values.size()); ++index) {
        const QString key = headers.at(index).trimmed();
        const QString value = values.at(index).trimmed();
        if (seen.contains(key))
            continue;
        seen << key;
        if (key == QLatin1String("FeedName")) {
            FeedName = value;
        } else if (key == QLatin1String("Brand")) {
            BrandID = brands.GetBrandID(value);
            BrandName = value;
        } else if (key == QLatin1String("Distribution")) {
            FeedSource = StrToFeedSource(value);
        } else if (key == QLatin1String("FeedType")) {
            FeedType = StringToFeedType(value);
        } else if (key == QLatin1String("Origin") || key == QLatin1String("V_ID")) {
            const bool origin = key == QLatin1String("Origin");
            const TNumberRange &range = origin ? OutsideRange::CountryCode : OutsideRange::ServiceNumber;
            if (const std::optional<int> number = CheckedWholeNumber(value, range))
                (origin ? Origin : VarnokID) = *number;
            else
                problems << RefusedWholeNumberText(key, value, range);
        } else if (key == QLatin1String("FeedURL")) {
            FeedUrl = value;
        } else if (key == QLatin1String("FeedNo")) {
            FeedTemplate = FeedTemplateOfText(value);
        } else if (key == QLatin1String("Carotene")) {
            CarotenRich = IsTrueText(value);
        } else if (key == QLatin1String("UserText")) {
            UserText = value;
        } else if (key == QLatin1String("DryMatter")) {
            // In grams per kilogram.
            DryMatter = checkedField(key, value, 10, OutsideRange::DryMatterPercent, problems).value_or(0.0);
        } else if (nutrients.contains(key)) {
            if (const std::optional<double> number = checkedField(key, value, 1, OutsideRange::NutrientValue, problems))
                AddNutrient(TNutrient(key, TNutrientSource::nsAnalysed, *number));
        }
    }
    if (HoldFeedTextsToLimits(*this))
        problems << ShortenedFeedTextsMessage(QString());
    LastUpDated = Today();
    if (!dmValuesUsed)
        ExpressPerKGDM();
    return problems;
}
