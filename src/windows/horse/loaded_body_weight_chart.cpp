#include "windows/horse/loaded_body_weight_chart.h"

#include "charts/body_weight_chart_module.h"
#include "foundation/loaded_module.h"

namespace {
using BodyWeightChartFactory = TBodyWeightChart *(*)(const QString &dateFormat, QWidget *parent);

struct LoadedChartModule
{
    BodyWeightChartFactory factory = nullptr;
    QString error;
};

LoadedChartModule loadChartModule(const QStringList &fileNames)
{
    const TModuleEntry loaded = ResolveModuleEntry(fileNames, VANDREL_BODY_WEIGHT_CHART_FACTORY_NAME);
    return {reinterpret_cast<BodyWeightChartFactory>(loaded.entry), loaded.error};
}

const LoadedChartModule &programChartModule()
{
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
    if (!module.factory)
        return {nullptr, module.error};
    return {std::unique_ptr<TBodyWeightChart>(module.factory(dateFormat, parent)), QString()};
}
