/*
 * Reports are drawn on one high-resolution QPrinter. Both dialogs work on that same object, so
 * what the user accepts in them applies to the device handed out for painting.
 */
#include "printing/qt_report_printer.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

TQtReportPrinter::TQtReportPrinter(const QString &title, const QString &pdfFile) : m_printer(QPrinter::HighResolution)
{
    // An empty name leaves QPrinter's own default output in place; a name turns the same object
    // into a PDF writer.
    if (!pdfFile.isEmpty()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdfFile);
    }
    m_printer.setDocName(title);
    m_printer.setCreator(QStringLiteral("Vandrel"));
}

QPagedPaintDevice &TQtReportPrinter::Device()
{
    return m_printer;
}

bool TQtReportPrinter::IsValid() const
{
    return m_printer.isValid();
}

bool TQtReportPrinter::Failed() const
{
    return m_printer.printerState() == QPrinter::Error;
}

void TQtReportPrinter::SetDocName(const QString &name)
{
    m_printer.setDocName(name);
}

int TQtReportPrinter::Resolution() const
{
    return m_printer.resolution();
}

bool TQtReportPrinter::ExecPrintDialog(QWidget *parent, const QString &windowTitle)
{
    QPrintDialog dialog(&m_printer, parent);
    // An empty title keeps the title Qt gives the dialog.
    if (!windowTitle.isEmpty())
        dialog.setWindowTitle(windowTitle);
    return dialog.exec() == QDialog::Accepted;
}

void TQtReportPrinter::ExecPageSetupDialog(QWidget *parent, const QString &objectName)
{
    QPageSetupDialog dialog(&m_printer, parent);
    dialog.setObjectName(objectName);
    dialog.exec();
}
