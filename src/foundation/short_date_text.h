#pragma once

#include "foundation/vandrel_date.h"

#include <QString>

// The form of a date in windows, reports and report-file names: the short date form of the user's
// locale, with the year in four digits (a QDate format).
QString ShortDateFormat();
// The date in that form.
QString ShortDateText(TDateTime date);
