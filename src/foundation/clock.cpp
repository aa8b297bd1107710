#include "foundation/clock.h"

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
    return QDate::fromJulianDay(floorDiv(localWallMSecs(), MSecsPerDayWhole) + JulianDayOfEpoch);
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
