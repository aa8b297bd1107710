#include "foundation/clock.h"
#include "foundation/convert_error.h"
#include "foundation/vandrel_date.h"

#include <gtest/gtest.h>

#include <QDate>
#include <array>
#include <cmath>
#include <limits>

namespace {
struct CalendarDay
{
    int year, month, day;
    double dayCount;
};

void PrintTo(const CalendarDay &c, std::ostream *os)
{
    *os << c.year << '-' << c.month << '-' << c.day;
}

class EncodeDateKnownDays : public ::testing::TestWithParam<CalendarDay>
{
};

TEST_P(EncodeDateKnownDays, CountsDaysFromThe30thOfDecember1899)
{
    const CalendarDay c = GetParam();
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.dayCount);
    EXPECT_EQ(QDateToDateTime(QDate(c.year, c.month, c.day)), c.dayCount);
    EXPECT_EQ(DateTimeToQDate(c.dayCount), QDate(c.year, c.month, c.day));
}

INSTANTIATE_TEST_SUITE_P(VandrelDate, EncodeDateKnownDays,
                         ::testing::Values(CalendarDay{1899, 12, 30, 0}, CalendarDay{1899, 12, 29, -1},
                                           CalendarDay{1900, 1, 1, 2}, CalendarDay{2021, 3, 5, 44260},
                                           CalendarDay{2024, 2, 29, 45351}, CalendarDay{9999, 12, 31, 2958465},
                                           CalendarDay{1, 1, 1, -693593}));

TEST(VandrelDate, EncodeRaisesForNumbersThatFormNoDateOrTime)
{
    EXPECT_THROW(EncodeDate(2021, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2021, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(2021, 0, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(7, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeDateTime(2021, 3, 5, 25, 0, 0, 0), EConvertError);
}

// Every day of every month of the years 1 to 9999, and the day after each month's last, against
// the day counts of Qt's calendar.
TEST(VandrelDate, EncodeDateCountsEveryDayOfTheCalendarAsQtDoes)
{
    int mismatches = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int last = QDate(year, month, 1).daysInMonth();
            for (int day = 1; day <= last && mismatches < 10; ++day) {
                const double expected = static_cast<double>(QDate(year, month, day).toJulianDay() - 2415019);
                const double encoded = EncodeDate(year, month, day);
                if (encoded != expected) {
                    ++mismatches;
                    ADD_FAILURE() << year << '-' << month << '-' << day << ": " << encoded << " instead of "
                                  << expected;
                }
            }
            if (year % 97 == 1 || month == 2) {
                EXPECT_THROW(EncodeDate(year, month, last + 1), EConvertError) << year << '-' << month;
            }
        }
    }
}

TEST(VandrelDate, EncodeDateRefusesDaysAndMonthsOutsideTheirRange)
{
    for (const auto &[year, month, day] :
         {std::array{2024, 1, 0}, std::array{2024, 1, 32}, std::array{2024, 4, 31}, std::array{1900, 2, 29},
          std::array{2100, 2, 29}, std::array{2000, 2, 30}, std::array{2024, -1, 1}, std::array{2024, 1, -5},
          std::array{-1, 1, 1}, std::array{2024, 14, 1}})
        EXPECT_THROW(EncodeDate(year, month, day), EConvertError) << year << '-' << month << '-' << day;
    EXPECT_EQ(EncodeDate(2000, 2, 29), 36585.0);
}

TEST(VandrelDate, TimeIsTheFractionOfTheDay)
{
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_DOUBLE_EQ(EncodeDateTime(2021, 3, 5, 18, 0, 0, 0), 44260.75);
    // Before day 0 the time still lies after the point: 29 December 1899, 06:00.
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(DateTimeToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
}

TEST(VandrelDate, DateOfAndTimeOfSplitTheValue)
{
    EXPECT_EQ(DateOf(44260.75), 44260.0);
    EXPECT_DOUBLE_EQ(TimeOf(44260.75), 0.75);
    EXPECT_EQ(DateOf(-1.25), -1.0);
    EXPECT_DOUBLE_EQ(TimeOf(-1.25), 0.25);
}

TEST(VandrelDate, QDateTimeRoundTripKeepsMilliseconds)
{
    const QDateTime moments[] = {
        QDateTime(QDate(2021, 3, 5), QTime(7, 45, 59, 123)),
        QDateTime(QDate(2021, 3, 5), QTime(23, 59, 59, 999)),
        QDateTime(QDate(1850, 6, 1), QTime(6, 30)),
        QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
    };
    for (const QDateTime &moment : moments)
        EXPECT_EQ(DateTimeToQDateTime(QDateTimeToDateTime(moment)), moment)
            << moment.toString(Qt::ISODateWithMs).toStdString();
}

TEST(VandrelDate, ReadsTheNearestMillisecond)
{
    const double halfMillisecondEarly = 0.4 / MSecsPerDay;
    EXPECT_EQ(DateTimeToQDateTime(EncodeDateTime(2021, 3, 5, 7, 45, 0, 0) - halfMillisecondEarly),
              QDateTime(QDate(2021, 3, 5), QTime(7, 45)));
    // Just before midnight rounds to the next day, not to a time of 24:00.
    EXPECT_EQ(DateTimeToQDateTime(EncodeDate(2021, 3, 6) - halfMillisecondEarly),
              QDateTime(QDate(2021, 3, 6), QTime(0, 0)));
}

TEST(VandrelDate, ValuesOutsideTheCalendarConvertToInvalidQtValues)
{
    EXPECT_FALSE(DateTimeToQDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(DateTimeToQDateTime(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(DateTimeToQDate(1e12).isValid());
    EXPECT_EQ(QDateToDateTime(QDate()), NoDate);
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), NoDate);
}

TEST(VandrelDate, TodayAndNowComeFromTheClock)
{
    FixedClock clock(QDateTime(QDate(2021, 3, 10), QTime(18, 0)));
    EXPECT_EQ(Today(), EncodeDate(2021, 3, 10));
    EXPECT_DOUBLE_EQ(Now(), EncodeDate(2021, 3, 10) + 0.75);
}
} // namespace
