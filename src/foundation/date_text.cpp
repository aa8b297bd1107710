#include "foundation/date_text.h"

#include "foundation/convert_error.h"

namespace {
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "dd/mm/yyyy" of a valid date.
QString dayText(const QDate &day)
{
    return twoDigits(day.day()) + QLatin1Char('/') + twoDigits(day.month()) + QLatin1Char('/')
        + QString::number(day.year());
}

// A whole number as the platform reads one: leading blanks, an optional sign, at least one digit
// and nothing after them.
int readWholeNumber(const QString &text, qsizetype position, qsizetype length)
{
    const QString part = text.mid(position, length);
    qsizetype index = 0;
    while (index < part.size() && part.at(index) == QLatin1Char(' '))
        ++index;
    bool negative = false;
    if (index < part.size() && (part.at(index) == QLatin1Char('-') || part.at(index) == QLatin1Char('+'))) {
        negative = part.at(index) == QLatin1Char('-');
        ++index;
    }
    if (index == part.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
    int value = 0;
    for (; index < part.size(); ++index) {
        const char16_t c = part.at(index).unicode();
        if (c < u'0' || c > u'9')
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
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
    const QDate day = DateTimeToQDate(DateOf(date));
    return day.isValid() ? dayText(day) : QStringLiteral("00/00/0000");
}

QString DateTimeToDDMMYYYYHHNN(TDateTime dateTime)
{
    const QDateTime moment = DateTimeToQDateTime(dateTime);
    if (!moment.isValid())
        return QStringLiteral("00/00/0000/00/00");
    return dayText(moment.date()) + QLatin1Char('/') + twoDigits(moment.time().hour()) + QLatin1Char('/')
        + twoDigits(moment.time().minute());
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
