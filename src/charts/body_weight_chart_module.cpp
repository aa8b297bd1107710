/*
 * Exports, with C linkage so that its symbol carries no C++ mangling, the function that makes the
 * chart view and returns it as TBodyWeightChart.
 */
#include "windows/horse/body_weight_chart_module.h"

#include "charts/body_weight_chart_view.h"

#include <QtGlobal>
#include <type_traits>

extern "C" Q_DECL_EXPORT TBodyWeightChart *VANDREL_BODY_WEIGHT_CHART_FACTORY(const QString &dateFormat, QWidget *parent)
{
    return new TBodyWeightChartView(dateFormat, parent);
}

// The loader calls the entry as a BodyWeightChartFactory.
static_assert(std::is_same_v<decltype(&VANDREL_BODY_WEIGHT_CHART_FACTORY), BodyWeightChartFactory>);
