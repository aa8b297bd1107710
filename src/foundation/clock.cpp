#include "foundation/clock.h"

#include <ctime>

namespace {
QDateTime fixedInstant;
// Each thread keeps its own offset.
thread_local LocalOffsetCache clockLocalOffsetCache;

constexpr qint64 MSecsPerMinute = 60 * 1000;

qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

qint64 wallMSecsOf(const QDateTime &dateTime)
{
    return (dateTime.date().toJulianDay() - JulianDayOfEpoch) * MSecsPerDayWhole + dateTime.time().msecsSinceStartOfDay();
}

// UTC milliseconds at the resolution of the kernel's clock tick (a few milliseconds), enough for a
// date. It is read from memory the kernel keeps current, without asking the hardware clock, which
// in a virtual machine costs many times more, and the requirement calculations read today's date
// once for each nutrient they are asked for.
qint64 clockTickUtcMSecs()
{
#ifdef CLOCK_REALTIME_COARSE
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

qint64 LocalOffsetCache::wallMSecs(qint64 utcMSecs)
{
    if (utcMSecs < FValidFrom || utcMSecs >= FValidUntil) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::LocalTime);
        FOffsetMSecs = wallMSecsOf(local) - utcMSecs;
        FValidFrom = utcMSecs;
        FValidUntil = (floorDiv(utcMSecs, MSecsPerMinute) + 1) * MSecsPerMinute;
    }
    return utcMSecs + FOffsetMSecs;
}

QDateTime Clock::now()
{
    return fixedInstant.isValid() ? fixedInstant : QDateTime::currentDateTime();
}

qint64 Clock::localWallMSecs()
{
    if (fixedInstant.isValid())
        return wallMSecsOf(fixedInstant);
    return clockLocalOffsetCache.wallMSecs(QDateTime::currentMSecsSinceEpoch());
}

QDate Clock::today()
{
    qint64 wall = 0;
    if (fixedInstant.isValid()) {
        wall = wallMSecsOf(fixedInstant);
    } else {
        wall = clockLocalOffsetCache.wallMSecs(clockTickUtcMSecs());
    }
    return QDate::fromJulianDay(floorDiv(wall, MSecsPerDayWhole) + JulianDayOfEpoch);
}

void Clock::setFixed(const QDateTime &instant)
{
    fixedInstant = instant;
}

void Clock::reset()
{
    fixedInstant = QDateTime();
}

void Clock::forgetLocalOffset()
{
    clockLocalOffsetCache.forget();
}
