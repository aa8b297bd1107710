#include "platform/report_printing.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "platform/loaded_report_printer.h"

#include <QTextDocument>

std::unique_ptr<TReportPrinter> MakeReportPrinter(const QString &title, const QString &pdfFile,
                                                  const QStringList &moduleFileNames)
{
    TLoadedReportPrinter loaded = LoadReportPrinter(title, pdfFile, moduleFileNames);
    if (!loaded.Printer)
        ShowClassicMessage(TranslateKey("NothingWasPrintedAsTxt").arg(loaded.Error));
    return std::move(loaded.Printer);
}

std::unique_ptr<TReportPrinter> PrinterFromPrintDialog(QWidget *parent, const QString &title,
                                                       const QStringList &moduleFileNames)
{
    std::unique_ptr<TReportPrinter> printer = MakeReportPrinter(title, QString(), moduleFileNames);
    if (!printer || !printer->ExecPrintDialog(parent, TranslateKey("PrintTxt") + QStringLiteral(": ") + title))
        return nullptr;
    return printer;
}

void PrintDocument(const QTextDocument &document, TReportPrinter &printer, const QString &title)
{
    document.print(&printer.Device());
    if (printer.Failed())
        ShowClassicMessage(TranslateKey("PrinterReportedErrorTxt").arg(title));
}

TReportPrint PrintHTMLReport(const QString &html, const QString &title, const QString &pdfFile,
                             const QStringList &moduleFileNames)
{
    return PrintDrawnReport(
        title,
        [&html](QPagedPaintDevice &device) {
            QTextDocument document;
            document.setHtml(html);
            document.print(&device);
            return true;
        },
        pdfFile, moduleFileNames);
}

TReportPrint PrintDrawnReport(const QString &title, const std::function<bool(QPagedPaintDevice &)> &draw,
                              const QString &pdfFile, const QStringList &moduleFileNames)
{
    const std::unique_ptr<TReportPrinter> printer = MakeReportPrinter(title, pdfFile, moduleFileNames);
    if (!printer)
        return TReportPrint::Unavailable;
    return PrintDrawnReport(*printer, draw);
}

TReportPrint PrintDrawnReport(TReportPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &draw)
{
    if (!printer.IsValid() || !draw(printer.Device()) || printer.Failed())
        return TReportPrint::PrinterFailed;
    return TReportPrint::Printed;
}
