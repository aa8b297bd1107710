/*
 * Holds the state rules of the ration sheet browser and the texts around it: advice, price grid
 * and information lines. The sheet state changes by a button click or by the address the browser
 * reaches, and the file number and button key are derived from it. The functions keep no state of
 * their own; the caller stores the sheet and passes it in again.
 */
#include "presentation/ration_sheet_state.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "presentation/feed_amount_rules.h"

#include <algorithm>

namespace {

constexpr int ExtendedSheetFile = 9;
constexpr int SimpleSheetFile = 8;
constexpr double DaysPerPriceMonth = 30.0;

} // namespace

int RationSheetFileNumber(TRationSheet sheet)
{
    return sheet == TRationSheet::Simple ? SimpleSheetFile : ExtendedSheetFile;
}

QString RationSheetButtonKey(TRationSheet sheet)
{
    // The key names the place the button leads to, not the sheet on show, so it must agree with
    // RationSheetAfterClick.
    switch (sheet) {
    case TRationSheet::Extended:
        return QStringLiteral("SimpleRationTxt");
    case TRationSheet::Simple:
        return QStringLiteral("CompleteRationTxt");
    case TRationSheet::ExtraNutrients:
        return QStringLiteral("BackTxt");
    }
    return {};
}

TRationSheet RationSheetAfterClick(TRationSheet sheet)
{
    // Both the simple sheet and the extra page lead to the extended one.
    return sheet == TRationSheet::Extended ? TRationSheet::Simple : TRationSheet::Extended;
}

TRationSheet RationSheetAfterNavigation(TRationSheet sheet, const QString &url)
{
    // Any other address leaves the state alone, so going back from the extra page takes effect
    // through the button click.
    return url.contains(QStringLiteral("extranutrients.html")) ? TRationSheet::ExtraNutrients : sheet;
}

QString AdviceWithLines(const QString &advice, const QStringList &lines)
{
    // This also holds for an empty list, which therefore adds no closing "<br>".
    if (std::all_of(lines.begin(), lines.end(), [](const QString &line) { return line.trimmed().isEmpty(); }))
        return advice;
    QString result = advice;
    // Once one line has text, blank lines among them are kept as empty rows. The advice itself is
    // not escaped, so markup in it still works.
    for (const QString &line : lines)
        result += line.toHtmlEscaped() + "<br>";
    return result + "<br>";
}

QString PriceGridFeedText(TFeedType type, double kilos, const QString &feedName)
{
    // A gram feed of 0.05 kg is written as 50.0 g.
    if (IsGramFeed(type))
        return FormatFloatPadded(kilos * 1000.0, 5, 1) + "  g  " + feedName;
    return FormatFloatPadded(kilos, 5, 1) + " kg  " + feedName;
}

QString PriceInputMask()
{
    return QStringLiteral("########.##");
}

QString PriceGridCostText(double kilos, double price)
{
    // Six characters is also the width asked for in the costs below.
    if (price == 0.0)
        return QStringLiteral("0").rightJustified(6, ' ');
    return FormatFloatPadded(kilos * price, 6, 2);
}

QString PriceGridPriceText(double price)
{
    return FloatToFixedText(price, 10, 2);
}

QString PriceGridCostHeading(const QString &currency)
{
    return currency + "/" + TranslateTextLowerFirst("DayTxt");
}

QString PriceGridPriceHeading(const QString &currency)
{
    return currency + "/kg";
}

QString BodyWeightInfoLine(double bodyWeight)
{
    if (bodyWeight <= 0.0)
        return TranslateText("BodyWeightTxt") + " " + TranslateTextLowerFirst("BWNotRegisteredTxt");
    return TranslateText("BodyWeightTxt") + " " + FormatFloatPadded(bodyWeight, 5, 0) + " kg";
}

QString RationCostInfoLine(double price, const QString &priceInfo, const QString &currency)
{
    if (price == 0.0)
        return TranslateText("RationCostTxt") + " " + TranslateTextLowerFirst("NotCalculatedTxt");
    // The price is per day and a month counts as 30 days: 2.50 a day gives 75.00.
    return priceInfo + ", " + FormatFloatPadded(price * DaysPerPriceMonth, 8, 2).trimmed() + " " + currency + "/"
        + TranslateTextLowerFirst("MonthTxt");
}

QString PriceChangedMessage(const QString &horseName)
{
    return TranslateText("PriceChangedLocallyAtTxt") + " \"" + horseName + "\"." + "\r"
        + TranslateText("UseStableFeedPricesGloballyTxt") + "!";
}

QString RationAddedToDiaryMessage()
{
    return TranslateText("RationTxt") + " " + TranslateTextLowerFirst("AddedTxt");
}

QString PercentageToggleCaption(bool percentagesShown)
{
    return percentagesShown ? TranslateText("TextTxt") : QStringLiteral("%");
}
