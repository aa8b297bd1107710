#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

// What the body-weight page's growth graph shows. Points are (milliseconds since the epoch, kg).
struct TBodyWeightChartContent
{
    QString Title;
    QList<QPointF> Logged;
    // A young horse's band of expected weights, lower and upper, and its expected weight today.
    bool GrowthBand = false;
    QList<QPointF> Lower;
    QList<QPointF> Upper;
    QPointF Today;
    QDateTime TimeStart;
    QDateTime TimeEnd;
    double WeightMax = 0;
    double WeightStep = 0; // the distance of the marks on the weight axis; none when 0
};

// The growth graph of the body-weight page. It is drawn by the chart module, a library the program
// loads when the first page is made (loaded_body_weight_chart.h), so that the chart library costs
// nothing at the program's start. The view belongs to the parent it was made with; this object
// only draws on it and must go before it.
class TBodyWeightChart
{
public:
    virtual ~TBodyWeightChart() = default;

    virtual QWidget *View() const = 0;
    virtual void Show(const TBodyWeightChartContent &content) = 0;
    // Empties the graph's lines, as for a page that shows no horse.
    virtual void Clear() = 0;
};
