/*
 * Checks converting feed energy and protein values between bases and units, with expected values
 * written out as formulas or worked numbers. Roughages go through a regression to metabolisable
 * energy and from there to the target basis, while other feeds take the general conversion. Two
 * tables of cases drive the parameterised tests, and two plain tests compare the routes and try
 * values far outside the range of feeds. The small regression functions at the top repeat the
 * formulas on purpose, so the expected values do not come from the code under test.
 */
#include "nutrition/feed_energy_protein_conversions.h"

#include "nutrition/energy_protein_conversions.h"

#include <gtest/gtest.h>

namespace {

using enum TEnergyBasis;
using enum TEnergyUnit;
using enum TProteinCalculationSystem;

constexpr double MegacaloriesPerMegajoule = 0.23894862604540024;

// The haylage cases use other coefficients, so this serves the remaining roughages. An input of 0
// gives -0.1757, one of the ways a negative energy could arise.
double nonHaylageDeToMe(double x)
{
    return 0.8569 * x - 0.1757;
}
// The square term bends the curve down: it peaks near x = 32 and is below zero from about 65 on.
// For 11.7 it gives 18.0414 + 0.328 - 3.28536 = 15.08404.
double neToMe(double x)
{
    return 1.542 * x + 0.328 - 0.024 * x * x;
}
double meToNe(double x)
{
    return 0.59 * x - 0.051 + 0.00121 * x * x;
}

struct RoughageCase
{
    const char *name;
    TFeedType type;
    T3EnergyObject source;
    T3EnergyObject target;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the case type. Without it a failing case is printed as raw bytes.
void PrintTo(const RoughageCase &c, std::ostream *out)
{
    *out << c.name;
}

class RoughageEnergyConversion : public ::testing::TestWithParam<RoughageCase>
{
};

TEST_P(RoughageEnergyConversion, GoesThroughMetabolisableEnergy)
{
    // The target supplies the wanted system, not a value: the result must carry that system, and
    // the target passed in must keep its own value.
    const RoughageCase &c = GetParam();
    const T3EnergyObject target = c.target;
    const T3EnergyObject result = ConvertRoughageEnergy(c.type, c.source, target);
    EXPECT_NEAR(result.EValue, c.expected, 1e-12);
    EXPECT_TRUE(result.SameSystem(c.target));
    EXPECT_EQ(target.EValue, c.target.EValue);
}

// The haylage case runs DE 10 to ME 8.0471, to NE 4.77514, and divides by 9.414 for 0.50724 feed
// units. The pasture case stays in DE but still passes through ME, so 8.37 MJ comes back as about
// 8.36998. With identical systems no regression runs, and 0.77 replaces the target's 3. The names
// become parts of test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoughageEnergyConversion,
    ::testing::Values(
        // A feed unit counts 11.7 MJ whatever its basis.
        RoughageCase{"FeedUnitNeToMjMe", TFeedType::hay, {NE, fe, 1, 1}, {ME, MJ, 1, 0}, neToMe(11.7)},
        RoughageCase{"FeedUnitDeToMjMe", TFeedType::hay, {DE, fe, 1, 1}, {ME, MJ, 1, 0}, nonHaylageDeToMe(11.7)},
        RoughageCase{"HaylageDeHasItsOwnRegressions",
                     TFeedType::haylage,
                     {DE, MJ, 1, 10},
                     {NE, fe, 1, 0},
                     meToNe(0.8636 * 10 - 0.5889) / 9.414},
        RoughageCase{"HaylageToDe", TFeedType::haylage, {ME, MJ, 1, 9}, {DE, MJ, 1, 0}, 1.158 * 9 + 0.682},
        RoughageCase{"PastureMcalDeToMjDe",
                     TFeedType::pasture,
                     {DE, MCal, 1, 2},
                     {DE, MJ, 2, 0},
                     1.167 * nonHaylageDeToMe(2 * 4.185) + 0.205},
        RoughageCase{
            "MeMjToMeMcal", TFeedType::feedmix_tmr, {ME, MJ, 1, 10}, {ME, MCal, 1, 0}, 10 * MegacaloriesPerMegajoule},
        RoughageCase{"NeFeedUnitsToDeMcal",
                     TFeedType::roots,
                     {NE, fe, 1, 0.8},
                     {DE, MCal, 1, 0},
                     (1.167 * neToMe(0.8 * 11.7) + 0.205) * MegacaloriesPerMegajoule},
        RoughageCase{"IdenticalSystemsPassTheValue", TFeedType::hay, {NE, fe, 1, 0.77}, {NE, fe, 1, 3}, 0.77}),
    [](const ::testing::TestParamInfo<RoughageCase> &info) { return info.param.name; });

TEST(FeedEnergyConversion, RoughageGoesThroughTheRegressionsOtherFeedsThroughTheGeneralConversion)
{
    const T3EnergyObject source(DE, MCal, 1, 2.5);
    const T3EnergyObject target(NE, fe, 1, 0);
    for (TFeedType roughage : {TFeedType::hay, TFeedType::haylage, TFeedType::pasture})
        EXPECT_EQ(ConvertFeedEnergy(roughage, source, target).EValue,
                  ConvertRoughageEnergy(roughage, source, target).EValue);
    // The general conversion gets a copy, so the last check, that target still holds 0, is about
    // the feed and roughage conversions alone.
    T3EnergyObject general = target;
    const double expected = ConvertEnergy(source, general).EValue;
    for (TFeedType other : {TFeedType::grain, TFeedType::concentrate, TFeedType::vitminmix}) {
        const T3EnergyObject result = ConvertFeedEnergy(other, source, target);
        EXPECT_EQ(result.EValue, expected);
        EXPECT_TRUE(result.SameSystem(target));
    }
    // The two ways differ for the same value, so the test tells them apart.
    EXPECT_NE(expected, ConvertRoughageEnergy(TFeedType::hay, source, target).EValue);
    EXPECT_EQ(target.EValue, 0.0);
}

// The regressions hold for the energies of feeds; a value far outside them (a laboratory's 100000
// or -5) never becomes a negative energy.
TEST(FeedEnergyConversion, NoValueBecomesANegativeEnergy)
{
    // The systems are crossed with each other, so a system converted to itself must also turn -5
    // into something not negative. Unbounded, neToMe(100000) would be about -239.8 million and
    // neToMe(-5) would be -7.982.
    const T3EnergyObject systems[] = {T3EnergyObject(NE, fe, 1, 0), T3EnergyObject(DE, MJ, 1, 0),
                                      T3EnergyObject(ME, MJ, 1, 0), T3EnergyObject(NE, MCal, 1, 0)};
    for (const TFeedType type : {TFeedType::hay, TFeedType::haylage, TFeedType::pasture, TFeedType::grain}) {
        for (const T3EnergyObject &source : systems) {
            for (const T3EnergyObject &target : systems) {
                for (const double value : {100000.0, 1e6, -5.0, 0.0}) {
                    const double converted = ConvertFeedEnergy(type, source.WithValue(value), target).EValue;
                    EXPECT_GE(converted, 0.0) << int(type) << " " << source.UnitBasisDescription().toStdString() << " "
                                              << target.UnitBasisDescription().toStdString() << " " << value;
                }
            }
        }
    }
    // Values of feeds convert as before.
    EXPECT_NEAR(ConvertFeedEnergy(TFeedType::hay, T3EnergyObject(NE, MJ, 1, 6), T3EnergyObject(ME, MJ, 1, 0)).EValue,
                neToMe(6), 1e-9);
}

struct FeedProteinCase
{
    const char *name;
    TFeedType type;
    T3ProteinObject source;
    TProteinCalculationSystem target;
    double expected;
};

void PrintTo(const FeedProteinCase &c, std::ostream *out)
{
    *out << c.name;
}

class FeedProteinConversion : public ::testing::TestWithParam<FeedProteinCase>
{
};

// The target protein object is built with the value 0, so the expected amount can come only from
// the source and the feed type.
TEST_P(FeedProteinConversion, UsesTheRegressionOfTheFeedClass)
{
    const FeedProteinCase &c = GetParam();
    const T3ProteinObject result = ConvertFeedProtein(c.type, c.source, T3ProteinObject(c.target, 0));
    EXPECT_NEAR(result.ProteinValue(), c.expected, 1e-9);
    EXPECT_EQ(result.ProteinBasis(), c.target);
}

// The same CP of 100 gives 58.81 for pasture and for a total mixed ration, which shows that both
// use the roughage regression. A mineral mix with 0 DCP still gets 27.021 CP, the constant of its
// regression. The lower bound of zero holds after a regression (concentrate with CP 20) and also
// where no conversion is needed (CP -1).
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedProteinConversion,
    ::testing::Values(FeedProteinCase{"RoughageDcpToCp", TFeedType::hay, {DCP, 30}, CP, 69.82},
                      FeedProteinCase{"RoughageCpToDcp", TFeedType::pasture, {CP, 100}, DCP, 58.81},
                      FeedProteinCase{"TmrIsRoughage", TFeedType::feedmix_tmr, {CP, 100}, DCP, 58.81},
                      FeedProteinCase{"ConcentrateCpToDcpNeverBelowZero", TFeedType::concentrate, {CP, 20}, DCP, 0},
                      FeedProteinCase{"ConcentrateCpToDcp", TFeedType::concentrate, {CP, 200}, DCP, 164.33},
                      FeedProteinCase{"GrainDcpToCp", TFeedType::grain, {DCP, 100}, CP, 132.281},
                      FeedProteinCase{"MineralMixDcpToCp", TFeedType::vitminmix, {DCP, 0}, CP, 27.021},
                      FeedProteinCase{"SameSystem", TFeedType::hay, {DCP, 50}, DCP, 50},
                      FeedProteinCase{"SameSystemNeverBelowZero", TFeedType::hay, {CP, -1}, CP, 0}),
    [](const ::testing::TestParamInfo<FeedProteinCase> &info) { return info.param.name; });

} // namespace
