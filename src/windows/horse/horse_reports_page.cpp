/*
 * Lists the saved report files of a horse in a tree and shows the one double-clicked in a browser
 * beside it. Load stores a pointer to the horse, and Refresh rebuilds the whole tree from the
 * report folder, so files added later appear only after another Refresh. File nodes carry their
 * path under PathRole while horse and type nodes carry none, and showReport tells them apart by
 * that. The page does not own the horse, so Clear has to run before the horse is deleted.
 */
#include "windows/horse/horse_reports_page.h"

#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "platform/named_control.h"
#include "presentation/horse_report_listing.h"
#include "widgets/picture_icons.h"
#include "widgets/report_browser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The picture of a saved report file.
constexpr int HorseReportPicture = 21;

// The item has no owner yet; the caller must add it to the tree or to a parent item, which then
// deletes it.
QTreeWidgetItem *HorseReportItem(const QString &text, int icon)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setIcon(0, PictureIcon(icon));
    return item;
}
} // namespace

THorseReportsPage::THorseReportsPage(QWidget *parent) : THorseWindowPage(parent)
{
    setObjectName(QStringLiteral("tsHorseReports"));
    lblHorseReports = Named(new QLabel(this), "lblHorseReports");
    tvHorseReports = Named(new QTreeWidget(this), "tvHorseReports");
    tvHorseReports->setHeaderHidden(true);
    tvHorseReports->setIconSize(QSize(20, 20));
    paHorseReportWebBrowser = Named(new QWidget(this), "paHorseReportWebBrowser");
    paHorseReportWebBrowserHeader = Named(new QLabel(paHorseReportWebBrowser), "paHorseReportWebBrowserHeader");
    wbHorseReport = Named(new TReportBrowser(paHorseReportWebBrowser), "wbHorseReport");
    // A click on a link inside a report does not make the browser leave that report.
    wbHorseReport->setOpenLinks(false);
    imgHorseReportsReady = MakeReadyImage("imgHorseReportsReady", this);

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(lblHorseReports);
    leftLayout->addWidget(tvHorseReports, 1);
    auto *browser = new QVBoxLayout(paHorseReportWebBrowser);
    browser->setContentsMargins(0, 0, 0, 0);
    browser->addWidget(paHorseReportWebBrowserHeader);
    browser->addWidget(wbHorseReport, 1);
    auto *splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(paHorseReportWebBrowser);
    splitter->setStretchFactor(1, 3);
    auto *ready = new QHBoxLayout;
    ready->addStretch();
    ready->addWidget(imgHorseReportsReady);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(ready);
    paHorseReportWebBrowser->hide();

    connect(tvHorseReports, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { showReport(item); });
    Oversett();
}

void THorseReportsPage::Load(THorse &horse)
{
    m_horse = &horse;
    Refresh();
}

void THorseReportsPage::Refresh()
{
    // Clearing comes before the horse test, so no old nodes remain when there is no horse. A
    // report that is open in the browser stays open.
    tvHorseReports->clear();
    if (!m_horse)
        return;
    // A horse without reports (or outside a stable) shows no node at all.
    const std::vector<THorseReportListGroup> groups =
        ListHorseReports(HorseReportsFolder(*m_horse), m_horse->HorseName);
    if (groups.empty())
        return;
    QTreeWidgetItem *root = HorseReportItem(m_horse->HorseName, 26);
    tvHorseReports->addTopLevelItem(root);
    for (const THorseReportListGroup &group : groups) {
        // A report type shows the report picture, as the stable window's report groups do.
        QTreeWidgetItem *typeItem = HorseReportItem(group.TypeName, HorseReportPicture);
        root->addChild(typeItem);
        for (const THorseReportListFile &file : group.Files) {
            QTreeWidgetItem *fileItem = HorseReportItem(file.Text, HorseReportPicture);
            fileItem->setData(0, PathRole, file.Path);
            typeItem->addChild(fileItem);
        }
    }
    // Expanding affects only the nodes that exist, so it comes after the tree is filled.
    tvHorseReports->expandAll();
}

void THorseReportsPage::Clear()
{
    m_horse = nullptr;
    tvHorseReports->clear();
    wbHorseReport->clear();
    paHorseReportWebBrowser->hide();
}

void THorseReportsPage::Oversett()
{
    lblHorseReports->setText(TranslateKey("ReportsTxt"));
}

// Double-clicking the horse or a report type hides the browser panel, as those nodes have no path.
// The parent is tested too, because the header takes the report type from it: horse name, " - ",
// type, ": " and file text.
void THorseReportsPage::showReport(QTreeWidgetItem *item)
{
    const QString path = item ? item->data(0, PathRole).toString() : QString();
    if (!m_horse || path.isEmpty() || !item->parent()) {
        paHorseReportWebBrowser->hide();
        return;
    }
    paHorseReportWebBrowserHeader->setText(m_horse->HorseName + QStringLiteral(" - ") + item->parent()->text(0)
                                           + QStringLiteral(": ") + item->text(0));
    wbHorseReport->setSource(QUrl::fromLocalFile(path));
    paHorseReportWebBrowser->show();
}
