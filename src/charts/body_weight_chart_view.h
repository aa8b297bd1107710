#pragma once

#include "windows/horse/body_weight_chart.h"

class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

// The growth graph on Qt Charts: the logged weights in red with their points, a young horse's band
// of expected weights in blue and its expected weight today as a green triangle, over a date axis
// and a weight axis from 0.
class TBodyWeightChartView : public TBodyWeightChart
{
public:
    TBodyWeightChartView(const QString &dateFormat, QWidget *parent);

    QWidget *View() const override;
    void Show(const TBodyWeightChartContent &content) override;
    void Clear() override;

private:
    QChartView *m_view;
    QLineSeries *m_logged;
    QLineSeries *m_lower;
    QLineSeries *m_upper;
    QScatterSeries *m_today;
    QDateTimeAxis *m_timeAxis;
    QValueAxis *m_weightAxis;
};
