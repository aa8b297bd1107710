#pragma once

#include "windows/horse/horse_window_page.h"

class QLabel;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The HTML reports written for the horse, by report type, and the one the user double-clicks shown
// in a browser. File nodes carry the file's full path.
class THorseReportsPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit THorseReportsPage(QWidget *parent = nullptr);

    void Load(THorse &horse) override;
    // Lists the files of the report folder again.
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // The role of a file node's full path.
    static constexpr int PathRole = Qt::UserRole;

private:
    void showReport(QTreeWidgetItem *item);

    const THorse *m_horse = nullptr;
    QLabel *lblHorseReports;
    QTreeWidget *tvHorseReports;
    QWidget *paHorseReportWebBrowser;
    QLabel *paHorseReportWebBrowserHeader;
    QTextBrowser *wbHorseReport;
    QToolButton *imgHorseReportsReady;
};
