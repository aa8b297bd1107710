#pragma once

#include "platform/report_printer.h"

#include <QPrinter>

// A report printer on Qt's QPrinter, with Qt's print and page-setup dialogs.
class TQtReportPrinter : public TReportPrinter
{
public:
    // Writes the PDF file when one is named; the title names the document, Vandrel its creator.
    TQtReportPrinter(const QString &title, const QString &pdfFile);

    QPagedPaintDevice &Device() override;
    bool IsValid() const override;
    bool Failed() const override;
    void SetDocName(const QString &name) override;
    int Resolution() const override;
    bool ExecPrintDialog(QWidget *parent, const QString &windowTitle) override;
    void ExecPageSetupDialog(QWidget *parent, const QString &objectName) override;

private:
    QPrinter m_printer;
};
