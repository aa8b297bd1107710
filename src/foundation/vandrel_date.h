#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The program's date and date-time: whole days since 30 December 1899, the time of day as the
// fraction of a day. Days before that date are negative; their time is still the (positive)
// fraction after the point, so -1.25 is 29 December 1899, 06:00. The value 0 stands for "no date".
using TDateTime = double;

constexpr TDateTime NoDate = 0.0;
constexpr double MSecsPerDay = 86400000.0;

// The day count of a calendar date; raises EConvertError when the three numbers form no date
// (years 1 to 9999).
TDateTime EncodeDate(int year, int month, int day);
// The fraction of a day of a time of day; raises EConvertError when it is no time (hour 0-23,
// minute and second 0-59, millisecond 0-999).
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
// EncodeDate plus EncodeTime, both checked.
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

// The date part (midnight of the same day) and the time part of a date-time.
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// Conversions to and from Qt's types. A date-time is read to the nearest millisecond; the Qt
// side is a local time. An invalid QDate or QDateTime converts to NoDate.
QDate DateTimeToQDate(TDateTime value);
QTime DateTimeToQTime(TDateTime value);
QDateTime DateTimeToQDateTime(TDateTime value);
TDateTime QDateToDateTime(const QDate &date);
TDateTime QDateTimeToDateTime(const QDateTime &dateTime);

// Today (without time) and now, as the program's clock tells them.
TDateTime Today();
TDateTime Now();
