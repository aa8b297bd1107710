#pragma once

#include "windows/horse/body_weight_chart.h"

#include <QStringList>
#include <memory>

// A body-weight graph from the chart module, or why the module could not be loaded.
struct TLoadedBodyWeightChart
{
    std::unique_ptr<TBodyWeightChart> Chart;
    QString Error;
};

// Makes a growth graph whose dates are written in dateFormat (QDateTime's format), its view a child
// of parent. The program's module is loaded once for the run, when the first graph is made; a graph
// given the module's files loads them when made.
TLoadedBodyWeightChart MakeBodyWeightChart(const QString &dateFormat, QWidget *parent,
                                           const QStringList &moduleFileNames = {});

// The files the chart module is looked for in, in order.
QStringList BodyWeightChartModuleFileNames();
