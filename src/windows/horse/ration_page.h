#pragma once

#include "presentation/ration_sheet_state.h"
#include "windows/horse/horse_window_page.h"

#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTextBrowser;
class QToolButton;

// The ration page: the horse's ration sheet (extended or simple) in a browser,
// the grid of the ration's feeds with their cost per day and their editable
// price per kg, and facts about the horse and the cost of its ration.
class TRationPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TRationPage(QWidget *parent = nullptr);

    // Opens the page on the horse it edits: the sheets are written again, the
    // extended one shown.
    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // The sheet button.
    void SwitchSheet();
    // The price per kg of the row's feed (rows from 1).
    void SetPrice(int row, double price);
    // Appends the lines to the feeding advice and shows the extended sheet again.
    void AddAdvice(const QStringList &lines);
    void ClearAdvice();
    // Deviations from the requirements as percentages or as text: the user's preference flips and
    // the extended sheet is shown again.
    void TogglePercentage();
    // A feed's complete nutrient report in an info window (rows from 1).
    void ShowFeedReport(int row);

    // What the output commands print, copy, save and send, and the buttons they are bound to.
    QTextBrowser *Browser() const { return wbForplan; }
    TRationSheet Sheet() const { return m_sheet; }
    bool NutrientErrorsIncluded() const { return NutrientErrorTextIncluded; }
    // The sheet button shows: the page holds a sheet to work on.
    bool SheetButtonShown() const;
    QList<QAbstractButton *> OutputButtons() const { return m_outputButtons; }

Q_SIGNALS:
    // The page changed the horse: a price or the feeding advice.
    void HorseEdited();
    // The ration's nutrient graphics: the help tab (nutrientInfo) or the columns picture.
    void GraphicsRequested(bool nutrientInfo);
    void MealChartRequested();
    // The diary's add-ration command.
    void AddToDiaryRequested();

private:
    void fillGrid();
    void fillHorseInformation();
    // Writes the sheet's report file and shows it; the simple sheet is written as well when asked,
    // as opening the page and the sheet button do whichever sheet they show.
    void showSheet(TRationSheet sheet, bool writeSimpleSheet = false);
    void priceEdited(QTableWidgetItem *item);
    void showRequirementFlag();
    void showPercentageCaption();
    // The grid lost the focus: a price changed in it is the horse's own, and the user is told so.
    void leftPriceGrid();

    THorse *m_horse = nullptr;
    TRationSheet m_sheet = TRationSheet::Extended;
    bool NutrientErrorTextIncluded = false;
    bool MeldingOmPrisEndret = false; // a price was changed since the page opened or the grid was left
    bool m_filling = false;
    std::vector<int> m_rowFeeds;
    // The feeding advice typed for this horse and cancelled: its advice dialog starts with it.
    QString m_adviceDraft;

    QTextBrowser *wbForplan;
    QPushButton *btnSimpleRationsheet;
    QCheckBox *cbNutrientErrorsInPrint;
    QPushButton *btnAddRationComments;
    QPushButton *btnClearRationComments;
    QPushButton *btnToggleText_Percentage;
    QPushButton *btnAddRationToDiary;
    QPushButton *btnShowGraphics;
    QPushButton *btnShowNutrientInfo;
    QPushButton *btnShowtsMealChart;
    QLabel *imgEPCalculation;
    QTableWidget *otRation;
    QListWidget *lbRationHorseInformation;
    QToolButton *imgRationReady;
    QList<QAbstractButton *> m_outputButtons; // print, copy, save, save as additional, e-mail, help
};
