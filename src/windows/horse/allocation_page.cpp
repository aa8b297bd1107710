#include "windows/horse/allocation_page.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/masked_number_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "horses/horse.h"
#include "horses/ration_graphics.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "presentation/dry_matter_control.h"
#include "presentation/feed_amount_rules.h"
#include "presentation/pasture_adjustment.h"
#include "presentation/ration_profile_texts.h"
#include "widgets/feed_report_window.h"
#include "widgets/masked_number_delegate.h"
#include "windows/horse/named_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int PictureWidth = 420;
constexpr int PictureHeight = 64;
constexpr int PieSize = 160;

QLabel *makeLabel(const char *name, QWidget *parent)
{
    auto *label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

// The diet pie with its labels, on white.
QPixmap DietPie(const std::vector<TDietSlice> &slices)
{
    QImage image(PieSize * 3 + 60, PieSize + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect circle(10, 10, PieSize, PieSize);
    double start = 90.0;
    int legendY = 20;
    for (const TDietSlice &slice : slices) {
        const double span = -slice.Share * 3.6;
        painter.setBrush(slice.Colour);
        painter.setPen(Qt::black);
        painter.drawPie(circle, int(start * 16), int(span * 16));
        start += span;
        painter.fillRect(PieSize + 20, legendY - 10, 12, 12, slice.Colour);
        QString label = slice.Label;
        label.replace('\r', ' ');
        painter.drawText(PieSize + 38, legendY, label + QStringLiteral(" %1 %").arg(qRound(slice.Share)));
        legendY += 20;
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap TAllocationPage::PieChart() const
{
    return FeedCompChart->isHidden() ? QPixmap() : FeedCompChart->pixmap();
}

QAbstractButton *TAllocationPage::PieChartCopyButton() const
{
    return btnCopyToClipboard_FeedCompChart;
}

TAllocationPage::TAllocationPage(QWidget *parent) : THorseWindowPage(parent)
{
    otAllocations = named(new QTableWidget(0, 3, this), "otAllocations");
    otAllocations->verticalHeader()->hide();
    otAllocations->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    SpinnerUp = named(new QToolButton(this), "SpinnerUp");
    SpinnerUp->setArrowType(Qt::UpArrow);
    SpinnerDown = named(new QToolButton(this), "SpinnerDown");
    SpinnerDown->setArrowType(Qt::DownArrow);
    lblRationProfile = makeLabel("lblRationProfile", this);
    FeedCompChart = makeLabel("FeedCompChart", this);
    btnCopyToClipboard_FeedCompChart = named(new QPushButton(this), "btnCopyToClipboard_FeedCompChart");
    btnCopyToClipboard_FeedCompChart->setEnabled(false); // until the window binds it to its output command
    imgNutrients = named(new QLabel(this), "imgNutrients");
    imgNutrients->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bar chart keeps its size and scrolls where the window is too small for it: a squeezed
    // picture would lose its first and last bars and its scale.
    nutrientsScroll = named(new QScrollArea(this), "sbNutrients");
    nutrientsScroll->setWidget(imgNutrients);
    nutrientsScroll->setWidgetResizable(true);
    nutrientsScroll->setFrameShape(QFrame::NoFrame);
    gbFeedDMAllocation = named(new QGroupBox(this), "gbFeedDMAllocation");
    imgTotalDMAllocation = makeLabel("imgTotalDMAllocation", gbFeedDMAllocation);
    lblDMinRation = makeLabel("lblDMinRation", gbFeedDMAllocation);
    auto *dmLayout = new QVBoxLayout(gbFeedDMAllocation);
    dmLayout->addWidget(imgTotalDMAllocation);
    dmLayout->addWidget(lblDMinRation);
    lbNutrientRatios = named(new QListWidget(this), "lbNutrientRatios");
    lblGrazingHorsewarning = makeLabel("lblGrazingHorsewarning", this);
    lblPastureChanged = makeLabel("lblPastureChanged", this);
    lblPastureChanged->setStyleSheet(QStringLiteral("QLabel { color: #8B4500; }"));
    lblPastureChanged->hide();
    // Back to the feed selection: named for where it leads, so that the page has one "OK" only.
    imgSelectFeedsInRation = MakeReadyImage("imgSelectFeedsInRation", this);
    imgSelectFeedsInRation->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    imgAllocateFeedsReady = MakeReadyImage("imgAllocateFeedsReady", this);

    auto *spinner = new QVBoxLayout;
    spinner->addWidget(SpinnerUp);
    spinner->addWidget(SpinnerDown);
    spinner->addStretch();
    auto *grid = new QHBoxLayout;
    grid->addWidget(otAllocations, 1);
    grid->addLayout(spinner);
    auto *left = new QVBoxLayout;
    left->addLayout(grid, 2);
    left->addWidget(lblGrazingHorsewarning);
    left->addWidget(lblPastureChanged);
    left->addWidget(gbFeedDMAllocation);
    left->addWidget(lbNutrientRatios, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(lblRationProfile);
    right->addWidget(FeedCompChart);
    right->addWidget(btnCopyToClipboard_FeedCompChart, 0, Qt::AlignLeft);
    right->addWidget(nutrientsScroll, 1);
    auto *images = new QHBoxLayout;
    images->addStretch();
    images->addWidget(imgSelectFeedsInRation);
    images->addWidget(imgAllocateFeedsReady);
    right->addLayout(images);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    auto *amountDelegate = new TMaskedNumberDelegate(
        [this](const QModelIndex &index) { return AmountInputMask(TypeOfRow(index.row() + 1)); }, otAllocations);
    amountDelegate->MoveDownOnEnter(otAllocations);
    otAllocations->setItemDelegateForColumn(1, amountDelegate);
    // Connected after the view: the view has let the editor go when this runs.
    connect(amountDelegate, &QAbstractItemDelegate::closeEditor, this, [this] {
        if (!m_pendingAmount)
            return;
        const auto [row, text] = *m_pendingAmount;
        m_pendingAmount.reset();
        takeAmountText(row, text);
    });
    // The amount is edited by a double click; the feed's name and unit show its nutrient report.
    connect(otAllocations, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column != 1)
            ShowFeedReportWindow(FeedIDOfRow(row + 1));
    });
    connect(otAllocations, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) { amountEdited(item); });
    connect(SpinnerUp, &QToolButton::clicked, this, [this] { Spin(true); });
    connect(SpinnerDown, &QToolButton::clicked, this, [this] { Spin(false); });
    connect(otAllocations, &QTableWidget::currentCellChanged, this,
            [this](int row) { lblGrazingHorsewarning->setVisible(m_horse && m_horse->IsOnPasture() && row == 0); });
    Oversett();
}

void TAllocationPage::Oversett()
{
    otAllocations->setHorizontalHeaderLabels({TranslateText("FeedTxt"), TranslateText("ProvidedTxt"), QString()});
    gbFeedDMAllocation->setTitle(TranslateText("DMControlTxt"));
    btnCopyToClipboard_FeedCompChart->setText(TranslateText("CopyToClipBoardTxt"));
    lblGrazingHorsewarning->setText(TranslateText("GrazingTxt"));
    imgSelectFeedsInRation->setText(TranslateText("SelectFeedsTxt"));
    imgSelectFeedsInRation->setToolTip(TranslateText("SelectFeedsTxt"));
}

void TAllocationPage::Load(THorse &horse)
{
    m_horse = &horse;
    lblPastureChanged->hide();
    if (m_horse->IsOnPasture() && m_horse->FeedList()->TotalKiloFeed() > 0)
        adjustPasture();
    fillGrid();
    refreshRation();
    if (otAllocations->rowCount() > 0)
        otAllocations->setCurrentCell(0, 1);
}

void TAllocationPage::Refresh()
{
    if (!m_horse)
        return;
    fillGrid();
    refreshRation();
}

void TAllocationPage::Clear()
{
    m_horse = nullptr;
    m_pendingAmount.reset();
    lblPastureChanged->hide();
    m_rowFeeds.clear();
    otAllocations->setRowCount(0);
}

int TAllocationPage::FeedIDOfRow(int row) const
{
    return row >= 1 && row <= int(m_rowFeeds.size()) ? m_rowFeeds[size_t(row - 1)] : 0;
}

void TAllocationPage::fillGrid()
{
    m_filling = true;
    m_rowFeeds = m_horse->FeedList()->TypeSortedFeedIDs();
    otAllocations->setRowCount(int(m_rowFeeds.size()));
    for (int row = 0; row < int(m_rowFeeds.size()); ++row) {
        const int id = m_rowFeeds[size_t(row)];
        const TFeed *feed = TFeedList::GetFeed(id);
        const TFeedType type = feed ? feed->FeedType : TFeedType::hay;
        auto *name = new QTableWidgetItem(feed ? feed->FeedName : QString::number(id));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        auto *amount = new QTableWidgetItem(
            FloatToFixedText(AmountCellValue(type, m_horse->FeedList()->GetKilo(id)), 15, IsGramFeed(type) ? 0 : 2));
        amount->setBackground(QColor(Qt::yellow));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setToolTip(AmountInputMask(type));
        auto *unit = new QTableWidgetItem(AmountUnitText(type));
        unit->setFlags(unit->flags() & ~Qt::ItemIsEditable);
        otAllocations->setItem(row, 0, name);
        otAllocations->setItem(row, 1, amount);
        otAllocations->setItem(row, 2, unit);
    }
    m_filling = false;
}

void TAllocationPage::amountEdited(QTableWidgetItem *item)
{
    if (m_filling || !item || item->column() != 1)
        return;
    if (otAllocations->indexWidget(otAllocations->model()->index(item->row(), item->column()))) {
        // The cell's editor is still handing over its text: the grid is rebuilt and the cursor moved
        // once the view has let the editor go, or the view is left closing an editor it no longer
        // holds.
        m_pendingAmount = std::make_pair(item->row(), item->text());
        return;
    }
    takeAmountText(item->row(), item->text());
}

void TAllocationPage::takeAmountText(int gridRow, const QString &text)
{
    if (!m_horse || gridRow < 0 || gridRow >= int(m_rowFeeds.size()))
        return;
    const std::optional<double> cellValue = MaskedNumberOf(text, AmountInputMask(TypeOfRow(gridRow + 1)));
    if (!cellValue) {
        // A text that is no amount is refused: the line keeps its amount and the cell shows it.
        fillGrid();
        return;
    }
    SetAmount(gridRow + 1, *cellValue);
}

TFeedType TAllocationPage::TypeOfRow(int row) const
{
    const TFeed *feed = TFeedList::GetFeed(FeedIDOfRow(row));
    return feed ? feed->FeedType : TFeedType::hay;
}

void TAllocationPage::SetAmount(int row, double cellValue)
{
    const int id = FeedIDOfRow(row);
    if (!m_horse || id == 0)
        return;
    const TFeed *feed = TFeedList::GetFeed(id);
    const double kilos = KilosOfAmountCell(feed ? feed->FeedType : TFeedType::hay, cellValue);
    m_horse->FeedList()->GetInfo(id)->SetKilo(kilos < 0.0 ? 0.0 : kilos);
    amountChanged(row); // Enter goes one row down
}

void TAllocationPage::Spin(bool up)
{
    if (!m_horse || m_rowFeeds.empty())
        return;
    int row = otAllocations->currentRow() + 1;
    if (row < 1 || row > int(m_rowFeeds.size()))
        row = 1;
    const int id = FeedIDOfRow(row);
    TFeedInfo *line = m_horse->FeedList()->GetInfo(id);
    const TFeed *feed = TFeedList::GetFeed(id);
    line->SetSelected(true);
    line->SetKilo(SpunKilos(line->Kilo(), SpinnerStep(feed ? feed->FeedType : TFeedType::hay), up));
    amountChanged(row - 1);
}

void TAllocationPage::amountChanged(int currentRow)
{
    m_horse->FeedList()->SetLastUpdated(Today());
    if (m_horse->IsOnPasture())
        adjustPasture();
    fillGrid();
    otAllocations->setCurrentCell(currentRow < otAllocations->rowCount() ? currentRow : 0, 1);
    refreshRation();
    Q_EMIT AmountsChanged();
}

void TAllocationPage::adjustPasture()
{
    TPastureLineChange change;
    if (!AdjustHorsePasture(*m_horse, &change)) {
        ShowClassicMessage(NoPastureSelectedMessage());
        return;
    }
    // The user sees the amount the page itself set, and why, instead of finding it changed.
    const TFeed *pasture = TFeedList::GetFeed(change.FeedID);
    const QString notice = PastureChangeNotice(pasture ? pasture->FeedName : QString(), change);
    lblPastureChanged->setText(notice);
    lblPastureChanged->setVisible(!notice.isEmpty());
}

void TAllocationPage::refreshRation()
{
    const bool hasFeed = m_horse->FeedList()->TotalKiloFeed() > 0;
    lblRationProfile->setVisible(hasFeed);
    FeedCompChart->setVisible(hasFeed);
    nutrientsScroll->setVisible(hasFeed);
    gbFeedDMAllocation->setVisible(hasFeed);
    lbNutrientRatios->setVisible(hasFeed);
    lblGrazingHorsewarning->setVisible(m_horse->IsOnPasture() && otAllocations->currentRow() == 0);
    if (!hasFeed)
        return;
    showRationProfile();
    drawDMControl();
    showNutrientRatios();
}

void TAllocationPage::showRationProfile()
{
    imgNutrients->setPixmap(QPixmap::fromImage(DrawGraphicRationImage(*m_horse)));
    const TFeedList &list = *m_horse->FeedList();
    const double total = list.TotalKiloDM();
    const std::optional<QString> profile =
        RationProfileText(RationCostLine(list.RationPrice(), UserCurrencySymbol()), total, m_horse->MaxDMIntake(),
                          list.TotalKiloDMFromFeedClass(RoughageFeeds));
    if (!profile)
        return;
    lblRationProfile->setText(QString(*profile).replace('\r', '\n'));
    FeedCompChart->setPixmap(DietPie(
        DietSlices(total, list.TotalKiloDMFromFeedClass(RoughageFeeds), list.TotalKiloDMFromFeedClass(ConcentrateFeeds),
                   list.TotalKiloDMFromFeedClass(SupplementFeeds), TPreferences::ActiveCountry())));
}

void TAllocationPage::drawDMControl()
{
    const TFeedList &list = *m_horse->FeedList();
    const TDryMatterReading reading{list.TotalKiloDM(), list.TotalKiloDMFromFeedClass(RoughageFeeds),
                                    m_horse->GetLastBW(), m_horse->MaxDMIntake(), m_horse->MinRoughageDMIntake()};
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    DrawDryMatterControl(picture, reading.IntakePer100().value_or(0.0), reading.MaximumPer100().value_or(0.0));
    imgTotalDMAllocation->setPixmap(QPixmap::fromImage(picture));
    lblDMinRation->setText(DryMatterLabelText(reading).replace('\r', '\n'));
}

void TAllocationPage::showNutrientRatios()
{
    lbNutrientRatios->clear();
    lbNutrientRatios->addItems(NutrientRatioLines(*m_horse->FeedList()));
}
