#pragma once

#include "foundation/operation_result.h"
#include "windows/horse/horse_window_page.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableView;
class QTextBrowser;
class QToolButton;
class TBodyWeightChart;
class TWeightsModel;

// The body-weight page: the horse's weight log (add, delete, sort, edit), the maintenance-energy
// adjustment of an adult, the weight estimate from the chest girth with its calculator, and the
// growth graph, which is also written as the body-weight report and its picture. The graph comes
// from the chart module (loaded_body_weight_chart.h); when the module cannot be loaded, a message
// that says why stands in its place and the rest of the page works as ever.
class TBodyWeightPage : public THorseWindowPage
{
    Q_OBJECT

public:
    // The chart module is looked for in chartModuleFileNames, or where the program's lies when none
    // are given.
    explicit TBodyWeightPage(QWidget *parent = nullptr, const QStringList &chartModuleFileNames = {});
    ~TBodyWeightPage() override;

    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // The log entry of the grid's active row; -1 when none is active.
    int ActiveEntry() const;
    void SetActiveEntry(int entry);
    // The estimate from the girth field and the chosen condition, asked and stored (Enter in the
    // field, its OK button, a new condition).
    void EstimateFromChestGirth();
    // Rebuilds the graph, writes its picture (report 13) and the body-weight report (5).
    void WriteGraphAndReport();
    // The same writes, told to the caller: the first failure, which ends a command that needs them.
    OperationResult WriteGraphAndReportFiles();
    // The weight chart as the user sees it; a null picture while the chart is hidden.
    QImage ShownGraphPicture() const;
    // The print, e-mail, chart copy and help buttons the window's output commands run.
    QList<QAbstractButton *> OutputButtons() const;
    // The report as it stands now, for printing: the graph's picture and the report are written
    // again and the report browser shows them. None when a write failed (the user is told).
    QTextBrowser *RewrittenReport();

private:
    void buildChart(const QStringList &moduleFileNames);
    void rebuildGraph();
    void addWeight();
    void deleteWeight();
    void sortWeights();
    void setAdjustment(int position);
    void showCalculator();
    void calculateGirth();
    void showGraph();
    void showReport();
    void showGirthOfWeight(double weight);

    THorse *m_horse = nullptr;
    TWeightsModel *m_model;
    QTableView *otWeights;
    QPushButton *btnAddWeight;
    QPushButton *btnDeleteWeight;
    QPushButton *btnSorter;
    QWidget *paBWAdjustments;
    QSlider *TurboMeter;
    QToolButton *weightCorrectionUp;
    QToolButton *weightCorrectionDown;
    QPushButton *lblKorr0;
    QLabel *lblBWAdjustment;
    QComboBox *cbHull;
    QLineEdit *nfChestGirth;
    QPushButton *btnNfChestGirthOK;
    QPushButton *btnShowWeightHelp;
    QWidget *paGirthCalculator;
    QComboBox *cbGirthCalcHull;
    QComboBox *cbGirthCalcWeights;
    QLabel *lblEstimatedGirth;
    QLabel *lblGirthCm;
    QWidget *paWeightGraph;
    QLabel *lblWeightGraph;
    std::unique_ptr<TBodyWeightChart> m_chart; // none when the chart module could not be loaded
    QWidget *VektGraf;                         // the chart's view, or the message in its place
    QPushButton *btnShowGraph;
    QPushButton *btnShowReport;
    QPushButton *btnPrintBodyWeights;
    QPushButton *btnEmailBodyWeight;
    QPushButton *btnCopyToClipBoardBWGraph;
    QPushButton *btnWeightHelpTiskel;
    QTextBrowser *wbBodyWeight;
};
