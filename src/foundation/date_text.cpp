#include "foundation/date_text.h"

#include "foundation/convert_error.h"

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
    text += std::to_string(year);
    return text;
}

// A whole number as the platform reads one: leading blanks, an optional sign, at least one digit
// and nothing after them.
int readWholeNumber(const QString &text, qsizetype position, qsizetype length)
{
    const QStringView part = QStringView(text).mid(position, length);
    qsizetype index = 0;
    while (index < part.size() && part.at(index) == QLatin1Char(' '))
        ++index;
    bool negative = false;
    if (index < part.size() && (part.at(index) == QLatin1Char('-') || part.at(index) == QLatin1Char('+'))) {
        negative = part.at(index) == QLatin1Char('-');
        ++index;
    }
    if (index == part.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part.toString()));
    int value = 0;
    for (; index < part.size(); ++index) {
        const char16_t c = part.at(index).unicode();
        if (c < u'0' || c > u'9')
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part.toString()));
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

struct DayMonthYear
{
    int day;
    int month;
    int year;
};

DayMonthYear readDayMonthYear(const QString &text)
{
    return {readWholeNumber(text, 0, 2), readWholeNumber(text, 3, 2), readWholeNumber(text, 6, 4)};
}

EConvertError notADate(const QString &text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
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
    const QDateTime moment = DateTimeToQDateTime(dateTime);
    if (!moment.isValid())
        return QStringLiteral("00/00/0000/00/00");
    std::string text = dayText(moment.date());
    text += '/';
    appendTwoDigits(text, moment.time().hour());
    text += '/';
    appendTwoDigits(text, moment.time().minute());
    return QString::fromLatin1(text);
}

TDateTime DDMMYYYYToDate(const QString &text)
{
    const DayMonthYear parts = readDayMonthYear(text);
    if (parts.day == 0 || parts.month == 0 || parts.year == 0)
        return NoDate;
    try {
        return EncodeDate(parts.year, parts.month, parts.day);
    } catch (const EConvertError &) {
        throw notADate(text);
    }
}

TDateTime DDMMYYYYUtf8ToDate(std::string_view text)
{
    // Ten ASCII characters with digits for day, month and year read as they stand; any other text
    // takes the general way (blanks, signs, other characters, errors).
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    const auto ascii = [&](std::size_t i) { return static_cast<unsigned char>(text[i]) < 0x80; };
    if (text.size() < 10 || !digit(0) || !digit(1) || !ascii(2) || !digit(3) || !digit(4) || !ascii(5) || !digit(6)
        || !digit(7) || !digit(8) || !digit(9))
        return DDMMYYYYToDate(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const DayMonthYear parts{number(0, 2), number(3, 2), number(6, 4)};
    if (parts.day == 0 || parts.month == 0 || parts.year == 0)
        return NoDate;
    try {
        return EncodeDate(parts.year, parts.month, parts.day);
    } catch (const EConvertError &) {
        throw notADate(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

TDateTime DDMMYYYYHHNNToDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    const DayMonthYear parts = readDayMonthYear(trimmed);
    int hour = 0;
    int minute = 0;
    if (trimmed.size() != 10) {
        hour = readWholeNumber(trimmed, 11, 2);
        minute = readWholeNumber(trimmed, 14, 2);
    }
    try {
        return EncodeDateTime(parts.year, parts.month, parts.day, hour, minute, 0, 0);
    } catch (const EConvertError &) {
        throw notADate(text);
    }
}
