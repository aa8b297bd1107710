/*
 * Checks a log of body weights through its public calls: writing it as XML and reading it back,
 * editing the list, asking it questions, summing, sorting and building texts. Most tests build a
 * log with logOf or readLog, act on it, and compare the flat text that describe makes of it, so
 * one comparison covers kilograms, day, registration flag and order. Where a result depends on
 * today or on number and date formats, the test sets a fixed clock or locale before the call. The
 * reading tests also collect the lines told about values that could not be used.
 */
#include "foundation/clock.h"
#include "foundation/xml_reader.h"
#include "horses/weights.h"
#include "support/scoped_locale.h"

#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"
#include "test_calendar.h"

#include <gtest/gtest.h>

namespace {
// Hands the entries to Add in the order given, so a test can start from a log that is out of date
// order, as the sort test does.
TWeights logOf(std::initializer_list<TWeight> entries)
{
    TWeights log;
    for (const TWeight &w : entries)
        log.Add(w);
    return log;
}

// "kg@dd.mm/registration" per entry, in log order.
QStringList describe(const TWeights &log)
{
    // The weight goes through QString::arg, which writes a double with a point and without
    // trailing zeros whatever the locale: 512.5 stays "512.5" and 410.0 becomes "410". The year is
    // left out, so entries from the same day of two years look alike here.
    QStringList entries;
    for (int i = 0; i < log.Count(); ++i) {
        const TWeight *w = log.GetWeight(i);
        entries << QStringLiteral("%1@%2/%3")
                       .arg(w->Weight)
                       .arg(DateTimeToQDate(w->Date).toString(QStringLiteral("dd.MM")))
                       .arg(w->WeightRegistration);
    }
    return entries;
}

// Parses the text and loads it into a log that already holds something. The parse is checked with
// EXPECT_TRUE because the ASSERT macros return without a value and do not compile in a function
// that returns a log.
TWeights readLog(const QByteArray &xml)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText(xml));
    TWeights log;
    // This entry must vanish: loading replaces the content of the log instead of adding to it. If
    // it stayed, the empty element would give a count of 1 instead of 0.
    log.Add(TWeight::Registered, 999, day(2000, 1, 1));
    log.LoadFromXMLNode(document.documentElement());
    return log;
}

TEST(Weights, XmlRoundTrip)
{
    // German writes dates with points and decimals with a comma. The expected lines have slashes
    // and whole kilograms, so the XML must not follow the locale.
    ScopedLocale locale(QLocale(QLocale::German, QLocale::Germany));
    const TWeights log = logOf(
        {TWeight(TWeight::Registered, 512.4, day(2021, 3, 5)), TWeight(TWeight::Estimated, 498.6, day(2021, 4, 15))});
    QStringList lines;
    // With an indent of 2 the outer tags start after two blanks and the entries after six.
    // Kilograms are rounded to whole numbers: 512.4 is written as 512 and 498.6 as 499.
    log.Asxml(lines, 2);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("  <BodyWeights>"),
                           QStringLiteral("      <Weight Date=\"05/03/2021\" Kg=\"512\" RegBW=\"1\" />"),
                           QStringLiteral("      <Weight Date=\"15/04/2021\" Kg=\"499\" RegBW=\"0\" />"),
                           QStringLiteral("  </BodyWeights>")}));
    // What comes back is the rounded value, 499 and not 498.6, so the round trip keeps day and
    // flag but loses the fraction.
    EXPECT_EQ(describe(readLog(lines.join(QStringLiteral("\r\n")).toUtf8())),
              (QStringList{QStringLiteral("512@05.03/1"), QStringLiteral("499@15.04/0")}));
}

TEST(Weights, EachAttributeIsReadOnItsOwn)
{
    // The first weight has no flag and reads as registered, and its decimal comma gives 512.5. The
    // third has no Kg and stays in the log with 0 kg. The Note element between them adds no entry.
    const TWeights log = readLog("<BodyWeights>"
                                 "<Weight Date=\"05/03/2021\" Kg=\"512,5\"/>"
                                 "<Weight Date=\"06/03/2021\" Kg=\"410\" RegBW=\"yes\"/>"
                                 "<Note>not a weight</Note>"
                                 "<Weight Date=\"07/03/2021\" RegBW=\"0\"/>"
                                 "</BodyWeights>");
    EXPECT_EQ(
        describe(log),
        (QStringList{QStringLiteral("512.5@05.03/1"), QStringLiteral("410@06.03/1"), QStringLiteral("0@07.03/0")}));
    EXPECT_EQ(readLog("<BodyWeights/>").Count(), 0);
}

// A weighing is of a day that has come. A weight whose day is refused, or not given (missing,
// empty or zero), has no place in the log: it is left out and told, never kept as a weight of 1899.
TEST(Weights, AWeightWithoutADayThatHasComeIsLeftOutAndTold)
{
    TestContext test;
    // The told lines are compared as full English sentences, so the translation has to be in place
    // before the first load.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Today is 10 March 2026 for this test. That makes 11/03/2026 one day ahead, while the second
    // weight, dated today, is still accepted.
    const FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    // 30/12/1899 is day zero of the date count, so it is told as not set, like 00/00/0000, and not
    // as lying outside the range that starts in 1900.
    const struct
    {
        const char *date; // the Date attribute, none when null
        const char *told;
    } cases[] = {
        {"31/02/2021", "Weight 1/Date: \"31/02/2021\" is not a date from 01/01/1900 to 31/12/2199"},
        {"31/12/9999", "Weight 1/Date: \"31/12/9999\" is not a date from 01/01/1900 to 31/12/2199"},
        {"11/03/2026", "Weight 1/Date: \"11/03/2026\" lies ahead of today"},
        {"00/00/0000", "Weight 1/Date: not set"},
        {"30/12/1899", "Weight 1/Date: not set"},
        {"", "Weight 1/Date: not set"},
        {nullptr, "Weight 1/Date: not set"},
    };
    for (const auto &c : cases) {
        // A null date leaves the attribute out, while an empty string writes Date="". Both must
        // end in the same "not set" line.
        const QByteArray attribute = c.date ? QByteArray("Date=\"") + c.date + "\" " : QByteArray();
        XmlDocument document;
        // The good second weight shows that a refused day costs one entry and does not stop the
        // reading of the rest.
        ASSERT_TRUE(document.loadText("<BodyWeights><Weight " + attribute
                                      + "Kg=\"412\"/><Weight Date=\"10/03/2026\" Kg=\"415\"/></BodyWeights>"));
        TWeights log;
        QStringList told;
        log.LoadFromXMLNode(document.documentElement(), &told);
        EXPECT_EQ(describe(log), QStringList{QStringLiteral("415@10.03/1")}) << attribute.toStdString();
        // The position in the told line counts from 1, so the first weight is "Weight 1".
        // Comparing the whole list also proves that the good weight adds no line.
        EXPECT_EQ(told, QStringList{QString::fromUtf8(c.told)}) << attribute.toStdString();
    }
}

// The registration is 0 (estimated) or 1 (registered), with blanks around it or a sign. A weight
// whose registration says neither is one the file holds, not an estimate of the program: it reads
// as registered, so that no fix-up drops it, and what could not be read is told with the entry.
TEST(Weights, AnUnreadableRegistrationKeepsTheWeightAsRegisteredAndIsTold)
{
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    struct Case
    {
        const char *attribute; // the RegBW attribute, none when empty
        int expected;
        const char *unread; // the line told, empty when the flag was read
    };
    // The no-break space and the 1 are separate literals because a hex escape swallows every hex
    // digit after it: "\xA01" would be one escape too large for a char. 9999999999 is a proper
    // number but does not fit in 32 bits, and it is told as unread like the words are.
    const Case cases[] = {{"RegBW=\"1\"", 1, ""},
                          {"RegBW=\"0\"", 0, ""},
                          {"RegBW=\" 1 \"", 1, ""},
                          {"RegBW=\"+0\"", 0, ""},
                          {"RegBW=\"\xC2\xA0"
                           "1\"",
                           1, ""},
                          {"", 1, ""},
                          {"RegBW=\"yes\"", 1, "Weight 1/RegBW \"yes\""},
                          {"RegBW=\"\"", 1, "Weight 1/RegBW \"\""},
                          {"RegBW=\"2\"", 1, "Weight 1/RegBW \"2\""},
                          {"RegBW=\"-1\"", 1, "Weight 1/RegBW \"-1\""},
                          {"RegBW=\"1.0\"", 1, "Weight 1/RegBW \"1.0\""},
                          {"RegBW=\"9999999999\"", 1, "Weight 1/RegBW \"9999999999\""}};
    for (const Case &c : cases) {
        XmlDocument document;
        ASSERT_TRUE(document.loadText(QByteArray("<BodyWeights><Weight Date=\"05/03/2021\" Kg=\"412\" ") + c.attribute
                                      + "/></BodyWeights>"));
        TWeights log;
        QStringList unread;
        log.LoadFromXMLNode(document.documentElement(), &unread);
        // This has to be an ASSERT, since GetWeight gives null for an index outside the log and
        // the next lines dereference it.
        ASSERT_EQ(log.Count(), 1) << c.attribute;
        EXPECT_EQ(log.GetWeight(0)->WeightRegistration, c.expected) << c.attribute;
        EXPECT_EQ(log.GetWeight(0)->Weight, 412) << c.attribute;
        // The first character decides: an empty text means that no line at all is expected, not a
        // list holding one empty line.
        EXPECT_EQ(unread, *c.unread ? QStringList{QString::fromUtf8(c.unread)} : QStringList()) << c.attribute;
    }
}

// The attributes count in any order; of a name given twice the first counts.
TEST(Weights, AttributesInAnyOrderTheFirstOfANameCounts)
{
    // Kg and RegBW are given twice, which strict XML forbids, so the test also needs the document
    // to accept such input. The second values differ, 999 and 0, so taking the later one would
    // show.
    const TWeights log = readLog("<BodyWeights>"
                                 "<Weight RegBW=\"1\" Kg=\"420\" Date=\"07/03/2021\" Kg=\"999\" RegBW=\"0\"/>"
                                 "</BodyWeights>");
    EXPECT_EQ(describe(log), QStringList{QStringLiteral("420@07.03/1")});
}

TEST(Weights, ListOperations)
{
    // Three entries in date order form the start of each case below. The entry named zero is not
    // among them; cases put it in to see that 0 kg is a weight like others for setting and
    // inserting.
    const TWeight jan(TWeight::Registered, 400, day(2021, 1, 10));
    const TWeight feb(TWeight::Estimated, 420, day(2021, 2, 10));
    const TWeight mar(TWeight::Registered, 420, day(2021, 3, 10));
    const TWeight zero(TWeight::Registered, 0, day(2021, 4, 10));
    // Edges the table fixes: deleting by date keeps the given day and removes what comes after it,
    // deleting index 3 of three entries changes nothing, and setting index 7 appends at index 3.
    // Setting or inserting by index does not sort, so 10.04 may stand before 10.03.
    const struct
    {
        const char *name;
        std::function<void(TWeights &)> change;
        QStringList expected;
    } cases[] = {
        {"insert by date between",
         [&](TWeights &l) { l.InsertByDate(TWeight(1, 410, day(2021, 2, 1))); },
         {"400@10.01/1", "410@01.02/1", "420@10.02/0", "420@10.03/1"}},
        {"insert by date on an equal day goes first",
         [&](TWeights &l) { l.InsertByDate(TWeight(0, 1, day(2021, 2, 10))); },
         {"400@10.01/1", "1@10.02/0", "420@10.02/0", "420@10.03/1"}},
        {"insert by date after all",
         [&](TWeights &l) { l.InsertByDate(TWeight(0, 1, day(2021, 5, 1))); },
         {"400@10.01/1", "420@10.02/0", "420@10.03/1", "1@01.05/0"}},
        {"delete after a date", [&](TWeights &l) { l.DeleteByDate(day(2021, 2, 10)); }, {"400@10.01/1", "420@10.02/0"}},
        {"delete outside", [&](TWeights &l) { l.Delete(3); }, {"400@10.01/1", "420@10.02/0", "420@10.03/1"}},
        {"set beyond the end appends",
         [&](TWeights &l) { l.SetWeight(7, zero); },
         {"400@10.01/1", "420@10.02/0", "420@10.03/1", "0@10.04/1"}},
        {"set replaces", [&](TWeights &l) { l.SetWeight(1, zero); }, {"400@10.01/1", "0@10.04/1", "420@10.03/1"}},
        {"insert at index",
         [&](TWeights &l) { l.Insert(0, zero); },
         {"0@10.04/1", "400@10.01/1", "420@10.02/0", "420@10.03/1"}},
        {"drop the estimated", [&](TWeights &l) { l.DeleteUnregisteredWeights(); }, {"400@10.01/1", "420@10.03/1"}},
        {"register all above 0",
         [&](TWeights &l) {
             // An estimate of 0 kg is added to show the limit: the estimate of 420 kg turns
             // registered, this one keeps flag 0.
             l.Add(TWeight(0, 0, day(2021, 5, 1)));
             l.RegisterAllWeights();
         },
         {"400@10.01/1", "420@10.02/1", "420@10.03/1", "0@01.05/0"}},
    };
    for (const auto &c : cases) {
        // A new log for each case, so that no change carries over to the next one.
        TWeights log = logOf({jan, feb, mar});
        c.change(log);
        EXPECT_EQ(describe(log), c.expected) << c.name;
    }
}

TEST(Weights, Questions)
{
    const TWeights log =
        logOf({TWeight(1, 400, day(2021, 1, 10)), TWeight(0, 450, day(2021, 2, 10)), TWeight(1, 450, day(2021, 3, 10)),
               TWeight(1, 0, day(2021, 4, 10)), TWeight(0, 430, day(2021, 5, 10))});
    // The answers are compared as pointers, so it matters which entry is meant. Entries 1 and 2
    // both weigh 450; the earlier one wins, even though it is an estimate.
    EXPECT_EQ(log.MaxWeight(), log.GetWeight(1));
    // Entry 3 is registered and later, but weighs 0 kg and is passed over. The count on the next
    // line does include it: entries 0, 2 and 3 make 3.
    EXPECT_EQ(log.GetLastRegisteredWeight(), log.GetWeight(2));
    EXPECT_EQ(log.RegisteredWeightsCount(), 3);
    EXPECT_EQ(log.GetLast(), log.GetWeight(4));
    EXPECT_EQ(log.GetLastAsKgString(), QStringLiteral("430 kg"));
    EXPECT_EQ(log.CheckSum(),
              400 + 450 + 450 + 0 + 430
                  + static_cast<qint64>(day(2021, 1, 10) + day(2021, 2, 10) + day(2021, 3, 10) + day(2021, 4, 10)
                                        + day(2021, 5, 10)));

    const TWeights empty;
    EXPECT_EQ(empty.MaxWeight(), nullptr);
    EXPECT_EQ(empty.GetLast(), nullptr);
    EXPECT_EQ(empty.GetLastRegisteredWeight(), nullptr);
    // An empty log gives a bare "0" without the unit.
    EXPECT_EQ(empty.GetLastAsKgString(), QStringLiteral("0"));
    EXPECT_EQ(empty.GetWeight(0), nullptr);
    EXPECT_EQ(logOf({TWeight(0, 400, day(2021, 1, 1))}).GetLastRegisteredWeight(), nullptr);
}

TEST(Weights, CheckSumCountsWholeKilogramsAndDays)
{
    // Both parts are cut to whole numbers before they are added. Adding first would give 400.9 +
    // 0.75 = 401.65 and so one more than the expected 400 plus the day.
    TWeights log = logOf({TWeight(1, 400.9, day(2021, 1, 10) + 0.75)});
    const qint64 before = log.CheckSum();
    EXPECT_EQ(before, 400 + static_cast<qint64>(day(2021, 1, 10)));
    // GetWeight points at the entry inside the log, so this write changes the log itself. 401.2
    // counts as 401, one above the 400 from before.
    log.GetWeight(0)->Weight = 401.2;
    EXPECT_EQ(log.CheckSum(), before + 1);
}

TEST(Weights, SortByDayKeepsTheOrderWithinADay)
{
    // The kilograms serve as labels for the expected order. Entries 1 and 2 share a day at times
    // 0.9 and 0.1; sorting by the full value would swap them, sorting by whole day must leave them
    // as added.
    TWeights log = logOf({TWeight(0, 3, day(2021, 3, 1)), TWeight(0, 1, day(2021, 1, 1) + 0.9),
                          TWeight(0, 2, day(2021, 1, 1) + 0.1), TWeight(0, 0, day(2020, 12, 31))});
    log.SortByDate();
    EXPECT_EQ(describe(log),
              (QStringList{QStringLiteral("0@31.12/0"), QStringLiteral("1@01.01/0"), QStringLiteral("2@01.01/0"),
                           QStringLiteral("3@01.03/0")}));
}

TEST(Weights, TextsAndTestLog)
{
    FixedClock clock(QDateTime(QDate(2021, 6, 1), QTime(12, 0)));
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    const TWeight weight(1, 512.5, day(2021, 3, 5));
    // 512.5 is rounded up to 513 in the texts and in the XML alike. The texts show the day as
    // 05.03.2021, while the XML keeps its slashes.
    EXPECT_EQ(weight.DateKgText(), QStringLiteral("05.03.2021, 513 kg"));
    EXPECT_EQ(weight.ReportValues(), QStringLiteral("Date = 05.03.2021   Weight = 513 kg   RegBW = 1"));
    EXPECT_EQ(weight.AsXML(), QStringLiteral("  <Weight Date=\"05/03/2021\" Kg=\"513\" RegBW=\"1\" />"));

    const TWeights test = TWeights::CreateTest();
    // With the clock at 1 June 2021 the first entry lies five days ahead and the second one day
    // back, so this sample log is not in date order.
    EXPECT_EQ(describe(test), (QStringList{QStringLiteral("50@06.06/1"), QStringLiteral("250@31.05/0")}));
    QStringList lines;
    test.GetWeightsAsHTML(lines);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_TRUE(test.ReportAsXML().startsWith(QStringLiteral("TWeights.ReportAsXML\r\n\r\n<BodyWeights>\r\n")));
}
} // namespace
