/*
 * Builds the texts and chart slices that describe a ration, from amounts the caller has already
 * summed. The cost line is made first and handed to RationProfileText, which puts it in front of
 * the dry matter text. Profile and slices both divide by the total dry matter, so each returns
 * early when that is not above 0.
 */
#include "presentation/ration_profile_texts.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"

namespace {

constexpr int FrenchCountry = 33;
constexpr double ConcentrateSliceMinimum = 0.1;
constexpr double SupplementSliceMinimum = 0.05;

} // namespace

QString RationCostLine(double price, const QString &currency)
{
    // The empty line carries no "\r" either, so the profile then starts directly with the dry
    // matter.
    if (price == 0.0)
        return {};
    return TranslateText("RationCostTxt") + FormatFloatPadded(price, 6, 2) + " " + currency + TranslateText("PerDayTxt")
        + "\r";
}

std::optional<QString> RationProfileText(const QString &costLine, double totalDM, double maxDMIntake, double roughageDM)
{
    if (totalDM <= 0.0)
        return std::nullopt;
    // With 8 kg in total and 6 kg of roughage the last part reads 6 * 100 / 8 = 75%.
    return costLine + FormatFloatPadded(totalDM, 5, 2).trimmed() + " kg " + TranslateText("DryMatterTxt") + " "
        + TranslateText("RationContainsTxt") + " (" + TranslateTextLowerFirst("MaximumTxt") + " "
        + FormatFloatPadded(maxDMIntake, 5, 2).trimmed() + " " + TranslateText("KgPerDayTxt") + ")" + "\r"
        + TranslateText("PercentageOnDryMatterBasisTxt") + ": " + TranslateText("RoughageTxt") + " "
        + FormatFloatPadded(roughageDM * 100.0 / totalDM, 5, 0).trimmed() + "%";
}

std::vector<TDietSlice> DietSlices(double totalDM, double roughageDM, double concentrateDM, double supplementDM,
                                   int activeCountry)
{
    const double total = totalDM;
    std::vector<TDietSlice> slices;
    if (total <= 0.0)
        return slices;
    slices.push_back({TranslateText("RoughageTxt"), roughageDM * 100.0 / total, QColor(0x00, 0x80, 0x00)});
    // The limits are percentages, not kilos: 0.008 kg in a ration of 10 kg is 0.08 %, too little
    // for a concentrate slice but enough for a supplement slice. A slice left out is not spread
    // over the others, so the shares may add up to less than 100.
    const double concentrateShare = concentrateDM * 100.0 / total;
    if (concentrateShare > ConcentrateSliceMinimum) {
        const QString label = activeCountry == FrenchCountry
            ? QStringLiteral("A. concentré composé,\r") + TranslateText("GrainTxt")
            : TranslateText("ConcentrateTxt") + ",\r" + TranslateText("GrainTxt");
        slices.push_back({label, concentrateShare, QColor(0xFF, 0xFF, 0x00)});
    }
    const double supplementShare = supplementDM * 100.0 / total;
    if (supplementShare > SupplementSliceMinimum)
        slices.push_back({TranslateText("FeedSupplementTxt"), supplementShare, QColor(0x00, 0x00, 0xFF)});
    return slices;
}

const std::vector<std::pair<QString, QString>> &NutrientRatioPairs()
{
    // Built on the first call and kept, so the returned reference stays valid; the order here is
    // the order of the lines.
    static const std::vector<std::pair<QString, QString>> pairs = {
        {"Protein", "Energy"}, {"Calcium", "Phosphorus"}, {"Calcium", "Magnesium"},
        {"Zinc", "Copper"},    {"Manganese", "Copper"},   {"Iron", "Copper"},
    };
    return pairs;
}

QStringList NutrientRatioLines(const TFeedList &list)
{
    QStringList lines;
    for (const auto &[first, second] : NutrientRatioPairs()) {
        if (list.RationNutrientRatio(first, second) > 0.0)
            lines << list.RationNutrientRatioText(first, second);
    }
    return lines;
}
