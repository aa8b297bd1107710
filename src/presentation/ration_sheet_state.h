#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>
#include <QStringList>

// Which ration sheet the ration page's browser shows.
enum class TRationSheet {
    Extended,       // report file 9; the button offers the simple sheet
    Simple,         // report file 8; the button offers the extended sheet
    ExtraNutrients, // a page of the extended sheet; the button leads back
};

// The report file number of the sheet the browser shows for this state (the
// extra page belongs to 9).
int RationSheetFileNumber(TRationSheet sheet);
// The translation key of the sheet button in this state.
QString RationSheetButtonKey(TRationSheet sheet);
// The sheet one click of the button shows.
TRationSheet RationSheetAfterClick(TRationSheet sheet);
// The state after the browser reached that address.
TRationSheet RationSheetAfterNavigation(TRationSheet sheet, const QString &url);

// The feeding advice with the memo lines added, each HTML-escaped and followed
// by "<br>", and one more "<br>" at the end: "a", "b" on an empty advice give
// "a<br>b<br><br>". Lines that hold nothing but blanks add nothing: the advice
// stays as it was.
QString AdviceWithLines(const QString &advice, const QStringList &lines);

// The price grid: the feed cell (grams for a vitamin/mineral mix), the cost per
// day ("0" padded to 6 characters for a line without price) and the column
// headings.
QString PriceGridFeedText(TFeedType type, double kilos, const QString &feedName);
QString PriceGridCostText(double kilos, double price);
// The price per kg as the price cell shows and edits it: two decimals ("0.00" for none).
QString PriceGridPriceText(double price);
QString PriceGridCostHeading(const QString &currency);
QString PriceGridPriceHeading(const QString &currency);
// The picture mask of a price cell: "########.##".
QString PriceInputMask();

// The horse-information lines of the ration page.
QString BodyWeightInfoLine(double bodyWeight);
QString RationCostInfoLine(double price, const QString &priceInfo, const QString &currency);
QString PriceChangedMessage(const QString &horseName);
// The message after the ration went into the diary: "Ration added".
QString RationAddedToDiaryMessage();
// The percentage/text button offers the other way of showing deviations: "%" while they show as
// text, the text key while they show as percentages.
QString PercentageToggleCaption(bool percentagesShown);
