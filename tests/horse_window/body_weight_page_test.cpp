// The body-weight page in the horse window: add, edit, sort and delete weights with the chart
// following, the girth estimate, a young horse's growth band, report 5 with its picture, and the
// page without its chart module.
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "horses/horse_report_files.h"
#include "platform/report_printing.h"
#include "presentation/body_weight_rules.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"
#include "windows/horse/body_weight_page.h"
#include "windows/horse/horse_output_commands.h"

#include "horse_window_fixture.h"
#include "support/shipped_translation.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QValueAxis>

namespace {
using enum THorseTab;

// Opens a horse's window on the weight page and reaches its widgets and chart by object name. The
// chart helpers look things up anew at each call, so they show the chart as it stands after the
// latest change. They use the result of chart() without a null check and therefore need a page
// whose chart was loaded.
class BodyWeightPage : public HorseWindowTest
{
protected:
    TBodyWeightPage &openWeights(THorse &horse)
    {
        TfrmHorse &window = open(horse);
        Click(window, "btnBodyWeight");
        EXPECT_TRUE(window.IsActivePage(tsBodyWeight));
        return *Find<TBodyWeightPage>(window, "tsBodyWeight");
    }

    // The chart the module drew in the page.
    static QChart *chart(TBodyWeightPage &page)
    {
        auto *view = Find<QChartView>(page, "VektGraf");
        return view ? view->chart() : nullptr;
    }

    // The cast needs the named series to be a line or scatter series, as both derive from
    // QXYSeries. An unknown name records a failure and gives null, which the caller then must not
    // use.
    static QXYSeries *series(TBodyWeightPage &page, const char *name)
    {
        for (QAbstractSeries *series : chart(page)->series())
            if (series->objectName() == QLatin1String(name))
                return static_cast<QXYSeries *>(series);
        ADD_FAILURE() << "no series " << name;
        return nullptr;
    }

    static QValueAxis *weightAxis(TBodyWeightPage &page)
    {
        // value(0) gives null when there is no vertical axis, where indexing an empty list would
        // be out of range.
        return qobject_cast<QValueAxis *>(chart(page)->axes(Qt::Vertical).value(0));
    }

    static QDateTimeAxis *timeAxis(TBodyWeightPage &page)
    {
        return qobject_cast<QDateTimeAxis *>(chart(page)->axes(Qt::Horizontal).value(0));
    }

    // Bella with one weight, 512 kg on 5 January 2023, in a stable whose reports have a folder.
    THorse &addWeighedBella()
    {
        ownerStable.reportFolder = TPreferences::UserReportsFolder() + QStringLiteral("Hilltop/");
        // The folder must exist before a test has the page write its report and picture there.
        QDir().mkpath(ownerStable.reportFolder);
        THorse &horse = addHorse(QStringLiteral("Bella"));
        // Emptying the log first makes the 512 kg its only entry, whatever addHorse put there.
        horse.BodyWeights.Clear();
        horse.BodyWeights.Add(TWeight::Registered, 512, EncodeDate(2023, 1, 5));
        return horse;
    }

    // Types the girth as a user would. The field is cleared first so that the digits do not join
    // an old value, and Return ends the entry.
    static void typeGirth(TBodyWeightPage &page, const QString &girth)
    {
        auto *field = Find<QLineEdit>(page, "nfChestGirth");
        field->clear();
        QTest::keyClicks(field, girth);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(BodyWeightPage, AddEditSortAndDeleteWithTheChartFollowing)
{
    const ScopedLocale c(QLocale::c());
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.Data.ExpectedAdultWeight = 540;
    horse.BodyWeights.Clear();
    TBodyWeightPage &page = openWeights(horse);
    // An empty log gets 500 kg of today; an adult's graph shows with one entry.
    ASSERT_EQ(horse.BodyWeights.Count(), 1);
    EXPECT_DOUBLE_EQ(horse.BodyWeights.GetWeight(0)->Weight, 500);
    EXPECT_TRUE(Find<QWidget>(page, "paWeightGraph")->isVisible());
    EXPECT_EQ(series(page, "LoggedWeights")->count(), 1);
    EXPECT_EQ(chart(page)->title(), QStringLiteral("Bella"));
    // The axis ends a quarter above the heaviest logged weight: 500 x 1.25 = 625. Below, 540 gives
    // 675 and the edited 600 gives 750.
    EXPECT_DOUBLE_EQ(weightAxis(page)->max(), 625);
    EXPECT_EQ(timeAxis(page)->max().date(), FixedToday.date().addDays(15));
    EXPECT_FALSE(series(page, "LowerBand")->isVisible());

    Click(page, "btnAddWeight");
    ASSERT_EQ(horse.BodyWeights.Count(), 2);
    // The added entry starts at the expected adult weight set above, not at the 500 kg that an
    // empty log gets.
    EXPECT_DOUBLE_EQ(horse.BodyWeights.GetLast()->Weight, 540);
    EXPECT_EQ(series(page, "LoggedWeights")->count(), 2);
    EXPECT_DOUBLE_EQ(weightAxis(page)->max(), 540 * 1.25);

    // An edited weight and date go into the log and the chart at once.
    auto *grid = Find<QTableView>(page, "otWeights");
    QAbstractItemModel *model = grid->model();
    // Column 1 of the model holds the weight and column 0 the date; rows follow the order of the
    // log.
    ASSERT_TRUE(model->setData(model->index(0, 1), 600.0));
    EXPECT_DOUBLE_EQ(series(page, "LoggedWeights")->at(0).y(), 600);
    EXPECT_DOUBLE_EQ(weightAxis(page)->max(), 750);
    // The 540 kg entry gets a date before that of the 600 kg entry, so sorting by date has to swap
    // the two.
    ASSERT_TRUE(model->setData(model->index(1, 0), QDate(2023, 1, 1)));
    Click(page, "btnSorter");
    EXPECT_EQ(horse.BodyWeights.GetWeight(0)->Date, EncodeDate(2023, 1, 1));
    EXPECT_DOUBLE_EQ(horse.BodyWeights.GetWeight(0)->Weight, 540);

    // Delete the active row.
    page.SetActiveEntry(0);
    // After the sort row 0 is the 540 kg entry, so the 600 kg one must remain.
    Click(page, "btnDeleteWeight");
    ASSERT_EQ(horse.BodyWeights.Count(), 1);
    EXPECT_DOUBLE_EQ(horse.BodyWeights.GetWeight(0)->Weight, 600);
    EXPECT_EQ(series(page, "LoggedWeights")->count(), 1);
    // The answer has to be in place before the window closes, because closing with unsaved changes
    // asks this question.
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
    EXPECT_TRUE(closeWindow(horse));
}

// The graph of a single weight: its point shows as a mark of its own, the weight axis is marked in
// round steps and the dates stand as the program writes them elsewhere.
TEST_F(BodyWeightPage, OneWeightOnRoundTicksWithTheProgramsDates)
{
    const ScopedLocale c(QLocale::c());
    THorse &horse = addWeighedBella();
    TBodyWeightPage &page = openWeights(horse);
    QValueAxis *weights = weightAxis(page);
    // 512 x 1.25 = 640 is kept as it is and not rounded up. The marks are counted from 0 in steps
    // of 100, so the last one, 600, lies below the axis end.
    EXPECT_DOUBLE_EQ(weights->max(), 640);
    EXPECT_EQ(weights->tickType(), QValueAxis::TicksDynamic);
    EXPECT_DOUBLE_EQ(weights->tickAnchor(), 0);
    EXPECT_DOUBLE_EQ(weights->tickInterval(), 100);
    // The axis holds a format rather than a text, so it is applied to a sample date. Day 14 cannot
    // be taken for a month, which exposes a swapped order.
    EXPECT_EQ(QDateTime(QDate(2026, 12, 14), QTime()).toString(timeAxis(page)->format()),
              ShortDateText(EncodeDate(2026, 12, 14)));

    auto *view = Find<QChartView>(page, "VektGraf");
    // A fixed size keeps the pixel count below independent of the window's layout.
    view->resize(600, 400);
    const QImage drawn = view->grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor colour = drawn.pixelColor(x, y);
            // The comparison adds 1 for each clearly red pixel. A line through a single point has
            // no length, so the red has to come from a mark.
            red += colour.red() > 200 && colour.green() < 100 && colour.blue() < 100;
        }
    EXPECT_GE(red, 20) << "the one weight is a dot of " << red << " pixels";
}

// A weight typed into the grid and ended with Enter takes effect and the cursor moves one row down
// in the weight column, from the last row back to the first, as in the amounts column.
TEST_F(BodyWeightPage, EnterInTheWeightGridMovesDown)
{
    const ScopedLocale c(QLocale::c());
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.BodyWeights.Clear();
    horse.BodyWeights.Add(TWeight::Registered, 510, daysAgo(20));
    horse.BodyWeights.Add(TWeight::Registered, 520, daysAgo(10));
    TBodyWeightPage &page = openWeights(horse);
    auto *grid = Find<QTableView>(page, "otWeights");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    // Edits one weight cell through the grid's own editor. A failed ASSERT inside leaves only this
    // lambda, and the test then goes on with its next check.
    const auto typeWeight = [&](int row, const char *keys) {
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // The QPointer turns null once the editor is destroyed. Waiting for that below keeps the
        // next call from finding the old editor under the same name.
        QPointer<QLineEdit> editor = Find<QLineEdit>(*grid, "MaskedNumberEditor");
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(keys));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return editor.isNull(); }));
    };
    typeWeight(0, "515");
    EXPECT_DOUBLE_EQ(horse.BodyWeights.GetWeight(0)->Weight, 515);
    // The cursor may move only after the key event has been handled, so the test waits for it
    // instead of checking at once.
    EXPECT_TRUE(WaitUntil([&] { return grid->currentIndex() == grid->model()->index(1, 1); }))
        << "row " << grid->currentIndex().row() << ", column " << grid->currentIndex().column();
    typeWeight(1, "525");
    EXPECT_DOUBLE_EQ(horse.BodyWeights.GetWeight(1)->Weight, 525);
    EXPECT_TRUE(WaitUntil([&] { return grid->currentIndex() == grid->model()->index(0, 1); }))
        << "from the last row back to the first";
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(BodyWeightPage, GirthEstimateAndTrackBar)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.BodyWeights.Clear();
    horse.BodyWeights.Add(TWeight::Registered, 480, daysAgo(20));
    horse.BodyWeights.Add(TWeight::Registered, 500, daysAgo(2));
    TBodyWeightPage &page = openWeights(horse);

    // 361 is one above the upper limit. The user is told the range and no weight is estimated,
    // although the girth itself is kept.
    typeGirth(page, QStringLiteral("361"));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("64 - 360 cm")));
    EXPECT_DOUBLE_EQ(horse.Data.ChestGirth, 361) << "the girth is stored, nothing else";
    EXPECT_DOUBLE_EQ(horse.BodyWeights.GetLast()->Weight, 500);

    // Choosing the older entry shows that the estimate goes to the active row and not to the
    // latest weight.
    page.SetActiveEntry(0);
    // Typing the girth brings up this question, so its answer must be set beforehand.
    test.prompter.expectQuestion(QStringLiteral("AcceptTxt"), 6);
    typeGirth(page, QStringLiteral("190"));
    const TWeight *first = horse.BodyWeights.GetWeight(0);
    EXPECT_NE(first->Weight, 480);
    // The girth now stored with the horse feeds CalculateBodyWeight, so the page and the horse
    // have to agree on the estimate. The entry also changes from Registered to Estimated.
    EXPECT_NEAR(first->Weight, horse.CalculateBodyWeight(), 1e-9);
    EXPECT_EQ(first->WeightRegistration, TWeight::Estimated);

    auto *bar = Find<QSlider>(page, "TurboMeter");
    // The slider counts in percent and the horse stores a fraction: -20 becomes -0.2. The label's
    // text ends in the bare amount, 20%, without a minus sign directly before it.
    bar->setValue(-20);
    EXPECT_DOUBLE_EQ(horse.Data.UserDefMaintenanceEnergyFactor, -0.2);
    EXPECT_TRUE(Find<QLabel>(page, "lblBWAdjustment")->text().endsWith(QStringLiteral(" 20%")));
    Click(page, "lblKorr0");
    EXPECT_DOUBLE_EQ(horse.Data.UserDefMaintenanceEnergyFactor, 0.0);
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(BodyWeightPage, YoungHorseWithFiveWeightsShowsTheGrowthBand)
{
    THorse &horse = addHorse(QStringLiteral("Foal"), TAnimalCategory::acYoung);
    horse.BodyWeights.Clear();
    // Gives 55, 115, 175, 235 and 295 kg at 300, 230, 160, 90 and 20 days ago, oldest first.
    for (int i = 0; i < 5; ++i)
        horse.BodyWeights.Add(TWeight::Registered, 55 + 60 * i, daysAgo(300 - 70 * i));
    TBodyWeightPage &page = openWeights(horse);
    EXPECT_FALSE(Find<QWidget>(page, "paBWAdjustments")->isVisible());
    EXPECT_EQ(series(page, "LoggedWeights")->count(), 5);
    EXPECT_TRUE(series(page, "UpperBand")->isVisible());
    const TWeightGraphAxes axes = WeightGraphAxes(horse, Today());
    // The band has one point per day from birth to the end of the time axis, so its count equals
    // the difference of the two dates.
    EXPECT_EQ(series(page, "LowerBand")->count(), int(axes.TimeEnd - DateOf(horse.Data.BirthDate)));
    EXPECT_EQ(timeAxis(page)->max().date(), DateTimeToQDate(horse.Data.BirthDate).addMonths(16));
    EXPECT_DOUBLE_EQ(weightAxis(page)->max(), 630); // 550 x 4 / 35 = 62.9 -> 63 tens
    ASSERT_EQ(series(page, "TodayWeight")->count(), 1);
    EXPECT_NEAR(series(page, "TodayWeight")->at(0).y(), horse.TheoreticalBodyWeight(Today()), 1e-9);
}

TEST_F(BodyWeightPage, ReportWithTheGraphPicture)
{
    const ScopedLocale c(QLocale::c());
    THorse &horse = addWeighedBella();
    // A second entry of the other kind puts both a registered and an estimated weight into the
    // report.
    horse.BodyWeights.Add(TWeight::Estimated, 498, EncodeDate(2023, 2, 5));
    TBodyWeightPage &page = openWeights(horse);
    Click(page, "btnShowReport");

    const QString picture = PathHorseInfoFileName(horse, hrBodyWeightGraph);
    // On failure this prints the last message shown to the user, which may tell why no picture was
    // written.
    ASSERT_TRUE(QFile::exists(picture)) << picture.toStdString() << " "
                                        << (test.prompter.messages().empty()
                                                ? std::string()
                                                : test.prompter.messages().back().toStdString());
    const QImage graph(picture);
    EXPECT_FALSE(graph.isNull());
    EXPECT_GT(graph.width(), 100);
    QFile report(PathHorseInfoFileName(horse, hrBodyWeight));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    QByteArray page5 = report.readAll();
    // The report holds the temporary folder's address, which is replaced by a fixed word so that
    // the text can match the stored golden file.
    page5.replace(QUrl::fromLocalFile(root.path()).toString().toUtf8(), "file://ROOT");
    ExpectMatchesGoldenFile(page5, QStringLiteral("reports/body_weight_report_5.html"));
    EXPECT_TRUE(Find<QWidget>(page, "wbBodyWeight")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(page, "btnPrintBodyWeights")->isEnabled());
}

// The print shows the weights as they stand, not the report as it was written last.
TEST_F(BodyWeightPage, ThePrintWritesTheReportAgainFirst)
{
    THorse &horse = addWeighedBella();
    TBodyWeightPage &page = openWeights(horse);
    Click(page, "btnShowReport");
    const QString reportFile = PathHorseInfoFileName(horse, hrBodyWeight);
    // Reads the file anew at each call. A file that cannot be opened gives an empty text, which
    // fails the checks for a weight.
    const auto report = [&reportFile] {
        QFile file(reportFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    ASSERT_TRUE(report().contains(QStringLiteral("512")));

    // This goes straight into the log, past the page, so the report on disk still lacks the 537
    // until printing writes it again.
    horse.BodyWeights.Add(TWeight::Registered, 537, EncodeDate(2023, 3, 5));
    const QString pdf = root.filePath(QStringLiteral("weights.pdf"));
    // Replaces the choice of a printer with one that prints to a PDF file. The path is captured by
    // reference, so it must still exist when the print button is clicked.
    registry.HorseWindow(horse)->OutputCommands()->ChoosePrinter = [&pdf](const QString &title) {
        return MakeReportPrinter(title, pdf);
    };
    Click(page, "btnPrintBodyWeights");
    EXPECT_TRUE(report().contains(QStringLiteral("537")));
    EXPECT_TRUE(Find<QTextBrowser>(page, "wbBodyWeight")->toPlainText().contains(QStringLiteral("537")));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
}

// Without its chart module the page says in the chart's place why the chart cannot be shown, and
// the weights are listed, added and written to the report as ever.
TEST_F(BodyWeightPage, WithoutTheChartModuleThePageSaysWhyAndKeepsTheWeights)
{
    // The real wording is needed because the message is compared with its English beginning below.
    ASSERT_TRUE(UseShippedTexts(test.context, {"WeightChartCannotBeShownChartPartNotLoadedTxt"}));
    THorse &horse = addWeighedBella();
    horse.BodyWeights.Add(TWeight::Estimated, 498, EncodeDate(2023, 2, 5));
    const QString missing = QStringLiteral("/nonexistent/folder/libvandrel_charts.so");
    // The page is built on its own, without a horse window, and its list of module files names
    // only one that does not exist.
    TBodyWeightPage page(nullptr, {missing});
    page.resize(1000, 600);
    // A widget counts as visible only once its window is shown, which the check of the message
    // label relies on.
    page.show();
    page.Load(horse);

    EXPECT_EQ(page.findChild<QChartView *>(), nullptr);
    const auto *message = Find<QLabel>(page, "lblWeightChartMissing");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("The weight chart cannot be shown")))
        << message->text().toStdString();
    EXPECT_TRUE(message->text().contains(missing)) << message->text().toStdString();

    const QAbstractItemModel *weights = Find<QTableView>(page, "otWeights")->model();
    ASSERT_EQ(weights->rowCount(), 2);
    EXPECT_EQ(weights->data(weights->index(0, 1)).toString(), QStringLiteral("512"));
    Click(page, "btnAddWeight");
    EXPECT_EQ(horse.BodyWeights.Count(), 3);
    EXPECT_EQ(weights->rowCount(), 3);
    // Writing succeeds although there is no chart to draw: the missing picture does not stop the
    // report.
    EXPECT_TRUE(page.WriteGraphAndReportFiles());
    EXPECT_TRUE(QFile::exists(PathHorseInfoFileName(horse, hrBodyWeight)));
    page.Clear();
}

} // namespace
