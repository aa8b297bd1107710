#include "foundation/date_text.h"

#include "foundation/convert_error.h"
#include "foundation/translate_text.h"

#include <optional>
#include <string>

namespace {
void appendTwoDigits(std::string &text, int value)
{
    if (value < 0 || value > 99) {
        text += std::to_string(value);
        return;
    }
    text += char('0' + value / 10);
    text += char('0' + value % 10);
}

// The year with all its digits, at least four: a year before 1000 is padded with zeros, so that
// every date text has the same length and a year is never cut.
void appendYear(std::string &text, int year)
{
    const std::string digits = std::to_string(year);
    if (digits.size() < 4)
        text.append(4 - digits.size(), '0');
    text += digits;
}

// "dd/mm/yyyy" of a valid date.
std::string dayText(const QDate &day)
{
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    std::string text;
    text.reserve(10);
    appendTwoDigits(text, dayOfMonth);
    text += '/';
    appendTwoDigits(text, month);
    text += '/';
    appendYear(text, year);
    return text;
}

// The parts of a date text, read by their separators.
struct DateTextParts
{
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
};

// A year of more digits than this is no year of the calendar (and would overflow).
constexpr qsizetype DateTextMaxYearDigits = 9;

bool isDateTextDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A run of 1 to maxDigits decimal digits at `at`, as a number; `at` moves past it. A longer run
// or none gives nothing.
std::optional<int> readDateTextNumber(QStringView text, qsizetype &at, qsizetype maxDigits)
{
    const qsizetype start = at;
    int value = 0;
    for (; at < text.size() && isDateTextDigit(text[at]); ++at) {
        if (at - start == maxDigits)
            return std::nullopt;
        value = value * 10 + (text[at].unicode() - u'0');
    }
    if (at == start)
        return std::nullopt;
    return value;
}

// One separator: a single character that is not a digit.
bool skipDateTextSeparator(QStringView text, qsizetype &at)
{
    if (at >= text.size() || isDateTextDigit(text[at]))
        return false;
    ++at;
    return true;
}

// Reads "d/m/y" with an optional time after it ("d/m/y/h/n" or "d/m/y h:n", seconds after the
// minute ignored). Day, month, hour, minute and second have one or two digits, the year one or
// more; each separator is one character that is not a digit, so "05.03.2021" reads as well;
// blanks around the whole text are skipped. Any other text gives nothing.
std::optional<DateTextParts> readDateTextParts(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QStringView view(trimmed);
    qsizetype at = 0;
    const std::optional<int> day = readDateTextNumber(view, at, 2);
    const bool dayEnded = day && skipDateTextSeparator(view, at);
    const std::optional<int> month = dayEnded ? readDateTextNumber(view, at, 2) : std::nullopt;
    const bool monthEnded = month && skipDateTextSeparator(view, at);
    const std::optional<int> year = monthEnded ? readDateTextNumber(view, at, DateTextMaxYearDigits) : std::nullopt;
    if (!year)
        return std::nullopt;
    DateTextParts parts{*day, *month, *year};
    if (at == view.size())
        return parts;
    std::optional<int> hour;
    std::optional<int> minute;
    if (skipDateTextSeparator(view, at))
        hour = readDateTextNumber(view, at, 2);
    if (hour && skipDateTextSeparator(view, at))
        minute = readDateTextNumber(view, at, 2);
    if (!minute)
        return std::nullopt;
    if (at < view.size()) {
        qsizetype secondAt = at;
        if (!skipDateTextSeparator(view, secondAt) || !readDateTextNumber(view, secondAt, 2) || secondAt != view.size())
            return std::nullopt;
    }
    parts.hour = *hour;
    parts.minute = *minute;
    return parts;
}

EConvertError notADate(const QString &text)
{
    return EConvertError(TranslateKey("TextIsNotAValidDateTxt").arg(text));
}

// The date of the parts; no date when day, month or year is 0.
TDateTime dateOfDateTextParts(const DateTextParts &parts, const QString &text)
{
    if (parts.day == 0 || parts.month == 0 || parts.year == 0)
        return NoDate;
    try {
        return EncodeDate(parts.year, parts.month, parts.day);
    } catch (const EConvertError &) {
        throw notADate(text);
    }
}
} // namespace

QString DateToDDMMYYYY(TDateTime date)
{
    return QString::fromLatin1(DateToDDMMYYYYAscii(date));
}

std::string DateToDDMMYYYYAscii(TDateTime date)
{
    const QDate day = DateTimeToQDate(DateOf(date));
    return day.isValid() ? dayText(day) : "00/00/0000";
}

QString DateTimeToDDMMYYYYHHNN(TDateTime dateTime)
{
    // The day and the time as kept, not as a moment of the local zone: a zone would refuse the hour
    // its clocks skip in spring (and asking it takes a process-wide lock per call).
    const QDate day = DateTimeToQDate(dateTime);
    const QTime time = DateTimeToQTime(dateTime);
    if (!day.isValid() || !time.isValid())
        return QStringLiteral("00/00/0000/00/00");
    std::string text = dayText(day);
    text += '/';
    appendTwoDigits(text, time.hour());
    text += '/';
    appendTwoDigits(text, time.minute());
    return QString::fromLatin1(text);
}

TDateTime DDMMYYYYToDate(const QString &text)
{
    const std::optional<DateTextParts> parts = readDateTextParts(text);
    if (!parts)
        throw notADate(text);
    return dateOfDateTextParts(*parts, text);
}

TDateTime DDMMYYYYUtf8ToDate(std::string_view text)
{
    // "dd/mm/yyyy" in ten ASCII characters, the form every file holds, reads as it stands; any
    // other text takes the general way (blanks, one-digit parts, time, errors).
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    const auto separator = [&](std::size_t i) { return static_cast<unsigned char>(text[i]) < 0x80 && !digit(i); };
    if (text.size() != 10 || !digit(0) || !digit(1) || !separator(2) || !digit(3) || !digit(4) || !separator(5)
        || !digit(6) || !digit(7) || !digit(8) || !digit(9))
        return DDMMYYYYToDate(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const DateTextParts parts{number(0, 2), number(3, 2), number(6, 4)};
    if (parts.day == 0 || parts.month == 0 || parts.year == 0)
        return NoDate;
    try {
        return EncodeDate(parts.year, parts.month, parts.day);
    } catch (const EConvertError &) {
        throw notADate(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
}

TDateTime DDMMYYYYHHNNToDateTime(const QString &text)
{
    const std::optional<DateTextParts> parts = readDateTextParts(text);
    if (!parts)
        throw notADate(text);
    try {
        return EncodeDateTime(parts->year, parts->month, parts->day, parts->hour, parts->minute, 0, 0);
    } catch (const EConvertError &) {
        throw notADate(text);
    }
}
