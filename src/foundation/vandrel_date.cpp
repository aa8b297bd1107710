#include "foundation/vandrel_date.h"

#include "foundation/clock.h"
#include "foundation/convert_error.h"
#include "foundation/translate_text.h"

#include <cmath>

namespace {
// Julian day number of 30 December 1899, day 0 of the program's dates.
constexpr qint64 JulianDayOfDayZero = 2415019;
// 31 December 9999 and 1 January 0001 as day counts: the range the program's dates cover.
constexpr double LastDay = 2958465.0;
constexpr double FirstDay = -693593.0;

bool isInRange(TDateTime value)
{
    return std::isfinite(value) && value > FirstDay - 1.0 && value < LastDay + 1.0;
}

struct DayAndMSecs
{
    qint64 day;
    qint64 msecs;
};

// The day and the millisecond of that day, rounded to the nearest millisecond (a time that rounds
// up to 24:00 is midnight of the next day).
DayAndMSecs splitDateTime(TDateTime value)
{
    const double whole = std::trunc(value);
    DayAndMSecs result{static_cast<qint64>(whole), std::llround(std::fabs(value - whole) * MSecsPerDay)};
    if (result.msecs >= MSecsPerDayWhole) {
        result.msecs -= MSecsPerDayWhole;
        result.day += 1;
    }
    return result;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : Days[month - 1];
}

// The days from day 0 to a date of the Gregorian calendar from year 1 on, counted in whole cycles
// of 400 years that begin on 1 March, so that a leap day is the last day of its year: a file holds
// many dates, and this reckons each without a calendar object.
qint64 daysSinceDayZero(int year, int month, int day)
{
    // 1 March of the year 0 lies 693,899 days before day 0.
    constexpr qint64 DayZeroFromCycleStart = 693899;
    const int marchYear = month <= 2 ? year - 1 : year;
    const int cycle = marchYear / 400;
    const int yearOfCycle = marchYear - cycle * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    return qint64(cycle) * 146097 + dayOfCycle - DayZeroFromCycleStart;
}

// Before day 0 the time is subtracted, so that the fraction after the point stays the time.
TDateTime composeDateTime(TDateTime date, TDateTime time)
{
    return date < 0 ? date - time : date + time;
}
} // namespace

TDateTime EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw EConvertError(TranslateKey("InvalidArgumentToDateEncodeTxt"));
    return static_cast<TDateTime>(daysSinceDayZero(year, month, day));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    if (!QTime::isValid(hour, minute, second, millisecond))
        throw EConvertError(TranslateKey("InvalidArgumentToTimeEncodeTxt"));
    return QTime(hour, minute, second, millisecond).msecsSinceStartOfDay() / MSecsPerDay;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return composeDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, millisecond));
}

TDateTime DateOf(TDateTime value)
{
    return std::trunc(value);
}

TDateTime TimeOf(TDateTime value)
{
    return std::fabs(value - std::trunc(value));
}

QDate DateTimeToQDate(TDateTime value)
{
    if (!isInRange(value))
        return QDate();
    return QDate::fromJulianDay(splitDateTime(value).day + JulianDayOfDayZero);
}

QTime DateTimeToQTime(TDateTime value)
{
    if (!isInRange(value))
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(splitDateTime(value).msecs));
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    if (!isInRange(value))
        return QDateTime();
    return QDateTime(DateTimeToQDate(value), DateTimeToQTime(value));
}

TDateTime QDateToDateTime(const QDate &date)
{
    if (!date.isValid())
        return NoDate;
    return static_cast<TDateTime>(date.toJulianDay() - JulianDayOfDayZero);
}

TDateTime QDateTimeToDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return NoDate;
    return composeDateTime(QDateToDateTime(dateTime.date()), dateTime.time().msecsSinceStartOfDay() / MSecsPerDay);
}

TDateTime Today()
{
    return QDateToDateTime(Clock::today());
}

TDateTime Now()
{
    const qint64 wall = Clock::localWallMSecs();
    const qint64 days = wall / MSecsPerDayWhole - (wall % MSecsPerDayWhole < 0 ? 1 : 0);
    const qint64 msecsOfDay = wall - days * MSecsPerDayWhole;
    return composeDateTime(static_cast<TDateTime>(days + JulianDayOfEpoch - JulianDayOfDayZero),
                           msecsOfDay / MSecsPerDay);
}
