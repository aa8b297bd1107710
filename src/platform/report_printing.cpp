#include "platform/report_printing.h"

#include "foundation/translate_text.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

std::unique_ptr<QPrinter> MakeReportPrinter(const QString &title, const QString &pdfFile)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!pdfFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
    }
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("Vandrel"));
    return printer;
}

std::unique_ptr<QPrinter> PrinterFromPrintDialog(QWidget *parent, const QString &title)
{
    std::unique_ptr<QPrinter> printer = MakeReportPrinter(title);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(TranslateText(QStringLiteral("PrintTxt")) + QStringLiteral(": ") + title);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

bool PrintHTMLReport(const QString &html, const QString &title, const QString &pdfFile)
{
    const std::unique_ptr<QPrinter> printer = MakeReportPrinter(title, pdfFile);
    if (!printer->isValid())
        return false;
    QTextDocument document;
    document.setHtml(html);
    document.print(printer.get());
    return printer->printerState() != QPrinter::Error;
}

bool PrintDrawnReport(const QString &title, const std::function<bool(QPagedPaintDevice &)> &draw,
                      const QString &pdfFile)
{
    const std::unique_ptr<QPrinter> printer = MakeReportPrinter(title, pdfFile);
    if (!printer->isValid())
        return false;
    return draw(*printer) && printer->printerState() != QPrinter::Error;
}
