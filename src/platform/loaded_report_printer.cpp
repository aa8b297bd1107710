#include "platform/loaded_report_printer.h"

#include "foundation/loaded_module.h"
#include "foundation/translate_text.h"
#include "platform/report_printer_module.h"

namespace {
using LoadedPrintingModule = TModuleFactory<ReportPrinterFactory>;

LoadedPrintingModule loadPrintingModule(const QStringList &fileNames)
{
    return ResolveModuleFactory<ReportPrinterFactory>(
        fileNames, VANDREL_REPORT_PRINTER_FACTORY_NAME,
        TranslateKey("PrintingPartCouldNotBeLoadedTxt"));
}

const LoadedPrintingModule &programPrintingModule()
{
    static const LoadedPrintingModule module = loadPrintingModule(ReportPrinterModuleFileNames());
    return module;
}
} // namespace

QStringList ReportPrinterModuleFileNames()
{
    return ModuleFileNames(VANDREL_PRINTING_MODULE_FOLDER, VANDREL_PRINTING_MODULE_FILE);
}

TLoadedReportPrinter LoadReportPrinter(const QString &title, const QString &pdfFile, const QStringList &moduleFileNames)
{
    const LoadedPrintingModule module =
        moduleFileNames.isEmpty() ? programPrintingModule() : loadPrintingModule(moduleFileNames);
    if (!module.factory)
        return {nullptr, module.error};
    return {std::unique_ptr<TReportPrinter>(module.factory(title, pdfFile)), QString()};
}
