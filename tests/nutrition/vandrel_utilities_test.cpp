/*
 * Checks the document of requirement sets, each holding nutrients with factors and equations per
 * animal category, from reading and lookup to editing, writing and start-up. The UtilityDocument
 * tests read the fixture text directly and see the factors as stored. The UtilityBoot tests put a
 * file into the resources folder and then call InitializeVandrelUtilitiesObject, which loads it,
 * scales the factors and picks the set in use. The safety-margin tests fill a single set from a
 * plain text file. A failed read must leave the document or set as it was.
 */
#include "foundation/enum_translations.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/vandrel_utilities.h"
#include "support/golden_file.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"
#include "support/shipped_translation.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using enum TAnimalCategory;

const QString UtilityFixtureFile = QStringLiteral(VANDREL_FIXTURES_DIR "/nutrition/UtilityClassData.xml");

// EXPECT is used because ASSERT returns without a value and so compiles only in void functions. If
// the file cannot be opened, the test is marked as failed and goes on with what readAll gives.
QByteArray utilityFixtureText()
{
    QFile file(UtilityFixtureFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A document with one set holding one nutrient whose fields are given as XML.
QString oneNutrientDocument(const QString &nutrientFields)
{
    // The fields go in unescaped, so a test can leave out or spoil one element while the rest
    // stays valid. The set is called S, the name the damaged-file test asks for.
    return "<Vandrel DataVersion=\"1\"><RequirementSystem><HorseRequirements><Item>"
           "<RequirementSystemName>S</RequirementSystemName><RequirementSystemOrigin>0</RequirementSystemOrigin>"
           "<NutrientRequirements><Item>"
        + nutrientFields + "</Item></NutrientRequirements></Item></HorseRequirements></RequirementSystem></Vandrel>";
}

class UtilityDocument : public ::testing::Test
{
protected:
    // The load sits in SetUp and not in a constructor because ASSERT_TRUE needs a void function,
    // and a fatal failure here keeps the test body from running.
    void SetUp() override
    {
        QString problem;
        ASSERT_TRUE(document.FromText(QString::fromUtf8(utilityFixtureText()), &problem)) << problem.toStdString();
    }
    THorseRequirements &sets() { return document.RequirementSystem().HorseRequirements(); }

    // Declared before the document, so the context is built first and destroyed last.
    TestContext test;
    TVandrelUtilities document;
};

TEST_F(UtilityDocument, ReadsSetsFactorsAndEquations)
{
    QStringList names;
    sets().GetRequirementSystemNames(names);
    EXPECT_EQ(names, QStringList({"NRC-Safety", "NRC2007 Minimum", "My own set"}));
    const THorseRequirement *safety = sets().Items(0);
    EXPECT_EQ(safety->RequirementSystemOrigin(), TRequirementSystemOrigin::roVandrelDefined);
    EXPECT_EQ(sets().Items(2)->RequirementSystemOrigin(), TRequirementSystemOrigin::roUserDefined);
    const TNutrientRequirement *calcium = safety->NutrientRequirements().Find(QStringLiteral("Calcium"));
    ASSERT_NE(calcium, nullptr);
    // Reading leaves factors as the file has them, at ten times their working value: this 11.0
    // becomes 1.1 at start-up.
    EXPECT_DOUBLE_EQ(calcium->NutrientOptFactor(), 11.0);
    EXPECT_DOUBLE_EQ(calcium->NutrientMaxFactor(), 30.0); // written with a decimal comma
    // Two for maintenance and one for young animals; reading keeps a duplicate category that Add
    // would have merged into one item.
    EXPECT_EQ(calcium->NutrientEquations().Count(), 3);
}

TEST_F(UtilityDocument, EquationsPerNutrientAndCategoryFirstOneWins)
{
    const THorseRequirement *safety = sets().Items(0);
    ASSERT_NE(safety->GetNutrientEquation("Calcium", acMaintenance), nullptr);
    EXPECT_EQ(safety->GetNutrientEquation("Calcium", acMaintenance)->Equation(), "bw*0.04");
    EXPECT_EQ(safety->GetNutrientEquation("Calcium", acYoung)->Equation(), "bw*0.072");
    // Null has two causes: here the nutrient has no equation for the category, on the next line
    // the set lacks the nutrient. Callers must check before using the result.
    EXPECT_EQ(safety->GetNutrientEquation("Calcium", acTraining), nullptr);
    EXPECT_EQ(safety->GetNutrientEquation("Zinc", acMaintenance), nullptr);
    EXPECT_EQ(safety->GetNutrientEquation("Protein", acMaintenance)->Equation(),
              "if maintlevel = min then bw*1.08 else bw*1.26");
}

TEST_F(UtilityDocument, EquationPairsOfTheSetsNutrientsAndOfTheCategoriesOfOne)
{
    // The category names in the pairs further down, such as "Underhåll", come from these
    // translations, so they are loaded first.
    ASSERT_TRUE(LoadEnumTranslations(QStringLiteral(VANDREL_FIXTURES_DIR "/enumerations/EnumTranslations.xml"), 46));
    const THorseRequirement &safety = *sets().Items(0);
    QStringList pairs{"kept"};
    // Pairs are appended after what the list already holds, and Iron, which the set lacks, is
    // passed over.
    safety.GetNutrientEquationValuePairs(acMaintenance, {"Protein", "Iron", "Calcium"}, pairs);
    EXPECT_EQ(pairs,
              QStringList({"kept", "Protein = if maintlevel = min then bw*1.08 else bw*1.26", "Calcium = bw*0.04"}));
    pairs.clear();
    safety.GetNutrientEquationValuePairs(acYoung, {"Protein"}, pairs);
    // A nutrient of the set without an equation for the category still gets its line. Its text is
    // a single blank, hence two spaces after the equals sign, where the category pairs below have
    // one.
    EXPECT_EQ(pairs, QStringList({"Protein =  "}));

    QStringList categories;
    safety.GetCategoryEquationValuePairs("Iron", categories);
    EXPECT_TRUE(categories.isEmpty());
    safety.GetCategoryEquationValuePairs("Calcium", categories);
    // A nutrient of the set gives one line for each of the six categories, with or without an
    // equation; the unknown Iron gave none.
    ASSERT_EQ(categories.size(), 6);
    EXPECT_EQ(categories[0], "Unghäst = bw*0.072");
    EXPECT_EQ(categories[1], "Underhåll = bw*0.04"); // the first of two items of a category
    EXPECT_EQ(categories[2], "Training = ");
}

TEST_F(UtilityDocument, SetsAreFoundByNameOrByPartOfIt)
{
    EXPECT_EQ(sets().FindHorseRequirement("nrc-safety"), sets().Items(0));
    EXPECT_TRUE(sets().HorseRequirementExists("MY OWN SET"));
    // FindHorseRequirement compares whole names and ignores case, while Find takes the first set
    // whose name contains the text and minds case. So "NRC" finds nothing here, yet below it gives
    // the first of the two sets that contain it.
    EXPECT_EQ(sets().FindHorseRequirement("NRC"), nullptr);
    EXPECT_EQ(sets().Find(QStringLiteral("NRC")), sets().Items(0));
    EXPECT_EQ(sets().Find(QStringLiteral("Minimum")), sets().Items(1));
    EXPECT_EQ(sets().Find(QStringLiteral("nrc-safety")), nullptr);
}

TEST_F(UtilityDocument, AddingKeepsOneItemPerNameAndCategory)
{
    TNutrientRequirements &nutrients = sets().Items(1)->NutrientRequirements();
    EXPECT_EQ(nutrients.Add("Calcium"), nutrients.Find(QStringLiteral("Calcium")));
    TNutrientRequirement *zinc = nutrients.Add("Zinc");
    EXPECT_EQ(nutrients.Count(), 2);
    zinc->NutrientEquations().Add(acLactating, "bw*1");
    // A second Add for the same category overwrites the equation of the item already there.
    zinc->NutrientEquations().Add(acLactating, "bw*2");
    EXPECT_EQ(zinc->NutrientEquations().Count(), 1);
    EXPECT_EQ(sets().Items(1)->GetNutrientEquation("Zinc", acLactating)->Equation(), "bw*2");
}

TEST_F(UtilityDocument, WritesFactorsWithOneDecimalAndReadsThemBack)
{
    // 1.25 is exact in binary and so a true tie between 1.2 and 1.3; the writer rounds it up to
    // 1.3.
    sets().Items(2)->NutrientRequirements().Add("Calcium")->SetNutrientOptFactor(1.25);
    const QString text = document.ToText(true);
    EXPECT_TRUE(text.contains("<NutrientOptFactor>11.0</NutrientOptFactor>"));
    EXPECT_TRUE(text.contains("<NutrientMaxFactor>30.0</NutrientMaxFactor>"));
    EXPECT_TRUE(text.contains("<NutrientOptFactor>1.3</NutrientOptFactor>"));

    TVandrelUtilities copy;
    ASSERT_TRUE(copy.FromText(text));
    // Texts are compared because the copy holds 1.3 where the document still has 1.25. The first
    // write drops the second decimal, and writing again changes nothing more.
    EXPECT_EQ(copy.ToText(true), text);
}

// Nutrients renamed, added and deleted in the sets are written to the file as they are now, the
// file's bytes the same as ever.
TEST_F(UtilityDocument, EditedSetsAreWrittenToTheFile)
{
    TNutrientRequirements &safety = sets().Items(0)->NutrientRequirements();
    safety.FindName(QStringLiteral("Protein"))->SetNutrientName(QStringLiteral("Lysine"));
    safety.Add(QStringLiteral("Zinc"))->SetNutrientOptFactor(1.5);
    safety.Delete(0);
    sets().Items(2)->NutrientRequirements().Add(QStringLiteral("Calcium"))->SetNutrientMaxFactor(2.25);
    // Saving into a temporary folder leaves the fixture file untouched; the folder is deleted when
    // this object goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("UtilityClassData.xml"));
    ASSERT_TRUE(document.SaveToFile(fileName, true).ok);
    QFile written(fileName);
    // Opened without QIODevice::Text, so line ends reach the comparison unconverted.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ExpectMatchesGoldenFile(written.readAll(), QStringLiteral("nutrition/UtilityClassData.edited.xml"));
}

struct BrokenCase
{
    const char *name;
    // XML that oneNutrientDocument places inside the nutrient's Item.
    const char *fields;
};

void PrintTo(const BrokenCase &c, std::ostream *out)
{
    *out << c.name;
}

class BrokenNutrient : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenNutrient, FailsTheLoadAndKeepsTheDocument)
{
    TestContext test;
    TVandrelUtilities document;
    // Filled first so that the count at the end means something: had the failing load replaced the
    // content, one set or none would be left instead of three.
    ASSERT_TRUE(document.FromText(QString::fromUtf8(utilityFixtureText())));
    QString problem;
    EXPECT_FALSE(document.FromText(oneNutrientDocument(GetParam().fields), &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(document.RequirementSystem().HorseRequirements().Count(), 3);
}

// Both factors must be present and be numbers, and each equation needs a category from 0 to 5, so
// 6 is the first value past the end. The case names become part of the test names, which
// GoogleTest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenNutrient,
    ::testing::Values(
        BrokenCase{"MissingOptFactor", "<NutrientName>Iron</NutrientName><NutrientMaxFactor>1</NutrientMaxFactor>"},
        BrokenCase{"EmptyMaxFactor",
                   "<NutrientName>Iron</NutrientName><NutrientOptFactor>1</NutrientOptFactor>"
                   "<NutrientMaxFactor></NutrientMaxFactor>"},
        BrokenCase{"OptFactorNoNumber",
                   "<NutrientName>Iron</NutrientName><NutrientOptFactor>eleven</NutrientOptFactor>"
                   "<NutrientMaxFactor>1</NutrientMaxFactor>"},
        BrokenCase{"CategoryOutOfRange",
                   "<NutrientName>Iron</NutrientName><NutrientOptFactor>1</NutrientOptFactor><NutrientMaxFactor>1"
                   "</NutrientMaxFactor><NutrientEquations><Item><AnimalCategory>6</AnimalCategory></Item>"
                   "</NutrientEquations>"},
        BrokenCase{"CategoryMissing",
                   "<NutrientName>Iron</NutrientName><NutrientOptFactor>1</NutrientOptFactor><NutrientMaxFactor>1"
                   "</NutrientMaxFactor><NutrientEquations><Item><Equation>bw</Equation></Item></NutrientEquations>"}),
    [](const ::testing::TestParamInfo<BrokenCase> &info) { return info.param.name; });

TEST(UtilityDocumentReading, MissingListsReadAsEmptyAndMissingTextsAsEmptyText)
{
    TestContext test;
    TVandrelUtilities document;
    ASSERT_TRUE(document.FromText("<Vandrel DataVersion=\"1\"/>"));
    EXPECT_EQ(document.RequirementSystem().HorseRequirements().Count(), 0);
    // Both factors are given because a missing one fails the load; only the name and the list of
    // equations may be left out.
    ASSERT_TRUE(document.FromText(oneNutrientDocument("<NutrientOptFactor>1</NutrientOptFactor>"
                                                      "<NutrientMaxFactor>2</NutrientMaxFactor>")));
    const THorseRequirement *set = document.RequirementSystem().HorseRequirements().Items(0);
    EXPECT_EQ(set->NutrientRequirements().Items(0)->NutrientName(), "");
    EXPECT_EQ(set->NutrientRequirements().Items(0)->NutrientEquations().Count(), 0);
}

// The start-up of the document in a nutrition context.
class UtilityBoot : public ::testing::Test
{
protected:
    QString resources() const { return root.filePath("resources"); }
    void install(const QByteArray &text) { root.write("resources/UtilityClassData.xml", text); }

    TestContext test;
    TempDataRoot root;
    // Members are initialised in the order of declaration, so the TestContext exists before
    // Nutrition() is called. Keep that order.
    NutritionContext &nutrition = Nutrition();
};

TEST_F(UtilityBoot, DividesEveryFactorByTen)
{
    install(utilityFixtureText());
    InitializeVandrelUtilitiesObject(nutrition, resources(), "NRC-Safety");
    const TRequirementSetInUse &inUse = nutrition.HorseRequirement;
    EXPECT_EQ(inUse.Name(), "NRC-Safety");
    ASSERT_NE(inUse.FindNutrientRequirement("Calcium"), nullptr);
    // The stored 11.0 divided by ten; the maximum goes from 30.0 to 3.0 in the same way.
    EXPECT_DOUBLE_EQ(inUse.FindNutrientRequirement("Calcium")->NutrientOptFactor(), 1.1);
    EXPECT_DOUBLE_EQ(inUse.FindNutrientRequirement("Calcium")->NutrientMaxFactor(), 3.0);
    EXPECT_DOUBLE_EQ(inUse.OptimumFactor("Calcium"), 1.1);
    EXPECT_DOUBLE_EQ(inUse.OptimumFactor("Protein"), 1.0);
    // The set has no Iron, and a nutrient without an entry counts with the neutral factor 1.0.
    EXPECT_DOUBLE_EQ(inUse.OptimumFactor("Iron"), 1.0);
    ASSERT_NE(inUse.GetNutrientEquation("Protein", acMaintenance), nullptr);
    EXPECT_EQ(inUse.GetNutrientEquation("Protein", acMaintenance)->Equation(),
              "if maintlevel = min then bw*1.08 else bw*1.26");
    const THorseRequirements &sets = nutrition.VandrelUtilities.RequirementSystem().HorseRequirements();
    // The third set is not the one in use, yet it is scaled as well: 1.25 comes from a stored
    // 12.5.
    EXPECT_DOUBLE_EQ(sets.Items(2)->NutrientRequirements().Items(0)->NutrientOptFactor(), 1.25);
    EXPECT_TRUE(test.prompter.messages().empty());
}

// userSet is the name the user chose, inUse the name of the set expected after start-up.
struct SetChoiceCase
{
    const char *name;
    const char *userSet;
    const char *inUse;
};

void PrintTo(const SetChoiceCase &c, std::ostream *out)
{
    *out << c.name;
}

class UtilitySetChoice : public UtilityBoot, public ::testing::WithParamInterface<SetChoiceCase>
{
};

TEST_P(UtilitySetChoice, TheUsersSetElseNrcSafety)
{
    install(utilityFixtureText());
    InitializeVandrelUtilitiesObject(nutrition, resources(), GetParam().userSet);
    EXPECT_EQ(nutrition.HorseRequirement.Name(), GetParam().inUse);
}

// "my own set" is found whatever its case and reported in the spelling of the file. A name no set
// bears in full, or no name at all, leads to NRC-Safety.
INSTANTIATE_TEST_SUITE_P(Cases, UtilitySetChoice,
                         ::testing::Values(SetChoiceCase{"UsersSet", "my own set", "My own set"},
                                           SetChoiceCase{"UnknownSet", "Gone", "NRC-Safety"},
                                           SetChoiceCase{"PartOfANameIsNotEnough", "NRC", "NRC-Safety"},
                                           SetChoiceCase{"NoChoice", "", "NRC-Safety"}),
                         [](const ::testing::TestParamInfo<SetChoiceCase> &info) { return info.param.name; });

TEST_F(UtilityBoot, WithoutTheUsersChoiceAnUnnamedSetIsNotTaken)
{
    // The second set has an empty name, which equals the empty choice. If an empty choice were
    // looked up like any other name, that set would be taken.
    install("<Vandrel DataVersion=\"1\"><RequirementSystem><HorseRequirements>"
            "<Item><RequirementSystemName>NRC-Safety</RequirementSystemName>"
            "<RequirementSystemOrigin>0</RequirementSystemOrigin></Item>"
            "<Item><RequirementSystemName></RequirementSystemName><RequirementSystemOrigin>1</RequirementSystemOrigin>"
            "</Item></HorseRequirements></RequirementSystem></Vandrel>");
    InitializeVandrelUtilitiesObject(nutrition, resources(), "");
    EXPECT_EQ(nutrition.HorseRequirement.Name(), "NRC-Safety");
}

TEST_F(UtilityBoot, WithoutAnySetNoneIsInUseAndFactorsCountOne)
{
    // The check on the message below looks for words of the shipped translation, so it must be
    // loaded before start-up reports anything.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The file holds neither the chosen set nor NRC-Safety. The set it does hold is not taken as a
    // stopgap; instead lookups give null and factors count 1.0.
    install("<Vandrel DataVersion=\"1\"><RequirementSystem><HorseRequirements><Item>"
            "<RequirementSystemName>Other</RequirementSystemName><RequirementSystemOrigin>1</RequirementSystemOrigin>"
            "</Item></HorseRequirements></RequirementSystem></Vandrel>");
    InitializeVandrelUtilitiesObject(nutrition, resources(), "Gone");

    EXPECT_EQ(nutrition.HorseRequirement.HorseRequirement(), nullptr);
    EXPECT_EQ(nutrition.HorseRequirement.FindNutrientRequirement("Calcium"), nullptr);
    EXPECT_DOUBLE_EQ(nutrition.HorseRequirement.OptimumFactor("Calcium"), 1.0);
    EXPECT_EQ(nutrition.HorseRequirement.GetNutrientEquation("Protein", acMaintenance), nullptr);
    EXPECT_EQ(nutrition.HorseRequirement.Name(), "");
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.toldUser("Requirements are not scaled"));
}

TEST_F(UtilityBoot, AMissingFileIsToldAndLeavesTheDocumentEmpty)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // No file was installed, so the load finds nothing at the path that the message names.
    InitializeVandrelUtilitiesObject(nutrition, resources(), "NRC-Safety");
    EXPECT_EQ(nutrition.VandrelUtilities.RequirementSystem().HorseRequirements().Count(), 0);
    EXPECT_EQ(nutrition.HorseRequirement.HorseRequirement(), nullptr);
    // One message and no more: the notice about requirements not being scaled does not follow a
    // failed load, although no set is in use.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0],
              "File not found or not loaded\r\n" + root.filePath("resources/UtilityClassData.xml"));
}

TEST_F(UtilityBoot, ADamagedFileIsToldAndLeavesNoSetInUse)
{
    // The empty optimum factor fails the whole load, so even the set S, which the text names and
    // the user chose, is not available.
    install(oneNutrientDocument("<NutrientName>Iron</NutrientName><NutrientOptFactor></NutrientOptFactor>"
                                "<NutrientMaxFactor>1</NutrientMaxFactor>")
                .toUtf8());
    InitializeVandrelUtilitiesObject(nutrition, resources(), "S");
    EXPECT_EQ(nutrition.HorseRequirement.HorseRequirement(), nullptr);
    EXPECT_EQ(nutrition.VandrelUtilities.RequirementSystem().HorseRequirements().Count(), 0);
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

// One block of the safety-margin file.
QByteArray safetyMarginBlock(const QByteArray &name, const QByteArray &optFactor, const QByteArray &category = "5")
{
    return name + "\n" + optFactor + "\n3,0\n0\nbw*0.07\n1\nbw*0.04\n2\n\n3\nbw*0.05\n4\nbw*0.1\n" + category
        + "\nbw*0.06\n";
}

TEST(SafetyMarginRequirements, FillsTheSetFromBlocksOfFifteenLines)
{
    TestContext test;
    TempDataRoot root;
    // The text mixes what such files may contain: a byte order mark, CR LF line ends in the first
    // block, bare LF in the second, and blank lines at the end, which do not count as a further
    // block.
    root.write("nrc2007SafetyMargin.txt",
               "\xEF\xBB\xBF" + safetyMarginBlock("Calcium", "1.1").replace("\n", "\r\n")
                   + safetyMarginBlock("Zinc", "1") + "\n\n");
    // The name and origin given here are replaced by the read, while the nutrient Iron stays.
    THorseRequirement set(QStringLiteral("Old name"));
    set.SetRequirementSystemOrigin(TRequirementSystemOrigin::roUserDefined);
    set.NutrientRequirements().Add("Iron")->SetNutrientOptFactor(2.0);

    ASSERT_TRUE(set.BootNRC2007SafetyMarginRequirements(root.path()).ok);
    EXPECT_EQ(set.RequirementSystemName(), "NRC2007SafetyMargin");
    EXPECT_EQ(set.RequirementSystemOrigin(), TRequirementSystemOrigin::roVandrelDefined);
    // Iron, kept from before, plus Calcium and Zinc from the file.
    EXPECT_EQ(set.NutrientRequirements().Count(), 3);
    const TNutrientRequirement *calcium = set.NutrientRequirements().Find("Calcium");
    ASSERT_NE(calcium, nullptr);
    // Factors in this file are already at their working value and are not divided by ten; the
    // maximum is written "3,0", with a decimal comma.
    EXPECT_DOUBLE_EQ(calcium->NutrientOptFactor(), 1.1);
    EXPECT_DOUBLE_EQ(calcium->NutrientMaxFactor(), 3.0);
    EXPECT_EQ(calcium->NutrientEquations().Count(), 6);
    EXPECT_EQ(set.GetNutrientEquation("Calcium", acYoung)->Equation(), "bw*0.07");
    // The empty line still makes an item, so the result is an equation with empty text and not
    // null.
    EXPECT_EQ(set.GetNutrientEquation("Calcium", acTraining)->Equation(), "");
    EXPECT_EQ(set.GetNutrientEquation("Zinc", acBreedingMale)->Equation(), "bw*0.06");
    EXPECT_TRUE(test.prompter.messages().empty());
}

struct DamagedSafetyMarginCase
{
    const char *name;
    QByteArray text;
    const char *reason; // part of the failure's message
};

class DamagedSafetyMargin : public ::testing::TestWithParam<DamagedSafetyMarginCase>
{
};

TEST_P(DamagedSafetyMargin, FailsWithTheLineAndKeepsTheSet)
{
    TestContext test;
    // The expected reasons are wordings of the shipped translation, so it is loaded before the
    // read fails.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    root.write("nrc2007SafetyMargin.txt", GetParam().text);
    THorseRequirement set(QStringLiteral("Kept"));
    set.NutrientRequirements().Add("Iron");
    const OperationResult result = set.BootNRC2007SafetyMarginRequirements(root.path());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(GetParam().reason)) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains("nrc2007SafetyMargin.txt")) << result.message.toStdString();
    EXPECT_EQ(set.RequirementSystemName(), "Kept");
    // Only Iron is left, even where a valid Zinc block precedes the broken one: the blocks must
    // all pass before the set is touched.
    EXPECT_EQ(set.NutrientRequirements().Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSafetyMargin,
    ::testing::Values(DamagedSafetyMarginCase{"ShortLastBlock", safetyMarginBlock("Calcium", "1") + "Zinc\n1\n",
                                              "the last block has 2 of 15 lines"},
                      DamagedSafetyMarginCase{"OnlyAFewLines", "Calcium\n1.1\n", "line 2: the last block has 2"},
                      DamagedSafetyMarginCase{"FactorNoNumber",
                                              safetyMarginBlock("Zinc", "1") + safetyMarginBlock("Calcium", "high"),
                                              "line 17: \"high\" is not a number from 0 to 1000"},
                      DamagedSafetyMarginCase{"FactorOutOfRange",
                                              safetyMarginBlock("Zinc", "1") + safetyMarginBlock("Calcium", "1e308"),
                                              "line 17: \"1e308\" is not a number"},
                      DamagedSafetyMarginCase{"FactorBelowZero", safetyMarginBlock("Calcium", "-1"),
                                              "line 2: \"-1\" is not a number"},
                      DamagedSafetyMarginCase{"CategoryOutOfRange", safetyMarginBlock("Calcium", "1", "6"),
                                              "line 14: '6' is no animal category"},
                      DamagedSafetyMarginCase{"CategoryNoNumber", safetyMarginBlock("Calcium", "1", "Stallion"),
                                              "'Stallion' is no animal category"},
                      DamagedSafetyMarginCase{"EmptyName", safetyMarginBlock("", "1"), "line 1: no nutrient name"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SafetyMarginRequirements, AMissingFileFails)
{
    TestContext test;
    TempDataRoot root;
    THorseRequirement set;
    // A missing file is reported through the result, and the set stays empty.
    EXPECT_FALSE(set.BootNRC2007SafetyMarginRequirements(root.path()).ok);
    EXPECT_EQ(set.NutrientRequirements().Count(), 0);
}

} // namespace
