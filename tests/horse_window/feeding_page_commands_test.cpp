// The commands of the feeding pages in the horse window. The ration page: the ways to the graphics
// and the meal sheet, deviations as percentages, the ration into the diary, the requirement
// system's flag, the price grid (Enter, the message on leaving it) and the feed report of a double
// click. The amounts page: Enter and the feed report. The overview's ration sheet.
#include "foundation/user_preferences.h"
#include "horses/horse_report_files.h"
#include "nutrition/nutrition_context.h"
#include "platform/dialog_prompter.h"

#include "horse_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

namespace {
using enum THorseTab;

class RationPage : public HorseWindowTest
{
protected:
    // Bella on hay, oats and a mineral mix, her window open on the ration page.
    TfrmHorse &openRation()
    {
        THorse &bella = addHorse(QStringLiteral("Bella"));
        feed(bella, Hay, 8, 2);
        feed(bella, Oats, 1.5, 4);
        feed(bella, Mineral, 0.05, 20);
        horse = &bella;
        TfrmHorse &window = open(bella);
        TriggerMenuItem(window, "miShowRation");
        EXPECT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == tsRation; }));
        return window;
    }

    static int rowOf(const QTableWidget *grid, const QString &part)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0)->text().contains(part))
                return row;
        return -1;
    }

    // The info windows open now, by their titles.
    static QStringList infoWindowTitles()
    {
        QStringList titles;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("Info_Child") && window->isVisible())
                titles << window->windowTitle();
        return titles;
    }

    void TearDown() override
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("Info_Child"))
                window->close();
        HorseWindowTest::TearDown();
    }

    // The horse was changed: her window asks on closing, and the changes are not kept.
    void expectCloseQuestion() { test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo); }

    THorse *horse = nullptr;
};

TEST_F(RationPage, TheGraphicsAndMealButtonsOpenTheirPages)
{
    struct Case
    {
        const char *button;
        THorseTab page;
        const char *graphicsTab; // the nutrient-graphics page's open tab, for the graphics
    };
    const Case cases[] = {
        {"btnShowGraphics", tsNutrientGraphics, "tsForplanSoyler"},
        {"btnShowNutrientInfo", tsNutrientGraphics, "tsDiethelp"},
        {"btnShowtsMealChart", tsMealSheet, nullptr},
    };
    ownerStable.meals = 4;
    ownerStable.mealHours = {"25200", "43200", "61200", "75600"};
    TfrmHorse &window = openRation();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        window.ShowFeedingPage(tsRation);
        Click(window, c.button);
        EXPECT_TRUE(window.IsActivePage(c.page));
        EXPECT_TRUE(window.IsTabVisible(c.page));
        if (c.graphicsTab) {
            EXPECT_EQ(Find<QTabWidget>(window, "pcNutrientGraph")->currentWidget()->objectName(),
                      QLatin1String(c.graphicsTab));
        }
    }
    // The meal sheet shows Bella's feeds on the stable's four meals.
    EXPECT_EQ(Find<QTableView>(window, "otFeeds")->model()->rowCount(), 3);
}

TEST_F(RationPage, ThePercentageButtonSwitchesTheDeviationsAndKeepsTheNutrientErrors)
{
    test.context.UserPreferences = std::make_unique<TUserPreferences>();
    TUserPreferences &preferences = *test.context.UserPreferences;
    preferences.ShowPercentageDeviationInRation = false;
    TfrmHorse &window = openRation();
    auto *toggle = Find<QPushButton>(window, "btnToggleText_Percentage");
    auto *sheet = Find<QTextBrowser>(window, "wbForplan");
    Find<QCheckBox>(window, "cbNutrientErrorsInPrint")->setChecked(true);
    const QString asText = sheet->toHtml();
    EXPECT_EQ(toggle->text(), QStringLiteral("%"));

    Click(toggle);
    EXPECT_TRUE(preferences.ShowPercentageDeviationInRation);
    EXPECT_EQ(toggle->text(), QStringLiteral("TextTxt"));
    const QString asPercentages = sheet->toHtml();
    EXPECT_NE(asPercentages, asText);
    // The sheet shown is the one the nutrient-error box asks for.
    EXPECT_EQ(Find<QPushButton>(window, "btnSimpleRationsheet")->text(), QStringLiteral("SimpleRationTxt"));

    Click(toggle);
    EXPECT_FALSE(preferences.ShowPercentageDeviationInRation);
    EXPECT_EQ(sheet->toHtml(), asText);
}

// Opening the page writes both sheets; the sheet button writes the simple sheet before either
// sheet is shown, and the extended sheet only when that is the one shown.
TEST_F(RationPage, OpeningAndTheSheetButtonWriteTheSheetFiles)
{
    ownerStable.reportFolder = TPreferences::UserReportsFolder() + QStringLiteral("Hilltop/");
    TfrmHorse &window = openRation();
    const QString simple = PathHorseInfoFileName(*horse, hrSimpleRation);
    const QString extended = PathHorseInfoFileName(*horse, hrRationExtended);
    EXPECT_TRUE(exists(simple)) << "opening writes the simple sheet";
    EXPECT_TRUE(exists(extended)) << "opening writes the extended sheet";

    const struct
    {
        const char *step;
        bool simpleWritten;
        bool extendedWritten;
        const char *caption; // the sheet button's caption afterwards
    } steps[] = {
        {"to the simple sheet", true, false, "CompleteRationTxt"},
        {"back to the extended sheet", true, true, "SimpleRationTxt"},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        for (const QString &file : {simple, extended}) {
            QFile::remove(file);
            ASSERT_FALSE(exists(file));
        }
        Click(window, "btnSimpleRationsheet");
        EXPECT_EQ(exists(simple), s.simpleWritten);
        EXPECT_EQ(exists(extended), s.extendedWritten);
        EXPECT_EQ(Find<QPushButton>(window, "btnSimpleRationsheet")->text(), QLatin1String(s.caption));
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(RationPage, TheRationGoesIntoTheDiaryAndTheUserIsTold)
{
    TfrmHorse &window = openRation();
    Click(window, "btnAddRationToDiary");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("RationTxt addedTxt")));
    const QString diary = Find<QTextEdit>(window, "reDiary")->toPlainText();
    EXPECT_TRUE(diary.contains(QStringLiteral("Grass hay, mid maturity"))) << diary.toStdString();
    EXPECT_TRUE(diary.contains(QStringLiteral("Oats"))) << diary.toStdString();
    // The diary keeps it: the horse's diary has it once the window's edits reach her.
    window.ControlsToHorse();
    EXPECT_TRUE(horse->FDiaryStream.contains("Oats"));
    expectCloseQuestion();
}

// The advice dialog shows the advice the horse already has; its lines are added to it.
TEST_F(RationPage, TheFeedingAdviceDialogShowsTheAdviceSoFarAndAddsTheNewLines)
{
    TfrmHorse &window = openRation();
    horse->AgentMessage = QStringLiteral("Give hay first<br><br>");
    test.prompter.expectMemo(QStringLiteral("FeedingAdviceTxt"), QStringLiteral("Oats at noon"));
    Click(window, "btnAddRationComments");
    EXPECT_EQ(test.prompter.memoShownTexts(), std::vector<QString>{QStringLiteral("Give hay first<br><br>")});
    EXPECT_EQ(horse->AgentMessage, QStringLiteral("Give hay first<br><br>Oats at noon<br><br>"));
    expectCloseQuestion();
}

// OK on an editor holding nothing, or only blanks and empty lines, leaves the advice as it was.
TEST_F(RationPage, TheFeedingAdviceTakesNoEmptyLines)
{
    TfrmHorse &window = openRation();
    horse->AgentMessage = QStringLiteral("Give hay first<br><br>");
    for (const QString &typed : {QString(), QStringLiteral("  \n\n \n")}) {
        test.prompter.expectMemo(QStringLiteral("FeedingAdviceTxt"), typed);
        Click(window, "btnAddRationComments");
        EXPECT_EQ(horse->AgentMessage, QStringLiteral("Give hay first<br><br>")) << typed.toStdString();
    }
    expectCloseQuestion(); // the advice set above, after the window opened
}

// Added advice is a change of the horse like any other: the closing question asks, Yes keeps it
// and No returns to the advice the horse had when the window opened.
TEST_F(RationPage, AddedFeedingAdviceIsAskedAboutOnClosing)
{
    const struct
    {
        const char *horseName;
        int answer;
        const char *adviceAfter;
    } cases[] = {
        {"Bella", mrYes, "Give hay first<br><br>Oats at noon<br><br>"},
        {"Dolly", mrNo, "Give hay first<br><br>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.horseName);
        THorse &mare = addHorse(QString::fromLatin1(c.horseName));
        feed(mare, Hay, 8, 2);
        mare.AgentMessage = QStringLiteral("Give hay first<br><br>");
        TfrmHorse &window = open(mare);
        TriggerMenuItem(window, "miShowRation");
        ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == tsRation; }));
        test.prompter.expectMemo(QStringLiteral("FeedingAdviceTxt"), QStringLiteral("Oats at noon"));
        Click(window, "btnAddRationComments");
        test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), c.answer);
        EXPECT_TRUE(closeWindow(mare));
        EXPECT_EQ(mare.AgentMessage, QString::fromLatin1(c.adviceAfter));
    }
}

// The advice dialog on screen, opened from two horses' windows. Each horse's dialog starts from that
// horse's own advice: a draft typed for Bella and cancelled comes back in her dialog, never in
// Dolly's, where OK would add it to Dolly's advice.
TEST_F(RationPage, ACancelledAdviceDraftStaysWithItsHorse)
{
    DialogPrompter dialogs;
    test.context.prompter = &dialogs;
    THorse &bella = addHorse(QStringLiteral("Bella"));
    THorse &dolly = addHorse(QStringLiteral("Dolly"));
    bella.AgentMessage = QStringLiteral("Give hay first<br><br>");
    dolly.AgentMessage = QStringLiteral("Walk her first<br><br>");
    std::map<const THorse *, TfrmHorse *> windows;
    for (THorse *mare : {&bella, &dolly}) {
        feed(*mare, Hay, 8, 2);
        TfrmHorse &window = open(*mare);
        TriggerMenuItem(window, "miShowRation");
        ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == tsRation; }));
        windows[mare] = &window;
    }
    struct Opened
    {
        QString shown, editor;
    };
    // Opens the horse's advice dialog, notes what it shows, types the text and closes it by the button.
    const auto adviseOn = [&](THorse &mare, const QString &typed, const char *button) {
        Opened opened;
        WidgetDriver::AnswerNextModal([&](QDialog &dialog) {
            auto *editor = Find<QPlainTextEdit>(dialog, "meTekst");
            opened.shown = Find<QTextBrowser>(dialog, "wbShownText")->toPlainText().trimmed();
            opened.editor = editor->toPlainText();
            QTest::keyClicks(editor, typed);
            Click(dialog, button);
        });
        Click(*windows[&mare], "btnAddRationComments");
        return opened;
    };

    Opened opened = adviseOn(bella, QStringLiteral("Oats at noon"), "btnCancel");
    EXPECT_EQ(opened.shown, QStringLiteral("Give hay first"));
    EXPECT_EQ(bella.AgentMessage, QStringLiteral("Give hay first<br><br>"));

    opened = adviseOn(dolly, QString(), "btnOK");
    EXPECT_EQ(opened.shown, QStringLiteral("Walk her first"));
    EXPECT_EQ(opened.editor, QString()) << "Bella's draft in Dolly's dialog";
    EXPECT_EQ(dolly.AgentMessage, QStringLiteral("Walk her first<br><br>"));

    opened = adviseOn(bella, QString(), "btnOK");
    EXPECT_EQ(opened.editor, QStringLiteral("Oats at noon")) << "Bella's cancelled draft comes back to her";
    EXPECT_EQ(bella.AgentMessage, QStringLiteral("Give hay first<br><br>Oats at noon<br><br>"));

    test.context.prompter = &test.prompter;
    expectCloseQuestion(); // Bella's advice changed; Dolly's did not
}

TEST_F(RationPage, ShowsTheRequirementSystemsFlagWithItsSetup)
{
    TfrmHorse &window = openRation();
    auto *flag = Find<QLabel>(window, "imgEPCalculation");
    EXPECT_FALSE(flag->pixmap().isNull());
    EXPECT_EQ(flag->toolTip(), Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
    EXPECT_FALSE(flag->toolTip().isEmpty());
}

TEST_F(RationPage, EnterMovesDownThePricesAndLeavingTheGridTellsOfTheChangedPriceOnce)
{
    TfrmHorse &window = openRation();
    auto *prices = Find<QTableWidget>(window, "otRation");
    ASSERT_EQ(prices->rowCount(), 3);
    const int oatsRow = rowOf(prices, QStringLiteral("Oats"));
    ASSERT_GE(oatsRow, 0);

    ASSERT_TRUE(WidgetDriver::EditCell(*prices, oatsRow, 2, QStringLiteral("5")));
    EXPECT_DOUBLE_EQ(horse->FeedList()->GetPrice(Oats), 5.0);
    ASSERT_TRUE(WaitUntil([&] { return prices->currentRow() == (oatsRow + 1) % 3; }));
    EXPECT_EQ(prices->currentColumn(), 2);
    EXPECT_TRUE(test.prompter.messages().empty()) << "not while the user stays in the grid";

    // From the last row Enter goes back to the first; the price stays what it was.
    ASSERT_TRUE(WidgetDriver::EditCell(*prices, 2, 2, QString()));
    ASSERT_TRUE(WaitUntil([&] { return prices->currentRow() == 0; }));

    // Leaving the grid tells once that the price is the horse's own.
    Find<QPushButton>(window, "btnAddRationComments")->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return !test.prompter.messages().empty(); }));
    EXPECT_EQ(
        test.prompter.messages(),
        std::vector<QString>{QStringLiteral("PriceChangedLocallyAtTxt \"Bella\".\rUseStableFeedPricesGloballyTxt!")});
    prices->setFocus();
    Find<QPushButton>(window, "btnAddRationComments")->setFocus();
    WaitUntil([] { return false; }, 5);
    EXPECT_EQ(test.prompter.messages().size(), 1u);
    expectCloseQuestion();
}

// Each feed on one line, the columns as wide as their texts; money right-aligned, a line without a
// price showing a cost of "0".
TEST_F(RationPage, ThePriceGridShowsOneLinePerFeedAndAlignsTheMoney)
{
    TfrmHorse &window = openRation();
    horse->FeedList()->SetPrice(Oats, 0.0);
    window.ShowFeedingPage(tsAllocateFeed);
    window.ShowFeedingPage(tsRation);
    auto *prices = Find<QTableWidget>(window, "otRation");
    ASSERT_TRUE(WaitUntil([&] { return prices->isVisible(); }));
    struct Row
    {
        const char *feed;
        const char *cost;
        const char *price;
    };
    const Row rows[] = {
        {"Grass hay", " 16.00", "2.00"}, {"Oats", "     0", "0.00"}, {"Horse mineral", "  1.00", "20.00"}};
    EXPECT_FALSE(prices->wordWrap());
    for (const Row &r : rows) {
        SCOPED_TRACE(r.feed);
        const int row = rowOf(prices, QLatin1String(r.feed));
        ASSERT_GE(row, 0);
        EXPECT_EQ(prices->item(row, 1)->text(), QLatin1String(r.cost));
        EXPECT_EQ(prices->item(row, 2)->text(), QLatin1String(r.price));
        for (int column : {1, 2})
            EXPECT_EQ(prices->item(row, column)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    }
    for (int row = 0; row < prices->rowCount(); ++row)
        for (int column = 0; column < prices->columnCount(); ++column)
            EXPECT_GT(prices->columnWidth(column),
                      prices->fontMetrics().horizontalAdvance(prices->item(row, column)->text()))
                << "row " << row << ", column " << column;
    expectCloseQuestion();
}

TEST_F(RationPage, ADoubleClickOnAFeedShowsItsNutrientReport)
{
    TfrmHorse &window = openRation();
    auto *prices = Find<QTableWidget>(window, "otRation");
    const int oatsRow = rowOf(prices, QStringLiteral("Oats"));
    ASSERT_GE(oatsRow, 0);
    Q_EMIT prices->cellDoubleClicked(oatsRow, 2); // the price: it is edited, no report
    EXPECT_TRUE(infoWindowTitles().isEmpty());
    Q_EMIT prices->cellDoubleClicked(oatsRow, 0);
    EXPECT_EQ(infoWindowTitles(), QStringList{TFeedList::GetFeed(Oats)->FeedName});
}

TEST_F(RationPage, EnterMovesDownTheAmountsAndADoubleClickShowsTheFeedReport)
{
    TfrmHorse &window = openRation();
    window.ShowFeedingPage(tsAllocateFeed);
    auto *amounts = Find<QTableWidget>(window, "otAllocations");
    ASSERT_EQ(amounts->rowCount(), 3);
    const int oatsRow = rowOf(amounts, QStringLiteral("Oats"));
    ASSERT_GE(oatsRow, 0);

    // A new amount and an unchanged one alike: Enter goes one row down, from the last to the first.
    ASSERT_TRUE(WidgetDriver::EditCell(*amounts, oatsRow, 1, QStringLiteral("2")));
    EXPECT_DOUBLE_EQ(horse->FeedList()->GetKilo(Oats), 2.0);
    ASSERT_TRUE(WaitUntil([&] { return amounts->currentRow() == (oatsRow + 1) % 3; }));
    EXPECT_EQ(amounts->currentColumn(), 1);
    ASSERT_TRUE(WidgetDriver::EditCell(*amounts, 2, 1, QString()));
    ASSERT_TRUE(WaitUntil([&] { return amounts->currentRow() == 0; }));

    expectCloseQuestion();
    Q_EMIT amounts->cellDoubleClicked(oatsRow, 1); // the amount: it is edited, no report
    EXPECT_TRUE(infoWindowTitles().isEmpty());
    Q_EMIT amounts->cellDoubleClicked(oatsRow, 0);
    EXPECT_EQ(infoWindowTitles(), QStringList{TFeedList::GetFeed(Oats)->FeedName});
}

TEST_F(RationPage, TheOverviewsRationButtonShowsTheExtendedSheet)
{
    TfrmHorse &window = openRation();
    window.ShowMainPage(tsHorseOverview);
    auto *button = Find<QPushButton>(window, "btnShowRationSheet");
    ASSERT_TRUE(button->isVisible());
    Click(button);
    const QStringList titles = infoWindowTitles();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_TRUE(titles.first().startsWith(QStringLiteral("RationTxt "))) << titles.first().toStdString();
    QDialog *info = nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets())
        if (candidate->objectName() == QLatin1String("Info_Child") && candidate->isVisible())
            info = qobject_cast<QDialog *>(candidate);
    ASSERT_NE(info, nullptr);
    const QString sheet = Find<QTextBrowser>(*info, "WB1")->toPlainText();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Grass hay, mid maturity")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Oats")));
}

} // namespace
