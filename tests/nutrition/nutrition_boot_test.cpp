/*
 * Boots the T3 requirement catalogue into the Nutrition() context and checks which system becomes
 * active, what lands in the Temp folder and what the user is told. A booting test creates its
 * TestContext, then temporary resources and Temp folders, puts a catalogue file in resources
 * unless its absence is the case tested, and passes a country number with both folders to
 * BootT3Requirementsystem. The last test boots nothing and checks that nested contexts keep
 * separate nutrition data.
 */
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"
#include "support/shipped_translation.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using enum T3RequirementType;

QByteArray fixtureText()
{
    QFile file(VANDREL_FIXTURES_DIR "/nutrition/VandrelT3Requirements.xml");
    // An EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

struct BootFolders
{
    TempDataRoot root;
    QString resources() const { return root.filePath("resources"); }
    QString temp() const { return root.filePath("Temp"); }
    // The .keep files give both folders some content before the boot, also in the test that writes
    // no catalogue.
    BootFolders()
    {
        root.write("Temp/.keep", "");
        root.write("resources/.keep", "");
    }
};

TEST(RequirementBoot, TheUsersCountryChoosesTheActiveSystem)
{
    TestContext test;
    BootFolders folders;
    folders.root.write("resources/VandrelT3Requirements.xml", fixtureText());

    ASSERT_TRUE(BootT3Requirementsystem(Nutrition(), 47, folders.resources(), folders.temp()));

    const NutritionContext &nutrition = Nutrition();
    EXPECT_EQ(nutrition.UserRequirementSetup.RequirementType(), rtnordic);
    ASSERT_NE(nutrition.RequirementSystem.ActiveRequirement(), nullptr);
    EXPECT_EQ(nutrition.RequirementSystem.ActiveRequirement()->RequirementType(), rtnordic);
    // The choice made from country 47 is also saved in Temp, not just held in memory.
    EXPECT_TRUE(folders.root.read("Temp/UserRequirementSetup.xml").contains("<Selected>NORDIC</Selected>"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(RequirementBoot, ACountryWithoutASelectionStartsLikeAnyCountry)
{
    TestContext test;
    BootFolders folders;
    folders.root.write("resources/VandrelT3Requirements.xml", fixtureText());

    ASSERT_TRUE(BootT3Requirementsystem(Nutrition(), 36, folders.resources(), folders.temp()));

    const NutritionContext &nutrition = Nutrition();
    // Country 36 ends up as selection 99, with five systems on offer and NRC2007 active.
    EXPECT_EQ(nutrition.UserRequirementSetup.SelectedRequirementsCountry(), 99);
    EXPECT_EQ(nutrition.UserRequirementSetup.AvailableRequirements().size(), 5u);
    ASSERT_NE(nutrition.RequirementSystem.ActiveRequirement(), nullptr);
    EXPECT_EQ(nutrition.RequirementSystem.ActiveRequirement()->RequirementType(), rtnrc2007);
}

TEST(RequirementBoot, WithoutTheFileTheCatalogueStaysEmpty)
{
    TestContext test;
    BootFolders folders;

    // A missing catalogue counts as a successful boot: the result is true, nothing is active and
    // no message appears.
    ASSERT_TRUE(BootT3Requirementsystem(Nutrition(), 44, folders.resources(), folders.temp()));

    EXPECT_EQ(Nutrition().RequirementSystem.RequirementCount(), 0);
    EXPECT_EQ(Nutrition().RequirementSystem.ActiveRequirement(), nullptr);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(RequirementBoot, AFileThatFailsToLoadClosesTheProgram)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    BootFolders folders;
    // Just one element is named NRC2007, yet the message expected below calls it a duplicate: the
    // unknown name XYZ is taken as NRC2007 first.
    const QString path = folders.root.write(
        "resources/VandrelT3Requirements.xml",
        "<RequirementSystem><Name>n</Name><Requirements>"
        "<Requirement><Name>XYZ</Name><Nutrients/></Requirement>"
        "<Requirement><Name>NRC2007</Name><Nutrients/></Requirement></Requirements></RequirementSystem>");

    EXPECT_FALSE(BootT3Requirementsystem(Nutrition(), 44, folders.resources(), folders.temp()));

    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString &message = test.prompter.messages()[0];
    EXPECT_TRUE(message.startsWith("Error booting Requirementsystem\r\n")) << message.toStdString();
    EXPECT_TRUE(
        message.contains("Duplicate requirement system NRC2007\r\nFile not found " + path + "\r\nProgram closes"))
        << message.toStdString();
    // The first requirement was readable, but a failed load must not leave it behind in the
    // catalogue.
    EXPECT_EQ(Nutrition().RequirementSystem.RequirementCount(), 0);
}

TEST(NutritionContext, EveryApplicationContextHasItsOwn)
{
    TestContext outer;
    Nutrition().UserRequirementSetup.SetSelectedRequirementsCountry(47);
    {
        TestContext inner;
        // The inner context starts at 0 rather than at the 47 set outside, and its end brings the
        // outer value back.
        EXPECT_EQ(Nutrition().UserRequirementSetup.SelectedRequirementsCountry(), 0);
    }
    EXPECT_EQ(Nutrition().UserRequirementSetup.SelectedRequirementsCountry(), 47);
}

} // namespace
