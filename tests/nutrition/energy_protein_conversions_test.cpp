/*
 * Checks the arithmetic that carries energy and protein values from one system to another. Each of
 * the two parameterised tests takes a source, a target system and the expected number from its
 * table, so a new conversion needs only a new row. The two functions treat their target
 * differently: ConvertEnergy also writes the result into it, while ConvertRequirementProtein only
 * reads its system.
 */
#include "nutrition/energy_protein_conversions.h"

#include <gtest/gtest.h>

namespace {

using enum TEnergyBasis;
using enum TEnergyUnit;
using enum TProteinCalculationSystem;

struct EnergyCase
{
    const char *name;
    T3EnergyObject source;
    T3EnergyObject target;
    double expected;
};

void PrintTo(const EnergyCase &c, std::ostream *out)
{
    *out << c.name;
}

class EnergyConversion : public ::testing::TestWithParam<EnergyCase>
{
};

TEST_P(EnergyConversion, GivesTheValueInTheTargetSystemAndWritesItIntoTheTarget)
{
    const EnergyCase &c = GetParam();
    // A copy, because the call changes its target; c.target stays as it was for the SameSystem
    // check below.
    T3EnergyObject target = c.target;
    const T3EnergyObject result = ConvertEnergy(c.source, target);
    EXPECT_DOUBLE_EQ(result.EValue, c.expected);
    EXPECT_TRUE(result.SameSystem(c.target));
    EXPECT_DOUBLE_EQ(target.EValue, c.expected);
}

// Objects are written as basis, unit, factor, value. Steps multiply: 3 Mcal DE is 3 x 4.185 =
// 12.555 MJ DE, x 0.753 = 9.454 MJ NE, / 9.414 = 1.004 feed units. The way back is no exact
// inverse: 1 MJ DE gives 0.936 MJ ME, which gives 0.936 x 1.07 = 1.0015 MJ DE. A source factor of
// 0 gives the same result as a factor of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyConversion,
    ::testing::Values(EnergyCase{"McalToMjSameBasis", {DE, MCal, 1, 1}, {DE, MJ, 1, 0}, 4.185},
                      EnergyCase{"MjToMcalSameBasis", {DE, MJ, 1, 1}, {DE, MCal, 1, 0}, 0.23894862604540024},
                      EnergyCase{"FeedUnitNeToMj", {NE, fe, 1, 1}, {NE, MJ, 1, 0}, 9.414},
                      EnergyCase{"FeedUnitNeToFeedUnitDe", {NE, fe, 1, 1}, {DE, fe, 1, 0}, 9.414 * 1.33 / 12.5},
                      EnergyCase{"DeToMeAndBackIsNotExact", {DE, MJ, 1, 1}, {ME, MJ, 1, 0}, 0.936},
                      EnergyCase{"MeToDe", {ME, MJ, 1, 0.936}, {DE, MJ, 1, 0}, 0.936 * 1.07},
                      EnergyCase{"NeToMe", {NE, MJ, 1, 2}, {ME, MJ, 1, 0}, 2.48},
                      EnergyCase{"MeToNeInMcal", {ME, MJ, 1, 10}, {NE, MCal, 1, 0}, 10 * 0.805 * 0.23894862604540024},
                      EnergyCase{"DeMcalToNeFeedUnits", {DE, MCal, 1, 3}, {NE, fe, 1, 0}, 3 * 4.185 * 0.753 / 9.414},
                      EnergyCase{"IdenticalSystemsPassTheValue", {NE, fe, 1, 0.87}, {NE, fe, 1, 55}, 0.87},
                      EnergyCase{"FactorsScale", {DE, MJ, 1, 1}, {DE, MJ, 2, 0}, 2.0},
                      EnergyCase{
                          "SourceFactorZeroDoesNotDivide", {DE, MJ, 0, 1}, {DE, MCal, 1, 0}, 0.23894862604540024}),
    [](const ::testing::TestParamInfo<EnergyCase> &info) { return info.param.name; });

struct ProteinCase
{
    const char *name;
    T3ProteinObject source;
    TProteinCalculationSystem target;
    double expected;
};

void PrintTo(const ProteinCase &c, std::ostream *out)
{
    *out << c.name;
}

class RequirementProteinConversion : public ::testing::TestWithParam<ProteinCase>
{
};

TEST_P(RequirementProteinConversion, GivesTheValueInTheTargetSystem)
{
    const ProteinCase &c = GetParam();
    // 999 is a marker that must neither reach the result nor be overwritten.
    const T3ProteinObject target(c.target, 999);
    const T3ProteinObject result = ConvertRequirementProtein(c.source, target);
    EXPECT_DOUBLE_EQ(result.ProteinValue(), c.expected);
    EXPECT_EQ(result.ProteinBasis(), c.target);
    EXPECT_EQ(target.ProteinValue(), 999);
}

// CP to DCP takes 0.483 and DCP to CP takes 2.07, so 100 becomes 48.3 or 207. A negative value
// becomes 0 even when the system stays the same.
INSTANTIATE_TEST_SUITE_P(Cases, RequirementProteinConversion,
                         ::testing::Values(ProteinCase{"CpToDcp", {CP, 100}, DCP, 48.3},
                                           ProteinCase{"DcpToCp", {DCP, 100}, CP, 207},
                                           ProteinCase{"SameSystem", {DCP, 100}, DCP, 100},
                                           ProteinCase{"NeverBelowZero", {CP, -5}, DCP, 0},
                                           ProteinCase{"SameSystemNeverBelowZero", {CP, -5}, CP, 0}),
                         [](const ::testing::TestParamInfo<ProteinCase> &info) { return info.param.name; });

} // namespace
