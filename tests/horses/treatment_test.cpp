/*
 * Checks a single TTreatment: its type codes, the status worked out from its two dates, its XML
 * and its texts. A treatment without a done date carries a mark about 5000 days ahead in DoneDate,
 * so the same field answers whether there is a date and whether the work is done. Up to 7 days
 * ahead counts as done, from 8 to 1000 days is a real date still pending, and beyond that it is no
 * date at all. The tests probe the edges of these ranges, first on dates set directly and then on
 * dates that pass through XML, where loading is stricter.
 */
#include "foundation/clock.h"
#include "foundation/date_text.h"
#include "foundation/xml_reader.h"
#include "horses/treatment.h"
#include "support/scoped_locale.h"

#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"
#include "test_calendar.h"

#include <gtest/gtest.h>

namespace {

class TreatmentTest : public ::testing::Test
{
protected:
    TDateTime today() const { return QDateToDateTime(TodayDate); }

    // EXPECT is used because a fatal ASSERT can stand only in a function that returns nothing. The
    // treatment is returned by value, so it outlives the document it was read from.
    TTreatment readTreatment(const QByteArray &xml) const
    {
        XmlDocument document;
        EXPECT_TRUE(document.loadText(xml)) << document.errorMessage().toStdString();
        TTreatment treatment;
        treatment.LoadFromXMLNode(document.documentElement());
        return treatment;
    }

    // The time is in the afternoon while today() is a whole day, so the tests also show that the
    // starting dates are taken without the time of day.
    FixedClock clock{QDateTime(TodayDate, QTime(15, 30))};
};

TEST_F(TreatmentTest, TypeCodesAndNames)
{
    const struct
    {
        TTreatmentType type;
        QString code;
        QString group;
        int icon;
    } cases[] = {
        {TTreatmentType::ttVet, QStringLiteral("vet"), QStringLiteral("VetTreatments"), 50},
        {TTreatmentType::ttWorm, QStringLiteral("worm"), QStringLiteral("Worming"), 54},
        {TTreatmentType::ttVacc, QStringLiteral("vacc"), QStringLiteral("Vaccinations"), 52},
        {TTreatmentType::ttShoe, QStringLiteral("shoe"), QStringLiteral("Shoeing"), 51},
        {TTreatmentType::ttRepro, QStringLiteral("repro"), QStringLiteral("ReproductionTreatments"), 53},
        {TTreatmentType::ttOwn, QStringLiteral("own"), QStringLiteral("UserTreatments"), 1},
    };
    // The code is checked in both directions, since it is what the XML stores: a type whose code
    // did not lead back to it would change on loading.
    for (const auto &c : cases) {
        EXPECT_EQ(TreatmentTypeCode(c.type), c.code);
        EXPECT_EQ(TreatmentTypeOfCode(c.code), c.type);
        EXPECT_EQ(TreatmentGroupElementName(c.type), c.group);
        EXPECT_EQ(TreatmentTypeIcon(c.type), c.icon);
    }
    // An unknown code falls back to ttOwn, so a treatment with a strange type can still be loaded.
    // Codes are case-sensitive, which is why Vet is as unknown as dentist.
    EXPECT_EQ(TreatmentTypeOfCode(QStringLiteral("dentist")), TTreatmentType::ttOwn);
    EXPECT_EQ(TreatmentTypeOfCode(QStringLiteral("Vet")), TTreatmentType::ttOwn);
    EXPECT_EQ(TreatmentTypeTextKey(TTreatmentType::ttWorm), QStringLiteral("WormingTxt"));
    // The value 9 is outside the types in the table and must still give a text key.
    EXPECT_EQ(TreatmentTypeTextKey(static_cast<TTreatmentType>(9)), QStringLiteral("UnknownTxt"));
}

TEST_F(TreatmentTest, NewTreatmentIsPlannedTodayAndNotDone)
{
    const TTreatment treatment;
    EXPECT_EQ(treatment.TreatmentType, TTreatmentType::ttVet);
    EXPECT_EQ(treatment.PlannedDate, today());
    // The not-done mark is counted from the day the treatment is made.
    EXPECT_EQ(treatment.DoneDate, today() + 5000);
    EXPECT_FALSE(treatment.TreatmentDone());
}

TEST_F(TreatmentTest, DoneAndStatusByDates)
{
    const struct
    {
        const char *name;
        int plannedIn;
        int doneIn; // days from today
        bool done;
        int status;
    } cases[] = {
        {"done 5 days ahead counts as done", 0, 5, true, 3},
        {"done 7 days ahead counts as done", 0, 7, true, 3},
        {"done 8 days ahead is pending", 0, 8, false, 62},
        {"done last year", -400, -390, true, 3},
        {"planned yesterday: overdue", -1, 5000, false, 59},
        {"planned today: due soon", 0, 5000, false, 62},
        {"planned in 6 days: due soon", 6, 5000, false, 62},
        {"planned in 7 days: later", 7, 5000, false, 60},
        {"planned 3 years ago, never done", -1100, 5000 - 1100, false, 59},
    };
    for (const auto &c : cases) {
        TTreatment treatment;
        treatment.PlannedDate = today() + c.plannedIn;
        treatment.DoneDate = today() + c.doneIn;
        EXPECT_EQ(treatment.TreatmentDone(), c.done) << c.name;
        EXPECT_EQ(treatment.GetColorCode(), c.status) << c.name;
    }
}

TEST_F(TreatmentTest, XmlRoundTripWithMarkupAndNonAsciiText)
{
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    TTreatment treatment;
    treatment.TreatmentType = TTreatmentType::ttVacc;
    treatment.PlannedDate = today() - 30;
    treatment.DoneDate = today() - 28;
    treatment.TreatmentName = QStringLiteral("Influensa & <Tetanus> \"A\"");
    // The line break is a carriage return and a line feed, and both must survive the round trip
    // along with the markup characters and the Norwegian letters.
    treatment.Notes = QStringLiteral("Dyrlege Ødegård: 2 ml <i.m.> & 5 dager hvile\r\nNeste om ett år");
    treatment.Cost = 12345.67;
    QStringList lines;
    treatment.AsXML(lines, 4);
    EXPECT_EQ(lines.first(), QStringLiteral("    <Treatment>"));
    EXPECT_EQ(lines.at(1), QStringLiteral("      <TreatmentType>vacc</TreatmentType>"));
    EXPECT_EQ(lines.at(4),
              QStringLiteral("      <TreatmentName>Influensa &amp; &lt;Tetanus&gt; &quot;A&quot;</TreatmentName>"));
    // The cost is written with a decimal comma and without a thousands separator, and it has to
    // read back to exactly the same number.
    EXPECT_TRUE(lines.contains(QStringLiteral("      <Cost>12345,67</Cost>")));
    EXPECT_EQ(lines.last(), QStringLiteral("    </Treatment>"));

    const TTreatment read = readTreatment(lines.join(QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(read.TreatmentType, treatment.TreatmentType);
    EXPECT_EQ(read.PlannedDate, treatment.PlannedDate);
    EXPECT_EQ(read.DoneDate, treatment.DoneDate);
    EXPECT_EQ(read.TreatmentName, treatment.TreatmentName);
    EXPECT_EQ(read.Notes, treatment.Notes);
    EXPECT_EQ(read.Cost, treatment.Cost);
    EXPECT_EQ(read.CheckSum(), treatment.CheckSum());
}

// A done date the user entered is written as it is, however far ahead: 8 days ahead the
// treatment is still pending, and it stays so with its own date after saving and loading.
TEST_F(TreatmentTest, DoneDateAheadIsWrittenAsEntered)
{
    // The ends matter most: 8 is the first day past the range that counts as done, and 1000 is the
    // last day still taken as an entered date.
    for (int daysAhead : {8, 10, 365, 1000}) {
        TTreatment treatment;
        treatment.PlannedDate = today() - 3;
        treatment.DoneDate = today() + daysAhead;
        ASSERT_TRUE(treatment.HasDoneDate()) << daysAhead;
        QStringList lines;
        treatment.AsXML(lines, 0);
        // The date itself must be in the XML. Writing today's not-done mark instead would lose
        // what the user entered.
        EXPECT_TRUE(lines.contains(QStringLiteral("  <DoneDate>") + DateToDDMMYYYY(today() + daysAhead)
                                   + QStringLiteral("</DoneDate>")))
            << daysAhead;
        const TTreatment read = readTreatment(lines.join(QString()).toUtf8());
        EXPECT_EQ(read.DoneDate, today() + daysAhead) << daysAhead;
        EXPECT_TRUE(read.HasDoneDate()) << daysAhead;
        EXPECT_FALSE(read.TreatmentDone()) << daysAhead;
        EXPECT_EQ(read.CheckSum(), treatment.CheckSum()) << daysAhead;
    }
}

// A treatment without a done date is written with the not-done mark of the day of writing, so that
// it never drifts into the done range however long it stays undone, and the mark reads back as no
// done date: today's mark, whatever day wrote it.
TEST_F(TreatmentTest, TreatmentWithoutDoneDateIsWrittenWithTodaysNotDoneMark)
{
    TTreatment treatment;
    treatment.PlannedDate = today() - 900;
    // The mark now lies 4100 days ahead. Left unchanged it would come within 1000 days after 4000
    // days and look like an entered date, and after 4993 days it would count as done. Writing a
    // fresh mark on each save prevents that.
    treatment.DoneDate = today() - 900 + TTreatment::NotDoneMarkDays; // made 900 days ago, never done
    ASSERT_FALSE(treatment.HasDoneDate());
    QStringList lines;
    treatment.AsXML(lines, 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("  <DoneDate>") + DateToDDMMYYYY(today() + 5000)
                               + QStringLiteral("</DoneDate>")));
    const TTreatment read = readTreatment(lines.join(QString()).toUtf8());
    EXPECT_FALSE(read.HasDoneDate());
    EXPECT_FALSE(read.TreatmentDone());
    // Loading does not keep the old day either: a date that is no done date is replaced by the
    // mark counted from today.
    EXPECT_EQ(read.DoneDate, TTreatment::InitialDonedate());
    EXPECT_EQ(read.PlannedDate, today() - 900);

    // A mark written three years ago by an older version, 3905 days ahead now, is no done date
    // either; nor is one 1001 days ahead.
    const QByteArray oldMark = DateToDDMMYYYY(today() - 1095 + TTreatment::NotDoneMarkDays).toUtf8();
    const TTreatment old = readTreatment("<Treatment><PlannedDate>01/02/2019</PlannedDate><DoneDate>" + oldMark
                                         + "</DoneDate></Treatment>");
    EXPECT_FALSE(old.HasDoneDate());
    EXPECT_EQ(old.DoneDate, TTreatment::InitialDonedate());
    TTreatment closer;
    // One day more than the farthest entered date tested above, so this fixes the border between a
    // date and a mark.
    closer.DoneDate = today() + 1001;
    EXPECT_FALSE(closer.HasDoneDate());
}

// A done date not set is no done date: the treatment is pending, never done in 1899. A date that
// would count the treatment done lies on a day that has come; one ahead within the week that
// counts as done is refused and told, as a date of no day is.
TEST_F(TreatmentTest, ADoneDateCountsOnlyOnADayThatHasCome)
{
    TestContext test;
    // The messages are compared in their translated wording.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString ahead3 = DateToDDMMYYYY(today() + 3);
    const QString ahead8 = DateToDDMMYYYY(today() + 8);
    const QString before2 = DateToDDMMYYYY(today() - 2);
    const struct
    {
        QString text;
        TDateTime read; // the done date read
        QString told;
    } cases[] = {
        {QStringLiteral("00/00/0000"), TTreatment::InitialDonedate(), QString()},
        {QStringLiteral("30/12/1899"), TTreatment::InitialDonedate(), QString()},
        {QString(), TTreatment::InitialDonedate(), QString()},
        {before2, today() - 2, QString()},
        {ahead8, today() + 8, QString()},
        {ahead3, TTreatment::InitialDonedate(), QStringLiteral("DoneDate: \"%1\" lies ahead of today").arg(ahead3)},
        {QStringLiteral("31/12/9999"), TTreatment::InitialDonedate(),
         QStringLiteral("DoneDate: \"31/12/9999\" is not a date from 01/01/1900 to 31/12/2199")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        XmlDocument document;
        ASSERT_TRUE(document.loadText(
            ("<Treatment><PlannedDate>01/02/2021</PlannedDate><DoneDate>" + c.text + "</DoneDate></Treatment>")
                .toUtf8()));
        TTreatment read;
        QStringList told;
        // The second argument collects the messages and can be left out, as readTreatment() does.
        read.LoadFromXMLNode(document.documentElement(), &told);
        EXPECT_EQ(read.DoneDate, c.read);
        // A done date that was accepted and lies today or earlier means done. The mark and the
        // date 8 days ahead are both later than today, so they give false.
        EXPECT_EQ(read.TreatmentDone(), c.read <= today());
        EXPECT_EQ(told, c.told.isEmpty() ? QStringList() : QStringList{c.told});
    }
}

TEST_F(TreatmentTest, MissingOrDamagedChildrenReadOnTheirOwn)
{
    // One bad child must not stop the others from being read: the type and the planned date are
    // unusable here, while the name and the cost after them still arrive.
    const TTreatment read = readTreatment("<Treatment><TreatmentType>dentist</TreatmentType>"
                                          "<PlannedDate>32/13/2021</PlannedDate>"
                                          "<TreatmentName>Tannraspe</TreatmentName><Cost>1,5</Cost></Treatment>");
    EXPECT_EQ(read.TreatmentType, TTreatmentType::ttOwn);
    // A planned date that cannot be read becomes NoDate, not today, so the treatment does not seem
    // planned for a day nobody chose.
    EXPECT_EQ(read.PlannedDate, NoDate);
    EXPECT_EQ(read.DoneDate, TTreatment::InitialDonedate());
    EXPECT_FALSE(read.TreatmentDone());
    EXPECT_EQ(read.TreatmentName, QStringLiteral("Tannraspe"));
    EXPECT_EQ(read.Cost, 1.5);
    EXPECT_EQ(read.Notes, QString());

    const TTreatment empty = readTreatment("<Treatment/>");
    // A new treatment starts as ttVet, so this shows that loading sets the type even when the
    // element has none.
    EXPECT_EQ(empty.TreatmentType, TTreatmentType::ttOwn);
    EXPECT_EQ(empty.Cost, 0.0);
}

TEST_F(TreatmentTest, TextsAndCheckSum)
{
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    TTreatment treatment;
    treatment.TreatmentType = TTreatmentType::ttShoe;
    treatment.TreatmentName = QStringLiteral("Skoing");
    treatment.PlannedDate = today() + 3;
    EXPECT_EQ(treatment.Nodetext(), QStringLiteral("13.06.2021: Skoing"));
    EXPECT_EQ(treatment.NodeTextExtended(), QStringLiteral("13.06.2021: ShoeingTxt - Skoing"));
    // The header puts the name in the middle of a sentence and so starts it with a small letter.
    // The other texts keep the name as it was entered.
    EXPECT_EQ(treatment.GetHeaderText(), QStringLiteral("ShoeingTxt, skoing. PlannedTxt 13.06.2021"));
    // From here the texts switch from the planned to the done date, with no other field changed.
    treatment.DoneDate = today() - 1;
    EXPECT_EQ(treatment.Nodetext(), QStringLiteral("09.06.2021: Skoing"));
    EXPECT_EQ(treatment.GetHeaderText(), QStringLiteral("ShoeingTxt, skoing. DoneDateTxt 09.06.2021"));
    EXPECT_EQ(treatment.TestReport(),
              QStringLiteral("Name = Skoing\r\nType = ShoeingTxt\r\nPlanned = 13.06.2021\r\n"
                             "Done = 09.06.2021\r\nNotes = \r\n\r\n"));

    treatment.Notes = QStringLiteral("abc");
    // The sum adds the length of the type text, the two dates as whole day numbers, and the
    // lengths of name and notes: 10 for ShoeingTxt, 6 for Skoing and 3 for abc. Because the type
    // counts by its shown text, the sum depends on the translation in use.
    const qint64 expected = QStringLiteral("ShoeingTxt").size() + static_cast<qint64>(today() + 3)
        + static_cast<qint64>(today() - 1) + 6 + 3;
    EXPECT_EQ(treatment.CheckSum(), expected);

    TTreatment copy;
    copy.TransferValuesFromTreatment(treatment);
    EXPECT_EQ(copy.CheckSum(), treatment.CheckSum());
    // Initialize() resets the name, the type and the done date but leaves the notes, so a
    // treatment used again still carries its old notes.
    copy.Initialize();
    EXPECT_EQ(copy.TreatmentName, QString());
    EXPECT_EQ(copy.TreatmentType, TTreatmentType::ttVet);
    EXPECT_EQ(copy.Notes, QStringLiteral("abc"));
    EXPECT_FALSE(copy.TreatmentDone());
}
} // namespace
