#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class THorse;

// The daily amounts of the horse's feed list as a grid beside its spinner: one row per feed in
// the feed-type order, the amount typed in kilos (grams for a vitamin/mineral mix) through the
// cell's mask or stepped by the spinner by the feed class's step. Enter moves one row down. A
// changed amount is written into the horse's line at once; what follows from it (the list's
// date, the pasture, the redraw) is the owner's, told by AmountChanged.
class TFeedAmountGrid : public QWidget
{
    Q_OBJECT

public:
    // The grid and its spinner's buttons take the object names given.
    TFeedAmountGrid(const char *gridName, const char *upName, const char *downName, QWidget *parent = nullptr);

    // Edits the horse's list from now on; Fill shows it.
    void Load(THorse &horse);
    void Clear();
    // Shows the list's amounts with the cursor on the grid row (from 0; the first when it is past the
    // last).
    void Fill(int currentRow);
    // Shows the list's amounts anew, the cursor where it is.
    void Redraw();

    // The amount of the row's feed (rows from 1), as typed into its cell (grams for a mix).
    void SetAmount(int row, double cellValue);
    // One spinner click on the active row (row 1 when none is); the line is marked selected.
    void Spin(bool up);
    // The feed ID of a row (rows from 1); 0 for none.
    int FeedIDOfRow(int row) const;
    // The feed type of a row's feed (hay for a row without one), which sets the cell's mask.
    TFeedType TypeOfRow(int row) const;
    int RowCount() const;
    QTableWidget *Table() const { return m_table; }
    void SetHeaderLabels(const QString &feed, const QString &amount);

Q_SIGNALS:
    // The amount of the grid row (from 0) changed in the horse's list.
    void AmountChanged(int gridRow);

private:
    void amountEdited(QTableWidgetItem *item);
    // The text of the amount cell of the grid row (from 0) becomes the line's amount; a text that is
    // no amount is refused.
    void takeAmountText(int gridRow, const QString &text);

    THorse *m_horse = nullptr;
    std::vector<int> m_rowFeeds; // the feed ID of each row below the header
    bool m_filling = false;
    std::optional<std::pair<int, QString>> m_pendingAmount; // typed, its editor still closing

    QTableWidget *m_table;
    QToolButton *m_up;
    QToolButton *m_down;
};
