#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// A printer of reports, in high resolution: the system's printer, or a PDF file when it was made
// with one. It comes from the printing module, a library the program loads with the first printer
// rather than at its start (platform/loaded_report_printer.h), so that Qt's printing library costs
// nothing before the user prints. Pages are painted on its device (QPainter, QTextDocument::print);
// whatever else needs the printing library goes through this class.
class TReportPrinter
{
public:
    virtual ~TReportPrinter() = default;

    // What the pages are painted on.
    virtual QPagedPaintDevice &Device() = 0;
    // Whether it can print at all.
    virtual bool IsValid() const = 0;
    // Whether the printer reported an error.
    virtual bool Failed() const = 0;
    // The document's name in the print queue and the PDF's title.
    virtual void SetDocName(const QString &name) = 0;
    // Dots per inch of the device.
    virtual int Resolution() const = 0;
    // The user chooses and sets up the printer in the print dialog, which carries windowTitle as its
    // caption unless that is empty. True when the user accepted.
    virtual bool ExecPrintDialog(QWidget *parent, const QString &windowTitle) = 0;
    // The user sets up the page in the page-setup dialog, which carries objectName.
    virtual void ExecPageSetupDialog(QWidget *parent, const QString &objectName) = 0;
};

// The printer a report of the title is printed on; none when the user cancelled or nothing can print.
using TChoosePrinter = std::function<std::unique_ptr<TReportPrinter>(const QString &title)>;
