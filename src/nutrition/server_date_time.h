#pragma once

#include "foundation/vandrel_date.h"

#include <QString>

// The web service's date-time text: day, "-", month, "-", four-digit year, a blank, two-digit
// hour, ":", minutes ("7-3-2022 14:05"). Seconds and milliseconds are 0. Throws EConvertError when
// a part is not a whole number (a one-digit hour, seconds after the minutes) or the parts form no
// date and time of a day from 1900 to 2199.
TDateTime ParseServerDateTime(const QString &text);
