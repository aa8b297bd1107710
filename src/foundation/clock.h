#pragma once

#include <QDateTime>

// "Today" and "now" for every rule that reads the calendar (month numbers, plausibility windows,
// time scopes, autosave ticks). Tests fix the instant; the program reads the system clock.
class Clock
{
public:
    static QDateTime now();
    static QDate today();

    static void setFixed(const QDateTime &instant);
    static void reset();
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
