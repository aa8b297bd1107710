#include "foundation/outside_dates.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/shortened_text.h"
#include "foundation/translate_text.h"

#include <cmath>

namespace {
// A refused text is quoted up to this length: enough to recognise it, never a whole file.
constexpr qsizetype QuotedDateTextMaxLength = 40;

TOutsideDate refused(const QString &reason)
{
    TOutsideDate date;
    date.Refusal = reason;
    return date;
}

// Whether the day, month and year of the text (its first three runs of digits) are zero only in
// part ("00/06/2020"): such a text names no day, where a date of zeros only is one not set.
bool partlyZero(const QString &text)
{
    int parts = 0;
    int zeros = 0;
    for (qsizetype i = 0; i < text.size() && parts < 3;) {
        if (!text.at(i).isDigit()) {
            ++i;
            continue;
        }
        bool nonZero = false;
        for (; i < text.size() && text.at(i).isDigit(); ++i)
            nonZero = nonZero || text.at(i) != QLatin1Char('0');
        ++parts;
        zeros += nonZero ? 0 : 1;
    }
    return zeros > 0 && zeros < parts;
}

// The date read, checked against the range and the rule; NoDate passes as not set unless a part
// of the text only is zero. The text is made only for NoDate and a refusal.
template <typename Text>
TOutsideDate checked(TDateTime date, Text text, TOutsideDateRule rule)
{
    if (date == NoDate)
        return partlyZero(text()) ? refused(RefusedDateReason(text())) : TOutsideDate{};
    if (!std::isfinite(date) || DateOf(date) < FirstOutsideDay() || DateOf(date) > LastOutsideDay())
        return refused(RefusedDateReason(text()));
    if (rule == TOutsideDateRule::PastDay && DateOf(date) > Today())
        return refused(FutureDateReason(text()));
    TOutsideDate taken;
    taken.Date = date;
    return taken;
}

// The date of the text by the reader given, an unreadable text refused.
template <typename Read>
TOutsideDate readWith(const QString &text, TOutsideDateRule rule, Read read)
{
    if (text.trimmed().isEmpty())
        return {};
    try {
        return checked(
            read(), [&] { return text; }, rule);
    } catch (const EConvertError &) {
        return refused(RefusedDateReason(text));
    }
}

QString quotedPart(const QString &text)
{
    return ShortenedText(text.trimmed(), QuotedDateTextMaxLength);
}
} // namespace

TDateTime FirstOutsideDay()
{
    return EncodeDate(1900, 1, 1);
}

TDateTime LastOutsideDay()
{
    return EncodeDate(2199, 12, 31);
}

TOutsideDate ReadOutsideDate(const QString &text, TOutsideDateRule rule)
{
    return readWith(text, rule, [&] { return DDMMYYYYToDate(text); });
}

TOutsideDate ReadOutsideUtf8Date(std::string_view text, TOutsideDateRule rule)
{
    // The common form reads without a QString; only a refusal or a blank needs one.
    try {
        if (!text.empty())
            return checked(
                DDMMYYYYUtf8ToDate(text), [&] { return QString::fromUtf8(text.data(), qsizetype(text.size())); }, rule);
    } catch (const EConvertError &) {
    }
    const QString whole = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return readWith(whole, rule, [&] { return DDMMYYYYToDate(whole); });
}

TOutsideDate ReadOutsideDateTime(const QString &text, TOutsideDateRule rule)
{
    return readWith(text, rule, [&] {
        // A zero date is not set whatever time follows it; the time of any other is read in full.
        return DDMMYYYYToDate(text) == NoDate ? NoDate : DDMMYYYYHHNNToDateTime(text);
    });
}

TOutsideDate CheckedOutsideDate(TDateTime date, const QString &text, TOutsideDateRule rule)
{
    return checked(
        date, [&] { return text; }, rule);
}

TOutsideDate RefusedOutsideDate(const QString &text)
{
    return refused(RefusedDateReason(text));
}

QString RefusedDateReason(const QString &text)
{
    return TranslateKey("TextIsNotADateFromToTxt")
        .arg(quotedPart(text), DateToDDMMYYYY(FirstOutsideDay()), DateToDDMMYYYY(LastOutsideDay()));
}

QString FutureDateReason(const QString &text)
{
    return TranslateKey("TextDateLiesAheadOfTodayTxt").arg(quotedPart(text));
}

QString RefusedDateText(const QString &field, const TOutsideDate &date)
{
    return field + QStringLiteral(": ") + date.Refusal;
}
