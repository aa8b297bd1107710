/*
 * Runs requirement tests on a horse and shows their outcome as a table and as a chart. The checked
 * test variable and the nutrient text go to RunRequirementTest, and showResult passes the one
 * result both to the report widgets and to the chart, so the two tabs agree. The chart keeps its
 * own copy and draws from it whenever it is repainted. The energy listing takes only the horse and
 * goes to a message, leaving table and chart alone. The optimisation page shares no state with the
 * tests.
 */
#include "windows/horse/requirement_test_pages.h"

#include "foundation/translate_text.h"

#include "foundation/message_dialogs.h"
#include "horses/horse.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TRequirementTestChart::TRequirementTestChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReqChart"));
    // After the margins taken in paintEvent, this leaves a plot of at least 320 by 210 pixels.
    setMinimumSize(400, 300);
}

void TRequirementTestChart::setResult(const TRequirementTestResult &result)
{
    // The copy lets the chart repaint at any time after the caller's result is gone; update only
    // schedules the painting.
    shown = result;
    update();
}

void TRequirementTestChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xFF));
    // The margins hold what is drawn outside the plot: the Y limits on the left, the Y title and
    // the legend above, the X limits and the X title below.
    const QRect plot = rect().adjusted(60, 40, -20, -50);
    painter.fillRect(plot, Qt::white);
    painter.drawRect(plot);
    // Without curves, only the empty frame is drawn. Limits that are equal or reversed stop here
    // too, since the scaling below divides by their difference.
    if (shown.Curves.empty() || shown.XMax <= shown.XMin || shown.YMax <= shown.YMin)
        return;
    // Maps a test value to widget pixels. Y is subtracted from the bottom because widget
    // coordinates grow downwards. In a 400 by 300 chart the plot starts at x 60 and its bottom is
    // 249: with X from 400 to 600, 500 lands at 60 + 0.5 * 320 = 220, and with Y from 0 to 20, 5
    // lands at 249 - 0.25 * 210 = 196.5.
    const auto at = [&](const QPointF &point) {
        const double fx = (point.x() - shown.XMin) / (shown.XMax - shown.XMin);
        const double fy = (point.y() - shown.YMin) / (shown.YMax - shown.YMin);
        return QPointF(plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height());
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // The axis limits come with the result and are not fitted to the points here, so parts of a
    // curve beyond them are cut at the plot's edge.
    painter.setClipRect(plot);
    for (const TRequirementTestCurve &curve : shown.Curves) {
        QPolygonF line;
        for (const QPointF &point : curve.Points)
            line << at(point);
        painter.setPen(QPen(curve.Colour, 2));
        painter.drawPolyline(line);
        painter.setBrush(curve.Colour);
        for (const QPointF &point : line)
            painter.drawEllipse(point, 3, 3);
    }
    // Lifts the clipping, without which the labels and the legend outside the plot would not
    // appear.
    painter.restore();
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, plot.top(), plot.left() - 4, 20), Qt::AlignRight, QString::number(shown.YMax));
    painter.drawText(QRect(0, plot.bottom() - 20, plot.left() - 4, 20), Qt::AlignRight, QString::number(shown.YMin));
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, 80, 20), Qt::AlignLeft, QString::number(shown.XMin));
    painter.drawText(QRect(plot.right() - 80, plot.bottom() + 2, 80, 20), Qt::AlignRight, QString::number(shown.XMax));
    painter.drawText(QRect(plot.left(), plot.bottom() + 22, plot.width(), 20), Qt::AlignHCenter, shown.XTitle);
    painter.drawText(QRect(4, 4, width() / 2, 16), Qt::AlignLeft, shown.YTitle);
    int x = plot.left();
    for (const TRequirementTestCurve &curve : shown.Curves) {
        if (!curve.InLegend)
            continue;
        // Each entry takes a 10 pixel square, a 4 pixel gap, the text and 10 pixels of space:
        // after a text 50 pixels wide, the next square starts 74 pixels further right.
        painter.fillRect(QRect(x, 24, 10, 10), curve.Colour);
        painter.drawText(QPoint(x + 14, 34), curve.Legend);
        x += 24 + painter.fontMetrics().horizontalAdvance(curve.Legend);
    }
}

// The horse is held by reference and must outlive the pages.
TRequirementTestPages::TRequirementTestPages(QWidget *parent, const THorse &testHorse, const QStringList &nutrientNames)
    : QWidget(parent), horse(testHorse)
{
    tsRequirementTests = new QWidget(this);
    tsRequirementTests->setObjectName(QStringLiteral("tsRequirementTests"));
    auto *choices = new QGroupBox(tsRequirementTests);
    auto *choiceLayout = new QVBoxLayout(choices);
    rgParameter = new QButtonGroup(this);
    const QStringList items = {
        TranslateKey("RequirementTestBodyWeightTxt"),     TranslateKey("RequirementTestTrainingRangeTxt"),
        TranslateKey("RequirementTestYoungAgeRangeTxt"),  TranslateKey("RequirementTestPregnancyRangeTxt"),
        TranslateKey("RequirementTestLactationRangeTxt"), TranslateKey("RequirementTestSexTxt"),
        TranslateKey("RequirementTestBloodtypeTxt")};
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], choices);
        button->setObjectName(QStringLiteral("rgParameter%1").arg(i));
        // The button's id is its position in items, and btnCalculateClick casts it to
        // TRequirementTestType. The order of the texts must therefore follow the enum: the third
        // button has id 2 and runs the test with value 2.
        rgParameter->addButton(button, i);
        choiceLayout->addWidget(button);
    }
    // With one button checked from the start in an exclusive group, checkedId does not return -1
    // when a test is run.
    rgParameter->button(0)->setChecked(true);
    cbNutrientName = new QComboBox(tsRequirementTests);
    cbNutrientName->setObjectName(QStringLiteral("cbNutrientName"));
    cbNutrientName->setEditable(true);
    cbNutrientName->addItems(nutrientNames);
    // Set after the names are added, because adding items to an empty box selects the first one
    // and would replace this text.
    cbNutrientName->setEditText(QStringLiteral("Nutrient"));
    auto *calculate = new QPushButton(TranslateKey("RequirementTestCalculateTxt"), tsRequirementTests);
    calculate->setObjectName(QStringLiteral("btnCalculate"));
    auto *debug = new QPushButton(TranslateKey("RequirementTestDebugFiveRequirementsTxt"), tsRequirementTests);
    debug->setObjectName(QStringLiteral("btnDebug5Requirements"));
    lblReportedNutrient = new QLabel(tsRequirementTests);
    lblReportedNutrient->setObjectName(QStringLiteral("lblReportedNutrient"));
    meParameterInfo = new QPlainTextEdit(tsRequirementTests);
    meParameterInfo->setObjectName(QStringLiteral("meParameterInfo"));
    meParameterInfo->setReadOnly(true);
    meParameterInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lvReport = new QTreeWidget(tsRequirementTests);
    lvReport->setObjectName(QStringLiteral("lvReport"));
    lvReport->setRootIsDecorated(false);
    connect(calculate, &QPushButton::clicked, this, &TRequirementTestPages::btnCalculateClick);
    connect(debug, &QPushButton::clicked, this, &TRequirementTestPages::btnDebug5RequirementsClick);

    auto *controls = new QVBoxLayout;
    controls->addWidget(cbNutrientName);
    controls->addWidget(calculate);
    controls->addWidget(debug);
    controls->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(choices);
    top->addLayout(controls);
    top->addWidget(lblReportedNutrient);
    top->addWidget(meParameterInfo, 1);
    auto *testsLayout = new QVBoxLayout(tsRequirementTests);
    testsLayout->addLayout(top);
    testsLayout->addWidget(lvReport, 1);

    ReqChart = new TRequirementTestChart(this);
    auto *pages = new QTabWidget(this);
    pages->addTab(tsRequirementTests, TranslateKey("RequirementTestsTabTxt"));
    pages->addTab(ReqChart, TranslateKey("RequirementGraphsTabTxt"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
}

void TRequirementTestPages::btnCalculateClick()
{
    const auto type = static_cast<TRequirementTestType>(rgParameter->checkedId());
    // currentText is what stands in the editable box, so a typed name is used just like one picked
    // from the list.
    showResult(RunRequirementTest(horse, type, cbNutrientName->currentText()));
}

void TRequirementTestPages::showResult(const TRequirementTestResult &result)
{
    lblReportedNutrient->setText(result.ReportedNutrient);
    meParameterInfo->setPlainText(result.Info.join(QLatin1Char('\n')));
    lvReport->clear();
    // clear removes the rows but not the columns, and setHeaderLabels can add columns but not drop
    // them. Setting the count first removes the surplus when a test with fewer columns follows a
    // wider one.
    lvReport->setColumnCount(int(result.Columns.size()));
    lvReport->setHeaderLabels(result.Columns);
    for (int column = 0; column < result.Columns.size(); ++column) {
        lvReport->setColumnWidth(column, 70);
        lvReport->headerItem()->setTextAlignment(column, column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    for (const TRequirementTestRow &row : result.Rows) {
        // The caption fills column 0 and the cells follow from column 1, so three cells occupy
        // columns 1 to 3 and the loop includes the cell count itself. Giving lvReport as the
        // parent appends the row and makes the tree its owner.
        auto *item = new QTreeWidgetItem(lvReport, QStringList{row.Caption} + row.Cells);
        for (int column = 1; column <= row.Cells.size(); ++column)
            item->setTextAlignment(column, Qt::AlignHCenter);
    }
    ReqChart->setResult(result);
}

void TRequirementTestPages::btnDebug5RequirementsClick()
{
    ShowClassicMessage(RequirementEnergyListing(horse));
}

// No member keeps the widgets: they belong to the page as its children and can be found by their
// object names.
TOptimizePage::TOptimizePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsOptimize"));
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblOptimertRasjon"));
    auto *otOpt = new QTableWidget(26, 6, this);
    otOpt->setObjectName(QStringLiteral("otOpt"));
    auto *otOptRation = new QTableWidget(5, 3, this);
    otOptRation->setObjectName(QStringLiteral("otOptRation"));
    otOptRation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *simplex = new QPushButton(TranslateKey("RequirementTestSimplexTxt"), this);
    simplex->setObjectName(QStringLiteral("Simplex"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(otOpt, 1, 0);
    layout->addWidget(otOptRation, 1, 1);
    layout->addWidget(simplex, 2, 0);
}
