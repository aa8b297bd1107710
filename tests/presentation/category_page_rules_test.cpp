#include "presentation/category_page_rules.h"

#include "foundation/clock.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// A day in February: stepping by "days of the month + 2" would go wrong here.
const QDateTime Instant(QDate(2021, 2, 20), QTime(10, 0));

TDateTime today()
{
    return QDateToDateTime(Instant.date());
}
} // namespace

class CategoryPageRules : public ::testing::Test
{
protected:
    FixedClock clock{Instant};
    TestContext test;
};

TEST_F(CategoryPageRules, MonthNumbersCountWholeMonthsOf30AndAQuarterDays)
{
    const struct
    {
        int daysBack;
        int month;
    } cases[] = {{0, 1},
                 {10, 1},
                 {30, 1},
                 {31, 2},
                 {60, 2},
                 {61, 3},
                 {304, 10},
                 {305, 11},
                 // A date up to a month ahead is month 1, as the requirements count it.
                 {-10, 1},
                 {-30, 1},
                 {-31, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(MonthNumberOf(today() - c.daysBack), c.month) << c.daysBack;
}

TEST_F(CategoryPageRules, AChosenMonthNumberStepsToThatMonth)
{
    for (int n = 1; n <= 11; ++n) {
        const TDateTime date = DateOfMonthNumber(n);
        EXPECT_EQ(MonthNumberOf(date), n) << n;
        EXPECT_LE(date, today());
    }
    EXPECT_EQ(DateOfMonthNumber(1), today());
    EXPECT_EQ(DateOfMonthNumber(2), today() - 31);
}

TEST_F(CategoryPageRules, ANewMatingNeedsMoreThanSevenDaysAfterTheFoaling)
{
    EXPECT_FALSE(NewMatingPossible(today() - 7));
    EXPECT_TRUE(NewMatingPossible(today() - 8));
}

TEST_F(CategoryPageRules, UntickingMatedAgainBringsBackTheOldMatingDate)
{
    const TDateTime foaling = today() - 40;
    const TDateTime oldMating = foaling - 340;
    TNewMatingChoice choice(foaling, oldMating, 340);
    EXPECT_FALSE(choice.MatedAgain());
    choice.Tick();
    EXPECT_TRUE(choice.MatedAgain());
    EXPECT_EQ(choice.MatingDate(), foaling + 8);
    EXPECT_FALSE(choice.Choose(foaling + 7));
    EXPECT_TRUE(choice.Choose(foaling + 20));
    EXPECT_EQ(choice.MatingDate(), foaling + 20);
    choice.Untick();
    EXPECT_FALSE(choice.MatedAgain());
    EXPECT_EQ(choice.MatingDate(), oldMating);
}

TEST_F(CategoryPageRules, AMareLoadedAsMatedAgainUnticksToTheMatingOfHerFoal)
{
    const TDateTime foaling = today() - 40;
    TNewMatingChoice choice(foaling, foaling + 15, 335);
    EXPECT_TRUE(choice.MatedAgain());
    choice.Untick();
    EXPECT_EQ(choice.MatingDate(), foaling - 335);
}

TEST_F(CategoryPageRules, PregnancyWarningAfterEightWholeMonthsWithWork)
{
    const TDateTime nineMonths = today() - 9 * 30.4375 - 1;
    EXPECT_TRUE(PregnancyWarning(true, true, nineMonths, 0.25));
    EXPECT_FALSE(PregnancyWarning(true, true, nineMonths, 0.24));
    EXPECT_FALSE(PregnancyWarning(true, false, nineMonths, 0.5));
    EXPECT_FALSE(PregnancyWarning(true, true, today() - 8 * 30.4375 - 1, 0.5));
}

TEST_F(CategoryPageRules, GainControlClampsAndMovesByTwoPixels)
{
    const int width = 300; // half 150 px stands for 0.75 t: 0.45 kg a day
    // The marker stands in the middle for the theoretical gain, at the edges
    // for 0.75 t more or less.
    EXPECT_EQ(GainMarkerX(0.6, 0.6, width), 150);
    EXPECT_EQ(GainMarkerX(0.75, 0.6, width), 200);
    EXPECT_EQ(GainMarkerX(1.05, 0.6, width), 300);
    EXPECT_EQ(GainMarkerX(0.15, 0.6, width), 0);
    // A click moves the marker by two pixels either way.
    EXPECT_EQ(GainMarkerX(SteppedGain(0.6, 0.6, width, 1), 0.6, width), 152);
    EXPECT_EQ(GainMarkerX(SteppedGain(0.75, 0.6, width, -3), 0.6, width), 194);
    // The gain stays between 0.25 t and 1.75 t.
    EXPECT_NEAR(SteppedGain(1.048, 0.6, width, 1), 1.05, 1e-12);
    EXPECT_NEAR(SteppedGain(0.152, 0.6, width, -1), 0.15, 1e-12);
    // no theoretical gain: nothing moves, nothing divides by zero
    EXPECT_DOUBLE_EQ(SteppedGain(0.5, 0, width, 3), 0.5);
    EXPECT_EQ(GainMarkerX(0.5, 0, width), 150);
    EXPECT_FALSE(GainText(0.5, 0, " ").contains('%'));
    EXPECT_TRUE(GainText(0.6, 0.6, " ").contains("(100% "));
}

TEST_F(CategoryPageRules, GainControlImageShowsTheBandsAndTheMarker)
{
    const QImage image = GainControlImage(0.6 + 0.45 / 3, 0.6, 300, 60);
    const int y = 30;
    EXPECT_EQ(image.pixelColor(10, y), QColor(0xFF0000));
    EXPECT_EQ(image.pixelColor(70, y), QColor(0xFFFF00));
    EXPECT_EQ(image.pixelColor(120, y), QColor(0x008000));
    EXPECT_EQ(image.pixelColor(200, 10), QColor(0xFF0000)); // the marker above the band
    EXPECT_EQ(image.pixelColor(150, 10), QColor(Qt::white));
}

TEST_F(CategoryPageRules, EnergyBarSplitsRoughageAndConcentrateOrTurnsRed)
{
    const TEnergyBar bar = EnergyBarGeometry(80, 100, 60, 250); // p = 2
    EXPECT_EQ(bar.HundredX, 200);
    EXPECT_EQ(bar.GreenEnd, 96);
    EXPECT_EQ(bar.YellowEnd, 160);
    EXPECT_EQ(bar.RedEnd, 0);
    EXPECT_EQ(EnergyBarGeometry(126, 100, 60, 250).RedEnd, 252);
    EXPECT_EQ(EnergyBarGeometry(10, 0, 60, 250).RedEnd, 252);
    const QImage image = EnergyBarImage(bar, 250, 50, "Req");
    int y = 0;
    while (y < image.height() && image.pixelColor(50, y) != QColor(0x008000))
        ++y;
    ASSERT_LT(y, image.height());
    EXPECT_EQ(image.pixelColor(95, y + 5), QColor(0x008000));
    EXPECT_EQ(image.pixelColor(97, y + 5), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(159, y + 5), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(180, y + 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(199, y + 5), QColor(Qt::red));
}

TEST_F(CategoryPageRules, ExerciseEnergyTextWithAndWithoutTheMaintenanceFactor)
{
    const auto format = [](double v) { return QString::number(v, 'f', 1); };
    TExerciseEnergies e;
    e.Maintenance = 60;
    e.MaintenanceWithoutFactor = 60;
    e.Work = 30;
    e.Total = 90;
    const QString plain = ExerciseEnergyText(e, 0, 0.5, "MJ", "Maintenance", format);
    EXPECT_TRUE(plain.contains(": 60.0 MJ\n"));
    EXPECT_TRUE(plain.contains(": 30.0 MJ\n"));
    EXPECT_TRUE(plain.endsWith(": 90.0 MJ (1.50 * Maintenance)"));
    e.Maintenance = 66;
    const QString raised = ExerciseEnergyText(e, 0.1, 0.5, "MJ", "Maintenance", format);
    EXPECT_TRUE(raised.contains(" 66.0 MJ  (+10%)\n"));
    EXPECT_TRUE(raised.endsWith(": 96.0 MJ"));
    EXPECT_TRUE(ExerciseEnergyText(e, -0.05, 0.5, "MJ", "M", format).contains("(-5%)"));
}

TEST_F(CategoryPageRules, ExpectedAdultWeightLimits)
{
    const struct
    {
        const char *text;
        int weight;
        const char *message;
    } cases[] = {{"50", 50, ""},         {" 1600", 1600, ""}, {"49", 0, "(min 50 kg)"}, {"1601", 0, "(max 1600 kg)"},
                 {"", 0, "(min 50 kg)"}, {"55.5", 0, ""}};
    for (const auto &c : cases) {
        const TAdultWeightEntry entry = CheckExpectedAdultWeight(c.text);
        if (c.weight) {
            EXPECT_EQ(entry.Weight, c.weight) << c.text;
            EXPECT_TRUE(entry.Message.isEmpty());
        } else {
            EXPECT_FALSE(entry.Weight.has_value()) << c.text;
            EXPECT_TRUE(entry.Message.contains(c.message)) << c.text;
            EXPECT_FALSE(entry.Message.isEmpty());
        }
    }
}
