#pragma once

#include "presentation/web_horse_overview.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <functional>

// The rows of the web-horse list: one per listed key of the overview, in the order given, with the
// seven columns key, region, category, horse, customer, order date and consultant. A row's key is
// under Qt::UserRole of every column; the flag of the customer's country (GetCountryFlagID of
// CountryCodeOfName, so that an unknown country shows the flag of 44) is under WebHorseFlagRole and,
// drawn by the flag pictures given, the row's picture in the key column.
class TWebHorseListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int WebHorseFlagRole = Qt::UserRole + 1;

    explicit TWebHorseListModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the keys of the overview (which must outlive the rows, or be given again).
    void SetRows(const TWebHorseInfoCollection *overview, QList<int> keys);
    const QList<int> &Keys() const { return FKeys; }
    int KeyOfRow(int row) const { return row >= 0 && row < FKeys.size() ? FKeys[row] : 0; }
    // The heading of the region column: "Region", or its translation once an overview has regions.
    void SetRegionHeading(const QString &heading);
    // Draws the flag of a flag index (none: the rows have no picture).
    void SetFlagPictures(std::function<QPixmap(int flagIndex)> flagPicture);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TWebHorseInfoCollection *FOverview = nullptr;
    QList<int> FKeys;
    QString FRegionHeading = QStringLiteral("Region");
    std::function<QPixmap(int)> FFlagPicture;
    mutable QHash<int, QPixmap> FFlagPictures;
};

// The region column: headed by the fixed "Region" until the overview holds an entry with a region,
// then by the translation of "RegionTxt" and 120 pixels wide (0: the width is left as it is).
struct TWebHorseRegionColumn
{
    QString Heading;
    int Width = 0;
    bool operator==(const TWebHorseRegionColumn &) const = default;
};
TWebHorseRegionColumn WebHorseRegionColumn(const TWebHorseInfoCollection *overview);
