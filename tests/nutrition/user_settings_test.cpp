/*
 * Checks how a user's choice of nutrients for ration reports and graphs is defaulted, queried,
 * printed and kept in UserSettings.xml. The fixture starts the nutrient organizer, and the tests
 * then work on the context's UserNutrients and on a folder of their own, root. LoadUserSettings
 * has three outcomes here: a readable file is taken as it stands, a missing one is replaced by
 * freshly written defaults, and a damaged one is renamed while the defaults serve in memory.
 */
#include "support/nutrient_organizer_fixture.h"

#include <gtest/gtest.h>

namespace {

using enum TNutrientVisibility;
using enum TOutputUsageType;

const QString SettingsFixtureFolder = QStringLiteral(VANDREL_FIXTURES_DIR "/nutrition");

// A nutrition context with the fixture organizer and a user-data folder of its own.
class UserSettingsFixture : public ::testing::Test, protected NutrientOrganizerInstallation
{
protected:
    // The organizer has to be started before a test calls InitializeDefault, which takes the
    // nutrients from it.
    UserSettingsFixture() { startOrganizer(SettingsFixtureFolder); }
    TUserNutrients &nutrients() { return nutrition.UserSettings.UserNutrients(); }
};

TEST_F(UserSettingsFixture, DefaultsReportEveryNutrientButSulphurAndGraphTheRequirementList)
{
    nutrients().InitializeDefault(nutrition.NutrientOrganizer);

    QStringList reported;
    nutrients().GetSelectedNutrientReportingList(reported);
    EXPECT_EQ(reported, QStringList({"Energy", "Protein", "Lysine", "Calcium", "Zinc", "Selenium", "Vitamin_A"}));
    QStringList graphed;
    nutrients().GetSelectedNutrientGraphingList(graphed);
    EXPECT_EQ(graphed, QStringList({"Energy", "Protein", "Calcium", "Selenium"}));
    QStringList offeredForGraphs;
    nutrients().GetAvailableNutrientList(ouGraphing, offeredForGraphs);
    EXPECT_EQ(offeredForGraphs, graphed);
    EXPECT_TRUE(nutrients().Reporting("Zinc"));
    EXPECT_FALSE(nutrients().Graphing("Zinc"));
    EXPECT_FALSE(nutrients().Reporting("Sulphur"));
    // The defaults hold seven items, all of them reported, so Iron has no item; the query answers
    // false for it.
    EXPECT_FALSE(nutrients().Reporting("Iron"));
}

TEST_F(UserSettingsFixture, AnOfferedButHiddenNutrientIsOfferedNotSelected)
{
    nutrients().InitializeDefault(nutrition.NutrientOrganizer);
    // Add gives back the item the defaults already made for Zinc, so this changes its state and
    // appends nothing.
    nutrients().UserNutrientInfos().Add("Zinc")->SetShowInRationReports(nvNonVisible);

    QStringList offered;
    nutrients().GetAvailableNutrientList(ouReporting, offered);
    EXPECT_TRUE(offered.contains("Zinc"));
    QStringList selected;
    nutrients().GetSelectedNutrientReportingList(selected);
    EXPECT_FALSE(selected.contains("Zinc"));
    EXPECT_FALSE(nutrients().Reporting("Zinc"));
}

TEST(UserNutrientsReport, OneAlignedLinePerNutrientWithTheWordsOfItsStates)
{
    TUserNutrients nutrients;
    TUserNutrientInfo *energy = nutrients.UserNutrientInfos().Add("Energy");
    energy->SetShowInRationReports(nvVisible);
    energy->SetShowInRationGraphs(nvNonVisible);
    TUserNutrientInfo *zinc = nutrients.UserNutrientInfos().Add("Zinc");
    zinc->SetShowInRationReports(nvNonVisible);
    nutrients.UserNutrientInfos().Add("Vitamin_B12_with_a_long_name")->SetShowInRationGraphs(nvVisible);

    QStringList lines{"kept"};
    nutrients.ReportValues(lines);
    // Names are right-aligned to 20 characters and the report state to 30. Zinc gets 16 spaces,
    // "ShowInRationReport = Visible" with its 28 characters gets two, and the 31 of NonVisible
    // follow without a gap. A longer name is not cut, and states never set print as UnAvailable.
    EXPECT_EQ(lines,
              QStringList({
                  "kept",
                  "              Energy  ShowInRationReport = VisibleShowInRationGraph  = NonVisible",
                  "                ZincShowInRationReport = NonVisibleShowInRationGraph  = UnAvailable",
                  "Vitamin_B12_with_a_long_nameShowInRationReport = UnAvailableShowInRationGraph  = Visible",
              }));
}

TEST_F(UserSettingsFixture, ExistenceIgnoresCaseAndAddingKeepsOneItemPerName)
{
    // Starting the organizer alone fills no list, hence the count of one after two calls of Add.
    TUserNutrientInfos &infos = nutrients().UserNutrientInfos();
    TUserNutrientInfo *zinc = infos.Add("Zinc");
    EXPECT_EQ(zinc->ShowInRationReports(), nvUnavailable);
    EXPECT_EQ(zinc->ShowInRationGraphs(), nvUnavailable);
    EXPECT_EQ(infos.Add("Zinc"), zinc);
    EXPECT_EQ(infos.Count(), 1);
    EXPECT_TRUE(infos.UserNutrientInfoExists("zINC"));
    EXPECT_FALSE(infos.UserNutrientInfoExists("Zin"));
}

TEST_F(UserSettingsFixture, WithoutAFileTheDefaultsAreWrittenAtOnce)
{
    LoadUserSettings(nutrition, root.path());

    EXPECT_EQ(nutrients().Count(), 7);
    const QByteArray file = root.read("UserSettings.xml");
    EXPECT_TRUE(file.contains("<Vandrel DataVersion=\"1\">"));
    // Energy is the first item and visible in both places, which the file stores as 2.
    EXPECT_TRUE(file.contains("<UserNutrientSettings>\r\n    <UserNutrients>\r\n      <Item>\r\n"
                              "        <Nutrient>Energy</Nutrient>\r\n        <ShowInReports>2</ShowInReports>\r\n"
                              "        <ShowInGraphs>2</ShowInGraphs>\r\n"))
        << file.toStdString();
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(UserSettingsFixture, TheFileIsReadBackAsItWasSaved)
{
    nutrients().InitializeDefault(nutrition.NutrientOrganizer);
    nutrients().UserNutrientInfos().Add("Calcium")->SetShowInRationGraphs(nvNonVisible);
    nutrients().UserNutrientInfos().Add("Biotin")->SetShowInRationReports(nvVisible);
    // A load without a file would write the defaults itself, so going on after a failed save would
    // make the checks below misleading.
    ASSERT_TRUE(SaveUserSettings(nutrition, root.path()).ok);

    TestContext fresh;
    NutritionContext &reloaded = Nutrition();
    LoadUserSettings(reloaded, root.path());
    const TUserNutrients &read = reloaded.UserSettings.UserNutrients();
    // Seven defaults and Biotin make eight.
    EXPECT_EQ(read.Count(), 8);
    EXPECT_FALSE(read.Graphing("Calcium"));
    EXPECT_TRUE(read.Reporting("Calcium"));
    EXPECT_TRUE(read.Reporting("Biotin"));
    EXPECT_FALSE(read.Graphing("Biotin"));
    EXPECT_FALSE(reloaded.UserSettings.Changed());
}

TEST_F(UserSettingsFixture, MissingElementsReadAsAnEmptyList)
{
    // A file without the list is valid and means no nutrients; the defaults are for a missing or
    // damaged file.
    root.write("UserSettings.xml", "<Vandrel DataVersion=\"1\"><UserNutrientSettings/></Vandrel>");
    LoadUserSettings(nutrition, root.path());
    EXPECT_EQ(nutrients().Count(), 0);
    EXPECT_TRUE(test.prompter.messages().empty());
}

struct DamagedCase
{
    const char *name;
    const char *text;
};

// GoogleTest finds this through the namespace of the struct, so the two must stay together;
// without it a failure prints raw bytes.
void PrintTo(const DamagedCase &c, std::ostream *out)
{
    *out << c.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class DamagedUserSettings : public UserSettingsFixture, public ::testing::WithParamInterface<DamagedCase>
{
};

// The damaged file is moved aside and told; the defaults serve the run and the old file is kept.
TEST_P(DamagedUserSettings, IsMovedAsideAndTheDefaultsServe)
{
    root.write("UserSettings.xml", GetParam().text);
    LoadUserSettings(nutrition, root.path());

    // Seven, not the single Zinc of the StateOutOfRange text: nothing read from a damaged file is
    // kept.
    EXPECT_EQ(nutrients().Count(), 7);
    EXPECT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(root.read("UserSettings.xml_Error"), QByteArray(GetParam().text));
    // Unlike the case of a missing file, the defaults are not written out here.
    EXPECT_FALSE(root.exists("UserSettings.xml"));
}

// The first text is not well-formed XML. The others are, but one has a state of 3, above the 2 of
// visible, and one lacks ShowInGraphs: a list may be missing, a state inside an item may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedUserSettings,
    ::testing::Values(DamagedCase{"Truncated", "<Vandrel DataVersion=\"1\"><UserNutrientSettings><UserNutrients>"},
                      DamagedCase{"StateOutOfRange",
                                  "<Vandrel DataVersion=\"1\"><UserNutrientSettings><UserNutrients><Item>"
                                  "<Nutrient>Zinc</Nutrient><ShowInReports>3</ShowInReports><ShowInGraphs>0"
                                  "</ShowInGraphs></Item></UserNutrients></UserNutrientSettings></Vandrel>"},
                      DamagedCase{"StateMissing",
                                  "<Vandrel DataVersion=\"1\"><UserNutrientSettings><UserNutrients><Item>"
                                  "<Nutrient>Zinc</Nutrient><ShowInReports>2</ShowInReports></Item>"
                                  "</UserNutrients></UserNutrientSettings></Vandrel>"}),
    [](const ::testing::TestParamInfo<DamagedCase> &info) { return info.param.name; });

} // namespace
