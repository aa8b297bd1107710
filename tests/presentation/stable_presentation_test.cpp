/*
 * Checks the rules behind the stable window: which pages are shown, which names are accepted, how
 * meals and feed prices are kept consistent, and how the horse tree is laid out. The page and name
 * checks are tables of cases over plain values. The tests from the meal count onwards work on a
 * newly filled stable with two active horses, Ann and Anna, and one archived horse. The last test
 * obtains the counts from such a stable, the same structure that the page rules take as input.
 */
#include "horses/filled_stable.h"
#include "presentation/stable_feed_prices.h"
#include "presentation/stable_horse_tree.h"
#include "presentation/stable_meals.h"
#include "presentation/stable_name_check.h"
#include "presentation/stable_page_visibility.h"

#include "foundation/horse_enumeration_display.h"

#include <gtest/gtest.h>

namespace {

TEST(StablePageVisibility, FollowsTheStableCounts)
{
    struct Case
    {
        const char *what;
        StableCounts counts;
        StablePageVisibility shown;
    };
    // Fields of StableCounts: active, archived, report files, quarantined, groups, pending, model.
    // Fields of StablePageVisibility: horses, treatments, reports, archive, delete, quarantine,
    // groups, pending.
    const Case cases[] = {
        {"empty stable", {0, 0, 0, 0, 0, 0, false}, {false, false, false, false, false, false, false, false}},
        {"one active horse", {1, 0, 0, 0, 0, 0, false}, {true, true, false, false, true, false, false, false}},
        {"only archived horses", {0, 2, 0, 0, 0, 0, false}, {false, false, false, true, false, false, false, false}},
        {"report files", {0, 0, 3, 0, 0, 0, false}, {false, false, true, false, false, false, false, false}},
        {"model stable with report files",
         {0, 0, 3, 0, 0, 0, true},
         {false, false, false, false, false, false, false, false}},
        {"quarantine and groups", {2, 0, 0, 1, 2, 0, false}, {true, true, false, false, true, true, true, false}},
        {"pending treatment", {2, 0, 0, 0, 0, 1, false}, {true, true, false, false, true, false, false, true}},
        {"pending treatment in a model stable",
         {2, 0, 0, 0, 0, 1, true},
         {true, true, false, false, true, false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const StablePageVisibility shown = StablePageVisibilityFor(c.counts);
        EXPECT_EQ(shown.Horses, c.shown.Horses);
        EXPECT_EQ(shown.Treatments, c.shown.Treatments);
        EXPECT_EQ(shown.Reports, c.shown.Reports);
        EXPECT_EQ(shown.Archive, c.shown.Archive);
        EXPECT_EQ(shown.DeleteHorse, c.shown.DeleteHorse);
        EXPECT_EQ(shown.Quarantine, c.shown.Quarantine);
        EXPECT_EQ(shown.HorseGroupsPresent, c.shown.HorseGroupsPresent);
        EXPECT_EQ(shown.PendingTreatments, c.shown.PendingTreatments);
    }
}

TEST(StableNameCheck, RefusesEmptyIllegalAndUsedNames)
{
    const QStringList names{QStringLiteral("North"), QStringLiteral("South barn")};
    struct Case
    {
        QString typed;
        StableNameVerdict verdict;
    };
    // The typed name is trimmed before it is compared. Only an exact match with the current name
    // "North" counts as unchanged; "north" differs in case and is refused as existing, although it
    // is the stable's own name. Letters outside ASCII are allowed, while a slash, a dot and an
    // ampersand are not.
    const Case cases[] = {
        {QStringLiteral("North"), StableNameVerdict::Unchanged},
        {QStringLiteral("  North "), StableNameVerdict::Unchanged},
        {QStringLiteral("north"), StableNameVerdict::Exists},
        {QStringLiteral("SOUTH BARN"), StableNameVerdict::Exists},
        {QStringLiteral(" South barn"), StableNameVerdict::Exists},
        {QString(), StableNameVerdict::Empty},
        {QStringLiteral("   "), StableNameVerdict::Empty},
        {QStringLiteral("North/East"), StableNameVerdict::Illegal},
        {QStringLiteral("A.B"), StableNameVerdict::Illegal},
        {QStringLiteral("Hest & co"), StableNameVerdict::Illegal},
        {QStringLiteral("West"), StableNameVerdict::Accepted},
        {QStringLiteral("Nordstall Øst"), StableNameVerdict::Accepted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(CheckStableName(QStringLiteral("North"), c.typed, names), c.verdict);
    }
}

TEST(StableMeals, MealHoursReadAndWriteAsTimesOfDay)
{
    // Meal hours are stored as text holding seconds since midnight: 28800 / 3600 = 8, so 8:00. The
    // last valid value is 86399; a full day of 86400 and text that is no number both read as
    // midnight.
    EXPECT_EQ(MealTime(QStringLiteral("28800")), QTime(8, 0));
    EXPECT_EQ(MealTime(QStringLiteral("86399")), QTime(23, 59, 59));
    EXPECT_EQ(MealTime(QStringLiteral("86400")), QTime(0, 0));
    EXPECT_EQ(MealTime(QStringLiteral("x")), QTime(0, 0));
    // Seconds are dropped on writing: 7 * 3600 + 30 * 60 = 27000, without the 12.
    EXPECT_EQ(MealHourText(QTime(7, 30, 12)), QStringLiteral("27000"));
}

class StableMealsTest : public StableTestBase
{
};

// The meal texts of the horse's line of that feed.
QStringList MealsOf(const TStable &stable, const QString &horse, int feedID)
{
    // Neither pointer is tested, so the horse must exist and its list must have a line for the
    // feed.
    return stable.GetHorse(horse)->FeedList()->GetInfo(feedID)->Meals;
}

TEST_F(StableMealsTest, ChangingTheMealCountKeepsTimesAndHorseMealAmountsConsistent)
{
    auto stable = FilledStable();
    // A reference to the stable's own line, not a copy, so the edits below are what the change of
    // the meal count works on.
    TFeedInfo &oats = *stable->GetHorse(QStringLiteral("Ann"))->FeedList()->GetInfo(101);
    oats.Meals = QStringList{QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("1")};
    oats.SetTempMealAllocation();

    ChangeNumberOfMeals(*stable, 5);
    EXPECT_EQ(stable->NumberOfMeals(), 5);
    // Going from three meals to five keeps the times 7:00, 12:00 and 18:00 and appends two at 0,
    // which is midnight.
    EXPECT_EQ(stable->MealHours(),
              (QStringList{QStringLiteral("25200"), QStringLiteral("43200"), QStringLiteral("64800"),
                           QStringLiteral("0"), QStringLiteral("0")}));
    // The amounts grow along with the times: two zeros are appended, so the total stays 2.5.
    EXPECT_EQ(MealsOf(*stable, QStringLiteral("Ann"), 101),
              (QStringList{QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("0"),
                           QStringLiteral("0")}));
    // A line not given out in meals stays so.
    EXPECT_TRUE(MealsOf(*stable, QStringLiteral("Ann"), 103).isEmpty());

    ChangeNumberOfMeals(*stable, 2);
    EXPECT_EQ(stable->MealHours(), (QStringList{QStringLiteral("25200"), QStringLiteral("43200")}));
    // Shrinking cuts from the end, so the third amount, 1, is lost and not spread over the meals
    // that remain.
    EXPECT_EQ(MealsOf(*stable, QStringLiteral("Ann"), 101), (QStringList{QStringLiteral("1"), QStringLiteral("0.5")}));
    const TFeedInfo &after = *stable->GetHorse(QStringLiteral("Ann"))->FeedList()->GetInfo(101);
    // The numeric allocations must follow the texts: index 2 is the removed third meal, and 1 +
    // 0.5 = 1.5 remains.
    EXPECT_DOUBLE_EQ(after.MealAllocation(2), 0);
    EXPECT_DOUBLE_EQ(after.TotalMealAllocation(), 1.5);

    // The same count again, and a count out of range, change nothing beyond the range's edge.
    ChangeNumberOfMeals(*stable, 2);
    EXPECT_EQ(stable->NumberOfMeals(), 2);
    // The count is held between 1 and 9: 0 becomes 1 and 12 becomes 9.
    ChangeNumberOfMeals(*stable, 0);
    EXPECT_EQ(stable->NumberOfMeals(), 1);
    ChangeNumberOfMeals(*stable, 12);
    EXPECT_EQ(stable->NumberOfMeals(), 9);

    SetMealTime(*stable, 0, QTime(6, 15));
    // Nine meals have the indexes 0 to 8, so index 9 is ignored and does not lengthen the list.
    // The call before it stores 6 * 3600 + 15 * 60 = 22500.
    SetMealTime(*stable, 9, QTime(6, 15));
    EXPECT_EQ(stable->MealHours().front(), QStringLiteral("22500"));
    EXPECT_EQ(stable->MealHours().size(), 9);
}

TEST_F(StableMealsTest, SyncedPricesSkipTheStableListsZeroPrices)
{
    auto stable = FilledStable();
    // A zero in the stable list counts as no price, so Ann's hay keeps its own price of 2 instead
    // of being overwritten with 0.
    stable->StableFeedList->SetPrice(103, 0); // hay at 0 in the stable list
    EXPECT_EQ(SyncHorseFeedPrices(*stable), 2);
    const TFeedList &ann = *stable->GetHorse(QStringLiteral("Ann"))->FeedList();
    EXPECT_DOUBLE_EQ(ann.GetPrice(101), 4.25);
    EXPECT_DOUBLE_EQ(ann.GetPrice(103), 2);
    // Anna's mineral mix is not in the stable list; her haylage takes its 1.75.
    const TFeedList &anna = *stable->GetHorse(QStringLiteral("Anna"))->FeedList();
    EXPECT_DOUBLE_EQ(anna.GetPrice(102), 30);
    EXPECT_DOUBLE_EQ(anna.GetPrice(-1), 1.75);
}

TEST_F(StableMealsTest, HorseTreeIsPlainOrGroupedByCategory)
{
    auto stable = FilledStable();
    const auto plain = ActiveHorseTreeRows(*stable, false);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].Text, QStringLiteral("Ann"));
    EXPECT_EQ(plain[1].Text, QStringLiteral("Anna"));
    EXPECT_EQ(plain[0].ImageIndex, 26);

    // Grouping puts a category row at depth 1 before its horses at depth 2, so two horses in
    // different categories give four rows.
    const auto grouped = ActiveHorseTreeRows(*stable, true);
    QStringList shown;
    for (const HorseTreeRow &row : grouped)
        shown << QString::number(row.Depth) + QLatin1Char(' ') + row.Text;
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("1 ") + AnimalCategoryDisplayName(TAnimalCategory::acMaintenance),
                           QStringLiteral("2 Ann"),
                           QStringLiteral("1 ") + AnimalCategoryDisplayName(TAnimalCategory::acPregnant),
                           QStringLiteral("2 Anna")}));
    // A category row carries a text but no horse name, which tells it apart from a horse row.
    EXPECT_TRUE(grouped[0].HorseName.isEmpty());

    // The flag is read anew at each call: the same horse row changes from image 26 to 28.
    stable->FIsModelHorseStable = true;
    EXPECT_EQ(ActiveHorseTreeRows(*stable, false)[0].ImageIndex, 28);
    EXPECT_EQ(StableTypeImagesOf(*stable).StableFlag, 25);
}

TEST_F(StableMealsTest, CountsOfAStableFeedTheVisibility)
{
    auto stable = FilledStable();
    const StableCounts counts = CountsOfStable(*stable);
    EXPECT_EQ(counts.ActiveHorses, 2);
    EXPECT_EQ(counts.ArchivedHorses, 1);
    EXPECT_EQ(counts.HorseGroups, 2);
    EXPECT_EQ(counts.ReportFiles, 0);
    EXPECT_FALSE(counts.ModelStable);
    // Storing the stable's info page creates one report file, and the next count includes it, so
    // the counts must be taken again after files are written.
    ASSERT_TRUE(stable->Store_StallInfoFileAsHTML(0));
    EXPECT_EQ(CountsOfStable(*stable).ReportFiles, 1);
}

} // namespace
