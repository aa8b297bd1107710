/*
 * Checks one line of a feed list: its price, daily amount, meal texts and the numeric meal slots
 * made from those texts. The slots are a separate state that SetTempMealAllocation refreshes, so a
 * change to Meals shows in the slots only after that call. Further tests cover resetting and
 * clearing a line, the checksum that reveals changes, and reading a line from XML. When reading,
 * an unusable number becomes 0 and is reported, while the rest of the line is kept.
 */
#include "nutrition/feed_info.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include "support/shipped_translation.h"
#include "support/test_context.h"

TEST(FeedInfo, MealSlotsComeFromTheFirstTenMealTexts)
{
    // The constructor takes the price first and then the daily amount, so this line costs 1.0 and
    // weighs 3.0.
    TFeedInfo line(1.0, 3.0);
    // Writes the texts "1,5" to "12,5" with a decimal comma, which the slots must read as
    // fractions. The first ten add up to 55 + 10 * 0.5 = 60. An index outside 0 to 9 gives 0
    // instead of reading past the slots.
    for (int meal = 1; meal <= 12; ++meal)
        line.Meals << QString::number(meal) + QStringLiteral(",5");
    EXPECT_EQ(line.MealAllocation(0), 0.0) << "slots are filled only by SetTempMealAllocation";
    line.SetTempMealAllocation();
    EXPECT_DOUBLE_EQ(line.MealAllocation(0), 1.5);
    EXPECT_DOUBLE_EQ(line.MealAllocation(9), 10.5);
    EXPECT_DOUBLE_EQ(line.TotalMealAllocation(), 55.0 + 5.0) << "meals 11 and 12 are ignored";
    EXPECT_EQ(line.MealAllocation(10), 0.0);
    EXPECT_EQ(line.MealAllocation(-1), 0.0);
    EXPECT_TRUE(line.HasAllocatedMeals());

    line.Meals = QStringList{QStringLiteral("2")};
    line.SetTempMealAllocation();
    EXPECT_DOUBLE_EQ(line.TotalMealAllocation(), 2.0) << "every slot is cleared first";
}

TEST(FeedInfo, HasAllocatedMealsNeedsMealTextsAndAPositiveSlot)
{
    TFeedInfo line;
    line.Meals = QStringList{QStringLiteral("0"), QStringLiteral("1")};
    line.SetTempMealAllocation();
    EXPECT_TRUE(line.HasAllocatedMeals());
    // The slots still hold 0 and 1 here, because SetTempMealAllocation is not called again after
    // the texts are cleared.
    line.Meals.clear();
    EXPECT_FALSE(line.HasAllocatedMeals()) << "old slot values do not count without meal texts";
    line.Meals = QStringList{QStringLiteral("0"), QStringLiteral("-1")};
    line.SetTempMealAllocation();
    EXPECT_FALSE(line.HasAllocatedMeals());
}

TEST(FeedInfo, ResetMealsGivesOutNothingInThatManyMeals)
{
    TFeedInfo line(2.0, 4.5);
    line.Meals = QStringList{QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("1")};
    line.SetTempMealAllocation();
    line.NotYetFed = 0.0;
    // The same line is reset again and again, so the second and third passes also show that a
    // longer meal list shrinks, down to an empty one for 0 meals. The whole daily amount of 4.5
    // becomes unfed again, and the slots are zero without a call of SetTempMealAllocation.
    for (int meals : {4, 2, 0}) {
        line.ResetMeals(meals);
        EXPECT_EQ(line.Meals, QStringList(meals, QStringLiteral("0"))) << meals;
        EXPECT_EQ(line.NotYetFed, 4.5) << meals;
        EXPECT_EQ(line.TotalMealAllocation(), 0.0) << meals;
        EXPECT_FALSE(line.HasAllocatedMeals()) << meals;
    }
    EXPECT_EQ(line.Kilo(), 4.5);
    EXPECT_EQ(line.Price(), 2.0);
}

TEST(FeedInfo, ClearValuesKeepsTheMealSlots)
{
    TFeedInfo line(2.0, 4.0);
    line.SetSelected(true);
    line.NotYetFed = 1.0;
    line.Meals = QStringList{QStringLiteral("4")};
    line.SetTempMealAllocation();
    // Clearing empties the meal texts but leaves the slots, so slot 0 still reads 4 afterwards.
    // Code that reuses a cleared line must call SetTempMealAllocation before it trusts the slots.
    line.ClearValues();
    EXPECT_EQ(line.Kilo(), 0.0);
    EXPECT_EQ(line.Price(), 0.0);
    EXPECT_FALSE(line.Selected());
    EXPECT_TRUE(line.Meals.isEmpty());
    EXPECT_EQ(line.NotYetFed, 0.0);
    EXPECT_EQ(line.MealAllocation(0), 4.0);
}

TEST(FeedInfo, CheckSumSeesEveryChangeOfKiloPriceAndMeals)
{
    struct Values
    {
        double kilo, price;
        QStringList meals;
    };
    // Values lists kilo before price while the constructor wants price before kilo, so the two are
    // swapped here by name.
    const auto checkSumOf = [](const Values &values) {
        TFeedInfo line(values.price, values.kilo);
        line.Meals = values.meals;
        return line.CheckSumNow();
    };
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    // Each pair differs in one respect that a careless sum would miss. Trading kilo 2.0 and price
    // 1.5 keeps their plain sum at 3.5, and moving a meal keeps the total of the meals, so both
    // the field and the position must count.
    struct Change
    {
        const char *what;
        Values before, after;
    };
    // Changes within one whole number, which a sum cut to whole numbers did not see.
    const std::vector<Change> changes = {
        {"price 12.30 to 12.80", {1.0, 12.30, {}}, {1.0, 12.80, {}}},
        {"price 0.40 to 0.90", {1.0, 0.40, {}}, {1.0, 0.90, {}}},
        {"price 3.00 to 3.99", {1.0, 3.00, {}}, {1.0, 3.99, {}}},
        {"kilo 2.3 to 2.8", {2.3, 1.0, {}}, {2.8, 1.0, {}}},
        {"kilo by a gram", {2.0, 1.0, {}}, {2.001, 1.0, {}}},
        {"kilo and price traded", {2.0, 1.5, {}}, {1.5, 2.0, {}}},
        {"a meal 0.2 to 0.7", {1.0, 1.0, {QStringLiteral("0.2")}}, {1.0, 1.0, {QStringLiteral("0.7")}}},
        {"a meal moved to the next", {1.0, 1.0, {one, zero}}, {1.0, 1.0, {zero, one}}},
    };
    for (const Change &change : changes)
        EXPECT_NE(checkSumOf(change.before), checkSumOf(change.after)) << change.what;

    // The checksum follows amounts and not their spelling: "1" equals "1.0", and three zero meals
    // equal no meals. Otherwise a line would look changed although nobody changed what is fed.
    EXPECT_EQ(checkSumOf({2.0, 1.5, {one}}), checkSumOf({2.0, 1.5, {one}})) << "equal lines, equal sums";
    EXPECT_EQ(checkSumOf({2.0, 1.5, {}}), checkSumOf({2.0, 1.5, {zero, zero, zero}}))
        << "meals of nothing fitted to the stable change nothing";
    EXPECT_EQ(checkSumOf({2.0, 1.5, {one}}), checkSumOf({2.0, 1.5, {QStringLiteral("1.0")}}))
        << "one amount written two ways";
}

namespace {
// A FeedInfo element with the daily amount, the price and the meals given.
QByteArray feedInfoElement(const char *kilo, const char *price, const char *meal)
{
    return QByteArray("<FeedInfo><FeedID>-7</FeedID><Kilo>") + kilo + "</Kilo><Price>" + price
        + "</Price><Meals><Item>1</Item><Item>" + meal + "</Item></Meals></FeedInfo>";
}
} // namespace

// An amount, a price or a meal's amount out of its range reads as 0 and is told with the line's
// feed and the field; the rest of the line is read.
TEST(FeedInfo, AnAmountOrPriceOutOfItsRangeIsToldAndReadsAsZero)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const struct
    {
        const char *kilo;
        const char *price;
        const char *meal;
        const char *problem;
    } cases[] = {
        {"1e308", "12", "2", "FeedID -7/Kilo: \"1e308\""},
        {"-1e308", "12", "2", "FeedID -7/Kilo: \"-1e308\""},
        {"-0.5", "12", "2", "FeedID -7/Kilo: \"-0.5\""},
        {"3", "1e308", "2", "FeedID -7/Price: \"1e308\""},
        {"3", "INF", "2", "FeedID -7/Price: \"INF\""},
        {"3", "-2", "2", "FeedID -7/Price: \"-2\""},
        {"3", "12", "NaN", "FeedID -7/Meals/Item 2: \"NaN\""},
        {"3", "12", "1e308", "FeedID -7/Meals/Item 2: \"1e308\""},
    };
    // One loop serves bad values in three different fields, so the checks on the line accept
    // either the good value of the table or 0. Exactly one problem may be reported, which shows
    // that the good fields next to the bad one raise none.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.problem);
        pugi::xml_document document;
        // The temporary byte array ends with this statement; pugixml's load_string parses its own
        // copy, so the document stays valid.
        ASSERT_TRUE(document.load_string(feedInfoElement(c.kilo, c.price, c.meal).constData()));
        TFeedInfo line;
        int feedID = 0;
        QStringList problems;
        ASSERT_TRUE(line.LoadFromXMLNode(document.document_element(), feedID, &problems));
        EXPECT_EQ(feedID, -7);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems.first().startsWith(QLatin1String(c.problem))) << problems.first().toStdString();
        EXPECT_TRUE(std::isfinite(line.Kilo()) && line.Kilo() >= 0 && line.Kilo() <= 3);
        EXPECT_TRUE(line.Price() == 0 || line.Price() == 12);
        ASSERT_EQ(line.Meals.size(), 2);
        EXPECT_EQ(line.Meals.first(), QStringLiteral("1"));
        EXPECT_TRUE(line.Meals.last() == QLatin1String("2") || line.Meals.last() == QLatin1String("0"));
    }
}

TEST(FeedInfo, AmountsAndPricesWithinTheirRangesReadWithoutAWord)
{
    pugi::xml_document document;
    // An amount of 10000 is still accepted, and a price of 0 is a valid price, not a missing one.
    // Decimal commas are read too, and the meal keeps its text "2,5" as written.
    ASSERT_TRUE(document.load_string(feedInfoElement("10000", "0,00", "2,5").constData()));
    TFeedInfo line;
    int feedID = 0;
    QStringList problems;
    ASSERT_TRUE(line.LoadFromXMLNode(document.document_element(), feedID, &problems));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_EQ(line.Kilo(), 10000);
    EXPECT_EQ(line.Price(), 0);
    EXPECT_EQ(line.Meals, (QStringList{QStringLiteral("1"), QStringLiteral("2,5")}));
}
