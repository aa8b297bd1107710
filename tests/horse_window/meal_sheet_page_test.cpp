// The meal sheet in the horse window: split, type, spin and reset, the grids moving together, the
// starch per meal, and the meal texts kept through save, close and reopening.
#include "platform/report_printing.h"
#include "presentation/meal_sheet_model.h"
#include "support/scoped_locale.h"
#include "windows/horse/horse_output_commands.h"
#include "windows/horse/meal_sheet_page.h"

#include "horse_window_fixture.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {
using enum THorseTab;

class MealSheetPage : public HorseWindowTest
{
protected:
    void SetUp() override
    {
        HorseWindowTest::SetUp();
        ownerStable.meals = 4;
        ownerStable.mealHours = {"25200", "43200", "61200", "75600"};
    }

    // Opens the horse's window on the meal sheet, as the overview's meal button does. The stable's
    // list holds the horse's feeds, so the feeding pages ask nothing.
    TMealSheetPage &openMealSheet(THorse &horse)
    {
        for (const auto &[ID, line] : horse.FeedList()->Lines()) {
            if (!stable.stableList.HasFeed(ID)) {
                EXPECT_TRUE(stable.stableList.Add(ID, TFeedInfo()));
            }
        }
        TfrmHorse &window = open(horse);
        Click(window, "btnMealChart");
        EXPECT_TRUE(window.IsActivePage(tsMealSheet));
        return *Find<TMealSheetPage>(window, "tsMealSheet");
    }

    // Types the text into the meal cell and presses Enter, as the user does.
    static void typeMeal(TMealSheetPage &page, int row, int meal, const QString &text)
    {
        auto *grid = Find<QTableView>(page, "otMealSheet");
        const QModelIndex cell = grid->model()->index(row, meal);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QCoreApplication::processEvents();
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(grid->viewport()->isAncestorOf(editor));
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    static QString cellText(TMealSheetPage &page, const char *grid, int row, int column)
    {
        const QAbstractItemModel *model = Find<QTableView>(page, grid)->model();
        return model->index(row, column).data().toString();
    }
};

TEST_F(MealSheetPage, SplitTypeSpinResetThenSaveCloseAndReopen)
{
    const ScopedLocale c(QLocale::c());
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 2.0);
    feed(horse, Oats, 1.0);
    feed(horse, Mineral, 0.1);
    TMealSheetPage &page = openMealSheet(horse);
    ASSERT_EQ(horse.NumberOfMeals, 4);
    EXPECT_EQ(Find<QLabel>(page, "lblMealTimes")->text(), QStringLiteral("0700\n1200\n1700\n2100"));
    EXPECT_EQ(cellText(page, "otFeeds", 2, 1), QStringLiteral("  100"));
    EXPECT_TRUE(Find<QTextBrowser>(page, "wbStarch")->toPlainText().contains(QStringLiteral("1200")));

    // Even split of the hay; the cursor moves down to the oats.
    page.SetActiveCell(0, 0);
    EXPECT_TRUE(Find<QPushButton>(page, "btnFordelLikt")->isEnabled());
    Click(page, "btnFordelLikt");
    EXPECT_EQ(horse.FeedList()->GetInfo(Hay)->Meals, QStringList({"0.50", "0.50", "0.50", "0.50"}));
    EXPECT_EQ(cellText(page, "otFeeds", 0, 1), QStringLiteral("  0.000"));
    EXPECT_EQ(page.ActiveRow(), 1);
    EXPECT_EQ(Find<QTableView>(page, "otFeeds")->currentIndex().row(), 1) << "the rows move together";

    // Three spinner clicks on the oats' second meal.
    page.SetActiveCell(1, 1);
    for (int click = 0; click < 3; ++click)
        Click(page, "OvcSpinner1Up");
    EXPECT_NEAR(horse.FeedList()->GetInfo(Oats)->TempMealAllocations[1], 0.3, 1e-9);
    EXPECT_EQ(cellText(page, "otFeeds", 1, 1), QStringLiteral("  0.700"));

    // 150 g typed for the mix's first meal is cut to its 100 g; then the mix is reset.
    typeMeal(page, 2, 0, QStringLiteral("150"));
    EXPECT_EQ(cellText(page, "otMealSheet", 2, 0), QStringLiteral("  100"));
    EXPECT_EQ(horse.FeedList()->GetInfo(Mineral)->Meals[0], QStringLiteral(" 0.100"));
    page.SetActiveCell(2, 0);
    Click(page, "btnNullstill");
    EXPECT_EQ(horse.FeedList()->GetInfo(Mineral)->Meals, QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(cellText(page, "otFeeds", 2, 1), QStringLiteral("  100"));

    // Save, close (nothing to ask after the save) and open again: the same texts and cells.
    const QStringList hay = horse.FeedList()->GetInfo(Hay)->Meals;
    const QStringList oats = horse.FeedList()->GetInfo(Oats)->Meals;
    TriggerMenuItem(*registry.HorseWindow(horse), "miSaveHorse");
    ASSERT_TRUE(closeWindow(horse));
    TMealSheetPage &again = openMealSheet(horse);
    EXPECT_EQ(horse.FeedList()->GetInfo(Hay)->Meals, hay);
    EXPECT_EQ(horse.FeedList()->GetInfo(Oats)->Meals, oats);
    EXPECT_EQ(cellText(again, "otMealSheet", 1, 1), QStringLiteral("   0.30"));
    EXPECT_EQ(cellText(again, "otFeeds", 1, 1), QStringLiteral("  0.700"));
    EXPECT_EQ(cellText(again, "otMealSheet", 0, 3), QStringLiteral("   0.50"));
}

TEST_F(MealSheetPage, FeedingHoursButtonActsAfterItsHandlerReturned)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 2.0);
    TMealSheetPage &page = openMealSheet(horse);
    stable.calls.clear();
    Find<QPushButton>(page, "btnStableFeedingHours")->click();
    EXPECT_TRUE(stable.calls.isEmpty()) << "not from inside the button's own handler";
    EXPECT_TRUE(WaitUntil([this] { return stable.calls.contains(QStringLiteral("stable window Bella")); }));
}

// The horse window as large as it opens on a 1366 x 768 screen: the meal chart takes the starch
// table's room, and the grids keep theirs, however often the chart is drawn again.
TEST_F(MealSheetPage, TheMealChartLeavesTheGridsTheirRows)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 2.0);
    feed(horse, Oats, 1.0);
    feed(horse, Mineral, 0.1);
    TMealSheetPage &page = openMealSheet(horse);
    registry.HorseSubWindow(horse)->resize(950, 680);
    QCoreApplication::processEvents();
    auto *grid = Find<QTableView>(page, "otFeeds");
    const int rows = grid->model()->rowCount();
    ASSERT_GE(rows, 3);
    const auto shownRows = [grid] { return grid->viewport()->height() / grid->verticalHeader()->sectionSize(0); };
    const int before = shownRows();
    EXPECT_GE(before, rows);
    for (int shown = 0; shown < 3; ++shown) {
        Click(page, "btnShowMealChart");
        QCoreApplication::processEvents();
        EXPECT_TRUE(Find<QWidget>(page, "paMealSheet")->isVisible());
        EXPECT_GE(shownRows(), rows) << "drawn " << shown + 1 << " times";
    }
}

// The meal chart is printed as the horse window's other reports are: on the printer the user
// chose in the print dialog (a PDF file here), one landscape page. A cancelled dialog prints and
// tells nothing.
TEST_F(MealSheetPage, TheMealChartPrintsOnThePrinterChosenInThePrintDialog)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 2.0);
    feed(horse, Mineral, 0.1);
    TMealSheetPage &page = openMealSheet(horse);
    const QString pdf = root.filePath(QStringLiteral("meal chart.pdf"));
    QStringList titles;
    bool cancelled = true;
    registry.HorseWindow(horse)->OutputCommands()->ChoosePrinter =
        [&](const QString &title) -> std::unique_ptr<TReportPrinter> {
        titles << title;
        return cancelled ? nullptr : MakeReportPrinter(title, pdf);
    };

    Click(page, "btnPrintMealchart");
    EXPECT_EQ(titles, QStringList{QStringLiteral("Bella")});
    EXPECT_FALSE(exists(pdf));
    EXPECT_TRUE(test.prompter.messages().empty());

    cancelled = false;
    Click(page, "btnPrintMealchart");
    EXPECT_EQ(titles.size(), 2);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    const QRegularExpressionMatch mediaBox =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(bytes));
    ASSERT_TRUE(mediaBox.hasMatch());
    EXPECT_GT(mediaBox.captured(1).toDouble(), mediaBox.captured(2).toDouble()) << "landscape";
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{QStringLiteral("PrintingTxt MealChartTxt...")});
}

} // namespace
