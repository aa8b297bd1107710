#pragma once

#include "foundation/vandrel_date.h"

#include <QString>
#include <string>
#include <string_view>

// The text forms of dates and date-times in every file of the program.

// "dd/mm/yyyy": two-digit day and month, the year as a plain number ("05/03/2021"); the time
// is ignored. A value outside the calendar writes "00/00/0000", which reads back as no date.
QString DateToDDMMYYYY(TDateTime date);
// The same text as ASCII, for the writers of large files.
std::string DateToDDMMYYYYAscii(TDateTime date);
// "dd/mm/yyyy/hh/nn" ("05/03/2021/07/45"); seconds are dropped.
QString DateTimeToDDMMYYYYHHNN(TDateTime dateTime);

// Reads day (characters 1-2), month (4-5) and year (7-10) as whole numbers; the separators are
// not looked at. A part that is 0 gives NoDate. Raises EConvertError when a part is not a whole
// number (also when the text is too short) or the parts form no date.
TDateTime DDMMYYYYToDate(const QString &text);
// The same for UTF-8 text straight from a file, without building a QString for the common form.
TDateTime DDMMYYYYUtf8ToDate(std::string_view text);
// Reads the trimmed text like DDMMYYYYToDate; a text of exactly 10 characters is midnight,
// otherwise characters 12-13 are the hour and 15-16 the minute, so "dd/mm/yyyy/hh/nn" and
// "dd/mm/yyyy hh:nn" both read. Raises EConvertError for an unreadable part and for parts that
// form no date or time, a zero day, month or year included.
TDateTime DDMMYYYYHHNNToDateTime(const QString &text);
