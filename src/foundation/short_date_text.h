#pragma once

#include "foundation/vandrel_date.h"

#include <QString>

class QLocale;

// The form of a date in windows and reports: the short date form of the user's locale, with the
// year in four digits (a QDate format).
QString ShortDateFormat();
// The same form in the locale.
QString ShortDateFormat(const QLocale &locale);
// The date in that form; for NoDate, a date never set, the text that says so ("(not set)"), never
// the day that NoDate counts from.
QString ShortDateText(TDateTime date);
// The date as "dd/mm/yyyy", the form some reports print it in; for NoDate the text ShortDateText
// gives it.
QString ReportDDMMYYYYText(TDateTime date);
// The date written out with its day and month named in the language of the texts, not of the
// system ("Wednesday, 16 December 2026" beside English texts on a German system).
QString LongDateText(TDateTime date);
