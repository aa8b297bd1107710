#include "foundation/clock.h"
#include "foundation/time_scope.h"

#include <gtest/gtest.h>

namespace {
struct ScopeCase
{
    const char *name;
    QDate today;
    TTimeScope scope;
    QDateTime first;
    QDateTime last;
};

void PrintTo(const ScopeCase &c, std::ostream *os)
{
    *os << c.name;
}

QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0));
}

QDateTime lastMoment(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(23, 59, 59, 999));
}

class TimeScopeDateRangeOf : public ::testing::TestWithParam<ScopeCase>
{
};

TEST_P(TimeScopeDateRangeOf, TodaysCalendar)
{
    const ScopeCase &c = GetParam();
    // The clock's time of day must not leak into the range.
    FixedClock clock(QDateTime(c.today, QTime(15, 30)));
    const TDateRange range = TimeScopeDateRange(c.scope);
    EXPECT_EQ(DateTimeToQDateTime(range.first), c.first);
    EXPECT_EQ(DateTimeToQDateTime(range.last), c.last);
}

// Wednesday 10 March 2021, Monday 4 January 2021, Sunday 3 January 2021, Friday 15 March 2024.
INSTANTIATE_TEST_SUITE_P(
    TimeScope, TimeScopeDateRangeOf,
    ::testing::Values(
        ScopeCase{"WednesdayToday", QDate(2021, 3, 10), tsToDay, day(2021, 3, 10), day(2021, 3, 10)},
        ScopeCase{"WednesdayYesterday", QDate(2021, 3, 10), tsYesterDay, day(2021, 3, 9), day(2021, 3, 9)},
        ScopeCase{"WednesdayThisWeek", QDate(2021, 3, 10), tsThisWeek, day(2021, 3, 8), day(2021, 3, 10)},
        ScopeCase{"WednesdayLastWeek", QDate(2021, 3, 10), tsLastWeek, day(2021, 3, 1), day(2021, 3, 7)},
        ScopeCase{"WednesdayThisMonth", QDate(2021, 3, 10), tsThisMonth, day(2021, 3, 1), day(2021, 3, 10)},
        ScopeCase{"WednesdayLastMonth", QDate(2021, 3, 10), tsLastMonth, day(2021, 2, 1), lastMoment(2021, 2, 28)},
        ScopeCase{"WednesdayAll", QDate(2021, 3, 10), tsAll, day(2020, 3, 10), day(2021, 3, 10)},
        ScopeCase{"MondayYesterdayAcrossYearEnd", QDate(2021, 1, 4), tsYesterDay, day(2021, 1, 3), day(2021, 1, 3)},
        ScopeCase{"MondayThisWeek", QDate(2021, 1, 4), tsThisWeek, day(2021, 1, 4), day(2021, 1, 4)},
        ScopeCase{"MondayLastWeekAcrossYearEnd", QDate(2021, 1, 4), tsLastWeek, day(2020, 12, 28), day(2021, 1, 3)},
        ScopeCase{"LastMonthAcrossYearEnd", QDate(2021, 1, 4), tsLastMonth, day(2020, 12, 1), lastMoment(2020, 12, 31)},
        ScopeCase{"SundayThisWeekStartsOnMonday", QDate(2021, 1, 3), tsThisWeek, day(2020, 12, 28), day(2021, 1, 3)},
        ScopeCase{"SundayLastWeek", QDate(2021, 1, 3), tsLastWeek, day(2020, 12, 21), day(2020, 12, 27)},
        ScopeCase{"LastMonthInLeapYear", QDate(2024, 3, 15), tsLastMonth, day(2024, 2, 1), lastMoment(2024, 2, 29)},
        ScopeCase{"ThisMonthOnItsFirstDay", QDate(2024, 3, 1), tsThisMonth, day(2024, 3, 1), day(2024, 3, 1)}),
    [](const ::testing::TestParamInfo<ScopeCase> &info) { return std::string(info.param.name); });

TEST(TimeScope, UnknownScopeGivesNoDates)
{
    FixedClock clock(QDateTime(QDate(2021, 3, 10), QTime(15, 30)));
    const TDateRange range = TimeScopeDateRange(static_cast<TTimeScope>(99));
    EXPECT_EQ(range.first, NoDate);
    EXPECT_EQ(range.last, NoDate);
}
} // namespace
