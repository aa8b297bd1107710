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

TEST_F(CategoryPageRules, GainControlMarkerStandsForTheGain)
{
    const int width = 300; // half 150 px stands for 0.75 t: 0.45 kg a day
    // The marker stands in the middle for the theoretical gain, at the edges
    // for 0.75 t more or less.
    EXPECT_EQ(GainMarkerX(0.6, 0.6, width), 150);
    EXPECT_EQ(GainMarkerX(0.75, 0.6, width), 200);
    EXPECT_EQ(GainMarkerX(1.05, 0.6, width), 300);
    EXPECT_EQ(GainMarkerX(0.15, 0.6, width), 0);
    EXPECT_EQ(GainMarkerX(0.5, 0, width), 150);
    EXPECT_FALSE(GainText(0.5, 0, " ").contains('%'));
    EXPECT_TRUE(GainText(0.6, 0.6, " ").contains("(100% "));
}

// The arrows step in the hundredths the gain is shown in, so that the gain shown is the gain kept:
// a yearling's 0.498 goes to 0.50, not 0.503; the band 0.25 t .. 1.75 t ends on the hundredths
// inside it.
TEST_F(CategoryPageRules, GainControlStepsInHundredthsWithinTheBand)
{
    struct Case
    {
        double gain;
        double theoretical;
        int clicks;
        double stepped;
    };
    const Case cases[] = {
        {0.6, 0.6, 1, 0.61},       {0.6, 0.6, -3, 0.57},    {0.498, 0.5445, 1, 0.50}, // onto the next hundredth first
        {0.498, 0.5445, -1, 0.49},                                                    // the same downwards
        {0.5, 0.5445, 1, 0.51},    {0.51, 0.5445, 1, 0.52}, // a hundredth read back from its text stays one
        {0.498, 0.5445, 0, 0.498},                          // a refresh leaves a gain inside the band alone
        {1.04, 0.6, 3, 1.05},                               // 1.75 t
        {0.16, 0.6, -3, 0.15},                              // 0.25 t
        {0.94, 0.5445, 5, 0.95},                            // 1.75 t = 0.9529: the hundredth below
        {0.15, 0.5445, -5, 0.14},                           // 0.25 t = 0.1361: the hundredth above
        {2.0, 0.5445, 0, 0.95},                             // a refresh brings a gain outside the band in
        {0.5, 0, 3, 0.5},                                   // no theoretical gain: nothing moves
    };
    for (const Case &c : cases)
        EXPECT_EQ(SteppedGain(c.gain, c.theoretical, c.clicks), c.stepped)
            << c.gain << " " << c.theoretical << " " << c.clicks;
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
