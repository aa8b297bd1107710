#pragma once

#include "windows/horse/body_weight_chart.h"

// The chart module: a shared library that holds every Qt Charts call of the program, which the
// program loads when it first makes a body-weight page rather than at its start (see
// windows/horse/loaded_body_weight_chart.h). Its one entry, exported under
// VANDREL_BODY_WEIGHT_CHART_FACTORY_NAME, makes a growth graph whose dates are written in
// dateFormat, owned by the caller, its view a child of parent.
using BodyWeightChartFactory = TBodyWeightChart *(*)(const QString &dateFormat, QWidget *parent);
#define VANDREL_BODY_WEIGHT_CHART_FACTORY VandrelNewBodyWeightChart
#define VANDREL_BODY_WEIGHT_CHART_FACTORY_NAME "VandrelNewBodyWeightChart"
