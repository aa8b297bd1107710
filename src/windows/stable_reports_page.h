#pragma once

#include "presentation/stable_report_tree.h"

#include <QWidget>

class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TStable;

// The report files of the stable and its active horses, as a tree from which the user opens or
// deletes them. Each node stands for the node of the same place in the built tree, which carries
// the file's full path; nothing is found again by a node's text.
class TStableReportsPage : public QWidget
{
    Q_OBJECT
public:
    TStableReportsPage(TStable &stable, QWidget *parent = nullptr);

    void FillReportsTree();
    void Oversett();

private:
    // The node of the built tree the item stands for; none for no item.
    const TStableReportNode *NodeOf(const QTreeWidgetItem *item) const;
    // The stable's report folder as it stands, not made when missing.
    QString StableReportFolder() const;
    void tvReportsClick();
    void tvReportsDblClick(QTreeWidgetItem *item);
    void btnDeleteReportsClick();

    TStable &OS;
    TStableReportNode m_tree;
    QGroupBox *gbReports;
    QTreeWidget *tvReports;
    QPushButton *btnDeleteReports;
};
