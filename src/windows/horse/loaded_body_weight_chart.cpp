/*
 * Makes the body-weight graph through a factory found in a separately loaded module, and returns
 * either the graph or the reason there is none.
 */
#include "windows/horse/loaded_body_weight_chart.h"

#include "foundation/loaded_module.h"
#include "windows/horse/body_weight_chart_module.h"

namespace {
using LoadedChartModule = TModuleFactory<BodyWeightChartFactory>;

LoadedChartModule loadChartModule(const QStringList &fileNames)
{
    return ResolveModuleFactory<BodyWeightChartFactory>(fileNames, VANDREL_BODY_WEIGHT_CHART_FACTORY_NAME);
}

const LoadedChartModule &programChartModule()
{
    // Resolved at the first call and kept for the run. A failure is kept as well, so later graphs
    // get the same error without another attempt.
    static const LoadedChartModule module = loadChartModule(BodyWeightChartModuleFileNames());
    return module;
}
} // namespace

QStringList BodyWeightChartModuleFileNames()
{
    return ModuleFileNames(VANDREL_CHARTS_MODULE_FOLDER, VANDREL_CHARTS_MODULE_FILE);
}

TLoadedBodyWeightChart MakeBodyWeightChart(const QString &dateFormat, QWidget *parent,
                                           const QStringList &moduleFileNames)
{
    const LoadedChartModule module =
        moduleFileNames.isEmpty() ? programChartModule() : loadChartModule(moduleFileNames);
    // Callers test Chart: it is null here, and Error says why.
    if (!module.factory)
        return {nullptr, module.error};
    return {std::unique_ptr<TBodyWeightChart>(module.factory(dateFormat, parent)), QString()};
}
