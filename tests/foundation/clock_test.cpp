#include "foundation/clock.h"
#include "foundation/vandrel_date.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace {

qint64 WallMSecsByQt(qint64 utcMSecs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::LocalTime);
    return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
}

struct OffsetChange
{
    const char *zone;
    QDateTime utcInstant; // the moment the zone's offset changes
};

void PrintTo(const OffsetChange &c, std::ostream *os)
{
    *os << c.zone << ' ' << c.utcInstant.toString(Qt::ISODate).toStdString();
}

class LocalOffsetAcrossChange : public ::testing::TestWithParam<OffsetChange>
{
};

// The cached offset must give the same wall clock as a full conversion at every instant around a
// change of the offset, walking forward with odd steps and with the clock set back.
TEST_P(LocalOffsetAcrossChange, GivesTheSameWallClockAsAFullConversion)
{
    const OffsetChange c = GetParam();
    ZoneGuard zone(c.zone);
    const qint64 change = c.utcInstant.toMSecsSinceEpoch();
    ASSERT_NE(WallMSecsByQt(change - 1) - (change - 1), WallMSecsByQt(change) - change)
        << "the fixture's instant is no change of offset in " << c.zone;

    LocalOffsetCache cache;
    for (qint64 t = change - 2 * 3600 * 1000; t <= change + 2 * 3600 * 1000; t += 7919)
        ASSERT_EQ(cache.wallMSecs(t), WallMSecsByQt(t)) << t - change << " ms from the change";
    for (const qint64 t : {change - 1, change, change - 1, change + 59999, change - 60001, change + 1})
        ASSERT_EQ(cache.wallMSecs(t), WallMSecsByQt(t)) << t - change << " ms from the change";
}

INSTANTIATE_TEST_SUITE_P(
    Clock, LocalOffsetAcrossChange,
    ::testing::Values(OffsetChange{"Europe/Berlin", QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC)},
                      OffsetChange{"Europe/Berlin", QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC)},
                      // A half-hour change: 2:00 local at +10:30 is 15:30 UTC.
                      OffsetChange{"Australia/Lord_Howe", QDateTime(QDate(2026, 10, 3), QTime(15, 30), Qt::UTC)},
                      OffsetChange{"America/St_Johns", QDateTime(QDate(2026, 3, 8), QTime(5, 30), Qt::UTC)}));

TEST(Clock, NowAndTodayFollowAFixedInstant)
{
    struct Case
    {
        QDateTime instant;
        double today;
    };
    const Case cases[] = {
        {QDateTime(QDate(2021, 3, 10), QTime(15, 30, 12, 345)), 44265},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1}, // before day 0 the time counts down
        {QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999)), 25568},
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0)), 45351},
    };
    for (const Case &c : cases) {
        FixedClock fixed(c.instant);
        EXPECT_EQ(Today(), c.today) << c.instant.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(Now(), QDateTimeToDateTime(c.instant)) << c.instant.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(Clock::today(), c.instant.date());
    }
}

// Each zone is a date line away from UTC for part of each day; read one after the other, each
// must give its own wall clock, whatever zone was read before.
TEST(Clock, NowAndTodayReadTheLocalClock)
{
    for (const char *zoneName : {"UTC", "America/St_Johns", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        SCOPED_TRACE(zoneName);
        ZoneGuard zone(zoneName);
        const QDateTime before = QDateTime::currentDateTime();
        const TDateTime now = Now();
        const QDate today = Clock::today();
        const QDateTime after = QDateTime::currentDateTime();
        EXPECT_GE(now, QDateTimeToDateTime(before));
        EXPECT_LE(now, QDateTimeToDateTime(after));
        EXPECT_TRUE(today == before.date() || today == after.date());
    }
}

} // namespace
