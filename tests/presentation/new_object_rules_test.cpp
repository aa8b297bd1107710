/*
 * These tests cover what surrounds the creation of new objects: whether a typed feed list name may
 * be used, which number a new stable gets, which commands a selection allows, and what the web
 * horse button shows. The rules take plain values and return a verdict, a text or a set of flags,
 * so no window is needed. Showing a message about a refused name is left to the caller.
 */
#include "presentation/command_state_rules.h"
#include "presentation/new_object_names.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Turns the verdict into a word, so that a failed comparison prints names and not numbers.
const char *VerdictName(NewNameVerdict verdict)
{
    switch (verdict) {
    case NewNameVerdict::Accepted:
        return "Accepted";
    case NewNameVerdict::Empty:
        return "Empty";
    case NewNameVerdict::Illegal:
        return "Illegal";
    case NewNameVerdict::Exists:
        return "Exists";
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // still warn when a new one is not handled.
    return "?";
}

TEST(NewFeedListName, EmptyIllegalAndTakenNamesAreRefused)
{
    TestContext test;
    const QStringList names{QStringLiteral("Hay"), QStringLiteral("Feed list_Hilltop"), QStringLiteral("Quick oats")};
    // Names are compared whole, after trimming and without regard to case: "Hay 2" is accepted
    // although "Hay" exists. Text of blanks only counts as empty, and a slash or a dot makes the
    // name illegal.
    struct Case
    {
        QString typed;
        NewNameVerdict verdict;
    } cases[] = {
        {QStringLiteral("Summer"), NewNameVerdict::Accepted},
        {QStringLiteral("Hay 2"), NewNameVerdict::Accepted},
        {QString(), NewNameVerdict::Empty},
        {QStringLiteral("   "), NewNameVerdict::Empty},
        {QStringLiteral("Hay/Straw"), NewNameVerdict::Illegal},
        {QStringLiteral("a.b"), NewNameVerdict::Illegal},
        {QStringLiteral("Hay"), NewNameVerdict::Exists},
        // Another letter case, or surrounding blanks, still names the same list and file.
        {QStringLiteral("HAY"), NewNameVerdict::Exists},
        {QStringLiteral(" hay "), NewNameVerdict::Exists},
        {QStringLiteral("feed list_hilltop"), NewNameVerdict::Exists},
        {QStringLiteral("quick OATS"), NewNameVerdict::Exists},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(VerdictName(CheckNewFeedListName(c.typed, names)), VerdictName(c.verdict))
            << c.typed.toStdString();
    // The context records messages, so an empty record proves that the check only returned its
    // verdict.
    EXPECT_TRUE(test.prompter.messages().empty()) << "the rule itself tells nothing";
}

TEST(NewStableName, FirstNumberNoStableContainsOrEqualsIgnoringCase)
{
    // Counting starts at 1 and goes up until no stable name contains the candidate. "My stable12"
    // contains "My stable1", so 2 is the first free number. A base ending in 7 does not continue
    // at 8, since its digits are removed first.
    struct Case
    {
        QString base;
        QStringList stables;
        QString expected;
    } cases[] = {
        {QStringLiteral("My stable"), {}, QStringLiteral("My stable1")},
        {QStringLiteral("My stable"), {QStringLiteral("My stable1")}, QStringLiteral("My stable2")},
        // A name that contains the candidate blocks it.
        {QStringLiteral("My stable"), {QStringLiteral("My stable12")}, QStringLiteral("My stable2")},
        // Trailing digits of the base go.
        {QStringLiteral("Model stable7"), {}, QStringLiteral("Model stable1")},
        // The same name in another letter case is taken too.
        {QStringLiteral("My stable"), {QStringLiteral("MY STABLE1")}, QStringLiteral("My stable2")},
        {QStringLiteral("My stable"),
         {QStringLiteral("my stable1"), QStringLiteral("My Stable2")},
         QStringLiteral("My stable3")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FirstFreeStableName(c.base, c.stables), c.expected) << c.base.toStdString();
}

TEST(SelectionCommandStates, EachSelectionSetsItsCommands)
{
    using S = TSelectedNode;
    struct Case
    {
        S selected;
        // The order of these flags is the column order of the rows below.
        bool deleteStable, newHorse, newFeed, reset;
    } cases[] = {
        {S::Stable, true, true, true, false},
        {S::SpecialStable, true, true, true, true},
        // Delete stable needs the stable's own node; a new horse goes into the list's stable.
        {S::StableFeedList, false, true, true, false},
        {S::GuarantyList, false, false, false, false},
        {S::OtherFeedList, false, false, true, false},
        // With a horse selected, a new horse joins the horse's stable.
        {S::Horse, false, true, false, false},
        // Nothing to act on.
        {S::None, false, false, false, false},
    };
    for (const Case &c : cases) {
        const TSelectionCommandStates states = SelectionCommandStates(c.selected);
        // The distance from the start of the array is the row number. It works only because the
        // loop takes each case by reference; a copy would have an unrelated address.
        const int row = int(&c - cases);
        EXPECT_EQ(states.DeleteStable, c.deleteStable) << row;
        EXPECT_EQ(states.NewHorse, c.newHorse) << row;
        EXPECT_EQ(states.NewFeed, c.newFeed) << row;
        EXPECT_EQ(states.ResetObjectProperties, c.reset) << row;
    }
}

TEST(WebHorseButton, HintNamesBothCountsAndThePictureShowsNewHorses)
{
    TestContext test;
    const QString hint = WebHorseHint(12, 3);
    // The total comes first and the number of new horses second.
    EXPECT_TRUE(hint.endsWith(QStringLiteral(" 12, new_nTxt 3"))) << hint.toStdString();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("WebHorsesTxt: TotalTxt"))) << hint.toStdString();
    // The picture depends on the new horses alone: 87 with none, 88 as soon as there is one.
    EXPECT_EQ(WebHorseIcon(0), 87);
    EXPECT_EQ(WebHorseIcon(1), 88);
}

} // namespace
