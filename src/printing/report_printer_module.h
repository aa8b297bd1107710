#pragma once

// The printing module: a shared library that holds every call of the program into Qt's printing
// library, which the program loads with its first printer rather than at its start (see
// platform/loaded_report_printer.h). Its one entry makes a report printer:
// TReportPrinter *VandrelNewReportPrinter(const QString &title, const QString &pdfFile), owned by
// the caller, printing into pdfFile when that is not empty.
#define VANDREL_REPORT_PRINTER_FACTORY VandrelNewReportPrinter
#define VANDREL_REPORT_PRINTER_FACTORY_NAME "VandrelNewReportPrinter"
