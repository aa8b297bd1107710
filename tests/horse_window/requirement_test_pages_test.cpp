/*
 * Runs the requirement test pages on a pregnant horse and checks that every value cell of the
 * Lysine report reads 5.5 for each of seven parameter choices. The horse is turned into XML lines
 * before the pages open and again after each calculation, so a calculation that left a change in
 * the horse would show as a difference.
 */
#include "horses/horse_xml.h"
#include "nutrition/nutrition_context.h"
#include "windows/horse/requirement_test_pages.h"

#include "horse_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

QStringList RequirementPagesHorseXml(const THorse &horse)
{
    QStringList lines;
    HorseAsXML(horse, lines, 0);
    return lines;
}

} // namespace

class RequirementTestPagesTest : public HorseWindowTest
{
};

TEST_F(RequirementTestPagesTest, TheLysineTestShowsFivePointFiveInEveryCellAndLeavesTheHorse)
{
    THorse &bella = addHorse(QStringLiteral("Bella"), TAnimalCategory::acPregnant);
    const QStringList before = RequirementPagesHorseXml(bella);
    TRequirementTestPages pages(nullptr, bella, {QStringLiteral("Energy"), QStringLiteral("Lysine")});
    pages.show();
    Find<QComboBox>(pages, "cbNutrientName")->setCurrentText(QStringLiteral("Lysine"));
    // The expected text comes from the nutrient's own formatting, so the test does not depend on
    // how many decimals Lysine is shown with.
    const QString fiveAndAHalf = Nutrition().NutrientOrganizer.NutrientValueString(QStringLiteral("Lysine"), 5.5);
    auto *report = Find<QTreeWidget>(pages, "lvReport");
    for (int type = 0; type < 7; ++type) {
        Click(Find<QRadioButton>(pages, QStringLiteral("rgParameter%1").arg(type).toLatin1().constData()));
        Click(Find<QPushButton>(pages, "btnCalculate"));
        // Without this check an empty report would pass, since the loops below would compare
        // nothing.
        ASSERT_GT(report->topLevelItemCount(), 0) << type;
        for (int row = 0; row < report->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = report->topLevelItem(row);
            // Column 0 holds the row's label under the "System" heading; the values start at
            // column 1.
            for (int column = 1; column < item->columnCount(); ++column)
                EXPECT_EQ(item->text(column), fiveAndAHalf) << type << " " << row << " " << column;
        }
        EXPECT_EQ(RequirementPagesHorseXml(bella), before) << type;
    }
    EXPECT_EQ(Find<QLabel>(pages, "lblReportedNutrient")->text(), QStringLiteral("Lysine"));
    EXPECT_TRUE(
        Find<QPlainTextEdit>(pages, "meParameterInfo")->toPlainText().startsWith(QStringLiteral("Test Horse Bella. ")));
    EXPECT_EQ(report->headerItem()->text(0), QStringLiteral("System"));
    EXPECT_FALSE(pages.chart()->result().Curves.empty());
}
