#pragma once

#include "windows/horse/horse_window_page.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QTextBrowser;
class QToolButton;
class TMealAmountsModel;
class TMealFeedsModel;
class TMealSheet;

// The meal sheet: each feed's daily amount given out over the horse's meals. The left grid shows
// what is not yet given, the right one the meals; their rows move together. Buttons split the rest
// evenly, give it to the active meal or take every meal back; the spinner moves a step at a time.
// Below, the starch and sugar per meal, and the meal chart to show, print and copy.
class TMealSheetPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TMealSheetPage(QWidget *parent = nullptr);
    ~TMealSheetPage() override;

    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    TMealSheet &Sheet() const { return *m_sheet; }
    // The active line (row from 0) and meal (column from 0) of the meal grid.
    int ActiveRow() const;
    int ActiveMeal() const;
    void SetActiveCell(int row, int meal);
    // The meal chart's print button, bound to the horse window's print command.
    QAbstractButton *PrintButton() const;

Q_SIGNALS:
    // The user asked for the stable's feeding hours.
    void StableFeedingHoursRequested();

private:
    void mealButtonClicked(QPushButton *button);
    void spin(bool up);
    void updateMealButtons();
    void rowEntered(int row);
    void showStarchPerMeal();
    void showChartPanel(bool shown);
    void showMealChart();
    void copyMealChart();
    void sizeGrids();

    TMealSheet *m_sheet;
    TMealFeedsModel *m_feedsModel;
    TMealAmountsModel *m_mealsModel;
    QTableView *otFeeds;
    QTableView *otMealSheet;
    QLabel *lblMealTimes;
    QGroupBox *gbFeedDistribution;
    QPushButton *btnFordelLikt;
    QPushButton *btnGiResten;
    QPushButton *btnNullstill;
    QToolButton *SpinnerUp;
    QToolButton *SpinnerDown;
    QTextBrowser *wbStarch;
    QPushButton *btnCopyStarchPerMealToClipBoard;
    QPushButton *btnShowMealChart;
    QPushButton *btnPrintMealchart;
    QPushButton *btnCopyMealChartToClipBoard;
    QPushButton *btnStableFeedingHours;
    QWidget *paMealSheet;
    QLabel *imgMealSheet;
};
