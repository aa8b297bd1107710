/*
 * Pins which energy and protein defaults a country gets. One table, CountryCases, feeds a
 * parameterised test of the T3CountryEPSelections lookup, and a further test holds that table
 * against ValidCountries(), so a valid country without a row fails. The other tests build
 * T3CountryEPSelection directly, where no lookup and so no fallback to country 99 takes part. They
 * check its own row, its XML element in both directions and its report text.
 */
#include "foundation/countries.h"
#include "nutrition/country_ep_selection.h"

#include <gtest/gtest.h>

namespace {

using enum T3RequirementType;
using enum TEnergyBasis;
using enum TEnergyUnit;
using enum TProteinCalculationSystem;

// One row: the country asked for and the defaults the lookup must answer with. country and
// selectionCountry differ exactly where the lookup falls back, as for 36, which gets the selection
// of 99.
struct CountryCase
{
    int country;
    int selectionCountry; // the country whose selection the lookup gives
    const char *epText;
    std::vector<T3RequirementType> available;
    T3RequirementType defaultType;
    TEnergyBasis basis;
    TEnergyUnit unit;
    TProteinCalculationSystem protein;
};

void PrintTo(const CountryCase &c, std::ostream *out)
{
    *out << "country " << c.country;
}

// Must stand above CountryCases, whose rows copy it while the globals are initialised from top to
// bottom. The order counts, as vectors compare element by element.
const std::vector<T3RequirementType> AllFive = {rtnrc2007, rtnordic, rtdutch, rtgfe2014, rtinra};

// Every valid country, "any country", and countries without a selection of their own.
const CountryCase CountryCases[] = {
    {1, 1, "DE MCAL 1 CP", {rtnrc2007}, rtnrc2007, DE, MCal, CP},
    {31, 31, "NE FU 1 DCP", {rtnrc2007, rtnordic, rtdutch}, rtnordic, NE, fe, DCP},
    {33, 33, "NE FU 1 DCP", {rtnrc2007, rtnordic, rtinra}, rtnordic, NE, fe, DCP},
    {34, 34, "DE MJ 1 CP", {rtnrc2007}, rtnrc2007, DE, MJ, CP},
    {36, 99, "DE MCAL 1 CP", AllFive, rtnrc2007, DE, MCal, CP},
    {44, 44, "DE MJ 1 CP", {rtnrc2007}, rtnrc2007, DE, MJ, CP},
    {45, 45, "NE FU 1 DCP", {rtnrc2007, rtnordic}, rtnordic, NE, fe, DCP},
    {46, 46, "ME MJ 1 DCP", {rtnrc2007, rtnordic}, rtnordic, ME, MJ, DCP},
    {47, 47, "NE FU 1 DCP", {rtnrc2007, rtnordic}, rtnordic, NE, fe, DCP},
    {49, 49, "ME MJ 1 DCP", {rtnrc2007, rtnordic, rtgfe2014}, rtnordic, ME, MJ, DCP},
    {353, 353, "DE MJ 1 CP", {rtnrc2007}, rtnrc2007, DE, MJ, CP},
    {358, 358, "ME MJ 1 DCP", {rtnrc2007, rtnordic}, rtnordic, ME, MJ, DCP},
    {99, 99, "DE MCAL 1 CP", AllFive, rtnrc2007, DE, MCal, CP},
    {32, 99, "DE MCAL 1 CP", AllFive, rtnrc2007, DE, MCal, CP},
    {39, 99, "DE MCAL 1 CP", AllFive, rtnrc2007, DE, MCal, CP},
    {61, 99, "DE MCAL 1 CP", AllFive, rtnrc2007, DE, MCal, CP},
    {0, 99, "DE MCAL 1 CP", AllFive, rtnrc2007, DE, MCal, CP},
    {12345, 99, "DE MCAL 1 CP", AllFive, rtnrc2007, DE, MCal, CP},
};

class CountryDefaults : public ::testing::TestWithParam<CountryCase>
{
};

TEST_P(CountryDefaults, LookupGivesTheCountryDefaults)
{
    const CountryCase &c = GetParam();
    const T3CountryEPSelections selections;
    const T3CountryEPSelection &selection = selections.Selection(c.country);
    EXPECT_EQ(selection.CountryID(), c.selectionCountry);
    EXPECT_EQ(selection.CountryDefaultEPString(), c.epText);
    EXPECT_EQ(selection.AvailableRequirements(), c.available);
    EXPECT_EQ(selection.CountryDefaultRequirementType(), c.defaultType);
    EXPECT_EQ(selection.CountryDefaultProteinCalculationSystem(), c.protein);
    EXPECT_EQ(selection.CountryDefaultEnergy().EBasis, c.basis);
    EXPECT_EQ(selection.CountryDefaultEnergy().EUnit, c.unit);
    EXPECT_EQ(selection.CountryDefaultEnergy().EFactor, 1.0);
    EXPECT_EQ(selection.CountryDefaultProtein().ProteinBasis(), c.protein);
    // True only for a country with a selection of its own: 36 is answered by 99 and so gives
    // false, while 99 itself gives true.
    EXPECT_EQ(selections.HasSelection(c.country), c.country == c.selectionCountry);
}

// The number makes the test name, such as Country353. GoogleTest wants unique names of letters,
// digits and underscores, so a country may stand in the table only once and may not be negative.
INSTANTIATE_TEST_SUITE_P(Countries, CountryDefaults, ::testing::ValuesIn(CountryCases),
                         [](const ::testing::TestParamInfo<CountryCase> &info) {
                             return "Country" + std::to_string(info.param.country);
                         });

// Checks one direction only: the table may hold further countries. The plain TEST can share the
// name CountryDefaults because the parameterised suite runs as Countries/CountryDefaults.
TEST(CountryDefaults, EveryValidCountryIsInTheTable)
{
    for (int country : ValidCountries()) {
        const bool listed = std::any_of(std::begin(CountryCases), std::end(CountryCases),
                                        [country](const CountryCase &c) { return c.country == country; });
        EXPECT_TRUE(listed) << country;
    }
}

// Built directly, 36 keeps its own ID and a single requirement system, where the lookup answers
// with the row of 99 and all five.
TEST(CountryDefaults, TheConstructorOfACountryWithoutASelectionKeepsItsOwnRow)
{
    const T3CountryEPSelection hungary(36);
    EXPECT_EQ(hungary.CountryID(), 36);
    EXPECT_EQ(hungary.CountryDefaultEPString(), "DE MCAL 1 CP");
    EXPECT_EQ(hungary.AvailableRequirements(), std::vector<T3RequirementType>{rtnrc2007});
}

TEST(CountryDefaults, TheSelectionCountriesComeInTheirFixedOrder)
{
    // The length is checked too: std::array objects of different lengths do not compare, so a
    // thirteenth country stops the build here.
    const std::array<int, 12> expected = {1, 31, 33, 34, 44, 45, 46, 47, 49, 353, 358, 99};
    EXPECT_EQ(EPSelectionCountries, expected);
}

} // namespace

namespace {

TEST(CountryEPSelection, WritesItsElementAndReadsItBack)
{
    const T3CountryEPSelection selection(31);
    QStringList lines;
    selection.AsXML(0, lines);
    EXPECT_EQ(lines,
              QStringList({"  <UserRequirementSetup>", "    <Country>31</Country>",
                           R"(    <Available Value0="NRC2007" Value1="NORDIC" Value2="CBV" />)",
                           "  </UserRequirementSetup>"}));

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(lines.join("\n").toUtf8().constData()));
    // Starts as country 1, which already has rtnrc2007. That shows that loading replaces the ID
    // but appends the systems, so rtnrc2007 then stands twice.
    T3CountryEPSelection read(1);
    read.LoadFromNode(document.document_element());
    EXPECT_EQ(read.CountryID(), 31);
    using enum T3RequirementType;
    // The systems of the element come after those the country had.
    EXPECT_EQ(read.AvailableRequirements(), std::vector<T3RequirementType>({rtnrc2007, rtnrc2007, rtnordic, rtdutch}));
}

TEST(CountryEPSelection, ReportsItsDefaults)
{
    EXPECT_EQ(T3CountryEPSelection(49).ReportEPSelection(),
              QStringList({"Reporting T3CountryEPSelection", "Country = 49",
                           R"(Value0="NRC2007" Value1="NORDIC" Value2="GfE2014" )", "Default requirement = NORDIC",
                           "CountryDefaults = ME MJ 1 DCP"}));
}

} // namespace
