#pragma once

#include "platform/report_printer.h"

#include <QStringList>

// A report printer from the printing module, or why the module could not be loaded.
struct TLoadedReportPrinter
{
    std::unique_ptr<TReportPrinter> Printer;
    QString Error;
};

// A printer for the title, writing the PDF file when one is named. The program's module is loaded
// once for the run, with the first printer; a printer given the module's files loads them when made.
TLoadedReportPrinter LoadReportPrinter(const QString &title, const QString &pdfFile = QString(),
                                       const QStringList &moduleFileNames = {});

// The files the printing module is looked for in, in order.
QStringList ReportPrinterModuleFileNames();
