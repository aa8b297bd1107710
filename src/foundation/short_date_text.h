#pragma once

#include "foundation/vandrel_date.h"

#include <QString>

// The date as windows, reports and report-file names show it: the short date form of the user's
// locale, with the year in four digits.
QString ShortDateText(TDateTime date);
