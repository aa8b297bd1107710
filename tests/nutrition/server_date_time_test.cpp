/*
 * Fixes the text form that ParseServerDateTime reads, day-month-year and hour:minute, and the
 * texts for which it throws EConvertError.
 */
#include "feeds_test_support.h"

#include "foundation/convert_error.h"
#include "nutrition/server_date_time.h"

TEST(ServerDateTime, ReadsTheServiceForm)
{
    EXPECT_EQ(ParseServerDateTime(QStringLiteral("7-3-2022 14:05")), EncodeDateTime(2022, 3, 7, 14, 5, 0, 0));
    EXPECT_EQ(ParseServerDateTime(QStringLiteral("07-03-2022 09:30")), EncodeDateTime(2022, 3, 7, 9, 30, 0, 0));
    EXPECT_EQ(ParseServerDateTime(QStringLiteral("31-12-1999 23:59")), EncodeDateTime(1999, 12, 31, 23, 59, 0, 0));
}

TEST(ServerDateTime, RejectsOtherForms)
{
    // Day and month may have a single digit but the hour may not: "09:30" is read above and "9:30"
    // is refused.
    const char *bad[] = {"07-03-2022 9:30",  "07-03-2022 09:30:15", "32-01-2022 10:00", "7-3-2022",
                         "7.3.2022 10:00",   "x-3-2022 10:00",      "7-3-2022 25:00",   "",
                         "31-12-9999 10:00", "30-12-1899 00:00",    "01-01-2200 00:00", "05-03-0999 10:00"};
    for (const char *text : bad)
        EXPECT_THROW(ParseServerDateTime(QString::fromLatin1(text)), EConvertError) << text;
}
