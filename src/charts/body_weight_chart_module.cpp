#include "charts/body_weight_chart_module.h"

#include "charts/body_weight_chart_view.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT TBodyWeightChart *VANDREL_BODY_WEIGHT_CHART_FACTORY(const QString &dateFormat, QWidget *parent)
{
    return new TBodyWeightChartView(dateFormat, parent);
}
