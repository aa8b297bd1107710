/*
 * Runs the requirement test for a horse and checks the table, the curves and the axis limits it
 * returns, and also the separate energy listing. A parameterised suite repeats one check for each
 * test type and compares the horse and the global nutrition state before and after the run. A
 * second suite covers what differs between the types: column captions, legend, axis range and
 * nutrients without an equation. Expected row counts come from the number of loaded systems, so
 * they hold when systems are added.
 */
#include "presentation/requirement_test_run.h"

#include "horses/horse_xml.h"
#include "nutrition/nutrition_context.h"

#include "presentation_fixture.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// The parameterised suite runs over just these values, so a new test type is not covered until it
// is added here.
constexpr TRequirementTestType AllRequirementTestTypes[] = {
    TRequirementTestType::rtestmaintenanceBW, TRequirementTestType::rtestTraining,  TRequirementTestType::rtestYoung,
    TRequirementTestType::rtestPregnant,      TRequirementTestType::rtestLactating, TRequirementTestType::rTestSex,
    TRequirementTestType::rtestBloodtype};

// Comparing these lines before and after a run shows a change in whatever the XML export writes,
// without listing the fields one by one.
QStringList RequirementTestHorseXml(const THorse &horse)
{
    QStringList lines;
    HorseAsXML(horse, lines, 0);
    return lines;
}

int RequirementTestLoadedSystems()
{
    QStringList names;
    Nutrition().RequirementSystem.GetRequirementNames(names);
    return int(names.size());
}

} // namespace

class RequirementTestRun : public HorseRulesTest, public ::testing::WithParamInterface<TRequirementTestType>
{
};

// Every test type computes on a copy: the horse, its log, the user's system and the catalogue's
// active system are as before, and no file is written.
TEST_P(RequirementTestRun, LysineIsFivePointFiveEverywhereAndTheHorseIsUnchanged)
{
    const TRequirementTestType type = GetParam();
    // Set before the snapshot is taken, so the value is part of the expected state and a run that
    // resets it would be noticed.
    horse->Data.UserDefWorkFactor = 0.4;
    const QStringList before = RequirementTestHorseXml(*horse);
    const T3RequirementType userType = Nutrition().UserRequirementSetup.RequirementType();
    // Kept as a pointer and compared by address later: the same object must be active afterwards,
    // not merely an equal one.
    const T3Requirement *active = Nutrition().RequirementSystem.ActiveRequirement();

    const TRequirementTestResult result = RunRequirementTest(*horse, type, QStringLiteral("Lysine"));

    // The expected text goes through the nutrient's own formatting, so the comparison does not
    // depend on decimals or unit settings.
    const QString fiveAndAHalf = Nutrition().NutrientOrganizer.NutrientValueString(QStringLiteral("Lysine"), 5.5);
    // The grid holds one value per computed cell; the caption of the row is not counted.
    const int columns = int(RequirementTestGrid(type).size());
    int systemRows = 0;
    for (const TRequirementTestRow &row : result.Rows) {
        if (row.Cells.isEmpty())
            continue; // a group caption
        // Caption rows were skipped above, so this counts only rows that belong to a system.
        ++systemRows;
        ASSERT_EQ(row.Cells.size(), columns) << row.Caption.toStdString();
        for (const QString &cell : row.Cells)
            EXPECT_EQ(cell, fiveAndAHalf) << row.Caption.toStdString();
    }
    // The sex test has two groups of rows, the blood type test three and the others one. With 4
    // loaded systems that makes 8, 12 and 4 system rows.
    const int groups = type == TRequirementTestType::rTestSex ? 2
        : type == TRequirementTestType::rtestBloodtype        ? 3
                                                              : 1;
    EXPECT_EQ(systemRows, groups * RequirementTestLoadedSystems());
    // Without a loaded system both sides above would be 0 and the cell checks would never run, so
    // the test would pass without having tested anything.
    EXPECT_GT(systemRows, 0);

    EXPECT_EQ(RequirementTestHorseXml(*horse), before);
    EXPECT_EQ(Nutrition().UserRequirementSetup.RequirementType(), userType);
    EXPECT_EQ(Nutrition().RequirementSystem.ActiveRequirement(), active);
    // Searches the whole temporary root with its subfolders, so a file left in any folder below it
    // is found.
    QDirIterator written(root.path(), {QStringLiteral("ReqTestHorse*")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(written.hasNext());
}

INSTANTIATE_TEST_SUITE_P(EveryTestType, RequirementTestRun, ::testing::ValuesIn(AllRequirementTestTypes));

class RequirementTestChartRun : public HorseRulesTest
{
};

TEST_F(RequirementTestChartRun, ColumnsAreCaptionedByTheTestsVariable)
{
    const QStringList lactating = RequirementTestColumns(TRequirementTestType::rtestLactating);
    // Column 0 is the caption of the system column, so nine value columns follow. Columns 1 to 8
    // match their month numbers, but the last one jumps to month 10.
    ASSERT_EQ(lactating.size(), 10);
    EXPECT_EQ(lactating[1], QStringLiteral("1. month"));
    EXPECT_EQ(lactating[8], QStringLiteral("8. month"));
    EXPECT_EQ(lactating[9], QStringLiteral("10. month")); // 300 days
    const QStringList training = RequirementTestColumns(TRequirementTestType::rtestTraining);
    EXPECT_EQ(training[0], QStringLiteral("System"));
    EXPECT_EQ(training[2], QStringLiteral("1.25 * M"));
    EXPECT_EQ(RequirementTestColumns(TRequirementTestType::rtestYoung).back(), QStringLiteral("36. months"));
    EXPECT_EQ(RequirementTestColumns(TRequirementTestType::rtestPregnant).back(), QStringLiteral("11. months"));
    EXPECT_EQ(RequirementTestColumns(TRequirementTestType::rTestSex)[1], QStringLiteral("400 kg"));
}

// The sex test: a stallion group and a mare group, each system once in the legend with the colour
// of its first curve, the left axis from 30 % of the largest value.
TEST_F(RequirementTestChartRun, TheSexTestListsEachSystemOnceAndStartsTheAxisAtThirtyPercent)
{
    const TRequirementTestResult result =
        RunRequirementTest(*horse, TRequirementTestType::rTestSex, QStringLiteral("Energy"));
    const int systems = RequirementTestLoadedSystems();
    ASSERT_EQ(int(result.Curves.size()), 2 * systems);
    // Each group is a caption row followed by one row per system. With 4 systems the captions
    // stand at rows 0 and 5, and there are 10 rows in all.
    ASSERT_EQ(int(result.Rows.size()), 2 * systems + 2);
    EXPECT_TRUE(result.Rows[0].Cells.isEmpty());
    EXPECT_TRUE(result.Rows[systems + 1].Cells.isEmpty());
    for (int i = 0; i < int(result.Curves.size()); ++i) {
        // The curves of the first group come first, so only indexes below the number of systems
        // enter the legend; the second group repeats the same systems.
        EXPECT_EQ(result.Curves[i].InLegend, i < systems) << i;
        EXPECT_EQ(result.Curves[i].Colour, RequirementTestCurveColour(i));
    }
    double largest = 0;
    for (const TRequirementTestCurve &curve : result.Curves)
        for (const QPointF &point : curve.Points)
            largest = std::max(largest, point.y());
    EXPECT_GT(largest, 0);
    // Both limits are rounded to whole numbers. A largest value of 100 gives an axis from 30 to
    // 105, which leaves 5 % of room above the highest point.
    EXPECT_EQ(result.YMin, std::nearbyint(largest * 0.3));
    EXPECT_EQ(result.YMax, std::nearbyint(largest * 1.05));
    EXPECT_EQ(result.XMin, 400);
    EXPECT_EQ(result.XMax, 800);
    // Energy: the setup report in the second line, the user's energy output in the axis title.
    EXPECT_TRUE(result.Info[1].endsWith(Nutrition().UserRequirementSetup.ReportUserRequirementSetup()));
    EXPECT_EQ(result.YTitle,
              QStringLiteral("Energy, ") + Nutrition().UserRequirementSetup.EnergyOutput().UnitBasisDescription());
}

TEST_F(RequirementTestChartRun, HeavierHorsesNeedMoreEnergyAndANutrientWithoutEquationShowsDashes)
{
    const TRequirementTestResult energy =
        RunRequirementTest(*horse, TRequirementTestType::rtestmaintenanceBW, QStringLiteral("Energy"));
    ASSERT_FALSE(energy.Curves.empty());
    const std::vector<QPointF> &points = energy.Curves[0].Points;
    EXPECT_GT(points.back().y(), points.front().y());
    // Here the left axis starts at zero, unlike in the sex test, where it starts at 30 % of the
    // largest value.
    EXPECT_EQ(energy.YMin, 0);

    const TRequirementTestResult unknown =
        RunRequirementTest(*horse, TRequirementTestType::rtestmaintenanceBW, QStringLiteral("Unobtainium"));
    ASSERT_FALSE(unknown.Rows.empty());
    // A nutrient that no system has an equation for still gets its rows; the cells show dashes
    // instead of a zero that could be read as a requirement.
    for (const TRequirementTestRow &row : unknown.Rows)
        for (const QString &cell : row.Cells)
            EXPECT_EQ(cell, QStringLiteral("--"));
    EXPECT_TRUE(unknown.YTitle.endsWith(QStringLiteral("/d")));
}

TEST_F(RequirementTestChartRun, TheEnergyListingNamesEverySystemInItsOwnAndTheUsersUnit)
{
    const QString listing = RequirementEnergyListing(*horse);
    QStringList names;
    Nutrition().RequirementSystem.GetRequirementNames(names);
    // The name must be followed directly by a line break and the "Calc" line, so a name merely
    // mentioned elsewhere in the listing does not count.
    for (const QString &name : names)
        EXPECT_TRUE(listing.contains(name + QStringLiteral("\r\n  Calc "))) << name.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("  OutP ")));
}
