#pragma once

#include "platform/report_printer.h"

// The printing module: a shared library that holds every call of the program into Qt's printing
// library, which the program loads with its first printer rather than at its start (see
// platform/loaded_report_printer.h). Its one entry, exported under
// VANDREL_REPORT_PRINTER_FACTORY_NAME, makes a report printer, owned by the caller, printing into
// pdfFile when that is not empty.
using ReportPrinterFactory = TReportPrinter *(*)(const QString &title, const QString &pdfFile);
#define VANDREL_REPORT_PRINTER_FACTORY VandrelNewReportPrinter
#define VANDREL_REPORT_PRINTER_FACTORY_NAME "VandrelNewReportPrinter"
