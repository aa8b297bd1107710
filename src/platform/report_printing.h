#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Printing of reports: on the default printer, or into a PDF file when a file name is given (the
// same pages either way). The title becomes the document's name in the print queue and the PDF's
// title.

// A printer in high resolution for the title, writing the PDF file when one is named.
std::unique_ptr<QPrinter> MakeReportPrinter(const QString &title, const QString &pdfFile = QString());

// A report printer for the title, set up by the user in the print dialog; none when cancelled.
std::unique_ptr<QPrinter> PrinterFromPrintDialog(QWidget *parent, const QString &title);

// Prints the HTML page, laid out over as many pages as it needs. False when the printer could not
// be started.
bool PrintHTMLReport(const QString &html, const QString &title, const QString &pdfFile = QString());

// Prints what the drawing puts on the device; the drawing answers whether it succeeded.
bool PrintDrawnReport(const QString &title, const std::function<bool(QPagedPaintDevice &)> &draw,
                      const QString &pdfFile = QString());
