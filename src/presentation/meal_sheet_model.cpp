/*
 * Presents the open horse's feed lines as rows and supplies two grids from them. A typed value
 * runs from setData through TMealSheet::Edit to the allocation rule, which changes the line in the
 * horse's feed list; Changed then makes both grids repaint that row, so the amount not yet given
 * follows the edit. Rows are kept as feed IDs, and the line is looked up anew on each access. Open
 * and Close wrap their changes in AboutToReset and WasReset, which the models turn into a Qt model
 * reset.
 */
#include "presentation/meal_sheet_model.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_info.h"
#include "nutrition/feed_list.h"
#include "presentation/meal_allocation.h"

#include <algorithm>

bool TMealSheet::Open(THorse &horse)
{
    // Refused before any signal is sent, so the grids keep their rows. A horse without a stable
    // goes on with its own meal count.
    if (horse.OwnerStablePtr && horse.OwnerStablePtr->NumberOfMeals() <= 0)
        return false;
    // Qt wants beginResetModel before the data changes and endResetModel after it, so each path
    // past this point has to reach WasReset.
    Q_EMIT AboutToReset();
    m_horse = &horse;
    if (horse.OwnerStablePtr && horse.NumberOfMeals != horse.OwnerStablePtr->NumberOfMeals())
        horse.SyncToStableMealHours();
    // Clamped after the sync and written back, so that the horse, the columns and the opened lines
    // share one count.
    horse.NumberOfMeals = MealSheetMealCount(horse);
    m_meals = horse.NumberOfMeals;
    m_feedIDs.clear();
    // Opening already changes the horse, since OpenMealLine pads or cuts the stored texts. Without
    // a feed list the sheet has no rows.
    if (TFeedList *list = horse.FeedList()) {
        m_feedIDs = list->TypeSortedFeedIDs();
        for (int ID : m_feedIDs)
            OpenMealLine(*list->GetInfo(ID), m_meals);
    }
    Q_EMIT WasReset();
    return true;
}

void TMealSheet::Close()
{
    Q_EMIT AboutToReset();
    // The horse is only borrowed; close the sheet before the horse is destroyed, because Line
    // reads through this pointer.
    m_horse = nullptr;
    m_feedIDs.clear();
    m_meals = 0;
    Q_EMIT WasReset();
}

int TMealSheet::FeedID(int row) const
{
    return row >= 0 && row < RowCount() ? m_feedIDs[size_t(row)] : 0;
}

int TMealSheet::RowOfFeed(int feedID) const
{
    const auto found = std::find(m_feedIDs.begin(), m_feedIDs.end(), feedID);
    return found == m_feedIDs.end() ? -1 : int(found - m_feedIDs.begin());
}

TFeedInfo *TMealSheet::Line(int row) const
{
    // Callers have to check for null, which also covers a closed sheet and a horse without a feed
    // list.
    if (!m_horse || row < 0 || row >= RowCount() || !m_horse->FeedList())
        return nullptr;
    return m_horse->FeedList()->GetInfo(FeedID(row));
}

TFeedType TMealSheet::Type(int row) const
{
    const TFeed *feed = TFeedList::GetFeed(FeedID(row));
    // An unknown feed is handled as hay, so its amounts are shown and typed in kg.
    return feed ? feed->FeedType : TFeedType::hay;
}

QString TMealSheet::FeedName(int row) const
{
    const TFeed *feed = TFeedList::GetFeed(FeedID(row));
    // The ID stands in for the name, so the row can still be told apart.
    return feed ? feed->FeedName : QString::number(FeedID(row));
}

void TMealSheet::Edit(int row, int meal, double cellValue)
{
    // Only the upper bound is tested here; EditMeal itself turns away a negative meal. The type
    // decides the unit: 100 typed for a mix reaches the rule as 0.1 kg.
    if (TFeedInfo *line = Line(row); line && meal < m_meals) {
        EditMeal(*line, meal, MealCellKilos(cellValue, Type(row)), Type(row));
        Q_EMIT Changed(row);
    }
}

void TMealSheet::SplitEvenly(int row)
{
    if (TFeedInfo *line = Line(row)) {
        SplitMealsEvenly(*line, m_meals, Type(row));
        // Sent even when nothing was left to split, which costs no more than a repaint.
        Q_EMIT Changed(row);
    }
}

void TMealSheet::GiveRest(int row, int meal)
{
    if (TFeedInfo *line = Line(row); line && meal < m_meals) {
        GiveRestToMeal(*line, meal, Type(row));
        Q_EMIT Changed(row);
    }
}

void TMealSheet::Reset(int row)
{
    if (TFeedInfo *line = Line(row)) {
        ResetLineMeals(*line, m_meals);
        Q_EMIT Changed(row);
    }
}

void TMealSheet::Spin(int row, int meal, bool up)
{
    if (TFeedInfo *line = Line(row); line && meal < m_meals) {
        SpinMeal(*line, meal, up, Type(row));
        Q_EMIT Changed(row);
    }
}

TMealGridModel::TMealGridModel(TMealSheet &sheet, QObject *parent) : QAbstractTableModel(parent), m_sheet(sheet)
{
    // With this as context, Qt drops the connections when the model is destroyed. The sheet is
    // held by reference and must outlive the model.
    connect(&sheet, &TMealSheet::AboutToReset, this, [this] { beginResetModel(); });
    connect(&sheet, &TMealSheet::WasReset, this, [this] { endResetModel(); });
    connect(&sheet, &TMealSheet::Changed, this, [this](int row) {
        // The virtual columnCount answers for the derived grid. With no meals the amounts grid has
        // no columns, and the last index would be invalid.
        if (columnCount() > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

int TMealGridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : m_sheet.RowCount();
}

int TMealFeedsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TMealFeedsModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which Line gives null.
    const TFeedInfo *line = m_sheet.Line(index.row());
    if (!line || !index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return m_sheet.FeedName(index.row());
    case 1:
        return NotYetFedText(*line, m_sheet.Type(index.row()));
    default:
        return NotYetFedUnit(m_sheet.Type(index.row()));
    }
}

QVariant TMealFeedsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return TranslateText(QStringLiteral("FeedNameTxt"));
    // The unit column has an empty heading.
    return section == 1 ? TranslateText(QStringLiteral("NotDistributedTxt")) : QString();
}

int TMealAmountsModel::columnCount(const QModelIndex &parent) const
{
    // The meal count changes only in Open and Close, hence inside a model reset, and no column
    // signals are needed.
    return parent.isValid() ? 0 : m_sheet.MealCount();
}

QVariant TMealAmountsModel::data(const QModelIndex &index, int role) const
{
    const TFeedInfo *line = m_sheet.Line(index.row());
    if (!line || !index.isValid())
        return {};
    const TFeedType type = m_sheet.Type(index.row());
    const double value = MealCellValue(line->MealAllocation(index.column()), type);
    switch (role) {
    case Qt::DisplayRole:
        return MealShownInGrams(type) ? FormatFloatPadded(value, 5, 0) : FormatFloatPadded(value, 7, 2);
    case Qt::EditRole:
        // The same digits as displayed, without the padding blanks, so that the editor starts on
        // the number.
        return MealShownInGrams(type) ? FormatFloatPadded(value, 5, 0).trimmed()
                                      : FormatFloatPadded(value, 7, 2).trimmed();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool TMealAmountsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !m_sheet.Line(index.row()) || index.column() >= m_sheet.MealCount())
        return false;
    // EditMeal may keep less than was typed, yet the answer is still true. dataChanged is not sent
    // here: Edit emits Changed, which the base class turns into dataChanged for the row.
    m_sheet.Edit(index.row(), index.column(), TextToFloat(value.toString().trimmed()));
    return true;
}

Qt::ItemFlags TMealAmountsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant TMealAmountsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Sections count from 0, the meals in the headings from 1.
    return TranslateText(QStringLiteral("FeedingTxt")) + QLatin1Char(' ') + QString::number(section + 1);
}
