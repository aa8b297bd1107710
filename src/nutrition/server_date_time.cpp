#include "nutrition/server_date_time.h"

#include "foundation/convert_error.h"
#include "foundation/outside_dates.h"
#include "foundation/translate_text.h"

namespace {
[[noreturn]] void throwNotServerDateTime(const QString &text)
{
    throw EConvertError(TranslateKey("NotAWebServiceDateTimeTxt").arg(text));
}

int wholeNumber(const QString &part, const QString &text)
{
    bool ok = !part.isEmpty();
    for (QChar c : part)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!ok)
        throwNotServerDateTime(text);
    return part.toInt();
}
} // namespace

TDateTime ParseServerDateTime(const QString &text)
{
    const qsizetype firstDash = text.indexOf(QLatin1Char('-'));
    const qsizetype secondDash = firstDash < 0 ? -1 : text.indexOf(QLatin1Char('-'), firstDash + 1);
    if (secondDash < 0)
        throwNotServerDateTime(text);
    const int day = wholeNumber(text.left(firstDash), text);
    const int month = wholeNumber(text.mid(firstDash + 1, secondDash - firstDash - 1), text);
    const int year = wholeNumber(text.mid(secondDash + 1, 4), text);
    const qsizetype blank = text.indexOf(QLatin1Char(' '), secondDash + 5);
    if (blank < 0)
        throwNotServerDateTime(text);
    const int hour = wholeNumber(text.mid(blank + 1, 2), text);
    const int minute = wholeNumber(text.mid(blank + 4, 5), text);
    const TDateTime dateTime = EncodeDateTime(year, month, day, hour, minute, 0, 0);
    // A feed's time is a day from 1900 to 2199, as every date from outside names.
    if (CheckedOutsideDate(dateTime, text, TOutsideDateRule::AnyDay).Date == NoDate)
        throwNotServerDateTime(text);
    return dateTime;
}
