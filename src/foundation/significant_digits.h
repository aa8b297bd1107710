#pragma once

// How many significant digits the program shows: its own default per value, or the number the
// user selected in the preferences. The program-wide value is AppContext::SignificantDigits.
enum TSignificantDigits {
    sdDefaultDigits,
    sdUserSelectedDigits,
};

// The program-wide setting of the current context; sdDefaultDigits when there is no context.
TSignificantDigits SignificantDigitsSetting();
