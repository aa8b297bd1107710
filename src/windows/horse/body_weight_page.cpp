/*
 * Edits a horse's weight log and keeps the growth graph, the girth field and the written report in
 * step with it. Load hands the horse to the table model and calls Refresh, which sets every
 * control from the horse; later edits change the horse first, then reload the model where needed
 * and call rebuildGraph. That method gathers the points and axes and gives them to the chart
 * object. The report goes through files: the graph is grabbed as a picture, an HTML file is
 * written after it, and the browser reads that file. When the chart module cannot be loaded, a
 * label stands in for the graph and the rest of the page works on.
 */
#include "windows/horse/body_weight_page.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/horse_enumerations.h"
#include "foundation/message_dialogs.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/horse_report_files.h"
#include "platform/named_control.h"
#include "presentation/body_weight_rules.h"
#include "presentation/weights_model.h"
#include "widgets/enter_moves_down.h"
#include "widgets/masked_number_delegate.h"
#include "widgets/report_browser.h"
#include "windows/horse/loaded_body_weight_chart.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The order is a contract: the items of both condition boxes are added and renamed in it, a box's
// index picks the condition from it, and the horse's HullIndex is set as that index.
constexpr TBodyCondition BodyWeightConditions[] = {TBodyCondition::bcThin, TBodyCondition::bcAverage,
                                                   TBodyCondition::bcFat};

QComboBox *MakeConditionBox(const char *name, QWidget *parent)
{
    auto *box = Named(new QComboBox(parent), name);
    for (TBodyCondition condition : BodyWeightConditions)
        box->addItem(BodyConditionDisplayName(condition));
    return box;
}

// Gives the x coordinate of a chart point. The ends of the time axis go through the same
// DateTimeToQDateTime, so that points and axis agree.
qint64 BodyWeightChartTime(TDateTime date)
{
    return DateTimeToQDateTime(date).toMSecsSinceEpoch();
}

} // namespace

TBodyWeightPage::TBodyWeightPage(QWidget *parent, const QStringList &chartModuleFileNames)
    : THorseWindowPage(parent), m_model(new TWeightsModel(this))
{
    setObjectName(QStringLiteral("tsBodyWeight"));
    otWeights = Named(new QTableView(this), "otWeights");
    otWeights->setModel(m_model);
    otWeights->verticalHeader()->hide();
    otWeights->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *weightDelegate =
        new TMaskedNumberDelegate([](const QModelIndex &) { return QStringLiteral("####"); }, otWeights);
    otWeights->setItemDelegateForColumn(TWeightsModel::WeightColumn, weightDelegate);
    EnterMovesDown(*otWeights, *weightDelegate);
    // The weight column has its own delegate; the other columns use the view's default one, which
    // needs the same handling of Enter.
    EnterMovesDown(*otWeights, *otWeights->itemDelegate());
    otWeights->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    otWeights->setMinimumWidth(260);
    btnAddWeight = Named(new QPushButton(this), "btnAddWeight");
    btnDeleteWeight = Named(new QPushButton(this), "btnDeleteWeight");
    btnSorter = Named(new QPushButton(this), "btnSorter");

    paBWAdjustments = Named(new QWidget(this), "paBWAdjustments");
    TurboMeter = Named(new QSlider(Qt::Horizontal, paBWAdjustments), "TurboMeter");
    // Hundredths of the maintenance factor: setAdjustment turns -50 to 50 into -0.5 to 0.5.
    TurboMeter->setRange(-50, 50);
    TurboMeter->setSingleStep(1);
    TurboMeter->setPageStep(10);
    TurboMeter->setTickInterval(5);
    TurboMeter->setTickPosition(QSlider::TicksBelow);
    weightCorrectionDown = Named(new QToolButton(paBWAdjustments), "weightCorrectionSpinnerDown");
    weightCorrectionDown->setArrowType(Qt::LeftArrow);
    weightCorrectionUp = Named(new QToolButton(paBWAdjustments), "weightCorrectionSpinnerUp");
    weightCorrectionUp->setArrowType(Qt::RightArrow);
    lblKorr0 = Named(new QPushButton(QStringLiteral("0"), paBWAdjustments), "lblKorr0");
    lblKorr0->setFlat(true);
    lblBWAdjustment = Named(new QLabel(paBWAdjustments), "lblBWAdjustment");
    auto *adjustment = new QGridLayout(paBWAdjustments);
    adjustment->addWidget(weightCorrectionDown, 0, 0);
    adjustment->addWidget(TurboMeter, 0, 1);
    adjustment->addWidget(weightCorrectionUp, 0, 2);
    adjustment->addWidget(lblKorr0, 1, 1, Qt::AlignHCenter);
    adjustment->addWidget(lblBWAdjustment, 2, 0, 1, 3);

    cbHull = MakeConditionBox("cbHull", this);
    nfChestGirth = Named(new QLineEdit(this), "nfChestGirth");
    // Lets through digits only, at most four, and also an empty field. Whether the girth is a
    // possible one is tested in EstimateFromChestGirth.
    nfChestGirth->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), nfChestGirth));
    nfChestGirth->setMaximumWidth(80);
    btnNfChestGirthOK = Named(new QPushButton(TranslateKey("ReadyTxt"), this), "btnNfChestGirthOK");
    btnShowWeightHelp = Named(new QPushButton(this), "btnShowWeightHelp");
    paGirthCalculator = Named(new QWidget(this), "paGirthCalculator");
    cbGirthCalcHull = MakeConditionBox("cbGirthCalcHull", paGirthCalculator);
    cbGirthCalcWeights = Named(new QComboBox(paGirthCalculator), "cbGirthCalcWeights");
    lblEstimatedGirth = Named(new QLabel(paGirthCalculator), "lblEstimatedGirth");
    lblEstimatedGirth->setWordWrap(true);
    lblGirthCm = Named(new QLabel(paGirthCalculator), "lblGirthCm");
    auto *calculator = new QGridLayout(paGirthCalculator);
    calculator->addWidget(cbGirthCalcWeights, 0, 0);
    calculator->addWidget(cbGirthCalcHull, 0, 1);
    calculator->addWidget(lblEstimatedGirth, 1, 0);
    calculator->addWidget(lblGirthCm, 1, 1);
    paGirthCalculator->hide();

    paWeightGraph = Named(new QWidget(this), "paWeightGraph");
    lblWeightGraph = Named(new QLabel(paWeightGraph), "lblWeightGraph");
    lblWeightGraph->setWordWrap(true);
    // Must come before the layout below, since it sets VektGraf, to the chart's view or to the
    // label that replaces it.
    buildChart(chartModuleFileNames);
    auto *graph = new QVBoxLayout(paWeightGraph);
    graph->setContentsMargins(0, 0, 0, 0);
    graph->addWidget(lblWeightGraph);
    graph->addWidget(VektGraf, 1);
    wbBodyWeight = Named(new TReportBrowser(this), "wbBodyWeight");
    wbBodyWeight->hide();
    btnShowGraph = Named(new QPushButton(this), "btnShowGraph");
    btnShowReport = Named(new QPushButton(this), "btnShowReport");
    btnPrintBodyWeights = Named(new QPushButton(this), "btnPrintBodyWeights");
    btnPrintBodyWeights->setEnabled(false); // until the window binds it to its output command
    btnEmailBodyWeight = Named(new QPushButton(this), "btnEmailBodyWeight");
    btnCopyToClipBoardBWGraph = Named(new QPushButton(this), "btnCopyToClipBoardBWGraph");
    btnWeightHelpTiskel = Named(new QPushButton(this), "btnWeightHelpTiskel");

    auto *logButtons = new QHBoxLayout;
    logButtons->addWidget(btnAddWeight);
    logButtons->addWidget(btnDeleteWeight);
    logButtons->addWidget(btnSorter);
    auto *girth = new QHBoxLayout;
    girth->addWidget(cbHull);
    girth->addWidget(nfChestGirth);
    girth->addWidget(btnNfChestGirthOK);
    girth->addWidget(btnShowWeightHelp);
    auto *left = new QVBoxLayout;
    left->addWidget(otWeights, 1);
    left->addLayout(logButtons);
    left->addWidget(paBWAdjustments);
    left->addLayout(girth);
    left->addWidget(paGirthCalculator);
    // Two rows of commands, so that the page fits the child-window area of a 1366 x 768 screen.
    auto *outputs = new QGridLayout;
    QWidget *const outputButtons[] = {
        btnShowGraph,       btnShowReport, btnPrintBodyWeights, btnEmailBodyWeight, btnCopyToClipBoardBWGraph,
        btnWeightHelpTiskel};
    // Three buttons to a row: the fifth, i = 4, goes to row 1, column 1.
    for (int i = 0; i < int(std::size(outputButtons)); ++i)
        outputs->addWidget(outputButtons[i], i / 3, i % 3);
    // The empty column 3 takes up the spare width and pushes the ready button in column 4 to the
    // right edge.
    outputs->setColumnStretch(3, 1);
    outputs->addWidget(MakeReadyImage("imgBodyWeightsReady", this), 1, 4);
    auto *right = new QVBoxLayout;
    right->addWidget(paWeightGraph, 1);
    right->addWidget(wbBodyWeight, 1);
    right->addLayout(outputs);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);

    connect(btnAddWeight, &QPushButton::clicked, this, [this] { addWeight(); });
    connect(btnDeleteWeight, &QPushButton::clicked, this, [this] { deleteWeight(); });
    connect(btnSorter, &QPushButton::clicked, this, [this] { sortWeights(); });
    // valueChanged also follows moves made by code, so the two spinner buttons, the zero button
    // and Refresh all store their value through setAdjustment.
    connect(TurboMeter, &QSlider::valueChanged, this, [this](int position) { setAdjustment(position); });
    // The slider keeps its value within its range: at 50 a further click changes nothing and sends
    // no signal.
    connect(weightCorrectionUp, &QToolButton::clicked, this, [this] { TurboMeter->setValue(TurboMeter->value() + 1); });
    connect(weightCorrectionDown, &QToolButton::clicked, this,
            [this] { TurboMeter->setValue(TurboMeter->value() - 1); });
    connect(lblKorr0, &QPushButton::clicked, this, [this] { TurboMeter->setValue(0); });
    // activated comes only from a choice by the user. With currentIndexChanged, Refresh would
    // bring up the estimate's question whenever it sets the box.
    connect(cbHull, &QComboBox::activated, this, [this] {
        if (!nfChestGirth->text().isEmpty())
            EstimateFromChestGirth();
    });
    // An empty field passes the validator too; it is read as 0 and goes to the range check.
    connect(nfChestGirth, &QLineEdit::returnPressed, this, [this] { EstimateFromChestGirth(); });
    connect(btnNfChestGirthOK, &QPushButton::clicked, this, [this] {
        if (nfChestGirth->text().isEmpty())
            ShowClassicMessage(TranslateKey("ChestCircumferenceTxt") + QLatin1Char(' ')
                               + TranslateKeyLowerFirst("MissingTxt"));
        else
            EstimateFromChestGirth();
    });
    connect(btnShowWeightHelp, &QPushButton::clicked, this, [this] {
        if (paGirthCalculator->isVisible())
            paGirthCalculator->hide();
        else
            showCalculator();
    });
    // As for cbHull, only the user's choice counts, so showCalculator can fill and set these boxes
    // without starting a calculation.
    connect(cbGirthCalcWeights, &QComboBox::activated, this, [this] { calculateGirth(); });
    connect(cbGirthCalcHull, &QComboBox::activated, this, [this] { calculateGirth(); });
    connect(btnShowGraph, &QPushButton::clicked, this, [this] { showGraph(); });
    connect(btnShowReport, &QPushButton::clicked, this, [this] { showReport(); });
    // The model has changed the horse's log already; what remains is to bring the graph and the
    // girth field after it.
    connect(m_model, &TWeightsModel::WeightEdited, this, [this](int row) {
        rebuildGraph();
        if (const TWeight *weight = m_horse ? m_horse->BodyWeights.GetWeight(row) : nullptr)
            showGirthOfWeight(weight->Weight);
    });
    // The view got this selection model from setModel above, so the connection must be made after
    // that call. It also acts when SetActiveEntry moves the cursor.
    connect(otWeights->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                const TWeight *weight = m_horse ? m_horse->BodyWeights.GetWeight(current.row()) : nullptr;
                // A young horse's first entry is its birth weight: no girth to show.
                if (weight && !(current.row() == 0 && !m_horse->IsAdult()))
                    showGirthOfWeight(weight->Weight);
            });
    // Needs all the widgets made above. The Refresh at its end returns at once while there is no
    // horse.
    Oversett();
}

// Members are destroyed before the QWidget base deletes its children, so m_chart goes before the
// view it draws on, as TBodyWeightChart requires.
TBodyWeightPage::~TBodyWeightPage() = default;

// Leaves VektGraf pointing to a widget in either case, so the layout and the grabbing of the
// picture need no test; code that draws must test m_chart.
void TBodyWeightPage::buildChart(const QStringList &moduleFileNames)
{
    TLoadedBodyWeightChart loaded = MakeBodyWeightChart(ShortDateFormat(), paWeightGraph, moduleFileNames);
    m_chart = std::move(loaded.Chart);
    if (m_chart) {
        VektGraf = Named(m_chart->View(), "VektGraf");
        return;
    }
    // The reason for the failure is put into the text, and the label then takes the chart's place
    // in the layout.
    auto *missing = Named(new QLabel(paWeightGraph), "lblWeightChartMissing");
    missing->setText(TranslateKey("WeightChartCannotBeShownChartPartNotLoadedTxt").arg(loaded.Error));
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignCenter);
    VektGraf = missing;
}

void TBodyWeightPage::Oversett()
{
    btnAddWeight->setText(TranslateKey("NewTxt"));
    btnDeleteWeight->setText(TranslateKey("DeleteTxt"));
    btnSorter->setText(TranslateKey("SortTxt"));
    btnShowWeightHelp->setText(TranslateKey("ChestCircumferenceTxt"));
    btnShowGraph->setText(TranslateKey("ShowGraphTxt"));
    btnShowReport->setText(TranslateKey("ShowReportTxt"));
    btnPrintBodyWeights->setText(TranslateKey("PrintTxt"));
    btnEmailBodyWeight->setText(TranslateKey("EmailTxt"));
    btnCopyToClipBoardBWGraph->setText(TranslateKey("CopyTxt"));
    btnWeightHelpTiskel->setText(TranslateKey("HelpTxt"));
    // The items are renamed in place, which keeps the chosen index; refilling the boxes would lose
    // it.
    for (QComboBox *box : {cbHull, cbGirthCalcHull})
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, BodyConditionDisplayName(BodyWeightConditions[i]));
    // The graph's label, the adjustment text and other texts built from the horse are translated
    // by building them again.
    Refresh();
}

void TBodyWeightPage::Load(THorse &horse)
{
    // The page only points to the horse; it must live until Clear or the next Load.
    m_horse = &horse;
    m_model->SetHorse(&horse);
    Refresh();
}

void TBodyWeightPage::Refresh()
{
    if (!m_horse)
        return;
    cbHull->setCurrentIndex(m_horse->HullIndex());
    cbGirthCalcHull->setCurrentIndex(m_horse->HullIndex());
    // Runs before the model is reloaded and the last entry is chosen, so that an entry logged here
    // shows at once.
    LogDefaultWeightWhenEmpty(*m_horse);
    const int position = MaintenanceAdjustmentPosition(m_horse->Data.UserDefMaintenanceEnergyFactor);
    // The slider sends valueChanged only when its value really changes. If the horse shown before
    // had the same position, setValue would do nothing and the adjustment text would not be
    // written for this one, hence the direct call.
    if (TurboMeter->value() == position)
        setAdjustment(position);
    else
        TurboMeter->setValue(position);
    // The adjustment is for adult horses; setAdjustment also ignores the slider for a young one.
    paBWAdjustments->setVisible(m_horse->IsAdult());
    m_model->Reload();
    // Count - 1 is -1 for an empty log, which SetActiveEntry ignores.
    SetActiveEntry(m_horse->BodyWeights.Count() - 1);
    // Comes after the choice of the entry, whose handler may also write the girth field; the last
    // body weight has the final word.
    showGirthOfWeight(m_horse->GetLastBW());
    rebuildGraph();
}

void TBodyWeightPage::Clear()
{
    // The horse is dropped before the model is emptied, so that handlers called meanwhile find
    // none.
    m_horse = nullptr;
    m_model->SetHorse(nullptr);
    if (m_chart)
        m_chart->Clear();
    wbBodyWeight->clear();
}

int TBodyWeightPage::ActiveEntry() const
{
    // Gives -1 when no cell is current, since an invalid index has that row.
    return otWeights->currentIndex().row();
}

void TBodyWeightPage::SetActiveEntry(int entry)
{
    // An entry outside the table leaves the cursor where it is: with three rows, 0 to 2 are
    // accepted.
    if (entry >= 0 && entry < m_model->rowCount())
        otWeights->setCurrentIndex(m_model->index(entry, TWeightsModel::WeightColumn));
}

void TBodyWeightPage::showGirthOfWeight(double weight)
{
    // A weight at or below the birth weight leaves the field unchanged: for a birth weight of 50
    // kg, 50 writes nothing and 51 writes its girth.
    if (m_horse && weight > m_horse->BirthWeight())
        nfChestGirth->setText(QString::number(m_horse->CalculateChestGirth(weight)));
}

void TBodyWeightPage::addWeight()
{
    if (!m_horse)
        return;
    AddWeightEntry(*m_horse);
    // A full Refresh, and not a mere reload, because the cursor and the girth field must follow to
    // the last entry.
    Refresh();
}

void TBodyWeightPage::deleteWeight()
{
    const int entry = ActiveEntry();
    // No horse, no current row (entry is -1) and an empty log all end in the same message; Delete
    // is thus not called with a negative entry.
    if (!m_horse || entry < 0 || m_horse->BodyWeights.Count() == 0) {
        ShowClassicMessage(TranslateKey("NothingToDeleteTxt"));
        return;
    }
    m_horse->BodyWeights.Delete(entry);
    // Deleting the only entry empties the log; Refresh calls LogDefaultWeightWhenEmpty for that
    // case before it reloads the table.
    Refresh();
}

void TBodyWeightPage::sortWeights()
{
    if (!m_horse)
        return;
    m_horse->BodyWeights.SortByDate();
    // After sorting, a row can stand for another entry, so the table must be read again. No entry
    // is chosen here, unlike in Refresh.
    m_model->Reload();
    rebuildGraph();
}

void TBodyWeightPage::setAdjustment(int position)
{
    // Refresh moves the slider for a young horse too; returning here keeps its stored factor
    // unchanged.
    if (!m_horse || !m_horse->IsAdult())
        return;
    // Position 10 is stored as 0.1. The divisor must be a floating-point number: a whole-number
    // division would give 0 for each position of the slider.
    m_horse->Data.UserDefMaintenanceEnergyFactor = position / 100.0;
    const TMaintenanceAdjustmentText text = MaintenanceAdjustmentText(position);
    lblBWAdjustment->setText(text.Text);
    lblBWAdjustment->setStyleSheet(text.Red ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// Proposes a body weight from the girth typed in and takes it into the log if the user accepts.
// CalculateBodyWeight has no arguments: girth and condition reach it through the horse's data, so
// both are stored there first.
void TBodyWeightPage::EstimateFromChestGirth()
{
    if (!m_horse)
        return;
    const int girth = nfChestGirth->text().toInt();
    m_horse->Data.ChestGirth = girth;
    if (!ChestGirthInRange(girth)) {
        ShowClassicMessage(TranslateKey("ChestCircumferenceTxt") + QStringLiteral("....")
                           + TranslateKey("WithinIntervalTxt") + QStringLiteral(" 64 - 360 cm"));
        return;
    }
    // A box without a choice has index -1, which is raised to 0, the first condition.
    m_horse->Data.BodyConditionFactor =
        FactorForBodyCondition(BodyWeightConditions[std::max(cbHull->currentIndex(), 0)]);
    const double estimate = m_horse->CalculateBodyWeight();
    // Rounding is for the question only: an estimate of 412.6 is shown as 413 kg, but passed on
    // below as 412.6.
    const int answer = YesNoDialog(TranslateKey("BodyWeightTxt"),
                                   TranslateKey("NewBodyWeightTxt") + QLatin1Char(' ')
                                       + QString::number(std::lround(estimate)) + QStringLiteral(" kg"),
                                   TranslateKey("AcceptTxt") + QLatin1Char('?'));
    // Any other answer leaves the weight log as it is.
    if (answer != 6)
        return;
    // Table and graph need redrawing only when the estimate was taken.
    if (AcceptWeightEstimate(*m_horse, ActiveEntry(), estimate)) {
        m_model->Reload();
        rebuildGraph();
    }
}

void TBodyWeightPage::showCalculator()
{
    if (!m_horse)
        return;
    cbHull->setCurrentIndex(m_horse->HullIndex());
    cbGirthCalcHull->setCurrentIndex(m_horse->HullIndex());
    // Fills the girth field first, because the text of lblEstimatedGirth below is read from it.
    showGirthOfWeight(m_horse->GetLastBW());
    const TGirthCalculatorRange range = GirthCalculatorRange(ExpectedAdultWeightOf(*m_horse), !m_horse->IsAdult());
    cbGirthCalcWeights->clear();
    cbGirthCalcWeights->addItems(GirthCalculatorWeights(range));
    // Choosing the item by code starts no calculation; calculateGirth runs once the user picks a
    // weight or a condition.
    cbGirthCalcWeights->setCurrentIndex(GirthCalculatorSelection(range, m_horse->GetLastBW()));
    lblEstimatedGirth->setText(AdultOrYoungText(*m_horse) + QStringLiteral(", ")
                               + TranslateKeyLowerFirst("CalculatedTxt") + QLatin1Char(' ')
                               + TranslateKeyLowerFirst("ChestCircumferenceTxt") + QStringLiteral(": ")
                               + nfChestGirth->text() + QStringLiteral(" cm"));
    // Hides the result of an earlier calculation, which does not belong to the newly chosen
    // weight.
    lblGirthCm->hide();
    paGirthCalculator->show();
}

void TBodyWeightPage::calculateGirth()
{
    if (!m_horse)
        return;
    const double weight = GirthCalculatorWeightOf(cbGirthCalcWeights->currentText());
    // The calculator only tries out a condition. CalculateChestGirth takes the factor from the
    // horse, so the factor is exchanged for the one call and put back after it; a return in
    // between would leave the tried condition in the horse's data.
    const double kept = m_horse->Data.BodyConditionFactor;
    m_horse->Data.BodyConditionFactor =
        FactorForBodyCondition(BodyWeightConditions[std::max(cbGirthCalcHull->currentIndex(), 0)]);
    const int girth = m_horse->CalculateChestGirth(weight);
    m_horse->Data.BodyConditionFactor = kept;
    lblEstimatedGirth->setText(AdultOrYoungText(*m_horse) + QStringLiteral(", ")
                               + TranslateKeyLowerFirst("CalculatedChestCircumferenceTxt"));
    lblGirthCm->setText(QString::number(girth) + QStringLiteral(" cm"));
    lblGirthCm->show();
}

// Builds the chart's whole content from the horse each time and hands it over in one call, so
// callers need only change the horse first.
void TBodyWeightPage::rebuildGraph()
{
    if (!m_horse)
        return;
    const bool shown = WeightGraphShown(*m_horse);
    // While the report is on show, the graph stays hidden but its content is still brought up to
    // date.
    paWeightGraph->setVisible(shown && !wbBodyWeight->isVisible());
    if (!shown)
        return;
    const TDateTime today = Today();
    const bool young = !m_horse->IsAdult();
    lblWeightGraph->setText(WeightGraphLabel(*m_horse, today));
    // The label above is set before this test, so its text appears even without a chart.
    if (!m_chart)
        return;
    TBodyWeightChartContent content;
    content.Title = m_horse->HorseName;
    content.GrowthBand = young;
    const TWeightGraphAxes axes = WeightGraphAxes(*m_horse, today);
    // A young horse's axis starts at birth. An adult's begins as the axis end and is moved back by
    // the loop over the logged weights.
    TDateTime start = young ? DateOf(m_horse->Data.BirthDate) : axes.TimeEnd;
    if (young) {
        for (const TWeightBandPoint &point : WeightGraphBand(*m_horse, axes.TimeEnd)) {
            content.Lower << QPointF(BodyWeightChartTime(point.Date), point.Lower);
            content.Upper << QPointF(BodyWeightChartTime(point.Date), point.Upper);
        }
        content.Today = QPointF(BodyWeightChartTime(today), m_horse->TheoreticalBodyWeight(today));
    }
    // The points keep the order of the log, which need not be by date, so the earliest date is
    // sought over all entries and not taken from the first.
    for (int i = 0; i < m_horse->BodyWeights.Count(); ++i) {
        const TWeight *weight = m_horse->BodyWeights.GetWeight(i);
        content.Logged << QPointF(BodyWeightChartTime(weight->Date), weight->Weight);
        start = std::min(start, DateOf(weight->Date));
    }
    // An adult's axis begins 15 days before its earliest weight: one from 20 March gives 5 March.
    // The axis thus has some length even when the only weight lies at its end.
    content.TimeStart = DateTimeToQDateTime(start - (young ? 0 : 15));
    content.TimeEnd = DateTimeToQDateTime(axes.TimeEnd);
    content.WeightMax = axes.WeightMax;
    content.WeightStep = WeightAxisStep(axes.WeightMax);
    m_chart->Show(content);
}

void TBodyWeightPage::WriteGraphAndReport()
{
    ShowFailure(WriteGraphAndReportFiles());
}

OperationResult TBodyWeightPage::WriteGraphAndReportFiles()
{
    // Without a horse there is nothing to write, and that counts as success.
    if (!m_horse)
        return OperationResult::success();
    // The picture is taken from the widget, so the graph must match the horse's present data
    // first.
    rebuildGraph();
    const bool hidden = !paWeightGraph->isVisible();
    // A hidden graph may not have been given a useful size by its layout; this sets the picture's
    // size. The layout sizes the widget again when it is shown.
    if (hidden)
        VektGraf->resize(800, 500);
    const QImage picture = VektGraf->grab().toImage();
    // The picture is written before the report, and a failure here ends the work without writing
    // the HTML file.
    if (OperationResult written = WriteHorseReportPicture(*m_horse, hrBodyWeightGraph, picture); !written)
        return written;
    return WeightDevelopmentGraphicAsHTMLFile(*m_horse);
}

QImage TBodyWeightPage::ShownGraphPicture() const
{
    // Gives an empty image unless the graph is really on screen, which includes the page around
    // it; WriteGraphAndReportFiles grabs a hidden graph as well.
    return VektGraf->isVisible() ? VektGraf->grab().toImage() : QImage();
}

QList<QAbstractButton *> TBodyWeightPage::OutputButtons() const
{
    // The page connects none of these four to an action of its own.
    return {btnPrintBodyWeights, btnEmailBodyWeight, btnCopyToClipBoardBWGraph, btnWeightHelpTiskel};
}

// Writes the files anew and returns the browser with the fresh report; null when there is no horse
// or when writing failed, which the user has then been told.
QTextBrowser *TBodyWeightPage::RewrittenReport()
{
    if (!m_horse)
        return nullptr;
    if (const OperationResult written = WriteGraphAndReportFiles(); !written) {
        ShowFailure(written);
        return nullptr;
    }
    wbBodyWeight->setSource(QUrl::fromLocalFile(PathHorseInfoFileName(*m_horse, hrBodyWeight)));
    // QTextBrowser does not read a file again when the same address is set, so without this it
    // would keep showing the report from before the rewrite.
    wbBodyWeight->reload();
    return wbBodyWeight;
}

void TBodyWeightPage::showGraph()
{
    WriteGraphAndReport();
    wbBodyWeight->hide();
    // rebuildGraph kept the graph hidden while the report was visible, so it must be shown here,
    // after the browser is hidden.
    paWeightGraph->setVisible(m_horse && WeightGraphShown(*m_horse));
}

void TBodyWeightPage::showReport()
{
    if (!m_horse)
        return;
    // Done before the graph is hidden below, so that a graph on screen is grabbed at the size the
    // user sees.
    WriteGraphAndReport();
    // A second click on the button goes back to the graph. The browser must be hidden first, since
    // rebuildGraph shows the graph only when the report is not visible.
    if (wbBodyWeight->isVisible()) {
        wbBodyWeight->hide();
        rebuildGraph();
        return;
    }
    paWeightGraph->hide();
    wbBodyWeight->show();
    const QString path = PathHorseInfoFileName(*m_horse, hrBodyWeight);
    // Only a file that is really there is opened.
    if (!path.isEmpty() && QFile::exists(path))
        wbBodyWeight->setSource(QUrl::fromLocalFile(path));
}
