/*
 * Makes a report printer, lets the print dialog write the user's choices into it, and passes its
 * ownership to the caller; cancelling destroys it.
 */
#include "widgets/print_dialog_printer.h"

#include "foundation/translate_text.h"
#include "platform/report_printing.h"

#include <QPrintDialog>
#include <QPrinter>

std::unique_ptr<QPrinter> ChoosePrinterInDialog(QWidget *parent, const QString &title)
{
    std::unique_ptr<QPrinter> printer = MakeReportPrinter(title);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(TranslateKey("PrintTxt") + QStringLiteral(": ") + title);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}
