/*
 * Drives three small dialogs through their widgets: the breed editor, the horse view and the
 * requirement rule editor. Each dialog is opened on an object the test holds, and after a button
 * or a cell edit the test reads that object to see what was written and what was left alone.
 * Refused input is seen as a count of the prompter's messages.
 */
#include "horses/behovs_liste.h"
#include "horses/breed.h"
#include "presentation/breed_editor_rules.h"
#include "windows/horse/breed_editor_dialog.h"
#include "windows/horse/horse_view_dialog.h"
#include "windows/horse/requirement_rule_dialog.h"

#include "horse_window_fixture.h"
#include "support/shipped_translation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Types into the value column, column 1, of an existing row. A failed assertion here ends only
// this helper, not the test that called it.
void SetBreedEditorCell(TfrmDefineBreed &editor, int row, const QString &text)
{
    auto *table = Find<QTableWidget>(editor, "vleBreed");
    ASSERT_TRUE(table);
    table->item(row, 1)->setText(text);
}

} // namespace

class SmallHorseDialogs : public HorseWindowTest
{
};

TEST_F(SmallHorseDialogs, TheBreedEditorSavesValidRowsAndStaysOpenOnAWeightOutOfRange)
{
    TBreed breed = TBreed::CreateTest();
    TfrmDefineBreed editor(nullptr, breed, 44);
    editor.show();
    auto *table = Find<QTableWidget>(editor, "vleBreed");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("UK Breed"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("  567"));

    // 1300 is refused on save: one message is told, the editor stays open, and the breed keeps
    // both its weight of 567 and its name.
    SetBreedEditorCell(editor, 1, QStringLiteral("1300"));
    Click(Find<QPushButton>(editor, "btnSave"));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(breed.MaleWeight, 567);
    EXPECT_EQ(breed.GlobalName, QStringLiteral("TestBreed"));

    // The refused weight is still in the cell, so it must be replaced before the second save can
    // succeed.
    SetBreedEditorCell(editor, 0, QStringLiteral("Shetland"));
    SetBreedEditorCell(editor, 1, QStringLiteral("200"));
    Find<QComboBox>(editor, "cbBloodType")->setCurrentIndex(2);
    Click(Find<QPushButton>(editor, "btnSave"));
    EXPECT_EQ(editor.result(), 1);
    EXPECT_FALSE(editor.isVisible());
    // The saved global name gets a leading underscore, while the display name for 44, the number
    // the editor was opened with, is the text as typed.
    EXPECT_EQ(breed.GlobalName, QStringLiteral("_Shetland"));
    EXPECT_EQ(breed.DisplayName(44), QStringLiteral("Shetland"));
    EXPECT_EQ(breed.MaleWeight, 200);
    EXPECT_EQ(breed.BloodType, TBloodType::btFullBlood);
}

TEST_F(SmallHorseDialogs, TheBreedEditorsCancelLeavesTheBreed)
{
    TBreed breed = TBreed::CreateTest();
    TfrmDefineBreed editor(nullptr, breed, 44);
    editor.show();
    SetBreedEditorCell(editor, 0, QStringLiteral("Shetland"));
    Click(Find<QPushButton>(editor, "btnCancel"));
    // Cancel ends with result 2, where a successful save ends with 1.
    EXPECT_EQ(editor.result(), 2);
    EXPECT_EQ(breed.GlobalName, QStringLiteral("TestBreed"));
}

TEST_F(SmallHorseDialogs, TheHorseViewWritesBackOnCloseButNotOnCancel)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    addHorse(QStringLiteral("Max"));
    bella.HorseOwner = QStringLiteral("Anna");
    {
        // The first view lives in its own block, so it is gone before a second one opens on the
        // same horse.
        TfrmViewHorseControl view(nullptr, bella);
        view.show();
        EXPECT_EQ(Find<QLineEdit>(view, "edHorseOwner")->text(), QStringLiteral("Anna"));
        Find<QLineEdit>(view, "edHorseName")->setText(QStringLiteral("Bella II"));
        // The heading follows the name field at once, although the horse itself keeps its old name
        // through Cancel.
        EXPECT_EQ(Find<QLabel>(view, "lblHorseName")->text(), QStringLiteral("Bella II"));
        Click(Find<QPushButton>(view, "btnCancel"));
        EXPECT_EQ(bella.HorseName, QStringLiteral("Bella"));
    }
    TfrmViewHorseControl view(nullptr, bella);
    view.show();
    // "Max" belongs to the second horse. Name and owner are written separately on closing, so the
    // refused name does not hold back the new owner.
    Find<QLineEdit>(view, "edHorseName")->setText(QStringLiteral("Max"));
    Find<QLineEdit>(view, "edHorseOwner")->setText(QStringLiteral("Ola"));
    Click(Find<QPushButton>(view, "btnClose"));
    EXPECT_EQ(bella.HorseName, QStringLiteral("Bella")); // another horse's name is refused and told
    EXPECT_EQ(bella.HorseOwner, QStringLiteral("Ola"));
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

TEST_F(SmallHorseDialogs, TheRuleEditorBrowsesEditsAndTestsTheRules)
{
    // The checks below compare the real wording of these texts, so they must be loaded before the
    // editor is made.
    ASSERT_TRUE(UseShippedTexts(
        test.context,
        {"RequirementRuleItemNutrientNoTxt", "RequirementRuleTestValueTxt", "RequirementRuleRowSyntaxErrorTxt"}));
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TBehovsListe list;
    list.IntBehovsListeNavn = QStringLiteral("Rules");
    TBehovsobj energy;
    energy.intGlobalNutrientName = QStringLiteral("Energy");
    energy.intNutrientNo = 1;
    // Only the first of the six expressions is filled. With a bw of 500 it gives 500 * 0.0303 =
    // 15.15, shown as 15.150.
    energy.intBehovsStrenger = QStringList{"bw*0.0303", "", "", "", "", ""};
    TBehovsobj calcium = energy;
    calcium.intGlobalNutrientName = QStringLiteral("Calcium");
    calcium.intNutrientNo = 5;
    // The open parenthesis makes this the one rule with a syntax error. Calcium is a copy of
    // Energy, so its other five expressions are empty as well.
    calcium.intBehovsStrenger[0] = QStringLiteral("bw*(");
    list.add(energy);
    list.add(calcium);

    TfrmUttr_Child editor(nullptr, list, {{QStringLiteral("Bella  [Hilltop]"), &bella}});
    editor.show();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Rules"));
    EXPECT_EQ(Find<QLabel>(editor, "lblObjNo")->text(), QStringLiteral("Energy,  nutrient no 1   (0/2)"));
    auto *table = Find<QTableWidget>(editor, "otUttrykk");
    table->setCurrentCell(0, 1);
    editor.btnTestClick();
    EXPECT_EQ(Find<QLineEdit>(editor, "edResult")->text(), QStringLiteral("Value:   15.150"));

    // A cell edit reaches the list at once, with no save step between. The new expression is valid
    // too, so testing all rules still reports Calcium alone.
    table->item(0, 1)->setText(QStringLiteral("bw*0.04"));
    EXPECT_EQ(list.GetBehov(0)->intBehovsStrenger[0], QStringLiteral("bw*0.04"));

    editor.btnTestAllClick();
    auto *messages = Find<QListWidget>(editor, "lbMessages");
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->item(0)->text().startsWith(QStringLiteral("Calcium: ")));
    messages->setCurrentRow(0);
    // The signal is sent directly in place of a mouse double-click. It takes the editor from
    // object 0 to object 1, and the table then shows the faulty expression.
    Q_EMIT messages->itemDoubleClicked(messages->item(0));
    EXPECT_EQ(editor.AktivtObjNo(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("bw*("));
}
