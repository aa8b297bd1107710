#pragma once

#include "platform/report_printer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

// Printing of reports: on the default printer, or into a PDF file when a file name is given (the
// same pages either way). The title becomes the document's name in the print queue and the PDF's
// title. The printers come from the printing module (platform/loaded_report_printer.h); when it
// cannot be loaded, the user is told why and nothing is printed. The module is looked for in
// moduleFileNames, or where the program's lies when none are given.

// A printer in high resolution for the title, writing the PDF file when one is named; none when the
// printing module could not be loaded.
std::unique_ptr<TReportPrinter> MakeReportPrinter(const QString &title, const QString &pdfFile = QString(),
                                                  const QStringList &moduleFileNames = {});

// A report printer for the title, set up by the user in the print dialog; none when cancelled or
// when the printing module could not be loaded.
std::unique_ptr<TReportPrinter> PrinterFromPrintDialog(QWidget *parent, const QString &title,
                                                       const QStringList &moduleFileNames = {});

// Prints the document on the printer; the user is told when the printer reported an error.
void PrintDocument(const QTextDocument &document, TReportPrinter &printer, const QString &title);

// How a print on the default printer or into a PDF file ended.
enum class TReportPrint {
    Printed,
    PrinterFailed, // the printer could not be started, or reported an error
    Unavailable,   // the printing module could not be loaded, and the user has been told
};

// Prints the HTML page, laid out over as many pages as it needs.
TReportPrint PrintHTMLReport(const QString &html, const QString &title, const QString &pdfFile = QString(),
                             const QStringList &moduleFileNames = {});

// Prints what the drawing puts on the device; the drawing answers whether it succeeded.
TReportPrint PrintDrawnReport(const QString &title, const std::function<bool(QPagedPaintDevice &)> &draw,
                              const QString &pdfFile = QString(), const QStringList &moduleFileNames = {});
// The same on a printer the caller has, one the user chose in the print dialog for instance:
// Printed or PrinterFailed.
TReportPrint PrintDrawnReport(TReportPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &draw);
