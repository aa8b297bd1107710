#pragma once

#include "presentation/web_horse_overview.h"

#include <QAbstractTableModel>

// The rows of the web-horse list: one per listed key of the overview, in the order given, with the
// seven columns key, region, category, horse, customer, order date and consultant. A row's key is
// under Qt::UserRole of every column.
class TWebHorseListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TWebHorseListModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the keys of the overview (which must outlive the rows, or be given again).
    void SetRows(const TWebHorseInfoCollection *overview, QList<int> keys);
    const QList<int> &Keys() const { return FKeys; }
    int KeyOfRow(int row) const { return row >= 0 && row < FKeys.size() ? FKeys[row] : 0; }
    // The heading of the region column: "Region", or its translation once an overview has regions.
    void SetRegionHeading(const QString &heading);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TWebHorseInfoCollection *FOverview = nullptr;
    QList<int> FKeys;
    QString FRegionHeading = QStringLiteral("Region");
};
