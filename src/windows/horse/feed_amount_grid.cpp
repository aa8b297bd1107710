/*
 * Shows a horse's feed amounts in a table and writes typed or spun amounts back into the horse's
 * feed list. Redraw copies the list into the table and records in m_rowFeeds which feed stands on
 * which row; the other methods find their feed through that record, so it has to match the list. A
 * typed text goes from amountEdited, at once or after its editor has closed, through
 * takeAmountText to SetAmount, while the buttons go through Spin. Both ways end in AmountChanged,
 * and neither redraws the table itself after a change.
 */
#include "windows/horse/feed_amount_grid.h"

#include "foundation/masked_number_text.h"
#include "foundation/number_text.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "presentation/feed_amount_rules.h"
#include "widgets/masked_number_delegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFeedAmountGrid::TFeedAmountGrid(const char *gridName, const char *upName, const char *downName, QWidget *parent)
    : QWidget(parent)
{
    m_table = Named(new QTableWidget(0, 3, this), gridName);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_up = Named(new QToolButton(this), upName);
    m_up->setArrowType(Qt::UpArrow);
    m_down = Named(new QToolButton(this), downName);
    m_down->setArrowType(Qt::DownArrow);
    auto *spinner = new QVBoxLayout;
    spinner->addWidget(m_up);
    spinner->addWidget(m_down);
    spinner->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 1);
    layout->addLayout(spinner);

    // The delegate asks for the mask by model index, which counts from 0, while TypeOfRow counts
    // from 1.
    auto *amountDelegate = new TMaskedNumberDelegate(
        [this](const QModelIndex &index) { return AmountInputMask(TypeOfRow(index.row() + 1)); }, m_table);
    m_table->setItemDelegateForColumn(1, amountDelegate);
    // Connected after the view: the view has let the editor go when this runs.
    connect(amountDelegate, &QAbstractItemDelegate::closeEditor, this, [this] {
        if (!m_pendingAmount)
            return;
        // The entry is copied out and reset before it is taken, because taking it redraws or emits
        // a signal, and a further closeEditor must not find it again.
        const auto [row, text] = *m_pendingAmount;
        m_pendingAmount.reset();
        takeAmountText(row, text);
    });
    // After the amount is taken, so the cursor moves in the table as the amount left it.
    amountDelegate->MoveDownOnEnter(m_table);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) { amountEdited(item); });
    connect(m_up, &QToolButton::clicked, this, [this] { Spin(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { Spin(false); });
}

void TFeedAmountGrid::SetHeaderLabels(const QString &feed, const QString &amount)
{
    m_table->setHorizontalHeaderLabels({feed, amount, QString()});
}

void TFeedAmountGrid::Load(THorse &horse)
{
    // The horse is not owned and must live until Clear or the next Load. A pending amount is
    // dropped so that text typed for one horse cannot reach another.
    m_horse = &horse;
    m_pendingAmount.reset();
}

void TFeedAmountGrid::Clear()
{
    m_horse = nullptr;
    m_pendingAmount.reset();
    m_rowFeeds.clear();
    m_table->setRowCount(0);
}

int TFeedAmountGrid::RowCount() const
{
    return int(m_rowFeeds.size());
}

int TFeedAmountGrid::FeedIDOfRow(int row) const
{
    // Row 1 is element 0. Rows outside the list give 0, which SetAmount treats as nothing to do.
    return row >= 1 && row <= int(m_rowFeeds.size()) ? m_rowFeeds[size_t(row - 1)] : 0;
}

TFeedType TFeedAmountGrid::TypeOfRow(int row) const
{
    const TFeed *feed = TFeedList::GetFeed(FeedIDOfRow(row));
    return feed ? feed->FeedType : TFeedType::hay;
}

void TFeedAmountGrid::Fill(int currentRow)
{
    Redraw();
    // An unusable row falls back to the first: with 4 rows, both 4 and -1 put the cursor on row 0.
    // Column 1 is the amount, the column that can be edited.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(currentRow >= 0 && currentRow < m_table->rowCount() ? currentRow : 0, 1);
}

void TFeedAmountGrid::Redraw()
{
    if (!m_horse)
        return;
    // Setting items raises itemChanged. Without this flag every cell filled here would be handled
    // as an amount typed by the user.
    m_filling = true;
    m_rowFeeds = m_horse->FeedList()->TypeSortedFeedIDs();
    m_table->setRowCount(int(m_rowFeeds.size()));
    for (int row = 0; row < int(m_rowFeeds.size()); ++row) {
        const int id = m_rowFeeds[size_t(row)];
        const TFeed *feed = TFeedList::GetFeed(id);
        const TFeedType type = feed ? feed->FeedType : TFeedType::hay;
        // A feed that cannot be found still gets a row, with its ID as the name, so table rows and
        // m_rowFeeds stay in step.
        auto *name = new QTableWidgetItem(feed ? feed->FeedName : QString::number(id));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        auto *amount = new QTableWidgetItem(
            FloatToFixedText(AmountCellValue(type, m_horse->FeedList()->GetKilo(id)), 15, IsGramFeed(type) ? 0 : 2));
        amount->setBackground(QColor(Qt::yellow));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setToolTip(AmountInputMask(type));
        auto *unit = new QTableWidgetItem(AmountUnitText(type));
        unit->setFlags(unit->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, 0, name);
        m_table->setItem(row, 1, amount);
        m_table->setItem(row, 2, unit);
    }
    m_filling = false;
}

void TFeedAmountGrid::amountEdited(QTableWidgetItem *item)
{
    if (m_filling || !item || item->column() != 1)
        return;
    // indexWidget also returns an editor that is open on the cell.
    if (m_table->indexWidget(m_table->model()->index(item->row(), item->column()))) {
        // The cell's editor is still handing over its text: the grid is rebuilt and the cursor moved
        // once the view has let the editor go, or the view is left closing an editor it no longer
        // holds.
        m_pendingAmount = std::make_pair(item->row(), item->text());
        return;
    }
    // Row and text are handed over as copies instead of the item, since a redraw replaces the
    // table's items and deletes the old ones.
    takeAmountText(item->row(), item->text());
}

void TFeedAmountGrid::takeAmountText(int gridRow, const QString &text)
{
    // The row is checked again because a pending amount may arrive after the rows have changed.
    if (!m_horse || gridRow < 0 || gridRow >= int(m_rowFeeds.size()))
        return;
    const std::optional<double> cellValue = MaskedNumberOf(text, AmountInputMask(TypeOfRow(gridRow + 1)));
    if (!cellValue) {
        // A text that is no amount is refused: the line keeps its amount and the cell shows it.
        Redraw();
        return;
    }
    SetAmount(gridRow + 1, *cellValue);
}

void TFeedAmountGrid::SetAmount(int row, double cellValue)
{
    const int id = FeedIDOfRow(row);
    if (!m_horse || id == 0)
        return;
    // The conversion depends on the row's feed type, as the cell may hold grams. A negative result
    // is stored as 0.
    const double kilos = KilosOfAmountCell(TypeOfRow(row), cellValue);
    m_horse->FeedList()->GetInfo(id)->SetKilo(kilos < 0.0 ? 0.0 : kilos);
    // The row counts from 1 here, so read from 0 it names the next line: an amount typed in grid
    // row 2 emits 3. On the last of 4 rows it emits 4, which Fill turns into the first row.
    Q_EMIT AmountChanged(row); // Enter goes one row down
}

void TFeedAmountGrid::Spin(bool up)
{
    if (!m_horse || m_rowFeeds.empty())
        return;
    // currentRow is -1 without a cursor, which gives 0 here and then falls back to row 1.
    int row = m_table->currentRow() + 1;
    if (row < 1 || row > int(m_rowFeeds.size()))
        row = 1;
    const int id = FeedIDOfRow(row);
    TFeedInfo *line = m_horse->FeedList()->GetInfo(id);
    line->SetSelected(true);
    line->SetKilo(SpunKilos(line->Kilo(), SpinnerStep(TypeOfRow(row)), up));
    // Unlike a typed amount, a click emits the row itself counted from 0, so repeated clicks can
    // stay on one line.
    Q_EMIT AmountChanged(row - 1);
}
