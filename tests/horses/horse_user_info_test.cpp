/*
 * Checks how a THorseUserInfo is written as XML lines and read back. The first test sends a record
 * through AsXML, joined text and the parser, then compares dates and lists. The second loads a
 * hand-written element over a prefilled record to show which fields a load leaves alone. Both read
 * through readInfo.
 */
#include "foundation/clock.h"
#include "foundation/xml_reader.h"
#include "horses/horse_user_info.h"

#include "support/qt_test_printers.h"

#include <gtest/gtest.h>

namespace {
// Takes the record by value, so the caller's stays as it was and prefilled fields can be compared
// after loading. A parse error is reported without ending the helper, since ASSERT macros need a
// void function.
THorseUserInfo readInfo(const QByteArray &xml, THorseUserInfo info = THorseUserInfo())
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText(xml)) << document.errorMessage().toStdString();
    info.LoadFromXMLNode(document.documentElement());
    return info;
}

TEST(HorseUserInfo, XmlRoundTripKeepsDatesAndNotes)
{
    FixedClock clock(QDateTime(QDate(2021, 6, 1), QTime(12, 0)));
    THorseUserInfo info = THorseUserInfo::CreateTest();
    // Markup characters, both kinds of quote and non-ASCII letters must survive escaping and the
    // UTF-8 conversion.
    info.slTrainingSessions =
        QStringList{QStringLiteral("Longe & <trot> 20'"), QStringLiteral("Skogstur på \"Blåfjell\"")};
    QStringList lines;
    info.AsXML(lines, 4);
    EXPECT_EQ(lines.first(), QStringLiteral("    <HorseUserInfo>"));
    EXPECT_EQ(lines.at(1), QStringLiteral("      <NextShoeing>21/06/2021</NextShoeing>"));
    EXPECT_TRUE(lines.contains(QStringLiteral("        <Item>Longe &amp; &lt;trot&gt; 20'</Item>")));
    EXPECT_EQ(lines.last(), QStringLiteral("    </HorseUserInfo>"));

    const THorseUserInfo read = readInfo(lines.join(QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(read.NextShoeing, info.NextShoeing);
    EXPECT_EQ(read.NextWorming, info.NextWorming);
    EXPECT_EQ(read.NextVaccination, info.NextVaccination);
    EXPECT_EQ(read.FirstRacingDate, info.FirstRacingDate);
    EXPECT_EQ(read.slTrainingSessions, info.slTrainingSessions);
    EXPECT_EQ(read.slVaccinations, info.slVaccinations);
    EXPECT_EQ(read.slShoeing, info.slShoeing);
    EXPECT_EQ(read.slWorming, info.slWorming);
    EXPECT_EQ(read.slVetTreatments, info.slVetTreatments);
}

TEST(HorseUserInfo, DamagedOrMissingElementsLeaveOnlyThemselves)
{
    THorseUserInfo before;
    before.NextShoeing = 100;
    before.NextVaccination = 200;
    before.FirstRacingDate = 300;
    before.slShoeing = QStringList{QStringLiteral("kept")};
    before.slWorming = QStringList{QStringLiteral("emptied")};
    // A missing element, an unreadable date and an empty date keep the earlier value, but an empty
    // list element clears its list.
    const THorseUserInfo read = readInfo("<HorseUserInfo>"
                                         "<NextShoeing>not a date</NextShoeing>"
                                         "<NextWorming>01/02/2021</NextWorming>"
                                         "<FirstRacingDate></FirstRacingDate>"
                                         "<Worming/>"
                                         "<VetTreatments><Item>Colic</Item><Item>Teeth</Item></VetTreatments>"
                                         "</HorseUserInfo>",
                                         before);
    EXPECT_EQ(read.NextShoeing, 100);
    // Day comes first: 01/02/2021 is 1 February.
    EXPECT_EQ(read.NextWorming, QDateToDateTime(QDate(2021, 2, 1)));
    EXPECT_EQ(read.NextVaccination, 200);
    EXPECT_EQ(read.FirstRacingDate, 300);
    EXPECT_EQ(read.slShoeing, QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(read.slWorming.isEmpty());
    EXPECT_EQ(read.slVetTreatments, (QStringList{QStringLiteral("Colic"), QStringLiteral("Teeth")}));
}
} // namespace
