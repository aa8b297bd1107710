/*
 * Shows the lines of a feed list as a Qt table and writes edited prices and kilograms back.
 * FFeedIDs turns a row into a feed ID, and each cell looks its line up by that ID, so no amounts
 * are cached here. After a change made outside the table the owner must call Refresh; setData
 * announces its own edits. The list is held by reference and must outlive the model.
 */
#include "presentation/mix_table_model.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "presentation/mix_composer.h"

#include <algorithm>

TMixTableModel::TMixTableModel(TFeedList &mix, const QString &currencySymbol, QObject *parent)
    : QAbstractTableModel(parent), FMix(mix), FCurrencySymbol(currencySymbol), FFeedIDs(mix.TypeSortedFeedIDs())
{
}

void TMixTableModel::Refresh()
{
    std::vector<int> IDs = FMix.TypeSortedFeedIDs();
    // The comparison covers order as well as content. Only a real difference resets the model,
    // since a reset makes views drop their selection and current cell.
    if (IDs != FFeedIDs) {
        beginResetModel();
        FFeedIDs = std::move(IDs);
        endResetModel();
        return;
    }
    // An empty table has no last row to build an index from: rowCount() - 1 would be -1.
    if (!FFeedIDs.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int TMixTableModel::FeedIDOfRow(int row) const
{
    // A row outside the table, such as -1 or rowCount() itself, gives 0.
    return row >= 0 && row < rowCount() ? FFeedIDs[size_t(row)] : 0;
}

int TMixTableModel::RowOfFeed(int feedID) const
{
    const auto found = std::find(FFeedIDs.begin(), FFeedIDs.end(), feedID);
    return found == FFeedIDs.end() ? -1 : int(found - FFeedIDs.begin());
}

int TMixTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table has no child rows, so Qt expects 0 for a valid parent.
    return parent.isValid() ? 0 : int(FFeedIDs.size());
}

int TMixTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TMixTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int feedID = FeedIDOfRow(index.row());
    const TFeedInfo *line = FMix.GetInfo(feedID);
    // A feed that left the list since the last Refresh still has a row; its cells stay blank until
    // then.
    if (!line)
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == NameColumn ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                                            : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    // The editor gets the stored number rather than the text rounded to three decimals. The name
    // and share columns fall through and give nothing.
    if (role == Qt::EditRole) {
        if (index.column() == PriceColumn)
            return line->Price();
        if (index.column() == KiloColumn)
            return line->Kilo();
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn: {
        const TFeed *feed = TFeedList::GetFeed(feedID);
        // A line whose feed cannot be found shows its ID in place of a name.
        return feed ? feed->FeedName : QString::number(feedID);
    }
    case PriceColumn:
        return FloatToFixedText(line->Price(), 15, 3);
    case ShareColumn:
        // Worked out from the current total at each call, which is why one changed amount makes
        // the whole column out of date.
        return MixComposer::ShareText(line->Kilo(), FMix.TotalKiloFeed());
    case KiloColumn:
        return FloatToFixedText(line->Kilo(), 15, 3);
    default:
        return {};
    }
}

QVariant TMixTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return TranslateKey("ComponentTxt");
    case PriceColumn:
        return (FCurrencySymbol + QStringLiteral("/kg")).rightJustified(6);
    case ShareColumn:
        return QStringLiteral("%").rightJustified(5);
    case KiloColumn:
        return QStringLiteral("kg").rightJustified(5);
    default:
        return {};
    }
}

Qt::ItemFlags TMixTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // These must stay the same two columns that setData accepts.
    if (index.isValid() && (index.column() == PriceColumn || index.column() == KiloColumn))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TMixTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const int feedID = FeedIDOfRow(index.row());
    TFeedInfo *line = FMix.GetInfo(feedID);
    // A cell editor gives text, with "," or "." as the decimal separator.
    const std::optional<double> number = value.typeId() == QMetaType::QString
        ? TextToFloatChecked(value.toString().trimmed())
        : (value.canConvert<double>() ? std::optional<double>(value.toDouble()) : std::nullopt);
    // Text that is no number and values below 0 are refused and leave the line as it was; 0 is
    // accepted.
    if (!line || !number || *number < 0.0)
        return false;
    if (index.column() == PriceColumn)
        line->SetPrice(*number);
    else if (index.column() == KiloColumn)
        line->SetKilo(*number);
    else
        return false;
    // Every share changes with one amount.
    Q_EMIT dataChanged(this->index(0, 0), this->index(rowCount() - 1, ColumnCount - 1));
    // Sent after the value is stored, so a receiver that reads the list sees the new amount.
    Q_EMIT LineEdited(feedID);
    return true;
}
