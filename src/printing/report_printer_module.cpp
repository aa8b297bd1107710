#include "printing/report_printer_module.h"

#include "printing/qt_report_printer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT TReportPrinter *VANDREL_REPORT_PRINTER_FACTORY(const QString &title, const QString &pdfFile)
{
    return new TQtReportPrinter(title, pdfFile);
}
