#pragma once

#include <QAbstractTableModel>

class THorse;

// The body-weight log of a horse as a grid: date, weight (kg) and a check for a registered
// weight, one row per entry. Every edit goes into the horse at once; a date that is no date and a
// weight outside 0 to 1500 kg are refused.
class TWeightsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DateColumn, WeightColumn, RegisteredColumn };
    static constexpr double MaxLoggedWeight = 1500;

    using QAbstractTableModel::QAbstractTableModel;

    void SetHorse(THorse *horse);
    THorse *Horse() const { return m_horse; }
    // The log changed outside the model (add, delete, sort): the grid is drawn again.
    void Reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // An entry was edited in the grid.
    void WeightEdited(int row);

private:
    THorse *m_horse = nullptr;
};
