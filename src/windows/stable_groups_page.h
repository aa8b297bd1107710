#pragma once

// TStableGroupsPage is spread over stable_groups_page.cpp (the tree, its toolbar and the activity
// panels) and stable_group_reports_view.cpp (the activity and group report sub pages).

#include "platform/report_printer.h"
#include "presentation/horse_group_reports.h"

#include <QWidget>
#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class THorseGroup;
class THorseGroupActivity;
class TStable;

// The horse-group page of the stable window: the stable's groups and their dated activities in a
// tree, the edit panel of an activity, its representative horse, and the activity and group reports
// on sub pages of their own.
class TStableGroupsPage : public QWidget
{
    Q_OBJECT
public:
    explicit TStableGroupsPage(TStable &stable, QWidget *parent = nullptr);

    // The tree rebuilt, both panels hidden, the report sub pages emptied and hidden.
    void ResetHorseGroupPage();
    void FillHorseGroupTree();
    void Oversett();

    // The toolbar's commands.
    void NewHorseGroup();
    void AddActivity();
    void CancelSelection();
    void DeleteSelected();
    void RenameGroup();
    void ReportSelected();
    void ShowFeedPrices();
    // The edit panel's buttons.
    void EditHorseGroupDone();
    void EditHorseActivityCancel();
    void EditHorseProperties();

    // The tree node of the group (letter case ignored), or of its activity; none without one.
    QTreeWidgetItem *FindHorseGroupNode(const QString &groupName, const QString &activityName = QString()) const;

    // The report sub pages.
    void ShowActivityReport(THorseGroup &group, THorseGroupActivity &activity);
    void ShowHorseGroupReport(THorseGroup *group);
    void PrintGroupReport();
    void PrintActivityReport();
    void CopyGroupReport();
    void CopyActivityReport();
    // The report shown on the sub page, as a table of texts.
    const TGroupReportTable &ActivityReport() const { return FActivityReport; }
    const TGroupReportTable &GroupReport() const { return FGroupReport; }

    // The printer a report print goes to; none when cancelled. Tests put a PDF printer in its place.
    TChoosePrinter ChoosePrinter;

Q_SIGNALS:
    // The groups changed in a way the information page shows (their count).
    void GroupsChanged();

private:
    void BuildGroupToolbar(class QVBoxLayout &layout);
    void BuildActivityPanel(class QHBoxLayout &row);
    void BuildReportPages();
    QWidget *BuildReportPage(const char *pageName, const char *listName, const char *headerName, const char *labelName,
                             const char *doneName, const char *printName, const char *copyName);
    // Takes the tree's selection as the page's group and activity; false when a command must end.
    bool TakeSelection();
    void TreeClicked();
    void ShowGroupInfo();
    void ActivityToControls(const THorseGroupActivity &activity);
    void SetToolbarStates();
    void SelectNode(QTreeWidgetItem *item);
    // The list shows the table; its columns are sized to it.
    void ShowReportTable(QTreeWidget &list, const TGroupReportTable &table);
    void ShowReportPage(QWidget *page);
    void PrintReport(const TGroupReportTable &table, const QString &title);
    void CopyReport(const TGroupReportTable &table, const QString &title);

    TStable &FStable;
    THorseGroup *HorseGroupPtr = nullptr;
    THorseGroupActivity *ActivityPtr = nullptr;
    TGroupReportTable FActivityReport;
    TGroupReportTable FGroupReport;

    QTabWidget *pcGroupReports = nullptr;
    QWidget *tsHorseGroup = nullptr;
    QWidget *tsHorseGroupActivityReport = nullptr;
    QWidget *tsHorseGroupReport = nullptr;
    QTreeWidget *tvHorsegroups = nullptr;
    QPushButton *btnNewHorseGroup = nullptr;
    QPushButton *btnAddActivity = nullptr;
    QPushButton *btnCancelSelection = nullptr;
    QPushButton *btnDeleteHorseGroup = nullptr;
    QPushButton *btnEditHorseGroup = nullptr;
    QPushButton *btnReportGroupHorses = nullptr;
    QPushButton *btnShowFeedPrices = nullptr;
    QPushButton *btnHelpHorseGroup = nullptr;
    QWidget *paGroupHorseActivityData = nullptr;
    QLabel *lblNodeType = nullptr;
    QLineEdit *edName = nullptr;
    QLineEdit *edGroupCount = nullptr;
    QPlainTextEdit *edNotes = nullptr;
    QDateEdit *dtpReportStart = nullptr;
    QLineEdit *edDuration = nullptr;
    QPushButton *btnEditHorseGroupDone = nullptr;
    QPushButton *btnEditHorseProperties = nullptr;
    QPushButton *btnEditHorseActivityCancel = nullptr;
    QWidget *paInfoMemo = nullptr;
    QLabel *paInfoMemoHeader = nullptr;
    QPlainTextEdit *meActivityInfo = nullptr;
    QTreeWidget *lvFeedUseReport = nullptr;
    QTreeWidget *lvHorseGroupReport = nullptr;
    QLabel *paHorseGroupActivityReportHeader = nullptr;
    QLabel *lblSelectedGroupName = nullptr;
    QLabel *paHorseGroupReportHeader = nullptr;
    QLabel *lblHorseGroupName = nullptr;
};
