// The horse window under a locale whose decimal separator is ",": the amounts, the prices, the
// nutrient graphics and the training page show every number with that separator, as the rest of the
// program does, and an amount or a price typed with it is read as the number the user means.
#include "presentation/nutrient_graphics_rows.h"
#include "support/qt_test_printers.h"
#include "support/scoped_locale.h"
#include "support/shown_numbers.h"

#include "horse_window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

namespace {
using enum THorseTab;

class HorseWindowDecimalSeparator : private ParamScopedLocale,
                                    public HorseWindowTest,
                                    public ::testing::WithParamInterface<const char *>
{
protected:
    // Bella eats 6.5 kg hay at 2.50, 1.25 kg oats at 3.75 and 50 g mineral mix at 20 a kilo, feeds
    // of her stable's list.
    THorse &fedHorse()
    {
        for (int id : {Hay, Oats, Mineral})
            stable.stableList.Add(id, TFeedInfo());
        THorse &bella = addHorse(QStringLiteral("Bella"));
        feed(bella, Hay, 6.5, 2.5);
        feed(bella, Oats, 1.25, 3.75);
        feed(bella, Mineral, 0.05, 20);
        return bella;
    }

    // The grid row of the feed: the grids list the feeds in the order of their types.
    static int rowOfFeed(const THorse &horse, int feedID)
    {
        const std::vector<int> order = horse.FeedList()->TypeSortedFeedIDs();
        const auto found = std::find(order.begin(), order.end(), feedID);
        return found == order.end() ? -1 : int(found - order.begin());
    }

    // Types the text into the cell's own editor and presses Enter, as the user does.
    static void typeIntoCell(QTableWidget &grid, int row, int column, const QString &text)
    {
        ASSERT_GE(row, 0);
        ASSERT_TRUE(WidgetDriver::EditCell(grid, row, column, text));
    }

    static void expectNoPointDecimals(const QWidget &window, const char *page)
    {
        EXPECT_EQ(TextsWithPointDecimals(window), QStringList()) << page;
    }
};

TEST_P(HorseWindowDecimalSeparator, TheAmountsShowAndReadTheLocalesSeparator)
{
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    THorse &bella = fedHorse();
    TfrmHorse &window = open(bella);
    window.ShowMainPage(tsFeedsAndfeeding);
    window.ShowFeedingPage(tsAllocateFeed);
    ASSERT_TRUE(WaitUntil([&] { return Find<QTableWidget>(window, "otAllocations")->isVisible(); }));
    auto *amounts = Find<QTableWidget>(window, "otAllocations");
    ASSERT_EQ(amounts->rowCount(), 3);
    const int hay = rowOfFeed(bella, Hay);
    const int oats = rowOfFeed(bella, Oats);
    EXPECT_EQ(amounts->item(hay, 1)->text(), QStringLiteral("6,50"));
    EXPECT_EQ(amounts->item(oats, 1)->text(), QStringLiteral("1,25"));
    EXPECT_EQ(amounts->item(rowOfFeed(bella, Mineral), 1)->text(), QStringLiteral("50"));            // grams
    EXPECT_TRUE(Find<QLabel>(window, "lblRationProfile")->text().contains(QStringLiteral("21,94"))); // a day
    expectNoPointDecimals(window, "amounts");

    // Typed with the locale's separator, and with ".", which every number field also takes.
    const struct
    {
        const char *typed;
        double kilos;
        const char *shown;
    } typings[] = {{"2,5", 2.5, "2,50"}, {"0,75", 0.75, "0,75"}, {"3.25", 3.25, "3,25"}};
    for (const auto &typing : typings) {
        typeIntoCell(*amounts, oats, 1, QString::fromLatin1(typing.typed));
        EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Oats), typing.kilos) << typing.typed;
        EXPECT_EQ(amounts->item(oats, 1)->text(), QString::fromLatin1(typing.shown)) << typing.typed;
    }
    expectNoPointDecimals(window, "amounts after typing");
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
}

TEST_P(HorseWindowDecimalSeparator, ThePricesShowAndReadTheLocalesSeparator)
{
    THorse &bella = fedHorse();
    TfrmHorse &window = open(bella);
    window.ShowMainPage(tsFeedsAndfeeding);
    window.ShowFeedingPage(tsRation);
    ASSERT_TRUE(WaitUntil([&] { return Find<QTableWidget>(window, "otRation")->isVisible(); }));
    auto *prices = Find<QTableWidget>(window, "otRation");
    ASSERT_EQ(prices->rowCount(), 3);
    const int hay = rowOfFeed(bella, Hay);
    const int mineral = rowOfFeed(bella, Mineral);
    EXPECT_EQ(prices->item(hay, 0)->text(), QStringLiteral("  6,5 kg  Grass hay, mid maturity"));
    EXPECT_EQ(prices->item(hay, 1)->text(), QStringLiteral(" 16,25"));
    EXPECT_EQ(prices->item(hay, 2)->text(), QStringLiteral("2,50"));
    EXPECT_EQ(prices->item(mineral, 0)->text(), QStringLiteral(" 50,0  g  Horse mineral and vitamin mix"));
    expectNoPointDecimals(window, "prices");

    typeIntoCell(*prices, hay, 2, QStringLiteral("3,5"));
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetPrice(Hay), 3.5);
    EXPECT_EQ(prices->item(hay, 1)->text(), QStringLiteral(" 22,75"));
    EXPECT_EQ(prices->item(hay, 2)->text(), QStringLiteral("3,50"));
    expectNoPointDecimals(window, "prices after typing");
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
}

TEST_P(HorseWindowDecimalSeparator, TheNutrientGraphicsShowTheLocalesSeparator)
{
    THorse &bella = fedHorse();
    TfrmHorse &window = open(bella);
    window.btnShowGraphicsClick(true);
    ASSERT_TRUE(WaitUntil([&] { return Find<QListWidget>(window, "vlbNutrients")->isVisible(); }));
    auto *nutrients = Find<QListWidget>(window, "vlbNutrients");
    ASSERT_GT(nutrients->count(), 0);
    // The contribution of each feed to the nutrient shown: the amounts of the ration.
    nutrients->setCurrentRow(0);
    const QString info = Find<QTextBrowser>(window, "wbNutrientInfo")->toPlainText();
    EXPECT_TRUE(info.contains(QStringLiteral("6,50 kg"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("1,25 kg"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("50 g"))) << info.toStdString();
    expectNoPointDecimals(window, "nutrient help");

    // The pictures write the feeds' amounts and the nutrients' intakes.
    window.btnShowGraphicsClick(false);
    const QStringList legend = FeedLegendTextsOf(bella);
    EXPECT_TRUE(legend.contains(QStringLiteral("   6,5 kg Grass hay, mid maturity"))) << legend.join('|').toStdString();
    EXPECT_TRUE(legend.contains(QStringLiteral(" 0,050 kg Horse mineral and vitamin mix")))
        << legend.join('|').toStdString();
    for (const TContributionRow &row : ContributionRowsOf(bella, GraphNutrientsOf(bella)))
        EXPECT_TRUE(row.IntakeText.contains(QRegularExpression(QStringLiteral("^\\d+,\\d "))))
            << row.IntakeText.toStdString();
}

TEST_P(HorseWindowDecimalSeparator, TheTrainingPageShowsTheWorkFactorWithTheLocalesSeparator)
{
    THorse &bella = addHorse(QStringLiteral("Bella"), TAnimalCategory::acTraining);
    bella.Data.UserDefWorkFactor = 0.5;
    feed(bella, Hay, 8);
    TfrmHorse &window = open(bella);
    Click(window, "btnEditHorseProperties");
    ASSERT_TRUE(window.IsActivePage(tsHorseProperties));
    ASSERT_TRUE(WaitUntil([&] { return Find<QLabel>(window, "meExerciseExamples")->isVisible(); }));
    EXPECT_TRUE(Find<QLabel>(window, "meExerciseExamples")->text().contains(QStringLiteral(" (1,50 * ")));
    EXPECT_TRUE(Find<QLabel>(window, "lblTrainingEnergyRequirement")->text().contains(QStringLiteral(" (1,50 * ")));
    expectNoPointDecimals(window, "training");
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, HorseWindowDecimalSeparator, ::testing::Values("de_DE", "nb_NO"));
} // namespace
