/*
 * Checks a catalogue of requirement systems: loading it from XML, finding systems by name or type,
 * and answering equation questions. Fixture tests start from VandrelT3Requirements.xml, loaded
 * anew for each test; the others build small catalogues as text and load them under a made-up
 * source name. An equation is looked up in the active system first and then in NRC2007. The tests
 * also fix how a load ends: a failed one returns its error and changes nothing, while a text
 * without usable content returns ok and loads nothing, with or without a message to the prompter.
 */
#include "nutrition/requirement_system.h"
#include "support/test_context.h"
#include "support/shipped_translation.h"

#include <gtest/gtest.h>

namespace {

using enum TAnimalCategory;
using enum T3RequirementType;

const QString FixtureFile = QStringLiteral(VANDREL_FIXTURES_DIR "/nutrition/VandrelT3Requirements.xml");

// A catalogue file holding the given Requirement elements.
QByteArray catalogueText(const QByteArray &requirements)
{
    // The parts are joined without escaping or checking. Callers must escape what XML needs, and
    // the DamagedText row uses this to pass an element that is never closed.
    return "<RequirementSystem><Name>Test</Name><Requirements>" + requirements + "</Requirements></RequirementSystem>";
}

QByteArray requirementText(const QByteArray &name, const QByteArray &nutrients)
{
    return "<Requirement><Name>" + name + "</Name><Nutrients>" + nutrients + "</Nutrients></Requirement>";
}

QByteArray nutrientText(const QByteArray &name, const QByteArray &category, const QByteArray &equation)
{
    return "<Nutrient><Name>" + name + "</Name><Equation Key=\"" + category + "\" Value=\"" + equation
        + "\"/></Nutrient>";
}

class RequirementSystemFixture : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so fixture tests can count on a loaded
    // catalogue.
    void SetUp() override { ASSERT_TRUE(system.LoadFromXMLFile(FixtureFile).ok); }

    // Declared before system, so it is built first and destroyed last. The tests without the
    // fixture keep the same order.
    TestContext test;
    T3RequirementSystem system;
};

TEST_F(RequirementSystemFixture, LoadsEverySystemWhatEverTheCaseOfItsName)
{
    EXPECT_EQ(system.RequirementSystemName(), "VandrelT3Requirements test catalogue");
    EXPECT_EQ(system.RequirementCount(), 3);
    QStringList names;
    system.GetRequirementNames(names);
    EXPECT_EQ(names, QStringList({"NRC2007", "NORDIC", "CBV"}));
    // Systems are found whatever the case of the name, but come back under their own spelling,
    // NORDIC. The null check is fatal because the next line dereferences the result.
    ASSERT_NE(system.GetRequirement("nordic"), nullptr);
    EXPECT_EQ(system.GetRequirement("nordic")->RequirementType(), rtnordic);
    // A known type that the file does not hold gives null, not an empty system.
    EXPECT_EQ(system.FindRequirement(rtinra), nullptr);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(RequirementSystemFixture, AMovedCatalogueAnswersAsTheOneItCameFromAndLeavesThatEmpty)
{
    system.SetActiveRequirement(rtnordic);
    QStringList before;
    // The text is taken before the move, since the source has nothing left to compare with
    // afterwards.
    system.AsXML(before, 0);

    T3RequirementSystem taken;
    taken = std::move(system);
    QStringList after;
    taken.AsXML(after, 0);
    EXPECT_EQ(after, before);
    EXPECT_EQ(taken.RequirementSystemName(), "VandrelT3Requirements test catalogue");
    ASSERT_NE(taken.ActiveRequirement(), nullptr);
    // Compares pointers: the active system must be the very object the new catalogue holds.
    EXPECT_EQ(taken.ActiveRequirement(), taken.FindRequirement(rtnordic));
    EXPECT_EQ(taken.FindRequirement(rtnrc2007), taken.GetRequirement("NRC2007"));

    // Reading the moved-from object is intended. It must be an empty catalogue without an active
    // system, so that it holds no pointer into what taken now owns.
    EXPECT_EQ(system.RequirementCount(), 0);
    EXPECT_EQ(system.ActiveRequirement(), nullptr);
    EXPECT_EQ(system.FindRequirement(rtnordic), nullptr);
}

// One question to the catalogue with two answers, so that a row shows whether the active system or
// the fallback supplied the equation.
struct EquationCase
{
    const char *name;
    T3RequirementType active;
    const char *nutrient;
    TAnimalCategory category;
    const char *ownEquation;  // the active system's own answer
    const char *withFallback; // the answer after the NRC2007 fallback
};

// gtest finds this function by argument lookup and uses it in failure texts; without it the struct
// would be printed as raw bytes.
void PrintTo(const EquationCase &c, std::ostream *out)
{
    *out << c.name;
}

// The fixture derives from plain Test, so the parameter comes in through WithParamInterface. Each
// row gets its own freshly loaded catalogue.
class EquationLookup : public RequirementSystemFixture, public ::testing::WithParamInterface<EquationCase>
{
};

TEST_P(EquationLookup, AnswersPerSystemNutrientAndCategory)
{
    const EquationCase &c = GetParam();
    system.SetActiveRequirement(c.active);
    ASSERT_NE(system.ActiveRequirement(), nullptr);
    EXPECT_EQ(system.ActiveRequirement()->GetNutrientEquation(c.nutrient, c.category), c.ownEquation);
    EXPECT_EQ(system.GetEquationWithFallback(c.nutrient, c.category), c.withFallback);
}

// Training under NORDIC shows the path: NORDIC has no Calcium equation for it, so the answer is
// NRC2007's "if ti = light then bw*0.06 else bw*0.08". Maintenance stays with NORDIC's own
// bw*0.05. Nutrient names, unlike system names, must match in case: "calcium" finds nothing. The
// row names become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquationLookup,
    ::testing::Values(
        EquationCase{"NrcOwn", rtnrc2007, "Calcium", acTraining, "if ti = light then bw*0.06 else bw*0.08",
                     "if ti = light then bw*0.06 else bw*0.08"},
        EquationCase{"NordicOwn", rtnordic, "Calcium", acMaintenance, "bw*0.05", "bw*0.05"},
        EquationCase{"MissingCategoryFallsBack", rtnordic, "Calcium", acTraining, "",
                     "if ti = light then bw*0.06 else bw*0.08"},
        EquationCase{"EmptyValueFallsBack", rtnordic, "Phosphorus", acMaintenance, "", "bw*0.028"},
        EquationCase{"MissingValueFallsBackToNothing", rtnordic, "Phosphorus", acPregnant, "", ""},
        EquationCase{"MissingNutrientFallsBack", rtnordic, "Selenium", acMaintenance, "", "dmintake*0.1"},
        EquationCase{"UnknownKeyIsYoung", rtnordic, "Calcium", acYoung, "bw*0.09", "bw*0.09"},
        EquationCase{"LaterEquationReplaces", rtnordic, "Calcium", acBreedingMale, "bw*0.065", "bw*0.065"},
        EquationCase{"NutrientNamesCompareExactly", rtnrc2007, "calcium", acMaintenance, "", ""},
        EquationCase{"NoEquationAnywhere", rtdutch, "Calcium", acLactating, "", ""}),
    [](const ::testing::TestParamInfo<EquationCase> &info) { return info.param.name; });

TEST_F(RequirementSystemFixture, ANutrientWithAnEmptyNameIsNotKept)
{
    const T3Requirement *nordic = system.FindRequirement(rtnordic);
    ASSERT_NE(nordic, nullptr);
    // Calcium and Phosphorus are the two.
    EXPECT_EQ(nordic->NutrientCount(), 2);
    EXPECT_FALSE(nordic->HasNutrient(""));
    ASSERT_NE(nordic->FindRequirement("Phosphorus"), nullptr);
    // Phosphorus is kept as a nutrient although its Maintenance equation is not, which is why the
    // EmptyValueFallsBack row goes on to NRC2007.
    EXPECT_FALSE(nordic->FindRequirement("Phosphorus")->HasCategory(acMaintenance));
}

TEST_F(RequirementSystemFixture, ASystemThatIsNotLoadedLeavesNoneActive)
{
    system.SetActiveRequirement(rtnordic);
    ASSERT_NE(system.ActiveRequirement(), nullptr);
    // Choosing a system that is not loaded drops the earlier choice instead of keeping it.
    system.SetActiveRequirement(rtgfe2014);
    EXPECT_EQ(system.ActiveRequirement(), nullptr);
    // With no active system the lookup goes straight to NRC2007. Its bw*0.04 differs from NORDIC's
    // bw*0.05, so the answer shows which system was asked.
    EXPECT_EQ(system.GetEquationWithFallback("Calcium", acMaintenance), "bw*0.04");
}

TEST(RequirementSystem, WithoutNrc2007ThereIsNoFallback)
{
    TestContext test;
    T3RequirementSystem system;
    ASSERT_TRUE(
        system.LoadFromXMLText(catalogueText(requirementText("CBV", nutrientText("Iron", "Young", "bw"))), "x").ok);
    system.SetActiveRequirement(rtdutch);
    // The fallback asks NRC2007 alone; that CBV has this very equation does not help.
    EXPECT_EQ(system.GetNrcFallback("Iron", acYoung), "");
    EXPECT_EQ(system.GetEquationWithFallback("Iron", acMaintenance), "");
    EXPECT_EQ(system.GetEquationWithFallback("Iron", acYoung), "bw");
    // Names are appended, so a caller that wants only the names must pass an empty list.
    QStringList names{"kept"};
    system.GetRequirementNames(names);
    EXPECT_EQ(names, QStringList({"kept", "CBV"}));
}

TEST(RequirementSystem, NamesComeInTypeOrder)
{
    TestContext test;
    T3RequirementSystem system;
    const QByteArray iron = nutrientText("Iron", "Young", "bw");
    // The text puts CBV first and the names come back with NRC2007 first, so the order does not
    // depend on the file.
    ASSERT_TRUE(
        system.LoadFromXMLText(catalogueText(requirementText("CBV", iron) + requirementText("NRC2007", iron)), "x").ok);
    QStringList names;
    system.GetRequirementNames(names);
    EXPECT_EQ(names, QStringList({"NRC2007", "CBV"}));
}

// A row gives the content of the Requirements element and a part of the message it must cause.
struct FailureCase
{
    const char *name;
    QByteArray requirements;
    const char *reason;
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class RequirementFileFailure : public ::testing::TestWithParam<FailureCase>
{
};

// These end the load with their error; the catalogue keeps what it had.
TEST_P(RequirementFileFailure, EndsTheLoadAndKeepsTheCatalogue)
{
    const FailureCase &c = GetParam();
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    T3RequirementSystem system;
    // Gives the catalogue something to lose, and the SystemLoadedBefore row something to clash
    // with: a second load adds to the catalogue instead of replacing it.
    ASSERT_TRUE(
        system
            .LoadFromXMLText(catalogueText(requirementText("GfE2014", nutrientText("Zinc", "Young", "1"))), "first.xml")
            .ok);

    const OperationResult result = system.LoadFromXMLText(catalogueText(c.requirements), "/data/second.xml");

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith("/data/second.xml: ")) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(c.reason)) << result.message.toStdString();
    // Nothing of the failed text may stay, not even systems read before the error. In
    // SameSystemTwice the first NORDIC is valid, yet the count remains 1.
    EXPECT_EQ(system.RequirementCount(), 1);
    EXPECT_NE(system.FindRequirement(rtgfe2014), nullptr);
    // The error is only returned; telling the user is left to the caller.
    EXPECT_TRUE(test.prompter.messages().empty());
}

const QByteArray Iron = nutrientText("Iron", "Young", "bw");

// XYZ clashes with NRC2007 because an unknown system name is read as NRC2007. The two spellings of
// NORDIC clash because the names differ only in case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequirementFileFailure,
    ::testing::Values(
        FailureCase{"UnknownNameClashesWithNrc2007", requirementText("XYZ", Iron) + requirementText("NRC2007", Iron),
                    "Duplicate requirement system NRC2007"},
        FailureCase{"SameSystemTwice", requirementText("NORDIC", Iron) + requirementText("nordic", Iron),
                    "Duplicate requirement system NORDIC"},
        FailureCase{"SystemLoadedBefore", requirementText("GfE2014", Iron), "Duplicate requirement system GfE2014"},
        FailureCase{"SameNutrientTwice", requirementText("INRA", Iron + nutrientText("Iron", "Stallion", "2")),
                    "Duplicate nutrient Iron in INRA"},
        FailureCase{"RequirementWithoutName", "<Requirement><Nutrients/></Requirement>", "no Name or no Nutrients"},
        FailureCase{"RequirementWithoutNutrients", "<Requirement><Name>INRA</Name></Requirement>",
                    "no Name or no Nutrients"},
        FailureCase{"NutrientWithoutName",
                    requirementText("INRA", "<Nutrient><Equation Key=\"Young\" Value=\"1\"/></Nutrient>"),
                    "A Nutrient of INRA has no Name"},
        FailureCase{"DamagedText", requirementText("INRA", Iron) + "<Requirement>", ""}),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

TEST(RequirementSystem, AWrongDocumentElementIsToldAndLoadsNothing)
{
    // The last two texts have no document element at all and are treated like a wrong one.
    for (const QByteArray &text : {QByteArray("<Requirements><Name>x</Name></Requirements>"), QByteArray(""),
                                   QByteArray("<?xml version=\"1.0\"?>")}) {
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        T3RequirementSystem system;
        // The result is ok although nothing was loaded; the refusal shows only in the message and
        // the count.
        EXPECT_TRUE(system.LoadFromXMLText(text, "/data/VandrelT3Requirements.xml").ok);
        EXPECT_EQ(system.RequirementCount(), 0);
        ASSERT_EQ(test.prompter.messages().size(), 1u) << text.toStdString();
        EXPECT_EQ(test.prompter.messages()[0], "/data/VandrelT3Requirements.xml: Not valid file RequirementSystem");
    }
}

TEST(RequirementSystem, WithoutNameOrRequirementsNothingIsLoadedSilently)
{
    for (const QByteArray &text :
         {QByteArray("<RequirementSystem><Requirements>" + requirementText("CBV", Iron)
                     + "</Requirements></RequirementSystem>"),
          QByteArray("<RequirementSystem><Name>n</Name></RequirementSystem>"),
          QByteArray("<RequirementSystem><Name>n</Name><Requirements/></RequirementSystem>")}) {
        TestContext test;
        T3RequirementSystem system;
        // Neither the result nor a message tells that nothing came in. A caller that needs to know
        // must look at RequirementCount.
        EXPECT_TRUE(system.LoadFromXMLText(text, "x").ok);
        EXPECT_EQ(system.RequirementCount(), 0);
        EXPECT_TRUE(test.prompter.messages().empty());
    }
}

TEST(RequirementSystem, AMissingFileFails)
{
    TestContext test;
    T3RequirementSystem system;
    // A file that cannot be read is a failure, unlike a readable one with the wrong content, and
    // it is returned without a message.
    EXPECT_FALSE(system.LoadFromXMLFile(VANDREL_FIXTURES_DIR "/nutrition/NoSuchFile.xml").ok);
    EXPECT_TRUE(test.prompter.messages().empty());
}

} // namespace
