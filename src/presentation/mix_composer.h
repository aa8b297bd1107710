#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>

class TFeedList;

// The arithmetic of a feed mix: each component's share, scaling the mix to a wanted total, the
// spinner's steps, the feed type a mix suggests and what the mix costs. All amounts and prices are
// the mix list's own lines, changed in place.
namespace MixComposer {

// The share column of the mix table: kg x 100 / total (width 7, 2 decimals) with "%" appended,
// padded to 8 characters; "0%" padded to 6 while the total is not above 0.
QString ShareText(double kilo, double totalKilo);

// Every line's kg becomes kg x newTotal / current total, so the shares stay. Nothing happens when
// the new or the current total is not above 0. True when the lines were scaled.
bool ScaleToTotal(TFeedList &mix, double newTotal);

// One press of the spinner on the line of the feed: kg + step up, kg - step down, never below 0.
// False when the list has no line of the feed.
bool StepKilo(TFeedList &mix, int feedID, double step, bool up);

// The step of the step group's items 0, 1 and 2 (1.0, 0.1 and 0.01 kg); 1.0 for any other item.
double StepOfItem(int item);

// The feed type the composed mix most likely is: by dry matter per feed class once the mix has
// dry matter, otherwise by the number of lines per class. Ties go to concentrate.
TFeedType SuggestMixFeedType(const TFeedList &mix);

// Cost per kg of mix: cost / kg, or 0 when either is not above 0.
double MixPricePerKg(const TFeedList &mix);

// The cost label: "FeedMixCostTxt" with the price per kg and the total cost in the currency, with
// the price decimals of the country; "not available" while there is no cost or no kg.
QString MixCostText(const TFeedList &mix, int country, const QString &currencySymbol);

} // namespace MixComposer
