// A date from outside has one reader: a text that names no day of the range is refused with one
// text, an empty or zero date is not set, and a date that must have come is refused ahead of today.
#include "foundation/outside_dates.h"

#include "foundation/clock.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
const QDateTime Today20260310(QDate(2026, 3, 10), QTime(12, 0));

struct DateCase
{
    const char *text;
    TOutsideDateRule rule;
    // 0: not set; -1: refused as no date of the range; -2: refused as ahead of today.
    int year = 0, month = 0, day = 0;
};

constexpr int NotSet = 0;
constexpr int Refused = -1;
constexpr int Ahead = -2;
} // namespace

TEST(OutsideDates, EveryTextReadsByOneRule)
{
    const FixedClock clock(Today20260310);
    const auto any = TOutsideDateRule::AnyDay;
    const auto past = TOutsideDateRule::PastDay;
    const DateCase cases[] = {
        {"05/03/2021", any, 2021, 3, 5},
        {"5.3.2021", any, 2021, 3, 5},
        {" 05/03/2021 ", past, 2021, 3, 5},
        {"01/01/1900", past, 1900, 1, 1},
        {"31/12/2199", any, 2199, 12, 31},
        {"10/03/2026", past, 2026, 3, 10},
        {"", any, NotSet},
        {"  ", past, NotSet},
        {"00/00/0000", past, NotSet},
        {"00/00/0000", any, NotSet},
        {"30/12/1899", past, NotSet},
        {"0/0/0", any, NotSet},
        {"00/06/2020", past, Refused},
        {"05/00/2021", any, Refused},
        {"05/03/0000", any, Refused},
        {"31/12/1899", any, Refused},
        {"29/12/1899", any, Refused},
        {"31/12/9999", any, Refused},
        {"01/01/2200", any, Refused},
        {"29/02/2023", any, Refused},
        {"31/04/2021", past, Refused},
        {"NaN", any, Refused},
        {"2021-03-05", any, Refused},
        {"1e308", past, Refused},
        {"11/03/2026", past, Ahead},
        {"11/03/2026", any, 2026, 3, 11},
        {"31/12/2199", past, Ahead},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.text);
        for (const TOutsideDate &date :
             {ReadOutsideDate(QString::fromUtf8(c.text), c.rule), ReadOutsideUtf8Date(c.text, c.rule)}) {
            if (c.year > 0) {
                EXPECT_TRUE(date.Taken()) << date.Refusal.toStdString();
                EXPECT_EQ(date.Date, EncodeDate(c.year, c.month, c.day));
            } else if (c.year == NotSet) {
                EXPECT_TRUE(date.Taken()) << date.Refusal.toStdString();
                EXPECT_EQ(date.Date, NoDate);
            } else {
                EXPECT_FALSE(date.Taken());
                EXPECT_EQ(date.Refusal,
                          c.year == Ahead ? FutureDateReason(QString::fromUtf8(c.text))
                                          : RefusedDateReason(QString::fromUtf8(c.text)));
            }
        }
    }
}

TEST(OutsideDates, ADateTimeKeepsItsTimeAndAZeroDateIsNotSetWhateverItsTime)
{
    const FixedClock clock(Today20260310);
    const TOutsideDate updated = ReadOutsideDateTime(QStringLiteral("05/03/2021/07/45"), TOutsideDateRule::PastDay);
    ASSERT_TRUE(updated.Taken());
    EXPECT_EQ(updated.Date, EncodeDateTime(2021, 3, 5, 7, 45, 0, 0));
    const TOutsideDate zero = ReadOutsideDateTime(QStringLiteral("00/00/0000/00/00"), TOutsideDateRule::PastDay);
    EXPECT_TRUE(zero.Taken());
    EXPECT_EQ(zero.Date, NoDate);
    EXPECT_FALSE(ReadOutsideDateTime(QStringLiteral("05/03/2021/25/00"), TOutsideDateRule::AnyDay).Taken());
    EXPECT_FALSE(ReadOutsideDateTime(QStringLiteral("31/12/9999/00/00"), TOutsideDateRule::AnyDay).Taken());
    EXPECT_FALSE(ReadOutsideDateTime(QStringLiteral("00/06/2020/10/00"), TOutsideDateRule::AnyDay).Taken());
}

TEST(OutsideDates, ARefusalNamesTheFieldAndQuotesAShortenedText)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const FixedClock clock(Today20260310);
    const TOutsideDate refused = ReadOutsideDate(QStringLiteral("31/12/9999"), TOutsideDateRule::AnyDay);
    EXPECT_EQ(RefusedDateText(QStringLiteral("NextShoeing"), refused),
              QStringLiteral("NextShoeing: \"31/12/9999\" is not a date from 01/01/1900 to 31/12/2199"));
    const TOutsideDate longText = ReadOutsideDate(QString(100000, u'9'), TOutsideDateRule::AnyDay);
    EXPECT_LT(longText.Refusal.size(), 120);
}

// A refusal is one sentence of the translation, the text quoted as it stands: a place marker in it
// ("%2") is not filled in again.
TEST(OutsideDates, ARefusalIsTheTranslatedSentenceWithItsPartsFilledInOnce)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const FixedClock clock(Today20260310);
    EXPECT_EQ(ReadOutsideDate(QStringLiteral("%2/%3"), TOutsideDateRule::AnyDay).Refusal,
              QStringLiteral("\"%2/%3\" is not a date from 01/01/1900 to 31/12/2199"));
    EXPECT_EQ(ReadOutsideDate(QStringLiteral(" 11/03/2026 "), TOutsideDateRule::PastDay).Refusal,
              QStringLiteral("\"11/03/2026\" lies ahead of today"));
    EXPECT_EQ(FutureDateReason(QStringLiteral("%1%2")), QStringLiteral("\"%1%2\" lies ahead of today"));
}
