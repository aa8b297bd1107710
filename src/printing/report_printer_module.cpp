#include "platform/report_printer_module.h"

#include "printing/qt_report_printer.h"

#include <QtGlobal>
#include <type_traits>

extern "C" Q_DECL_EXPORT TReportPrinter *VANDREL_REPORT_PRINTER_FACTORY(const QString &title, const QString &pdfFile)
{
    return new TQtReportPrinter(title, pdfFile);
}

// The loader calls the entry as a ReportPrinterFactory.
static_assert(std::is_same_v<decltype(&VANDREL_REPORT_PRINTER_FACTORY), ReportPrinterFactory>);
