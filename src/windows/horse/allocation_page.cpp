/*
 * Turns the amounts entered in the feed grid into a redrawn ration for one horse. The grid reports
 * a change, amountChanged lets the pasture be adjusted and refills the grid, and refreshRation
 * then works out every picture and text anew from the horse's feed list. The methods share
 * m_horse, which Load sets and Clear drops; the private drawing methods use it without a test, so
 * they may run only between those two calls.
 */
#include "windows/horse/allocation_page.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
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
#include "platform/named_control.h"
#include "presentation/dry_matter_control.h"
#include "presentation/pasture_adjustment.h"
#include "presentation/ration_profile_texts.h"
#include "widgets/feed_report_window.h"
#include "windows/horse/feed_amount_grid.h"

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
#include <algorithm>

namespace {

// Size in pixels of the dry-matter picture, which drawDMControl makes anew at each redraw.
constexpr int PictureWidth = 420;
constexpr int PictureHeight = 64;
// Diameter of the pie. The legend's place and the picture's height follow from it: text starts at
// 160 + 38 = 198 and the height is 160 + 20 = 180.
constexpr int PieSize = 160;

QLabel *makeLabel(const char *name, QWidget *parent)
{
    auto *label = Named(new QLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

// The legend's line of a slice: its name and share.
QString DietPieLegendLine(const TDietSlice &slice)
{
    QString label = slice.Label;
    // The legend gives each slice a single line, so a line break within the label becomes a space.
    label.replace('\r', ' ');
    // Shares are rounded one by one and need not add up to 100: 33.4, 33.3 and 33.3 show as 33, 33
    // and 33. arg works on the literal alone, so a percent sign in the label stays as it is.
    return label + QStringLiteral(" %1 %").arg(qRound(slice.Share));
}

// The diet pie with its legend, on white. The picture is as wide as its legend needs: a wider one
// would only add white and make the page scroll sideways in a narrower window.
QPixmap DietPie(const std::vector<TDietSlice> &slices)
{
    constexpr int LegendLeft = PieSize + 38;
    // Measured on a picture of the same kind, whose resolution the text is drawn at.
    const QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(QFont(), &probe);
    int legendWidth = 0;
    for (const TDietSlice &slice : slices)
        legendWidth = std::max(legendWidth, metrics.horizontalAdvance(DietPieLegendLine(slice)));
    // A widest legend line of 100 pixels gives 198 + 100 + 10 = 308 pixels. The height follows the
    // pie and not the number of slices, while each legend line takes 20 pixels.
    QImage image(LegendLeft + legendWidth + 10, PieSize + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The same default font as the one measured above; another font would make the legend wider or
    // narrower than the picture allows for.
    painter.setFont(QFont());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect circle(10, 10, PieSize, PieSize);
    // Qt counts angles counter-clockwise from three o'clock, so 90 is the top of the circle.
    double start = 90.0;
    int legendY = 20;
    for (const TDietSlice &slice : slices) {
        // One percent is 3.6 degrees, negative to go clockwise: a share of 25 gives -90, and the
        // next slice starts at 0, three o'clock.
        const double span = -slice.Share * 3.6;
        painter.setBrush(slice.Colour);
        painter.setPen(Qt::black);
        // drawPie takes sixteenths of a degree: the start at 90 is passed as 1440.
        painter.drawPie(circle, int(start * 16), int(span * 16));
        start += span;
        painter.fillRect(PieSize + 20, legendY - 10, 12, 12, slice.Colour);
        painter.drawText(LegendLeft, legendY, DietPieLegendLine(slice));
        legendY += 20;
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap TAllocationPage::PieChart() const
{
    // isHidden is true only when the chart itself was hidden, as refreshRation does for an empty
    // ration. The picture is thus still given while the whole page is out of sight, where
    // isVisible would be false.
    return FeedCompChart->isHidden() ? QPixmap() : FeedCompChart->pixmap();
}

QAbstractButton *TAllocationPage::PieChartCopyButton() const
{
    return btnCopyToClipboard_FeedCompChart;
}

// The widget pointers have no initial value in the class, so all of them must be set here before
// Oversett, the last call, writes to them.
TAllocationPage::TAllocationPage(QWidget *parent) : THorseWindowPage(parent)
{
    m_grid = new TFeedAmountGrid("otAllocations", "SpinnerUp", "SpinnerDown", this);
    otAllocations = m_grid->Table();
    lblRationProfile = makeLabel("lblRationProfile", this);
    FeedCompChart = makeLabel("FeedCompChart", this);
    btnCopyToClipboard_FeedCompChart = Named(new QPushButton(this), "btnCopyToClipboard_FeedCompChart");
    btnCopyToClipboard_FeedCompChart->setEnabled(false); // until the window binds it to its output command
    imgNutrients = Named(new QLabel(this), "imgNutrients");
    imgNutrients->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bar chart keeps its size and scrolls where the window is too small for it: a squeezed
    // picture would lose its first and last bars and its scale.
    nutrientsScroll = Named(new QScrollArea(this), "sbNutrients");
    nutrientsScroll->setWidget(imgNutrients);
    nutrientsScroll->setWidgetResizable(true);
    nutrientsScroll->setFrameShape(QFrame::NoFrame);
    gbFeedDMAllocation = Named(new QGroupBox(this), "gbFeedDMAllocation");
    imgTotalDMAllocation = makeLabel("imgTotalDMAllocation", gbFeedDMAllocation);
    lblDMinRation = makeLabel("lblDMinRation", gbFeedDMAllocation);
    auto *dmLayout = new QVBoxLayout(gbFeedDMAllocation);
    dmLayout->addWidget(imgTotalDMAllocation);
    dmLayout->addWidget(lblDMinRation);
    lbNutrientRatios = Named(new QListWidget(this), "lbNutrientRatios");
    lblGrazingHorsewarning = makeLabel("lblGrazingHorsewarning", this);
    lblPastureChanged = makeLabel("lblPastureChanged", this);
    lblPastureChanged->setStyleSheet(QStringLiteral("QLabel { color: #8B4500; }"));
    lblPastureChanged->hide();
    // Back to the feed selection: named for where it leads, so that the page has one "OK" only.
    imgSelectFeedsInRation = MakeReadyImage("imgSelectFeedsInRation", this);
    imgSelectFeedsInRation->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    imgAllocateFeedsReady = MakeReadyImage("imgAllocateFeedsReady", this);

    auto *left = new QVBoxLayout;
    left->addWidget(m_grid, 2);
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

    connect(m_grid, &TFeedAmountGrid::AmountChanged, this, [this](int gridRow) { amountChanged(gridRow); });
    // The amount is edited by a double click; the feed's name and unit show its nutrient report.
    connect(otAllocations, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The table counts rows from 0 and FeedIDOfRow from 1: a double click in the table's row 0
        // asks for row 1.
        if (column != 1)
            ShowFeedReportWindow(FeedIDOfRow(row + 1));
    });
    // Same condition as in refreshRation, which covers the redraws; the two must stay alike. The
    // horse is tested because the current cell can also change while none is loaded.
    connect(otAllocations, &QTableWidget::currentCellChanged, this,
            [this](int row) { lblGrazingHorsewarning->setVisible(m_horse && m_horse->IsOnPasture() && row == 0); });
    Oversett();
}

// Sets the fixed texts only; those built from the ration are written by refreshRation.
void TAllocationPage::Oversett()
{
    m_grid->SetHeaderLabels(TranslateText("FeedTxt"), TranslateText("ProvidedTxt"));
    gbFeedDMAllocation->setTitle(TranslateText("DMControlTxt"));
    btnCopyToClipboard_FeedCompChart->setText(TranslateText("CopyToClipBoardTxt"));
    lblGrazingHorsewarning->setText(TranslateText("GrazingTxt"));
    imgSelectFeedsInRation->setText(TranslateText("SelectFeedsTxt"));
    imgSelectFeedsInRation->setToolTip(TranslateText("SelectFeedsTxt"));
}

void TAllocationPage::Load(THorse &horse)
{
    m_horse = &horse;
    // Removes the notice of the horse shown before; adjustPasture puts up a new one if there is
    // something to tell.
    lblPastureChanged->hide();
    // Comes before the grid is loaded, so that the grid starts with the adjusted amounts. A ration
    // of 0 kg is left alone, and its user gets no message about a pasture on opening.
    if (m_horse->IsOnPasture() && m_horse->FeedList()->TotalKiloFeed() > 0)
        adjustPasture();
    m_grid->Load(horse);
    m_grid->Fill(0);
    refreshRation();
}

// Unlike Load, redraws without adjusting the pasture, so the amounts and the pasture notice stay
// as they are.
void TAllocationPage::Refresh()
{
    if (!m_horse)
        return;
    m_grid->Redraw();
    refreshRation();
}

void TAllocationPage::Clear()
{
    // Dropped before the grid is emptied, so that a cell change raised meanwhile finds no horse.
    m_horse = nullptr;
    lblPastureChanged->hide();
    m_grid->Clear();
}

int TAllocationPage::FeedIDOfRow(int row) const
{
    return m_grid->FeedIDOfRow(row);
}

void TAllocationPage::SetAmount(int row, double cellValue)
{
    // Nothing is redrawn from here or from Spin; the ration follows when the grid emits
    // AmountChanged.
    m_grid->SetAmount(row, cellValue);
}

void TAllocationPage::Spin(bool up)
{
    m_grid->Spin(up);
}

void TAllocationPage::amountChanged(int currentRow)
{
    m_horse->FeedList()->SetLastUpdated(Today());
    // The total is not tested here as it is in Load: setting the last amount to 0 still runs the
    // adjustment.
    if (m_horse->IsOnPasture())
        adjustPasture();
    // The adjustment may have changed another row than the edited one, so the grid is filled after
    // it.
    m_grid->Fill(currentRow);
    refreshRation();
    // Sent last, so that receivers find the amounts, the grid and the pictures already in
    // agreement.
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
    // A feed that is not found gives a notice with an empty name.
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
    // Set before the early return, because it depends on the current row and not on the amounts.
    lblGrazingHorsewarning->setVisible(m_horse->IsOnPasture() && otAllocations->currentRow() == 0);
    // The hidden labels keep their last pictures; PieChart gives none while the chart is hidden.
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
    // Without a profile its text and the pie are left as they stand; the nutrient bars above are
    // already redrawn.
    if (!profile)
        return;
    // The text separates its lines by carriage returns, while a label breaks them at line feeds.
    lblRationProfile->setText(QString(*profile).replace('\r', '\n'));
    FeedCompChart->setPixmap(DietPie(
        DietSlices(total, list.TotalKiloDMFromFeedClass(RoughageFeeds), list.TotalKiloDMFromFeedClass(ConcentrateFeeds),
                   list.TotalKiloDMFromFeedClass(SupplementFeeds), TPreferences::ActiveCountry())));
}

void TAllocationPage::drawDMControl()
{
    const TFeedList &list = *m_horse->FeedList();
    // The picture and the label below take their figures from this one reading, so they cannot
    // disagree.
    const TDryMatterReading reading{list.TotalKiloDM(), list.TotalKiloDMFromFeedClass(RoughageFeeds),
                                    m_horse->GetLastBW(), m_horse->MaxDMIntake(), m_horse->MinRoughageDMIntake()};
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    // A figure that cannot be given is drawn as 0.
    DrawDryMatterControl(picture, reading.IntakePer100().value_or(0.0), reading.MaximumPer100().value_or(0.0));
    imgTotalDMAllocation->setPixmap(QPixmap::fromImage(picture));
    lblDMinRation->setText(DryMatterLabelText(reading).replace('\r', '\n'));
}

void TAllocationPage::showNutrientRatios()
{
    // addItems appends, so without this each redraw would add the ratios once more.
    lbNutrientRatios->clear();
    lbNutrientRatios->addItems(NutrientRatioLines(*m_horse->FeedList()));
}
