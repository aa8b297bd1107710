/*
 * Builds the two report sub pages of the horse-group page and fills, prints and copies them.
 * Showing a report sets the texts above the list, computes a table, keeps it in FActivityReport or
 * FGroupReport and then draws the list from it. Printing and copying work from the kept table, not
 * from the list or the groups, so they give the figures that were put on show. BuildReportPages
 * has to run before a report is shown, since it creates the tabs, labels and lists the other
 * methods write to.
 */
#include "windows/stable_groups_page.h"

#include "foundation/html_clipboard.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "horses/horse_groups.h"
#include "platform/html_info_window.h"
#include "platform/named_control.h"
#include "platform/report_printing.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel *GroupReportLabelNamed(QWidget *parent, const char *name, bool bold)
{
    auto *label = NewNamed<QLabel>(name, parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

// Stacks the page from the top: buttons, bold header, plain label, and a list that takes the spare
// height. The new header, label and list end up in the member pointers of one of the two reports,
// so a second call for the same page would leave the first set without a pointer.
QWidget *TStableGroupsPage::BuildReportPage(const char *pageName, const char *listName, const char *headerName,
                                            const char *labelName, const char *doneName, const char *printName,
                                            const char *copyName)
{
    auto *page = NewNamed<QWidget>(pageName, pcGroupReports);
    auto *layout = new QVBoxLayout(page);
    auto *toolbar = new QHBoxLayout;
    const auto button = [&](const char *name, void (TStableGroupsPage::*command)()) {
        auto *pressed = NewNamed<QPushButton>(name, page);
        toolbar->addWidget(pressed);
        connect(pressed, &QPushButton::clicked, this, command);
    };
    // The page name picks the commands here and the member pointers further down; a name other
    // than tsHorseGroupReport counts as the activity report. Both Done buttons go back through
    // ResetHorseGroupPage.
    const bool group = qstrcmp(pageName, "tsHorseGroupReport") == 0;
    button(doneName, &TStableGroupsPage::ResetHorseGroupPage);
    button(printName, group ? &TStableGroupsPage::PrintGroupReport : &TStableGroupsPage::PrintActivityReport);
    button(copyName, group ? &TStableGroupsPage::CopyGroupReport : &TStableGroupsPage::CopyActivityReport);
    toolbar->addStretch();
    QLabel *header = GroupReportLabelNamed(page, headerName, true);
    QLabel *label = GroupReportLabelNamed(page, labelName, false);
    auto *list = NewNamed<QTreeWidget>(listName, page);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setStretchLastSection(false);
    layout->addLayout(toolbar);
    layout->addWidget(header);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    (group ? paHorseGroupReportHeader : paHorseGroupActivityReportHeader) = header;
    (group ? lblHorseGroupName : lblSelectedGroupName) = label;
    (group ? lvHorseGroupReport : lvFeedUseReport) = list;
    // The tab has no title until Oversett sets one, finding the tab by the page pointer.
    pcGroupReports->addTab(page, QString());
    return page;
}

void TStableGroupsPage::BuildReportPages()
{
    tsHorseGroupActivityReport = BuildReportPage(
        "tsHorseGroupActivityReport", "lvFeedUseReport", "paHorseGroupActivityReportHeader", "lblSelectedGroupName",
        "btnHorseGroupActivityDone", "btnHorseGroupActivityPrint", "btnHorseGroupReportActivityToClipboard");
    tsHorseGroupReport =
        BuildReportPage("tsHorseGroupReport", "lvHorseGroupReport", "paHorseGroupReportHeader", "lblHorseGroupName",
                        "btnHorseGroupReportDone", "btnHorseGroupReportPrint", "btnHorseGroupReportToClipboard");
    // This is a default that can be replaced from outside, so a replacement has to be assigned
    // after the constructor has run.
    ChoosePrinter = [this](const QString &title) { return PrinterFromPrintDialog(this, title); };
}

void TStableGroupsPage::ShowReportTable(QTreeWidget &list, const TGroupReportTable &table)
{
    list.clear();
    list.setColumnCount(table.ColumnCount);
    // A list of ColumnCount empty strings, three for three columns, blanks the header; without it
    // Qt would show column numbers there.
    list.setHeaderLabels(QStringList(QList<QString>(table.ColumnCount)));
    for (const QStringList &row : table.Rows) {
        auto *item = new QTreeWidgetItem(&list, row);
        // Column 0 keeps the default alignment; with four columns, 1, 2 and 3 are set to the
        // right.
        for (int column = 1; column < table.ColumnCount; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The widths depend on the viewport, so the page should be visible by now: both callers run
    // ShowReportPage first.
    const std::vector<int> widths = GroupReportColumnWidths(table, list.fontMetrics(), list.viewport()->width());
    for (int column = 0; column < int(widths.size()); ++column)
        list.setColumnWidth(column, widths[column]);
}

void TStableGroupsPage::ShowReportPage(QWidget *page)
{
    // At most one report tab stands beside the group tab: showing the group report hides the
    // activity report, and the other way round.
    QWidget *other = page == tsHorseGroupReport ? tsHorseGroupActivityReport : tsHorseGroupReport;
    pcGroupReports->setTabVisible(pcGroupReports->indexOf(other), false);
    pcGroupReports->setTabVisible(pcGroupReports->indexOf(page), true);
    pcGroupReports->setCurrentWidget(page);
}

void TStableGroupsPage::ShowActivityReport(THorseGroup &group, THorseGroupActivity &activity)
{
    paHorseGroupActivityReportHeader->setText(ActivityReportTitle(group, activity));
    lblSelectedGroupName->setText(ActivityReportLabel(activity));
    // Stored in the member before it is drawn, because PrintActivityReport and CopyActivityReport
    // read it later.
    FActivityReport = ActivityReportTable(activity, ActiveGroupReportMoney());
    ShowReportPage(tsHorseGroupActivityReport);
    ShowReportTable(*lvFeedUseReport, FActivityReport);
}

void TStableGroupsPage::ShowHorseGroupReport(THorseGroup *group)
{
    // Without a group the user is told to select one, and the report shown before stays with its
    // table.
    if (!group) {
        ShowClassicMessage(TranslateKey("SelectTxt") + QLatin1Char(' ') + TranslateKey("HorseGroupTxt"));
        return;
    }
    paHorseGroupReportHeader->setText(GroupReportHeader(*group));
    lblHorseGroupName->setText(GroupReportLabel(*group));
    FGroupReport = GroupReportTable(*group, ActiveGroupReportMoney());
    ShowReportPage(tsHorseGroupReport);
    ShowReportTable(*lvHorseGroupReport, FGroupReport);
}

void TStableGroupsPage::PrintReport(const TGroupReportTable &table, const QString &title)
{
    const std::unique_ptr<TReportPrinter> printer = ChoosePrinter(title);
    if (!printer)
        return;
    printer->SetDocName(title);
    // A report the printer did not take is not said to be printing.
    if (const OperationResult printed = PrintListView(printer->Device(), table, title); !printed)
        ShowClassicMessage(printed.message);
    else
        ShowClassicMessage(TranslateKey("PrintingTxt") + CRLF + title);
}

void TStableGroupsPage::PrintGroupReport()
{
    // The title is built from the group as it is now, so printing needs the group as well as a
    // filled table. After ResetHorseGroupPage HorseGroupPtr is null and nothing is printed.
    if (HorseGroupPtr && !FGroupReport.Rows.empty())
        PrintReport(FGroupReport, GroupReportPrintTitle(*HorseGroupPtr));
}

void TStableGroupsPage::PrintActivityReport()
{
    if (HorseGroupPtr && ActivityPtr && !FActivityReport.Rows.empty())
        PrintReport(FActivityReport, ActivityReportTitle(*HorseGroupPtr, *ActivityPtr));
}

void TStableGroupsPage::CopyReport(const TGroupReportTable &table, const QString &title)
{
    // Joined once, so the clipboard and the info window get the same text.
    const QString html = ListViewToHTML(table, title).join(CRLF);
    CopyHTMLToClipboard(html);
    ShowHTMLInInfoWindow(html, title, 2, true);
    ShowClassicMessage(TranslateKey("ReportTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("CopiedTxt"));
}

void TStableGroupsPage::CopyGroupReport()
{
    // The title is the label text that was set along with the table, so unlike printing this needs
    // no HorseGroupPtr.
    if (!FGroupReport.Rows.empty())
        CopyReport(FGroupReport, lblHorseGroupName->text());
}

void TStableGroupsPage::CopyActivityReport()
{
    if (!FActivityReport.Rows.empty())
        CopyReport(FActivityReport, lblSelectedGroupName->text());
}
