/*
 * Checks the naming and editing rules for horse groups and their activities by calling the rule
 * functions directly, with queued answers in place of a dialog. The naming tests fill a
 * THorseGroups and compare verdicts, or queue answers on test.prompter and look at the name the
 * asking function finally returns. The date tests share a group of two activities: they read the
 * first into controls, change these, write them back and then look at both activities. Writing one
 * activity can move the next, so the order of the edits matters there.
 */
#include "horses/filled_stable.h"
#include "horses/horse_groups.h"
#include "presentation/horse_group_rules.h"

#include <gtest/gtest.h>

namespace {

using HorseGroupRules = StableTestBase;

TEST_F(HorseGroupRules, GroupNamesIgnoreLetterCase)
{
    THorseGroups groups;
    groups.AddGroup(std::make_unique<THorseGroup>(QStringLiteral("horse GROUP1")));
    groups.AddGroup(std::make_unique<THorseGroup>(QStringLiteral("Paddock")));
    // The stored "horse GROUP1" matches "Horse group1" once case is ignored, so number 1 is in use
    // and the search goes on to 2.
    EXPECT_EQ(groups.GetFirstFreeHorseGroupName(QStringLiteral("Horse group")), QStringLiteral("Horse group2"));
    struct Case
    {
        const char *current; // "" for a new group
        const char *answer;
        TGroupNameVerdict verdict;
    };
    // Unchanged needs the exact own name. "PADDOCK" for "Paddock" is Taken, because the group
    // being renamed is itself in the list and is not left out of the comparison.
    const Case cases[] = {
        {"", "Barn", TGroupNameVerdict::Accepted},        {"", "", TGroupNameVerdict::Empty},
        {"", "horse group1", TGroupNameVerdict::Taken},   {"Paddock", "Paddock", TGroupNameVerdict::Unchanged},
        {"Paddock", "PADDOCK", TGroupNameVerdict::Taken}, {"Paddock", "Horse Group1", TGroupNameVerdict::Taken},
        {"Paddock", "Yard", TGroupNameVerdict::Accepted},
    };
    for (const Case &c : cases) {
        // The EXPECT is the same for every row, so the trace is what tells which pair of names
        // failed.
        SCOPED_TRACE(std::string(c.current) + " -> " + c.answer);
        EXPECT_EQ(CheckHorseGroupName(groups, QString::fromUtf8(c.current), QString::fromUtf8(c.answer)), c.verdict);
    }
}

TEST_F(HorseGroupRules, NameBoxAsksUntilAFreeNameOrCancel)
{
    // Prompts are answered in the order they are queued. The first argument stays the same after a
    // refusal, so each new box offers the original proposal again and not the refused answer.
    THorseGroups groups;
    groups.AddGroup(std::make_unique<THorseGroup>(QStringLiteral("Paddock")));
    groups.AddGroup(std::make_unique<THorseGroup>(QStringLiteral("Foals")));
    // A rename to the own name in another letter case, then to another group's name, then Cancel.
    test.prompter.expectStringEdit(QStringLiteral("Paddock"), QStringLiteral("PADDOCK"))
        .expectStringEdit(QStringLiteral("Paddock"), QStringLiteral("foals"))
        .expectStringEdit(QStringLiteral("Paddock"), std::nullopt);
    // Cancelling a rename gives no name at all, so the caller can tell it from an accepted answer.
    EXPECT_EQ(AskHorseGroupName(groups, QStringLiteral("Paddock"), QStringLiteral("Paddock")), std::nullopt);
    // A new group: an empty answer is asked again, a free one taken (without surrounding blanks).
    test.prompter.expectStringEdit(QStringLiteral("Horse group1"), QStringLiteral(" "))
        .expectStringEdit(QStringLiteral("Horse group1"), QStringLiteral(" Yard "));
    EXPECT_EQ(AskHorseGroupName(groups, QStringLiteral("Horse group1"), QString()), QStringLiteral("Yard"));
    // Cancelling a new group's box keeps the default name.
    test.prompter.expectStringEdit(QStringLiteral("Horse group1"), std::nullopt);
    EXPECT_EQ(AskHorseGroupName(groups, QStringLiteral("Horse group1"), QString()), QStringLiteral("Horse group1"));

    THorseGroup &paddock = *groups.GetHorseGroup(0);
    paddock.AddActivity(paddock.NewActivity(QStringLiteral("Grazing")));
    // The activity check can leave one activity out of the comparison. Without it, "GRAZING"
    // collides with "Grazing"; with that activity as third argument, its own name may change
    // letter case, which a group rename refuses.
    EXPECT_EQ(CheckActivityName(paddock, QStringLiteral("GRAZING")), TGroupNameVerdict::Taken);
    EXPECT_EQ(CheckActivityName(paddock, QStringLiteral("GRAZING"), paddock.GetActivity(0)),
              TGroupNameVerdict::Accepted);
    test.prompter.expectStringEdit(QStringLiteral("Activity1"), QStringLiteral("grazing"))
        .expectStringEdit(QStringLiteral("Activity1"), QStringLiteral("Stabling"));
    // "grazing" is refused as a duplicate, so the box comes again with "Activity1" and the second
    // answer is returned.
    EXPECT_EQ(AskActivityName(paddock, QStringLiteral("Activity1")), QStringLiteral("Stabling"));
}

// A group whose first activity starts on day D and lasts 14 days, and a second activity.
class ActivityDates : public HorseGroupRules
{
protected:
    // The first activity gets its start date and enters the group before the second is made,
    // because the second takes its start from the first. After the move, the first is reached only
    // through the group.
    ActivityDates()
    {
        auto first = group.NewActivity(QStringLiteral("Grazing"));
        first->StartDate = D;
        group.AddActivity(std::move(first));
        group.AddActivity(group.NewActivity(QStringLiteral("Stabling")));
    }

    // Gives a new copy at each call, so an edit starts from what the activity holds at that
    // moment.
    TActivityControls ControlsOfFirst() const { return ActivityToControls(*group.GetActivity(0)); }

    const TDateTime D = StableDay(2021, 7, 1);
    THorseGroup group{QStringLiteral("Paddock")};
};

TEST_F(ActivityDates, NextActivityFollowsAndMovesWithTheFirst)
{
    // Both references point at the group's own activities, so they show every later write without
    // being fetched again.
    const THorseGroupActivity &first = *group.GetActivity(0);
    const THorseGroupActivity &second = *group.GetActivity(1);
    // The fixture sets neither value, so 10 horses and 14 days are the defaults of a new activity.
    EXPECT_EQ(first.HorseCount, 10);
    EXPECT_EQ(first.Duration, 14);
    // An activity ends on its start plus its duration, here D + 14, and the next one begins the
    // day after, D + 15.
    EXPECT_EQ(second.StartDate, D + 15);
    EXPECT_EQ(second.Duration, 14);
    EXPECT_EQ(second.HorseCount, 10);

    struct Case
    {
        const char *duration;
        int startShift; // days the first start moves
        TDateTime secondStart;
    };
    // The rows build on each other, since all edit the same group. The third moves the start to D
    // + 3, giving D + 3 + 14 + 1 = D + 18. The last keeps that start with a duration of 0, which
    // is accepted, giving D + 3 + 0 + 1 = D + 4.
    const Case cases[] = {
        {"20", 0, D + 21},
        {"20", 0, D + 21}, // the same values again change nothing
        {"14", 3, D + 18},
        {"0", 0, D + 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration);
        TActivityControls controls = ControlsOfFirst();
        controls.DurationText = QString::fromLatin1(c.duration);
        controls.Start = controls.Start + c.startShift;
        // A refused write would make the following rows start from the wrong dates, so the test
        // stops here.
        ASSERT_TRUE(ControlsToActivity(&group, *group.GetActivity(0), controls));
        EXPECT_EQ(second.StartDate, c.secondStart);
        // The follower is moved as a whole; its own length must not absorb the change.
        EXPECT_EQ(second.Duration, 14);
    }
}

TEST_F(ActivityDates, DoneStoresEverythingOrNothing)
{
    THorseGroupActivity &first = *group.GetActivity(0);
    first.Notes = QStringLiteral("old notes");
    struct Case
    {
        const char *name;
        const char *count;
        const char *duration;
    };
    // Zero horses are refused although zero days are allowed. "stabling" collides with the second
    // activity whatever its case, and 2147483648 is one more than a signed 32-bit integer can
    // hold, so it must be refused and not wrap round.
    const Case refused[] = {
        {"New name", "ten", "14"},
        {"New name", "", "14"},
        {"New name", "0", "14"},
        {"New name", "10", "2.5"},
        {"New name", "10", "-1"},
        {"New name", "10", ""},
        {"", "12", "20"},
        {"stabling", "12", "20"},
        // What the stable's file would not read back at the next start.
        {"New name", "10001", "14"},
        {"New name", "10", "3651"},
        {"New name", "2147483648", "14"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.count + "/" + c.duration);
        TActivityControls controls = ControlsOfFirst();
        controls.Name = QString::fromUtf8(c.name);
        // Valid new notes and a new start go along with the bad field. If anything were stored
        // before all fields had passed, the notes would change, or a start of D + 5 would push the
        // second activity to D + 20.
        controls.Notes = QStringLiteral("new notes");
        controls.CountText = QString::fromLatin1(c.count);
        controls.DurationText = QString::fromLatin1(c.duration);
        controls.Start = D + 5;
        EXPECT_FALSE(ControlsToActivity(&group, first, controls));
        EXPECT_EQ(first.ActivityName, QStringLiteral("Grazing"));
        EXPECT_EQ(first.Notes, QStringLiteral("old notes"));
        EXPECT_EQ(first.HorseCount, 10);
        EXPECT_EQ(first.StartDate, D);
        EXPECT_EQ(first.Duration, 14);
        EXPECT_EQ(group.GetActivity(1)->StartDate, D + 15);
    }

    TActivityControls controls = ControlsOfFirst();
    // Blanks around the name and the count are dropped, while "&" and "<" inside the name are kept
    // as typed.
    controls.Name = QStringLiteral(" Summer & <grass> ");
    controls.Notes = QStringLiteral("new notes");
    controls.CountText = QStringLiteral(" 12 ");
    ASSERT_TRUE(ControlsToActivity(&group, first, controls));
    EXPECT_EQ(first.ActivityName, QStringLiteral("Summer & <grass>"));
    // The activity's horse carries a name built from the activity's, so a rename must reach it
    // too.
    EXPECT_EQ(first.ActivityHorse->HorseName, QStringLiteral("Summer & <grass> HorseTxt"));
    EXPECT_EQ(first.Notes, QStringLiteral("new notes"));
    EXPECT_EQ(first.HorseCount, 12);
    // The end shown is start plus duration: 1 July + 14 days = 15 July.
    EXPECT_EQ(ActivityNodeText(first), QStringLiteral("Summer & <grass> 01.07.2021 - 15.07.2021"));
}

} // namespace
