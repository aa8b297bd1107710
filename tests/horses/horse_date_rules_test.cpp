#include "foundation/clock.h"
#include "horses/horse_date_rules.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// Today is 10 June 2021, now 14:00 that day.
class HorseDateRulesTest : public ::testing::Test
{
protected:
    static TDateTime today() { return QDateToDateTime(QDate(2021, 6, 10)); }
    FixedClock clock{QDateTime(QDate(2021, 6, 10), QTime(14, 0))};
};

TEST_F(HorseDateRulesTest, Rules)
{
    const TDateTime t = today();
    const TDateTime now = t + 14.0 / 24;
    const struct
    {
        const char *name;
        std::function<bool()> rule;
        bool expected;
    } cases[] = {
        {"born on the limit is not young", [&] { return IsYoungHorseBirthDate(t - 1095); }, false},
        {"born a day after the limit is young", [&] { return IsYoungHorseBirthDate(t - 1094); }, true},
        {"young birth on the limit is invalid", [&] { return IsInvalidYoungHorseBirthDate(t - 1095); }, true},
        {"young birth this morning is valid", [&] { return IsInvalidYoungHorseBirthDate(t); }, false},
        {"young birth now is invalid", [&] { return IsInvalidYoungHorseBirthDate(now); }, true},
        {"mating tomorrow at this time is plausible", [&] { return IsImplausibleMatingDate(now + 1); }, false},
        {"mating later than a day ahead", [&] { return IsImplausibleMatingDate(now + 1.01); }, true},
        {"mating 375 days ago", [&] { return IsImplausibleMatingDate(now - 375); }, false},
        {"mating 376 days ago", [&] { return IsImplausibleMatingDate(t - 376); }, true},
        {"foaling 500 days ago", [&] { return IsImplausibleFoalingDate(now - 500); }, false},
        {"foaling 501 days ago", [&] { return IsImplausibleFoalingDate(t - 501); }, true},
        {"mating 7 days after foaling is too soon", [&] { return IsMatingTooSoonAfterFoaling(t + 7, t); }, true},
        {"mating 8 days after foaling", [&] { return IsMatingTooSoonAfterFoaling(t + 8, t); }, false},
        {"dates in order", [&] { return IsDateOrderValid(t, t + 1); }, true},
        {"equal dates", [&] { return IsDateOrderValid(t, t); }, false},
        {"both unset", [&] { return IsDateOrderValid(NoDate, NoDate); }, true},
        {"period from today", [&] { return IsDateWithinPeriod(t, t + 1); }, true},
        {"period ending today", [&] { return IsDateWithinPeriod(t - 5, t); }, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.rule(), c.expected) << c.name;
    EXPECT_EQ(YoungHorseBirthDateLimit(), t - 1095);
    EXPECT_EQ(EarliestNewMatingDate(t), t + 8);
}
} // namespace
