/*
 * Checks both directions between dates kept as a double and their text in the form DD/MM/YYYY,
 * with or without a time. The writers give a fixed width, the readers are more lenient about
 * separators, spaces and single digits, and text they can't read raises EConvertError. Tables list
 * what is read and what is refused, and round trips show that written text reads back as the same
 * value. A second reader takes UTF-8 bytes and has to agree with the text reader in both results
 * and error messages.
 */
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "support/scoped_time_zone.h"

#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {
TEST(DateText, DateToDDMMYYYYWritesTwoDigitDayAndMonth)
{
    EXPECT_EQ(DateToDDMMYYYY(EncodeDate(2021, 3, 5)), "05/03/2021");
    // A minute before midnight still gives the same day; the time isn't rounded up.
    EXPECT_EQ(DateToDDMMYYYY(EncodeDateTime(2021, 3, 5, 23, 59, 0, 0)), "05/03/2021");
    EXPECT_EQ(DateToDDMMYYYY(EncodeDate(1999, 12, 31)), "31/12/1999");
    // Years are filled up to four digits, so 21 becomes "0021" and isn't taken for 2021.
    EXPECT_EQ(DateToDDMMYYYY(EncodeDate(21, 3, 5)), "05/03/0021");
    EXPECT_EQ(DateToDDMMYYYY(EncodeDate(999, 12, 31)), "31/12/0999");
    EXPECT_EQ(DateToDDMMYYYY(EncodeDate(1, 1, 1)), "01/01/0001");
    EXPECT_EQ(DateToDDMMYYYY(EncodeDate(9999, 12, 31)), "31/12/9999");
    EXPECT_EQ(DateToDDMMYYYYAscii(EncodeDate(999, 3, 5)), "05/03/0999");
    // NoDate is an ordinary value to the writer, day zero of the count. Only a value that is no
    // number gives zeros.
    EXPECT_EQ(DateToDDMMYYYY(NoDate), "30/12/1899");
    EXPECT_EQ(DateToDDMMYYYY(std::numeric_limits<double>::quiet_NaN()), "00/00/0000");
}

TEST(DateText, DateTimeToDDMMYYYYHHNNDropsSeconds)
{
    // Seconds are cut off, not rounded: 07:45:59.999 stays 07/45.
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(EncodeDateTime(2021, 3, 5, 7, 45, 59, 999)), "05/03/2021/07/45");
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(EncodeDate(2021, 3, 5)), "05/03/2021/00/00");
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(EncodeDateTime(2021, 12, 31, 23, 59, 0, 0)), "31/12/2021/23/59");
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(EncodeDateTime(999, 3, 5, 7, 45, 0, 0)), "05/03/0999/07/45");
}

// The text is the time as kept, whatever the zone the program runs in: a time that the zone's
// clocks skip when summer time starts, or pass twice when it ends, is written as it stands.
TEST(DateText, DateTimeToDDMMYYYYHHNNWritesTheKeptTimeInAnyZone)
{
    // In these rules the clocks go from 2:00 to 3:00 on the last Sunday of March and from 3:00
    // back to 2:00 on the last Sunday of October. In 2021 that skips 2:30 on 28 March and passes
    // it twice on 31 October.
    const ZoneGuard summerTime("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(EncodeDateTime(2021, 3, 28, 2, 30, 0, 0)), "28/03/2021/02/30");
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(EncodeDateTime(2021, 10, 31, 2, 30, 0, 0)), "31/10/2021/02/30");
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(EncodeDateTime(2021, 7, 1, 12, 5, 0, 0)), "01/07/2021/12/05");
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(std::numeric_limits<double>::quiet_NaN()), "00/00/0000/00/00");
}

struct DateCase
{
    const char *text;
    // Days counted from 30/12/1899, so 5 March 2021 is 44260.
    double expected;
};

// GoogleTest finds this by the argument's type, so it has to be in the same namespace as DateCase.
// Failures then show the text instead of the struct's raw bytes.
void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class DDMMYYYYToDateReads : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(DDMMYYYYToDateReads, ThePartsBetweenTheSeparators)
{
    EXPECT_EQ(DDMMYYYYToDate(QString::fromUtf8(GetParam().text)), GetParam().expected) << GetParam().text;
}

// The date may be followed by hour and minute, with or without seconds, and these are dropped. A
// zero as month or year gives NoDate instead of an error, as "05/00/2021" shows.
INSTANTIATE_TEST_SUITE_P(
    DateText, DDMMYYYYToDateReads,
    ::testing::Values(DateCase{"05/03/2021", 44260}, DateCase{"05.03.2021", 44260}, DateCase{"05-03-2021", 44260},
                      DateCase{" 05/03/2021", 44260}, DateCase{"05/03/2021 ", 44260}, DateCase{"\t5/3/2021\r\n", 44260},
                      DateCase{"5/3/2021", 44260}, DateCase{"05/3/2021", 44260}, DateCase{"5/03/2021", 44260},
                      DateCase{"05/03/2021/07/45", 44260}, DateCase{"05/03/2021 07:45", 44260},
                      DateCase{"05/03/2021/07/45/30", 44260}, DateCase{"00/00/0000", NoDate}, DateCase{"0/0/0", NoDate},
                      DateCase{"05/00/2021", NoDate}, DateCase{"05/03/0000", NoDate}, DateCase{"29/02/2024", 45351},
                      DateCase{"05/03/0999", EncodeDate(999, 3, 5)}, DateCase{"5/3/999", EncodeDate(999, 3, 5)},
                      DateCase{"01/01/0001", EncodeDate(1, 1, 1)}, DateCase{"31/12/9999", EncodeDate(9999, 12, 31)}));

class DDMMYYYYToDateRaises : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DDMMYYYYToDateRaises, AConversionError)
{
    EXPECT_THROW(DDMMYYYYToDate(QString::fromUtf8(GetParam())), EConvertError) << GetParam();
}

// A part may not be empty, signed, spaced inside or longer than its place allows. Four parts or
// seven are refused, while three, five and six are read. Days are checked against the calendar, so
// 29/02/2021 fails where 29/02/2024 is read.
INSTANTIATE_TEST_SUITE_P(DateText, DDMMYYYYToDateRaises,
                         ::testing::Values("", "   ", "05/03", "05/03/", "ab/03/2021", "05/03/20x1", "05/03/2021x",
                                           "05-03-2021 and more", "05//03/2021", "005/03/2021", "05/003/2021",
                                           "+5/03/2021", "05 / 03 / 2021", "05/03/2021/07", "05/03/2021/07/45/30/1",
                                           "31/02/2021", "29/02/2021", "05/13/2021", "01/01/10000",
                                           "01/01/2021000000000"));

// Reading the UTF-8 bytes gives what reading the text gives: the same day or the same error.
TEST(DateText, Utf8ReadsLikeText)
{
    // The literals are split after a hex escape because such an escape takes in all hex digits
    // that follow: "\xB703" would be one escape. The two bytes C2 B7 are one character, a middle
    // dot, and must count as one separator.
    const char *const texts[] = {"05/03/2021", "05.03.2021", "05-03-2021 and more", "05/03/2021/07/45",
                                 "00/00/0000", "05/00/2021", "05/03/0000", "29/02/2024",
                                 "", "05/03", "5/3/2021", " 5/03/2021", "+5/03/2021", "ab/03/2021",
                                 "05/03/20x1", "31/02/2021", "29/02/2021", "05/13/2021",
                                 "05\xC2\xB7" "03\xC2\xB7" "2021", "\xC3\xA9" "5/03/2021x", "01/01/0001",
                                 "31/12/9999", "01/01/10000", " 05/03/2021", "05/03/2021 ", "05/03/0999",
                                 "0503/2021/", "05/03/2021\xC3\xA9", "05/03/20211"};
    for (const char *text : texts) {
        // Stays empty when the reader raises, so comparing the two optionals covers both the day
        // and the case of no day.
        std::optional<double> fromText;
        QString textError;
        try {
            fromText = DDMMYYYYToDate(QString::fromUtf8(text));
        } catch (const EConvertError &e) {
            textError = e.message();
        }
        std::optional<double> fromBytes;
        QString bytesError;
        try {
            fromBytes = DDMMYYYYUtf8ToDate(text);
        } catch (const EConvertError &e) {
            bytesError = e.message();
        }
        EXPECT_EQ(fromBytes, fromText) << text;
        EXPECT_EQ(bytesError, textError) << text;
    }
    // The loop only shows that the two readers agree; this fixes the value itself.
    EXPECT_EQ(DDMMYYYYUtf8ToDate("05\xC2\xB7" "03\xC2\xB7" "2021"), 44260);
}

// Write, read, write: the same date and the same text, years before 1000 and after 9000 included.
TEST(DateText, DateRoundTrips)
{
    // These are whole days without a time, so the doubles can be compared for exact equality.
    for (const double date :
         {EncodeDate(2021, 3, 5), EncodeDate(2000, 2, 29), EncodeDate(1950, 1, 1), NoDate, EncodeDate(999, 12, 31),
          EncodeDate(5, 6, 7), EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31)}) {
        const QString text = DateToDDMMYYYY(date);
        EXPECT_EQ(DDMMYYYYToDate(text), date) << text.toStdString();
        EXPECT_EQ(DDMMYYYYUtf8ToDate(text.toStdString()), date) << text.toStdString();
        EXPECT_EQ(DateToDDMMYYYY(DDMMYYYYToDate(text)), text) << text.toStdString();
    }
}

struct DateTimeCase
{
    const char *text;
    // Whole minutes only: in "05/03/2021/07/45/30" the seconds are accepted but dropped.
    QDateTime expected;
};

void PrintTo(const DateTimeCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class DDMMYYYYHHNNToDateTimeReads : public ::testing::TestWithParam<DateTimeCase>
{
};

TEST_P(DDMMYYYYHHNNToDateTimeReads, BothTimeForms)
{
    // Compared as QDateTime because the double holds the time as a fraction of a day, which for
    // 07:45 can't be represented exactly.
    EXPECT_EQ(DateTimeToQDateTime(DDMMYYYYHHNNToDateTime(QString::fromUtf8(GetParam().text))), GetParam().expected)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    DateText, DDMMYYYYHHNNToDateTimeReads,
    ::testing::Values(DateTimeCase{"05/03/2021", QDateTime(QDate(2021, 3, 5), QTime(0, 0))},
                      DateTimeCase{" 05/03/2021/07/45 ", QDateTime(QDate(2021, 3, 5), QTime(7, 45))},
                      DateTimeCase{"05/03/2021 07:45", QDateTime(QDate(2021, 3, 5), QTime(7, 45))},
                      DateTimeCase{"31/12/2021/23/59", QDateTime(QDate(2021, 12, 31), QTime(23, 59))},
                      DateTimeCase{"05/03/2021/07/45/30", QDateTime(QDate(2021, 3, 5), QTime(7, 45))},
                      DateTimeCase{" 5/3/2021 7:05 ", QDateTime(QDate(2021, 3, 5), QTime(7, 5))},
                      DateTimeCase{"05/03/2021/7/45", QDateTime(QDate(2021, 3, 5), QTime(7, 45))},
                      DateTimeCase{"05/03/0999/07/45", QDateTime(QDate(999, 3, 5), QTime(7, 45))}));

class DDMMYYYYHHNNToDateTimeRaises : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DDMMYYYYHHNNToDateTimeRaises, AConversionError)
{
    EXPECT_THROW(DDMMYYYYHHNNToDateTime(QString::fromUtf8(GetParam())), EConvertError) << GetParam();
}

// Stricter than the date reader: "00/00/0000" raises here and doesn't give NoDate. An hour needs
// its minute, and 25 hours or 60 minutes are refused.
INSTANTIATE_TEST_SUITE_P(DateText, DDMMYYYYHHNNToDateTimeRaises,
                         ::testing::Values("", "   ", "05/03/2021/25/00", "05/03/2021/07/60", "05/03/2021 07",
                                           "05/03/2021/07/45x", "05/03/2021/007/45", "31/02/2021/07/45", "00/00/0000",
                                           "00/03/2021/07/45", "01/01/10000/00/00"));

TEST(DateText, DateTimeRoundTrips)
{
    // The moments have no seconds, since the text keeps none and they would be lost on the way
    // back.
    for (const double moment : {EncodeDateTime(2021, 3, 5, 7, 45, 0, 0), EncodeDateTime(999, 12, 31, 23, 59, 0, 0),
                                EncodeDateTime(1, 1, 1, 0, 1, 0, 0)}) {
        const QString text = DateTimeToDDMMYYYYHHNN(moment);
        EXPECT_EQ(DateTimeToQDateTime(DDMMYYYYHHNNToDateTime(text)), DateTimeToQDateTime(moment)) << text.toStdString();
        EXPECT_EQ(DateTimeToDDMMYYYYHHNN(DDMMYYYYHHNNToDateTime(text)), text) << text.toStdString();
    }
}

TEST(DateText, ConversionErrorNamesTheText)
{
    // The message is a translated text, so the translation has to be loaded for the bad date to
    // appear in it.
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    try {
        DDMMYYYYToDate(QStringLiteral("31/02/2021"));
        // Reached only if nothing was raised; without it the test would pass in that case.
        FAIL() << "no error raised";
    } catch (const EConvertError &error) {
        EXPECT_TRUE(error.message().contains(QLatin1String("31/02/2021"))) << error.what();
    }
}
} // namespace
