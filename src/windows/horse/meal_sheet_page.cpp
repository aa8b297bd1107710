/*
 * Lets the user give out a horse's daily feed amounts over its meals, with two grids that stand on
 * one shared TMealSheet. The current cell of the meal grid is the page's only record of the active
 * row and meal; the feed grid, the distribution buttons and the spinner all work from it. Changes
 * go to the sheet, whose Changed signal redraws the starch table and whose WasReset signal sizes
 * the meal columns again. The starch table and the meal chart take turns in the same place, and a
 * step with the buttons or the spinner brings the table back. Load opens a horse in the sheet, and
 * the report and chart code does nothing while the sheet has none.
 */
#include "windows/horse/meal_sheet_page.h"

#include "foundation/html_clipboard.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/meal_chart.h"
#include "nutrition/feed_info.h"
#include "platform/named_control.h"
#include "presentation/meal_allocation.h"
#include "presentation/meal_sheet_model.h"
#include "presentation/starch_per_meal.h"
#include "widgets/masked_number_delegate.h"
#include "widgets/report_browser.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Holds what both grids share, so that their rows look and behave alike. Editing is switched on
// here, and the feed grid turns it off again after the call.
QTableView *MakeMealGrid(const char *name, QWidget *parent)
{
    auto *grid = Named(new QTableView(parent), name);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    return grid;
}
} // namespace

TMealSheetPage::TMealSheetPage(QWidget *parent)
    : THorseWindowPage(parent), m_sheet(new TMealSheet(this)), m_feedsModel(new TMealFeedsModel(*m_sheet, this)),
      m_mealsModel(new TMealAmountsModel(*m_sheet, this))
{
    setObjectName(QStringLiteral("tsMealSheet"));
    otFeeds = MakeMealGrid("otFeeds", this);
    otFeeds->setModel(m_feedsModel);
    // Overrides the triggers from MakeMealGrid: amounts are typed in the meal grid only.
    otFeeds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    otFeeds->setSelectionBehavior(QAbstractItemView::SelectRows);
    otFeeds->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    otMealSheet = MakeMealGrid("otMealSheet", this);
    otMealSheet->setModel(m_mealsModel);
    // The mask is looked up by the row's type when the delegate asks for it, so rows of different
    // types can have different masks in the same column.
    otMealSheet->setItemDelegate(new TMaskedNumberDelegate(
        [this](const QModelIndex &index) { return MealCellMask(m_sheet->Type(index.row())); }, otMealSheet));
    // The two grids scroll together.
    connect(otFeeds->verticalScrollBar(), &QScrollBar::valueChanged, otMealSheet->verticalScrollBar(),
            &QScrollBar::setValue);
    // The two connections do not chase each other, because a scroll bar emits valueChanged only
    // when its value really changes. Scrolling one grid to 5 sets the other to 5, which sets the
    // first to 5 again, and there it stops.
    connect(otMealSheet->verticalScrollBar(), &QScrollBar::valueChanged, otFeeds->verticalScrollBar(),
            &QScrollBar::setValue);

    lblMealTimes = Named(new QLabel(this), "lblMealTimes");
    gbFeedDistribution = Named(new QGroupBox(this), "gbFeedDistribution");
    btnFordelLikt = Named(new QPushButton(gbFeedDistribution), "btnFordelLikt");
    btnGiResten = Named(new QPushButton(gbFeedDistribution), "btnGiResten");
    btnNullstill = Named(new QPushButton(gbFeedDistribution), "btnNullstill");
    auto *distribution = new QHBoxLayout(gbFeedDistribution);
    // One handler serves the three buttons; each connection passes its own button, and
    // mealButtonClicked compares the pointer to find the action.
    for (QPushButton *button : {btnFordelLikt, btnGiResten, btnNullstill}) {
        distribution->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { mealButtonClicked(button); });
    }
    auto *spinner = Named(new QWidget(this), "OvcSpinner1");
    SpinnerUp = Named(new QToolButton(spinner), "OvcSpinner1Up");
    SpinnerUp->setArrowType(Qt::UpArrow);
    SpinnerDown = Named(new QToolButton(spinner), "OvcSpinner1Down");
    SpinnerDown->setArrowType(Qt::DownArrow);
    auto *spinnerLayout = new QVBoxLayout(spinner);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    spinnerLayout->addWidget(SpinnerUp);
    spinnerLayout->addWidget(SpinnerDown);
    spinnerLayout->addStretch();
    connect(SpinnerUp, &QToolButton::clicked, this, [this] { spin(true); });
    connect(SpinnerDown, &QToolButton::clicked, this, [this] { spin(false); });

    wbStarch = Named(new TReportBrowser(this), "wbStarch");
    // A click on a link must not make the browser leave the starch table for another page.
    wbStarch->setOpenLinks(false);
    btnCopyStarchPerMealToClipBoard = Named(new QPushButton(this), "btnCopyStarchPerMealToClipBoard");
    btnShowMealChart = Named(new QPushButton(this), "btnShowMealChart");
    btnPrintMealchart = Named(new QPushButton(this), "btnPrintMealchart");
    btnCopyMealChartToClipBoard = Named(new QPushButton(this), "btnCopyMealChartToClipBoard");
    btnStableFeedingHours = Named(new QPushButton(this), "btnStableFeedingHours");
    paMealSheet = Named(new QWidget(this), "paMealSheet");
    imgMealSheet = Named(new QLabel(paMealSheet), "imgMealSheet");
    imgMealSheet->setAlignment(Qt::AlignCenter);
    // The chart is drawn to the size the label has; the drawn picture must not make it grow, or each
    // new drawing takes more of the grids' room.
    imgMealSheet->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // With the Ignored policy the label's size hint counts for nothing, so this minimum is what
    // secures room for the chart.
    imgMealSheet->setMinimumSize(400, 200);
    (new QVBoxLayout(paMealSheet))->addWidget(imgMealSheet);
    paMealSheet->hide();

    connect(btnCopyStarchPerMealToClipBoard, &QPushButton::clicked, this, [this] {
        if (m_sheet->Horse())
            (void)CopyHTMLToClipboard(StarchPerMealHtml(*m_sheet->Horse()));
    });
    connect(btnShowMealChart, &QPushButton::clicked, this, [this] { showMealChart(); });
    btnPrintMealchart->setEnabled(false); // until the window binds it to its print command
    connect(btnCopyMealChartToClipBoard, &QPushButton::clicked, this, [this] { copyMealChart(); });
    connect(btnStableFeedingHours, &QPushButton::clicked, this, [this] { Q_EMIT StableFeedingHoursRequested(); });
    // The button and spinner handlers do not redraw the starch table themselves; they rely on this
    // signal from the sheet.
    connect(m_sheet, &TMealSheet::Changed, this, [this] { showStarchPerMeal(); });
    connect(m_sheet, &TMealSheet::WasReset, this, [this] { sizeGrids(); });
    // The rows of both grids move together.
    connect(otMealSheet->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { rowEntered(current.row()); });
    // The row test ends the exchange between the grids: when rowEntered moves the feed grid, its
    // row already equals ActiveRow and nothing more is set. The meal is kept, and -1 (no current
    // cell yet) becomes 0. Both connections need the selection models that setModel created, so
    // they must come after it, and a later setModel would leave them behind.
    connect(otFeeds->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid() && current.row() != ActiveRow())
            SetActiveCell(current.row(), std::max(ActiveMeal(), 0));
    });

    auto *grids = new QHBoxLayout;
    grids->addWidget(otFeeds, 3);
    grids->addWidget(otMealSheet, 4);
    grids->addWidget(spinner);
    auto *times = new QVBoxLayout;
    times->addWidget(lblMealTimes);
    times->addStretch();
    grids->addLayout(times);
    auto *chartButtons = new QHBoxLayout;
    for (QPushButton *button :
         {btnShowMealChart, btnPrintMealchart, btnCopyMealChartToClipBoard, btnStableFeedingHours})
        chartButtons->addWidget(button);
    chartButtons->addStretch();
    chartButtons->addWidget(MakeReadyImage("imgMealSheetReady", this));
    auto *starch = new QHBoxLayout;
    starch->addWidget(wbStarch, 1);
    starch->addWidget(btnCopyStarchPerMealToClipBoard, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids, 3);
    layout->addWidget(gbFeedDistribution);
    layout->addLayout(starch, 2);
    layout->addWidget(paMealSheet, 3);
    layout->addLayout(chartButtons);
    // Must come after all the widgets exist, since it writes a text to nearly every button above.
    Oversett();
}

TMealSheetPage::~TMealSheetPage() = default;

// Can be called again whenever the language changes. It ends with Refresh so that the grids and
// the starch table are drawn anew together with the captions.
void TMealSheetPage::Oversett()
{
    gbFeedDistribution->setTitle(TranslateKey("MealsTxt"));
    btnFordelLikt->setText(TranslateKey("DistributeEquallyTxt"));
    btnGiResten->setText(TranslateKey("GiveRestOfFeedTxt"));
    btnNullstill->setText(TranslateKey("ResetTxt"));
    btnCopyStarchPerMealToClipBoard->setText(TranslateKey("CopyTxt"));
    btnShowMealChart->setText(TranslateKey("MealChartTxt"));
    btnPrintMealchart->setText(TranslateKey("PrintTxt"));
    btnCopyMealChartToClipBoard->setText(TranslateKey("CopyTxt"));
    btnStableFeedingHours->setText(TranslateKey("FeedingHoursInStableTxt"));
    Refresh();
}

void TMealSheetPage::Load(THorse &horse)
{
    // When Open returns false the page stays as it is, with its active cell, chart panel and
    // button states untouched.
    if (!m_sheet->Open(horse))
        return;
    // A chart still showing was drawn for the horse loaded before.
    showChartPanel(false);
    lblMealTimes->setText(MealTimesText(horse));
    gbFeedDistribution->setVisible(m_sheet->MealCount() > 0);
    SetActiveCell(0, 0);
    // These two lines come after SetActiveCell because moving the current cell runs rowEntered,
    // which sets the same buttons from the line's state. The state set here is the one that holds
    // until the next move or step.
    btnFordelLikt->setEnabled(true);
    btnGiResten->setEnabled(true);
    showStarchPerMeal();
}

// Only repaints the visible cells and rebuilds the starch table. The models are not reset, so the
// active cell stays where it was.
void TMealSheetPage::Refresh()
{
    if (!m_sheet->Horse())
        return;
    otFeeds->viewport()->update();
    otMealSheet->viewport()->update();
    showStarchPerMeal();
}

// The browser, label and picture are emptied one by one, because showStarchPerMeal leaves the old
// table standing when there is no horse.
void TMealSheetPage::Clear()
{
    m_sheet->Close();
    wbStarch->clear();
    lblMealTimes->clear();
    imgMealSheet->clear();
}

// Gives -1 when the meal grid has no current cell, as an invalid index has row -1. Callers test
// for that before they use the row.
int TMealSheetPage::ActiveRow() const
{
    return otMealSheet->currentIndex().row();
}

// Gives -1 without a current cell, like ActiveRow. The column of the meal grid is the meal's
// number in the sheet, counted from 0.
int TMealSheetPage::ActiveMeal() const
{
    return otMealSheet->currentIndex().column();
}

// Takes numbers outside the sheet and moves them to the nearest cell: with 5 rows, row 5 becomes
// row 4. mealButtonClicked leans on this when it asks for the row after the last one. An empty
// sheet must return first, since std::clamp needs an upper bound that is not below the lower one,
// and here it would be -1.
void TMealSheetPage::SetActiveCell(int row, int meal)
{
    if (m_sheet->RowCount() == 0 || m_sheet->MealCount() == 0)
        return;
    row = std::clamp(row, 0, m_sheet->RowCount() - 1);
    meal = std::clamp(meal, 0, m_sheet->MealCount() - 1);
    otMealSheet->setCurrentIndex(m_mealsModel->index(row, meal));
}

QAbstractButton *TMealSheetPage::PrintButton() const
{
    return btnPrintMealchart;
}

// Runs on every move of the meal grid's current cell, also from meal to meal within a row, and
// brings the feed grid along if it stands on another row. A row of -1 leaves the feed grid alone.
// The even split follows its own test here, whereas updateMealButtons uses the test for the rest
// on both buttons.
void TMealSheetPage::rowEntered(int row)
{
    if (row >= 0 && otFeeds->currentIndex().row() != row)
        otFeeds->setCurrentIndex(m_feedsModel->index(row, 1));
    const TFeedInfo *line = m_sheet->Line(row);
    btnFordelLikt->setEnabled(line && EvenSplitOffered(*line));
    btnGiResten->setEnabled(line && RestOffered(*line));
}

// Runs after a button or the spinner has worked on the sheet. The chart is hidden because it was
// drawn from the earlier amounts. It has to follow SetActiveCell, so that ActiveRow is the new
// line and its result replaces the one rowEntered has just set.
void TMealSheetPage::updateMealButtons()
{
    showChartPanel(false);
    const TFeedInfo *line = m_sheet->Line(ActiveRow());
    btnFordelLikt->setEnabled(line && RestOffered(*line));
    btnGiResten->setEnabled(line && RestOffered(*line));
}

void TMealSheetPage::mealButtonClicked(QPushButton *button)
{
    // A pending edit is dropped, not stored.
    if (QWidget *editor = otMealSheet->indexWidget(otMealSheet->currentIndex()))
        editor->hide();
    otMealSheet->closePersistentEditor(otMealSheet->currentIndex());
    // Both are read before the sheet is touched and the active cell moves on. They come from the
    // same index, so a row that is not negative means the meal is valid too.
    const int row = ActiveRow();
    const int meal = ActiveMeal();
    if (row < 0)
        return;
    if (button == btnFordelLikt) {
        m_sheet->SplitEvenly(row);
        // Goes to the same meal on the next line, so that repeated clicks work down the list; on
        // the last line the cell stays. Reset does not move.
        SetActiveCell(row + 1, meal);
    } else if (button == btnGiResten) {
        m_sheet->GiveRest(row, meal);
        SetActiveCell(row + 1, meal);
    } else {
        m_sheet->Reset(row);
    }
    updateMealButtons();
    // The click took the focus; giving it back lets the user go on with the keyboard in the grid.
    otMealSheet->setFocus();
}

// Unlike the split and rest buttons this leaves the active cell where it is, so repeated clicks
// keep stepping the same amount.
void TMealSheetPage::spin(bool up)
{
    const int row = ActiveRow();
    if (row < 0)
        return;
    if (TFeedInfo *line = m_sheet->Line(row))
        line->SetSelected(true);
    m_sheet->Spin(row, std::max(ActiveMeal(), 0), up);
    updateMealButtons();
}

void TMealSheetPage::showStarchPerMeal()
{
    if (const THorse *horse = m_sheet->Horse())
        wbStarch->setHtml(StarchPerMealHtml(*horse));
}

void TMealSheetPage::sizeGrids()
{
    otMealSheet->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// Swaps the two panels by visibility alone; the chart picture stays in its label while hidden.
void TMealSheetPage::showChartPanel(bool shown)
{
    // The chart takes the place of the starch table, so the grids keep their room.
    wbStarch->setVisible(!shown);
    btnCopyStarchPerMealToClipBoard->setVisible(!shown);
    paMealSheet->setVisible(shown);
    // Qt would otherwise lay the page out later, and showMealChart, which reads the label's size
    // right after this call, would draw to the size from before the swap.
    if (shown)
        layout()->activate();
}

// The panel is shown before the drawing is made, because the picture takes its size from the label
// as laid out.
void TMealSheetPage::showMealChart()
{
    const THorse *horse = m_sheet->Horse();
    if (!horse)
        return;
    showChartPanel(true);
    imgMealSheet->setPixmap(QPixmap::fromImage(DrawMealchart(*horse, imgMealSheet->size(), MealChartPicture(*horse))));
    (void)MealChartAsHtmlFile(*horse); // a horse outside a stable has no report folder to write to
}

// Draws a new picture instead of taking the one in the label, so it works without the chart having
// been shown. Afterwards the starch table is back in view.
void TMealSheetPage::copyMealChart()
{
    const THorse *horse = m_sheet->Horse();
    if (!horse)
        return;
    const QImage chart = DrawMealchart(*horse, imgMealSheet->size(), MealChartPicture(*horse));
    QApplication::clipboard()->setImage(chart);
    showChartPanel(false);
}
