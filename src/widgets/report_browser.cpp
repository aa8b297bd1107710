#include "widgets/report_browser.h"

#include "widgets/turn_queue.h"

#include <QRegion>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {
void StretchTableColumns(QTextTable &table)
{
    QTextTableFormat format = table.format();
    QList<QTextLength> widths = format.columnWidthConstraints();
    if (widths.isEmpty())
        return;
    double sum = 0.0;
    for (const QTextLength &width : widths) {
        if (width.type() != QTextLength::PercentageLength)
            return;
        sum += width.rawValue();
    }
    if (sum <= 0.0 || sum >= 100.0)
        return;
    for (QTextLength &width : widths)
        width = QTextLength(QTextLength::PercentageLength, width.rawValue() * 100.0 / sum);
    format.setColumnWidthConstraints(widths);
    table.setFormat(format);
}

void StretchFrameTables(QTextFrame &frame)
{
    for (QTextFrame *child : frame.childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            StretchTableColumns(*table);
        StretchFrameTables(*child);
    }
}
} // namespace

void StretchPercentColumns(QTextDocument &document)
{
    StretchFrameTables(*document.rootFrame());
}

TReportBrowser::TReportBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setWordWrapMode(QTextOption::WordWrap);
    // The up-and-down scroll bar always stands, as on a web browser's page: a report is then laid
    // out once, at the width it is shown in. Shown only when needed, the bar comes after the first
    // layout of a long report and narrows the page, and the whole report is laid out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every new content (setHtml, setSource) passes through here once; the stretch's own format
    // changes do not start another pass.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (m_fitting)
            return;
        const QScopedValueRollback<bool> fitting(m_fitting, true);
        StretchPercentColumns(*document());
    });
}

bool TReportBrowser::MostlyCovered() const
{
    const QWidget &page = *viewport();
    qint64 shown = 0;
    for (const QRect &part : page.visibleRegion())
        shown += qint64(part.width()) * part.height();
    return 2 * shown < qint64(page.width()) * page.height();
}

void TReportBrowser::resizeEvent(QResizeEvent *event)
{
    if (event->size().width() == event->oldSize().width() || !isVisible() || !MostlyCovered()) {
        m_widthWaiting = false;
        QTextBrowser::resizeEvent(event);
        return;
    }
    if (!m_widthWaiting)
        RunInTurnOfItsOwn(this, [this] { TakeWaitingWidth(); });
    m_widthWaiting = true;
}

void TReportBrowser::TakeWaitingWidth()
{
    if (!m_widthWaiting)
        return;
    m_widthWaiting = false;
    // Qt's browser lays its report out again when told of a change of its width.
    QResizeEvent widthChanged(size(), QSize(-1, height()));
    QTextBrowser::resizeEvent(&widthChanged);
}
