#pragma once

#include "platform/report_printer.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPushButton;
class QTextBrowser;

// A report shown before it is printed: the page as it will print, wide enough for its tables
// (within the screen), with a Print and a Close button. Not modal; it goes away when closed.
class THTMLPrintPreview : public QDialog
{
    Q_OBJECT
public:
    THTMLPrintPreview(const QString &html, const QString &caption, QWidget *parent = nullptr);

    // The printer the Print button prints on; the print dialog's unless a test sets another.
    TChoosePrinter ChoosePrinter;
    void Print();

private:
    QTextBrowser *wbPreview;
    QPushButton *btnPrint;
    QPushButton *btnClose;
};

// Shows the report in a new preview window and returns it.
THTMLPrintPreview *ShowHTMLPrintPreview(const QString &html, const QString &caption);
