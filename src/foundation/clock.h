#pragma once

#include <QDateTime>

// "Today" and "now" for every rule that reads the calendar (month numbers, plausibility windows,
// time scopes, autosave ticks). Tests fix the instant; the program reads the system clock.
// Julian day number of 1 January 1970, day 0 of the clock's milliseconds.
constexpr qint64 JulianDayOfEpoch = 2440588;
// The milliseconds of a day, as a whole number.
constexpr qint64 MSecsPerDayWhole = 86400000;

class Clock
{
public:
    static QDateTime now();
    static QDate today();
    // The local wall-clock time as milliseconds since 1 January 1970 00:00 of that wall clock: the
    // date and time of now() as one number, without building a QDateTime in local time.
    static qint64 localWallMSecs();

    static void setFixed(const QDateTime &instant);
    static void reset();
    // Drops the calling thread's kept offset from UTC (LocalOffsetCache), so that the next read
    // takes the time zone as it is now: for tests that set the zone. The program lets a kept
    // offset run out at the next whole minute.
    static void forgetLocalOffset();
};

// Turns UTC instants into local wall-clock milliseconds. Converting to local time reads the time
// zone each time (costly when many objects take "now" at creation), so the offset from UTC is kept
// and used again until the next whole UTC minute: the zone changes its offset only on whole minutes.
class LocalOffsetCache
{
public:
    qint64 wallMSecs(qint64 utcMSecs);
    // The next call takes the offset afresh.
    void forget() { *this = LocalOffsetCache(); }

private:
    qint64 FValidFrom = 1;
    qint64 FValidUntil = 0;
    qint64 FOffsetMSecs = 0;
};

// Fixes the clock for the lifetime of the guard.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &instant) { Clock::setFixed(instant); }
    ~FixedClock() { Clock::reset(); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};
