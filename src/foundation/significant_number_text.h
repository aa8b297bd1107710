#pragma once

#include <QString>

// FloatToFixedText (foundation/number_text.h) for people: the value rounded the same way, but
// shown with no more decimals than the rounded value holds, so that no zero stands in a place the
// rounding dropped. 15.4 with precision 2 and 1 decimal gives "15" (not "15.0"), 12.15 with 2 and 2
// gives "12", 1.1 with 2 and 2 gives "1.1", 1.5 with 3 and 2 gives "1.50", 0.0123 with 2 and 3
// gives "0.012", 9.96 with 2 and 1 gives "10". A value that rounds to 0 keeps the decimals asked
// for ("0.0"). Written with the default locale's decimal separator, as FloatToFixedText is.
QString FloatToSignificantText(double value, int precision, int digits);
