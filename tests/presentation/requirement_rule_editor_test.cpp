/*
 * Checks the helpers behind a rule editor: the texts shown for an item, stepping through the list,
 * testing one rule or all of them, and loading a list from a file. The tests share a list of three
 * items, built anew for each test, with six rule rows per item and two rows that cannot compile.
 * Tests that compare translated text first load the shipped translation, since the expected
 * strings depend on it.
 */
#include "presentation/requirement_rule_editor.h"

#include "horses/behovs_liste.h"
#include "support/fixture_files.h"
#include "support/temp_data_root.h"

#include "presentation_fixture.h"
#include "support/shipped_translation.h"

#include <gtest/gtest.h>

namespace {

TBehovsobj RuleEditorItem(const QString &name, int number, const QStringList &rules)
{
    TBehovsobj item;
    item.intGlobalNutrientName = name;
    item.intNutrientNo = number;
    item.intBehovsStrenger = rules;
    return item;
}

// Energy with one broken rule (row 2), Protein without faults, Calcium with a broken last rule.
TBehovsListe RuleEditorList()
{
    TBehovsListe list;
    list.IntBehovsListeNavn = QStringLiteral("Rules");
    list.add(RuleEditorItem(QStringLiteral("Energy"), 1, {"bw*0.0303", "", "bw*(0.03", "", "", ""}));
    list.add(RuleEditorItem(QStringLiteral("Protein"), 2, {"bw*1.26", "bw*1.26", "", "", "", ""}));
    list.add(RuleEditorItem(QStringLiteral("Calcium"), 5, {"bw*0.04", "", "", "", "", "bw*"}));
    return list;
}

} // namespace

class RequirementRuleEditor : public HorseRulesTest
{
protected:
    TBehovsListe list = RuleEditorList();
};

TEST_F(RequirementRuleEditor, TheItemTextNamesTheNutrientItsNumberAndThePosition)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The index itself is printed as the position, so item 1, the second of three, reads 1/3.
    EXPECT_EQ(RequirementRuleItemText(list, 1), QStringLiteral("Protein,  nutrient no 2   (1/3)"));
    EXPECT_EQ(RequirementRuleItemText(list, 3), QString());
    EXPECT_EQ(RequirementRuleText(list, 0, 2), QStringLiteral("bw*(0.03"));
    // Rule rows run from 0 to 5, so row 6 is the first one past the end and gives an empty text.
    EXPECT_EQ(RequirementRuleText(list, 0, 6), QString());
}

TEST_F(RequirementRuleEditor, TheSpinnerStaysWithinTheList)
{
    EXPECT_EQ(SteppedRequirementRuleItem(list, 0, -1), 0);
    EXPECT_EQ(SteppedRequirementRuleItem(list, 1, 1), 2);
    EXPECT_EQ(SteppedRequirementRuleItem(list, 2, 1), 2);
    // An empty list still yields 0 rather than -1, so a caller must not take the result as proof
    // that an item exists.
    EXPECT_EQ(SteppedRequirementRuleItem(TBehovsListe(), 0, 1), 0);
}

TEST_F(RequirementRuleEditor, TestAllNamesEveryRuleThatDoesNotCompileAndAMessageLeadsToItsItem)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QStringList messages = TestAllRequirementRules(list);
    // Messages follow the order of the items, and Protein, whose rules compile, adds none. Empty
    // rows are not reported either.
    ASSERT_EQ(
        messages,
        (QStringList{QStringLiteral("Energy: ") + RequirementRuleRowLabel(2) + QStringLiteral(" - Syntax error!"),
                     QStringLiteral("Calcium: ") + RequirementRuleRowLabel(5) + QStringLiteral(" - Syntax error!")}));
    // The way back from message to item goes by the nutrient name before the colon: "Calcium: ..."
    // gives index 2. An unknown name or a text without a colon gives -1.
    EXPECT_EQ(RequirementRuleItemOfMessage(list, messages[1]), 2);
    EXPECT_EQ(RequirementRuleItemOfMessage(list, QStringLiteral("Zinc: x")), -1);
    EXPECT_EQ(RequirementRuleItemOfMessage(list, QStringLiteral("no colon")), -1);

    TBehovsListe clean;
    clean.add(RuleEditorItem(QStringLiteral("Protein"), 2, {"bw*1.26", "", "", "", "", ""}));
    EXPECT_EQ(TestAllRequirementRules(clean), QStringList{QStringLiteral("Syntax errors not detected")});
}

// Bella weighs 500 kg.
TEST_F(RequirementRuleEditor, TestOneEvaluatesACompilingRuleForTheChosenHorse)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // 500 kg * 0.0303 = 15.15, shown with three decimals.
    EXPECT_EQ(TestRequirementRuleText(QStringLiteral("bw*0.0303"), QStringLiteral("Energy"), horse.get()),
              QStringLiteral("Value:   15.150"));
    EXPECT_EQ(TestRequirementRuleText(QStringLiteral("bw*0.0303"), QStringLiteral("Energy"), nullptr),
              QStringLiteral("Value: --"));
    EXPECT_EQ(TestRequirementRuleText(QStringLiteral("bw*(0.03"), QStringLiteral("Energy"), horse.get()),
              QStringLiteral("Syntax error, proofread rule!"));
}

// A missing or damaged rule file at start is told once and leaves an empty list; the program goes on.
TEST_F(RequirementRuleEditor, LoadingTellsAMissingOrDamagedFileAndLeavesTheListEmpty)
{
    TempDataRoot files;
    // Filled beforehand, so that a count of 0 after the failed load proves that the old items were
    // removed.
    TBehovsListe loaded = RuleEditorList();
    EXPECT_FALSE(LoadRequirementRuleList(loaded, files.filePath(QStringLiteral("missing.txt"))));
    EXPECT_EQ(loaded.AntallBehovsobjekter(), 0);

    loaded = RuleEditorList();
    // The quoted name is never closed, so the file exists and can be read but not parsed.
    const OperationResult damaged =
        LoadRequirementRuleList(loaded, files.write(QStringLiteral("damaged.txt"), "object TBehovsListe\n  Navn = '"));
    EXPECT_FALSE(damaged);
    EXPECT_FALSE(damaged.message.isEmpty());
    EXPECT_EQ(loaded.AntallBehovsobjekter(), 0);

    ASSERT_TRUE(LoadRequirementRuleList(loaded, FixturePath(QStringLiteral("horses/behovsliste_sample.txt"))));
    EXPECT_EQ(loaded.NutrientNames(), (QStringList{QStringLiteral("Energy"), QStringLiteral("Calcium")}));
}
