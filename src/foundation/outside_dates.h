#pragma once

#include "foundation/vandrel_date.h"

#include <QString>
#include <string_view>

// Dates read from outside the program (the user-data file, horse, stable, feed and feed-list files,
// preferences, web horses, laboratory files) all go through one reader, so that one date text means
// the same wherever it stands:
// - an empty text, or a date of zero ("00/00/0000", or "30/12/1899", the form the files write for no
//   date) is a date not set: NoDate, shown "(not set)", never a day in a computation;
// - a text that names no day from 01/01/1900 to 31/12/2199 is refused with one text, a date zero
//   in part only ("00/06/2020") too;
// - a date that must lie in the past (a birth, a weighing, a treatment done, a horse made) is refused
//   when it lies ahead of today.

enum class TOutsideDateRule {
    AnyDay, // any day of the range: a date planned ahead, a due date
    PastDay // a day that has come: today or before
};

// What the reading of a date from outside gave: the date (NoDate when not set), or why it was refused.
struct TOutsideDate
{
    TDateTime Date = NoDate;
    // Empty when the text was taken.
    QString Refusal;

    bool Taken() const { return Refusal.isEmpty(); }
};

// The first and the last day a date from outside may name.
TDateTime FirstOutsideDay();
TDateTime LastOutsideDay();

// The date of a "dd/mm/yyyy" text (as DDMMYYYYToDate reads it; a time after it is ignored).
TOutsideDate ReadOutsideDate(const QString &text, TOutsideDateRule rule);
// The same for UTF-8 text straight from a file.
TOutsideDate ReadOutsideUtf8Date(std::string_view text, TOutsideDateRule rule);
// The date and time of a "dd/mm/yyyy/hh/nn" text (as DDMMYYYYHHNNToDateTime reads it; a text
// without time is midnight). A zero date is not set, whatever its time.
TOutsideDate ReadOutsideDateTime(const QString &text, TOutsideDateRule rule);

// A date that a text of another form gave (a laboratory's, a server's, an ISO date), checked by the
// same rule: NoDate is not set, and `text` is what a refusal quotes. A reader of such a form gives
// NoDate for a zero date and refuses a text it cannot read with RefusedOutsideDate.
TOutsideDate CheckedOutsideDate(TDateTime date, const QString &text, TOutsideDateRule rule);
// The refusal of a text that names no day.
TOutsideDate RefusedOutsideDate(const QString &text);

// The one text of a refused date: `"<text>" is not a date from 01/01/1900 to 31/12/2199`.
QString RefusedDateReason(const QString &text);
// The text of a date refused for lying ahead of today: `"<text>" lies ahead of today`.
QString FutureDateReason(const QString &text);
// The line that tells a refused date: `<field>: <reason>`.
QString RefusedDateText(const QString &field, const TOutsideDate &date);
