#pragma once

#include "windows/horse/horse_window_page.h"

#include <QPixmap>
#include <QString>

class QGroupBox;
class QAbstractButton;
class QLabel;
class QPushButton;
class QListWidget;
class QScrollArea;
class QTableWidget;
class TFeedAmountGrid;
class QToolButton;

// The page of the daily amounts: one row per feed of the horse's list, typed in
// kilos (grams for a vitamin/mineral mix) or changed by the spinner. Every
// change adjusts a grazing horse's pasture and redraws the ration profile with
// its cost, the diet pie, the nutrient bars, the dry-matter control and the
// nutrient ratios.
class TAllocationPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TAllocationPage(QWidget *parent = nullptr);

    // Opens the page on the horse it edits; a grazing horse's pasture is adjusted first.
    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // The amount of the row's feed, as typed into its cell (grams for a
    // vitamin/mineral mix).
    void SetAmount(int row, double cellValue);
    // One spinner click on the active row (row 1 when none is).
    void Spin(bool up);
    // The feed ID of a row (rows from 1); 0 for none.
    int FeedIDOfRow(int row) const;

    // The diet's pie chart as it shows (none while hidden) and its copy button.
    QPixmap PieChart() const;
    QAbstractButton *PieChartCopyButton() const;

Q_SIGNALS:
    // An amount changed.
    void AmountsChanged();

private:
    void refreshRation();
    void showRationProfile();
    void drawDMControl();
    void showNutrientRatios();
    // After an amount changed: the list's date, the pasture, the grid with the cursor on the row
    // (rows from 0; the first when it is past the last) and the ration pictures.
    void amountChanged(int currentRow);
    // Adjusts a grazing horse's pasture; tells the user when her list has no pasture line.
    void adjustPasture();

    THorse *m_horse = nullptr;

    TFeedAmountGrid *m_grid;
    QTableWidget *otAllocations; // the grid's table
    QLabel *lblRationProfile;
    QLabel *FeedCompChart;
    QPushButton *btnCopyToClipboard_FeedCompChart;
    QLabel *imgNutrients;
    QScrollArea *nutrientsScroll;
    QGroupBox *gbFeedDMAllocation;
    QLabel *imgTotalDMAllocation;
    QLabel *lblDMinRation;
    QListWidget *lbNutrientRatios;
    QLabel *lblGrazingHorsewarning;
    QLabel *lblPastureChanged; // what the pasture adjustment changed
    QToolButton *imgSelectFeedsInRation;
    QToolButton *imgAllocateFeedsReady;
};
