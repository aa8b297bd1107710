/*
 * Builds groups of horses with dated activities and checks their chaining, lookup by name, XML
 * form, reading back and text report. An activity is prepared outside the group, changed, then
 * moved in, and is reached through the group by index or name from then on. The date expectations
 * rest on an activity ending at its start plus its duration, with the next one starting a day
 * later. The reading tests give a parsed document to LoadfromXMLNode, which fills the groups and
 * lists what it could not read instead of stopping. Tests that compare the range messages install
 * the shipped translation first.
 */
#include "foundation/xml_reader.h"
#include "horses/horse.h"
#include "horses/horse_groups.h"

#include "filled_stable.h"
#include "support/shipped_translation.h"

namespace {

class HorseGroupsTest : public StableTestBase
{
};

// A new activity takes its start, horse count and horse from the last activity in the group, so
// each step must add the one before it first. While the group is empty the defaults apply: 10
// horses, 14 days and a horse without feeds.
TEST_F(HorseGroupsTest, NewActivitiesFollowTheLastOneWithACopyOfTheGroupHorse)
{
    // With no activities there is no group horse, and start and end fall on the same day, which
    // gives 0 reporting days.
    THorseGroup group(QStringLiteral("Paddock"));
    EXPECT_EQ(group.GroupHorse(), nullptr);
    EXPECT_EQ(group.StartDate(), StableDay(2021, 6, 10));
    EXPECT_EQ(group.EndDate(), StableDay(2021, 6, 10));
    EXPECT_EQ(group.ReportingDays(), 0);

    auto first = group.NewActivity(QStringLiteral("Grazing"));
    EXPECT_EQ(first->HorseCount, 10);
    EXPECT_EQ(first->StartDate, StableDay(2021, 6, 10));
    EXPECT_EQ(first->Duration, 14);
    EXPECT_EQ(first->ActivityName, QStringLiteral("Grazing"));
    EXPECT_EQ(first->ActivityHorse->FeedList()->Count(), 0);
    // The count and the feeds are changed before the activity is moved in, because the local
    // pointer is empty after AddActivity. The second activity must pick up these values, not the
    // defaults.
    first->HorseCount = 7;
    GroupHorse(*first->ActivityHorse, QStringLiteral("Grazing horse"));
    first->ActivityHorse->FeedList()->Add(103, TFeedInfo(2, 7));
    group.AddActivity(std::move(first));
    EXPECT_EQ(group.ActivityCount(), 1);

    auto second = group.NewActivity(QStringLiteral("Stabling"));
    // The first activity runs from 10 June for 14 days and so ends on 24 June; the next one begins
    // the day after.
    EXPECT_EQ(second->StartDate, StableDay(2021, 6, 25));
    EXPECT_EQ(second->HorseCount, 7);
    EXPECT_EQ(second->Duration, 14);
    // The copy is a horse of its own.
    EXPECT_NE(second->ActivityHorse.get(), group.GroupHorse());
    EXPECT_EQ(second->ActivityHorse->FeedList()->GetKilo(103), 7);
    // The second activity is not in the group yet, so the group horse still comes from the first
    // one. Changing 7 kg to 3 kg in the copy would show there if the two shared a feed list.
    second->ActivityHorse->FeedList()->GetInfo(103)->SetKilo(3);
    EXPECT_EQ(group.GroupHorse()->FeedList()->GetKilo(103), 7);
    group.AddActivity(std::move(second));
    // 25 June plus 14 days is 9 July. The reporting days are the sum of the durations, 14 + 14 =
    // 28, not the 29 days between the first start and the last end.
    EXPECT_EQ(group.EndDate(), StableDay(2021, 7, 9));
    EXPECT_EQ(group.ReportingDays(), 28);
}

// AdjustActivityStartDates keeps the first start and works out each later one from the activity
// before it, as already corrected. Working from the uncorrected dates would give other days for
// the third activity.
TEST_F(HorseGroupsTest, StartDatesAreChainedOnTheCorrectedActivities)
{
    THorseGroup group;
    const auto add = [&](TDateTime start, int duration) {
        auto activity = std::make_unique<THorseGroupActivity>();
        activity->StartDate = start;
        activity->Duration = duration;
        group.AddActivity(std::move(activity));
    };
    // The second start leaves a gap after the first activity and the third lies before the second,
    // so both must move. 1 May + 14 days ends on 15 May, so the second starts on 16 May; + 10 days
    // ends on 26 May, so the third starts on 27 May. Order and durations stay as they were.
    add(StableDay(2021, 5, 1), 14);
    add(StableDay(2021, 5, 20), 10);
    add(StableDay(2021, 5, 2), 3);
    group.AdjustActivityStartDates();
    EXPECT_EQ(group.GetActivity(0)->StartDate, StableDay(2021, 5, 1));
    EXPECT_EQ(group.GetActivity(1)->StartDate, StableDay(2021, 5, 16));
    EXPECT_EQ(group.GetActivity(2)->StartDate, StableDay(2021, 5, 27));
    EXPECT_EQ(group.GetActivity(2)->Duration, 3);
    // An index outside the list, on either side, gives a null pointer, which callers have to check
    // for.
    EXPECT_EQ(group.GetActivity(3), nullptr);
    EXPECT_EQ(group.GetActivity(-1), nullptr);

    // A first start not set gives no day to count from: every date after it is not set either,
    // never a day of 1900.
    group.GetActivity(0)->StartDate = NoDate;
    group.AdjustActivityStartDates();
    for (int i = 0; i < group.ActivityCount(); ++i) {
        EXPECT_EQ(group.GetActivity(i)->StartDate, NoDate) << i;
        EXPECT_EQ(group.GetActivity(i)->EndDate(), NoDate) << i;
    }
    EXPECT_EQ(group.EndDate(), NoDate);
    // A group whose last activity has no end date passes that on to a new one, unlike an empty
    // group, which offers a day.
    EXPECT_EQ(group.NewActivity(QStringLiteral("Next"))->StartDate, NoDate);
}

// Names may occur twice when case is ignored, and the lookup then takes the last match. Deleting
// differs: an activity name removes one entry, a group name removes every match.
TEST_F(HorseGroupsTest, NamesCompareWithoutRegardToCase)
{
    THorseGroup group;
    for (const char *name : {"activity1", "Walk", "WALK"}) {
        auto activity = std::make_unique<THorseGroupActivity>();
        activity->ActivityName = QString::fromLatin1(name);
        activity->Duration = int(group.ActivityCount());
        group.AddActivity(std::move(activity));
    }
    // "Activity" itself is free, yet a number is added; "activity1" takes number 1 whatever its
    // case, so 2 is the first free one.
    EXPECT_EQ(group.GetFirstFreeActivityName(QStringLiteral("Activity")), QStringLiteral("Activity2"));
    EXPECT_EQ(group.GetActivityByName(QStringLiteral("walk"))->ActivityName, QStringLiteral("WALK"));
    // Only the last match, "WALK", goes, and "Walk" before it stays. The return value tells
    // whether a name was found.
    EXPECT_TRUE(group.DeleteActivity(QStringLiteral("walk")));
    QStringList names;
    group.GetActivityNames(names);
    EXPECT_EQ(names, (QStringList{"activity1", "Walk"}));
    EXPECT_FALSE(group.DeleteActivity(QStringLiteral("Run")));

    THorseGroups groups;
    for (const char *name : {"Foals", "Mares", "Geldings", "mares"})
        groups.AddGroup(std::make_unique<THorseGroup>(QString::fromLatin1(name)));
    EXPECT_EQ(groups.GetFirstFreeHorseGroupName(QStringLiteral("Foals")), QStringLiteral("Foals1"));
    // Index 3 is "mares", the later of the two matches.
    EXPECT_EQ(groups.GetHorseGroupByName(QStringLiteral("MARES")), groups.GetHorseGroup(3));
    // Both "Mares" and "mares" go, which leaves two groups and makes index 2 invalid.
    groups.DeleteGroup(QStringLiteral("Mares"));
    QStringList left;
    groups.GetHorseGroupNames(left);
    EXPECT_EQ(left, (QStringList{"Foals", "Geldings"}));
    EXPECT_EQ(groups.GetHorseGroup(2), nullptr);
}

// Writing, reading and writing again must give the same lines, which covers every field the
// element holds without naming them one by one. The few values checked afterwards would show a
// field lost in both directions.
TEST_F(HorseGroupsTest, TheElementReadsBackAsItWasWritten)
{
    std::unique_ptr<TStable> stable = FilledStable();
    QStringList lines;
    stable->HorseGroups.AsXML(lines, 4);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("    <HorseGroups>")));
    XmlDocument document;
    ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()));
    THorseGroups read;
    QStringList problems;
    read.LoadfromXMLNode(document.documentElement(), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    QStringList again;
    read.AsXML(again, 4);
    EXPECT_EQ(again, lines);
    ASSERT_EQ(read.Count(), 2);
    const THorseGroupActivity *grazing = read.GetHorseGroup(0)->GetActivity(0);
    // The notes hold characters that have a meaning in XML and must come back unchanged.
    EXPECT_EQ(grazing->Notes, QStringLiteral("Beite & <gress>"));
    EXPECT_EQ(grazing->StartDate, StableDay(2021, 5, 1));
    EXPECT_EQ(grazing->ActivityHorse->FeedList()->GetKilo(103), 7);

    // Without groups the element is still written, as an opening and a closing line.
    THorseGroups empty;
    QStringList emptyLines;
    empty.AsXML(emptyLines, 0);
    EXPECT_EQ(emptyLines, (QStringList{"<HorseGroups>", "</HorseGroups>"}));
}

// Reading goes on past a bad field: the field is reported, and the rest of the activity and the
// following groups are still read.
TEST_F(HorseGroupsTest, ReadingKeepsWhatItCanOfDamagedGroups)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The names are stored encoded, and the expectations below show how they read. The first date
    // has a leading space and single digits, which is accepted. The second group has another
    // element name and is still read as a group.
    const QByteArray text =
        "<HorseGroups>"
        "<HorseGroup><Name>UGFkZG9jaw==</Name>"
        "<Activity><Name>R3Jheg==</Name><Count>x</Count><StartDate> 1/5/2021</StartDate><Duration>14</Duration></"
        "Activity>"
        "<Activity><Name>U3RhYmxl</Name><Count>3</Count><StartDate>bad</StartDate><Duration></Duration></Activity>"
        "<Remark/>"
        "<Activity><Name>TGF0ZQ==</Name><Count>1</Count><Duration>1</Duration></Activity>"
        "</HorseGroup>"
        "<Group><Name>Rm9hbHM=</Name></Group>"
        "</HorseGroups>";
    XmlDocument document;
    ASSERT_TRUE(document.loadText(text));
    THorseGroups groups;
    QStringList problems;
    groups.LoadfromXMLNode(document.documentElement(), &problems);
    ASSERT_EQ(groups.Count(), 2);
    const THorseGroup *paddock = groups.GetHorseGroup(0);
    EXPECT_EQ(paddock->GroupName, QStringLiteral("Paddock"));
    // The run of activities ends at the remark.
    ASSERT_EQ(paddock->ActivityCount(), 2);
    EXPECT_EQ(paddock->GetActivity(0)->ActivityName, QStringLiteral("Graz"));
    // A refused count leaves 0, not the 10 that NewActivity would give.
    EXPECT_EQ(paddock->GetActivity(0)->HorseCount, 0);
    EXPECT_EQ(paddock->GetActivity(0)->Duration, 14);
    EXPECT_EQ(paddock->GetActivity(0)->StartDate, StableDay(2021, 5, 1));
    EXPECT_EQ(paddock->GetActivity(1)->HorseCount, 3);
    EXPECT_EQ(paddock->GetActivity(1)->StartDate, NoDate);
    EXPECT_EQ(groups.GetHorseGroup(1)->GroupName, QStringLiteral("Foals"));
    // Two of the three problems are checked by their wording below.
    EXPECT_EQ(problems.size(), 3);
    EXPECT_TRUE(problems.contains(QStringLiteral("Activity Graz: Count: \"x\" is not a whole number from 0 to 10000")))
        << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.contains(
        QStringLiteral("Activity Stable: StartDate: \"bad\" is not a date from 01/01/1900 to 31/12/2199")))
        << problems.join(QLatin1Char('\n')).toStdString();
}

// An activity made and never opened keeps a horse without a name of its own. A damaged one is told
// by the name the activity shows it by, in the message and in what the reading could not read.
TEST_F(HorseGroupsTest, ADamagedHorseWithoutANameIsToldByItsActivitysName)
{
    // The activity comes from an empty group, so its horse has no name; the assertion below
    // secures that before the horse is damaged.
    THorseGroups groups;
    auto group = std::make_unique<THorseGroup>(QStringLiteral("Paddock"));
    group->AddActivity(group->NewActivity(QStringLiteral("Grazing")));
    groups.AddGroup(std::move(group));
    ASSERT_TRUE(groups.GetHorseGroup(0)->GetActivity(0)->ActivityHorse->HorseName.isEmpty());
    QStringList lines;
    groups.AsXML(lines, 0);
    XmlDocument document;
    ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()));
    pugi::xml_node horse = document.documentElement().child("HorseGroup").child("Activity").child("Horse");
    // The removal succeeds only if the element had been written, so the test cannot go on with an
    // undamaged horse.
    ASSERT_TRUE(horse.remove_child("CreatedDate"));
    // Cleared here so that the single message counted later can only come from the reading.
    test.prompter.clearMessages();

    THorseGroups read;
    QStringList problems;
    read.LoadfromXMLNode(document.documentElement(), &problems);

    const QString shown = read.GetHorseGroup(0)->GetActivity(0)->HorseName();
    EXPECT_EQ(problems, QStringList{QStringLiteral("Activity Grazing: Horse ") + shown});
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString told = test.prompter.messages().front();
    // The horse's shown name has to end the first line of the message; the lines after it are not
    // checked.
    EXPECT_TRUE(told.section(QStringLiteral("\r\n"), 0, 0).endsWith(u' ' + shown)) << told.toStdString();
    test.prompter.clearMessages();
}

// A count of horses or a number of days beyond what a group can be leaves its field and is told
// with the activity's name; the rest of the activity is read.
TEST_F(HorseGroupsTest, ACountOrDurationOutOfItsRangeIsRefused)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Each row has one bad field beside a good one, so exactly one problem is expected. 2147483647
    // is the largest 32-bit integer and fails on the range alone, while 1e308 and 14.5 are numbers
    // but not whole ones in range.
    const struct
    {
        const char *count;
        const char *duration;
        const char *problem;
    } cases[] = {
        {"2147483647", "14", "Count: \"2147483647\" is not a whole number from 0 to 10000"},
        {"-1", "14", "Count: \"-1\" is not a whole number from 0 to 10000"},
        {"3", "2147483647", "Duration: \"2147483647\" is not a whole number from 0 to 3650"},
        {"3", "-1", "Duration: \"-1\" is not a whole number from 0 to 3650"},
        {"3", "1e308", "Duration: \"1e308\" is not a whole number from 0 to 3650"},
        {"3", "14.5", "Duration: \"14.5\" is not a whole number from 0 to 3650"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.count) + "/" + c.duration);
        const QByteArray text = QByteArray("<HorseGroups><HorseGroup><Name>UGFkZG9jaw==</Name><Activity>"
                                           "<Name>R3Jheg==</Name><Count>")
            + c.count + "</Count><StartDate>01/05/2021</StartDate><Duration>" + c.duration
            + "</Duration></Activity></HorseGroup></HorseGroups>";
        XmlDocument document;
        ASSERT_TRUE(document.loadText(text));
        THorseGroups groups;
        QStringList problems;
        groups.LoadfromXMLNode(document.documentElement(), &problems);
        EXPECT_EQ(problems, QStringList{QStringLiteral("Activity Graz: ") + QString::fromUtf8(c.problem)});
        ASSERT_EQ(groups.Count(), 1);
        const THorseGroupActivity *activity = groups.GetHorseGroup(0)->GetActivity(0);
        ASSERT_NE(activity, nullptr);
        // The value left in a refused field is checked only against its limits, so its default may
        // change within them.
        EXPECT_GE(activity->HorseCount, 0);
        EXPECT_LE(activity->HorseCount, 10000);
        EXPECT_GE(activity->Duration, 0);
        EXPECT_LE(activity->Duration, 3650);
        EXPECT_EQ(activity->StartDate, StableDay(2021, 5, 1));
    }
}

} // namespace

namespace {

// The report opens with the group's name and the number of activities, then gives each activity a
// block ending with its horse. No translation is installed here, so the key HorseTxt stands in the
// text. The duration is the default of 14 days.
TEST_F(HorseGroupsTest, TheTestReportDescribesEveryActivity)
{
    THorseGroup group(QStringLiteral("Paddock"));
    auto activity = group.NewActivity(QStringLiteral("Grazing"));
    activity->HorseCount = 7;
    activity->StartDate = StableDay(2021, 5, 1);
    GroupHorse(*activity->ActivityHorse, QStringLiteral("Grazing horse"));
    activity->ActivityHorse->FeedList()->Add(103, TFeedInfo(2, 7));
    group.AddActivity(std::move(activity));
    const QString report = group.TestReport();
    EXPECT_TRUE(
        report.startsWith(QStringLiteral("Name = Paddock\r\nActivities = 1\r\n\r\nGrazing\r\nHorses = 7\r\n"
                                         "Start = 01.05.2021\r\nDuration = 14 days\r\n\r\nGrazing HorseTxt\r\n")))
        << report.toStdString();
    // The ration stores only the feed's ID, 103, so the name shows that the report looked it up in
    // the current context's feeds.
    EXPECT_TRUE(report.contains(QStringLiteral("Meadow hay"))) << report.toStdString();
}

} // namespace
