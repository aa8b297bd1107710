#pragma once

#include "presentation/stable_treatment_tree.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class TStable;
class TStableReportCommands;

// The treatments of all active horses of the stable, as a tree in one of four display modes up to
// a report date, and the stable's treatment report. A node stands for the node of the same place
// in the built tree, which carries the horse's serial number and the treatment's place. The
// report's print, copy, save and e-mail are the window's report commands (page "tsStableTreatments").
class TStableTreatmentsPage : public QWidget
{
    Q_OBJECT
public:
    TStableTreatmentsPage(TStable &stable, TStableReportCommands &commands, QWidget *parent = nullptr);

    // The window is shown: the report date becomes today plus the user's forward reporting days.
    void FormShow();
    // The page became active: the per-treatment mode, the tree and the report.
    void Activate();
    // Builds the tree in the mode; a stable without active horses keeps the tree as it is.
    void DisplayTreatments(TTreatmentsDisplayMode mode);
    // The double-click on a node: the horse's window on its treatment page.
    void OpenTreatmentNode(QTreeWidgetItem *item);
    void Oversett();

private:
    const TStableTreatmentNode *NodeOf(const QTreeWidgetItem *item) const;
    THorse *HorseOf(const TStableTreatmentNode &node) const;
    void ShowTreatmentReport();

    TStable &OS;
    TStableReportCommands &FCommands;
    TTreatmentsDisplayMode FTreatmentsDisplayMode = TTreatmentsDisplayMode::PerTreatment;
    TStableTreatmentNode m_tree;
    QTabWidget *pcStableTreatments;
    QTreeWidget *tvStabletreatments;
    QDateEdit *dtpFutureReportingDate;
    QListWidget *lbTreatmentDisplayOption;
    QCheckBox *cbShowOnlyPlannedTreatments;
    QLabel *lblRed;
    QLabel *lblYellow;
    QLabel *lblGreen;
    QLabel *lblDone;
    QTextBrowser *wbStabletreatments;
    QPushButton *btnPrint;
    QPushButton *btnCopy;
    QPushButton *btnSave;
    QPushButton *btnEmail;
};
