#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>

// The daily amounts grid: a vitamin/mineral mix is shown and typed in grams,
// every other feed in kilos.
bool IsGramFeed(TFeedType type);
double AmountCellValue(TFeedType type, double kilos);
double KilosOfAmountCell(TFeedType type, double cellValue);
QString AmountUnitText(TFeedType type);  // "  g" or " kg"
QString AmountInputMask(TFeedType type); // "####" or "####.##"

// The spinner step in kilos: roughage 0.25, concentrate and grain 0.1,
// vitamin/mineral mix 0.005, digestive and medical feeds 0.25.
double SpinnerStep(TFeedType type);
// The kilos after one spinner click; never below 0.
double SpunKilos(double kilos, double step, bool up);
