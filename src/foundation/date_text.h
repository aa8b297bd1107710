#pragma once

#include "foundation/vandrel_date.h"

#include <QString>
#include <string>
#include <string_view>

// The text forms of dates and date-times in every file of the program.

// "dd/mm/yyyy": two-digit day and month, the year with all its digits and at least four
// ("05/03/2021", "05/03/0999"); the time is ignored. A value outside the calendar writes
// "00/00/0000", which reads back as no date.
QString DateToDDMMYYYY(TDateTime date);
// The same text as ASCII, for the writers of large files.
std::string DateToDDMMYYYYAscii(TDateTime date);
// "dd/mm/yyyy/hh/nn" ("05/03/2021/07/45"); seconds are dropped.
QString DateTimeToDDMMYYYYHHNN(TDateTime dateTime);

// The readers take the parts by their separators: day and month of one or two digits, the year
// of one or more ("5/3/2021", "05.03.2021", "05/03/0999"), blanks around the text skipped. A time
// may follow the date ("dd/mm/yyyy/hh/nn" or "dd/mm/yyyy hh:nn", seconds after it ignored). Any
// other text raises EConvertError naming the text.

// The date of the text, its time ignored. A day, month or year of 0 gives NoDate. Raises
// EConvertError when the text is no date of that form or the parts form no date (31/02/2021,
// a year after 9999).
TDateTime DDMMYYYYToDate(const QString &text);
// The same for UTF-8 text straight from a file, without building a QString for the common form.
TDateTime DDMMYYYYUtf8ToDate(std::string_view text);
// The date and time of the text; a text without time is midnight. Raises EConvertError as the
// date reader does, also for a zero day, month or year and for a time that is none (hour 25).
TDateTime DDMMYYYYHHNNToDateTime(const QString &text);
