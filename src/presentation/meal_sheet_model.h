#pragma once

#include "foundation/feed_enumerations.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class TFeedInfo;
class THorse;

// The meal sheet of a horse: its feed lines in the order the reports show a ration (by feed type,
// then name), each known by its feed ID, with the rules of meal_allocation.h applied by row. The
// two grids of the sheet are item models over one sheet, so their rows are the same lines.
class TMealSheet : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Opens the sheet on the horse. A horse whose stable has no meals leaves the sheet as it was
    // and answers false. Otherwise the horse takes its stable's meals when its count differs (at
    // most ten), and every line is opened on that many meals.
    bool Open(THorse &horse);
    // Forgets the horse.
    void Close();

    THorse *Horse() const { return m_horse; }
    int RowCount() const { return int(m_feedIDs.size()); }
    int MealCount() const { return m_meals; }
    int FeedID(int row) const;
    // The row of the feed; -1 when the sheet does not show it.
    int RowOfFeed(int feedID) const;
    // The line of the row; none outside the sheet or when the line is gone.
    TFeedInfo *Line(int row) const;
    TFeedType Type(int row) const;
    QString FeedName(int row) const;

    // The rules on the row's line (meal 0 = first); each tells Changed.
    void Edit(int row, int meal, double cellValue);
    void SplitEvenly(int row);
    void GiveRest(int row, int meal);
    void Reset(int row);
    void Spin(int row, int meal, bool up);

Q_SIGNALS:
    // The sheet is about to be opened or closed, and has been: its rows and meals may differ.
    void AboutToReset();
    void WasReset();
    // The line of the row changed.
    void Changed(int row);

private:
    THorse *m_horse = nullptr;
    std::vector<int> m_feedIDs;
    int m_meals = 0;
};

// What both grids share: a row per line of the sheet, repainted when its line changes.
class TMealGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TMealGridModel(TMealSheet &sheet, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;

protected:
    TMealSheet &m_sheet;
};

// The grid of not-yet-given amounts: feed name, amount not yet given, unit.
class TMealFeedsModel : public TMealGridModel
{
    Q_OBJECT

public:
    using TMealGridModel::TMealGridModel;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// The grid of meals: one editable column per meal, in grams for a vitamin/mineral mix and in kg
// for every other feed. A typed value goes through TMealSheet::Edit, so it is cut to what is left.
class TMealAmountsModel : public TMealGridModel
{
    Q_OBJECT

public:
    using TMealGridModel::TMealGridModel;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
