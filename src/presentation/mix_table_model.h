#pragma once

#include <QAbstractTableModel>
#include <vector>

class TFeedList;

// The mix table: one row per line of the mix list in the order of the feeds by type, keyed by the
// line's feed ID. Columns: the feed's name, its price per kg (editable), its share of the total
// and its kilograms (editable). Edits go straight into the list's lines; prices and kilograms are
// never below 0.
class TMixTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, PriceColumn, ShareColumn, KiloColumn, ColumnCount };

    // currencySymbol heads the price column ("<symbol>/kg").
    TMixTableModel(TFeedList &mix, const QString &currencySymbol, QObject *parent = nullptr);

    // Takes the list's lines anew: the rows follow its feeds when they came or went, the cells
    // their values.
    void Refresh();
    int FeedIDOfRow(int row) const;
    // The row of the feed's line; -1 when the list has none.
    int RowOfFeed(int feedID) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // A price or an amount was changed through the table.
    void LineEdited(int feedID);

private:
    TFeedList &FMix;
    QString FCurrencySymbol;
    std::vector<int> FFeedIDs;
};
