/*
 * Draws logged weights over time, with an optional lower and upper band and a marker for today.
 * The constructor builds the chart, its series and both axes once; Show then swaps in new points
 * and ranges, and Clear empties the series but leaves title and axes as they were. A point's x
 * value is in milliseconds since the epoch, as the date axis reads it.
 */
#include "charts/body_weight_chart_view.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace {
constexpr qreal LoggedPointSize = 8;

QLineSeries *MakeLine(const char *name, Qt::GlobalColor color, QChart *chart)
{
    auto *series = new QLineSeries(chart);
    series->setObjectName(QLatin1String(name));
    series->setColor(color);
    return series;
}
} // namespace

TBodyWeightChartView::TBodyWeightChartView(const QString &dateFormat, QWidget *parent) : m_view(new QChartView(parent))
{
    m_view->setRenderHint(QPainter::Antialiasing);
    auto *chart = new QChart;
    chart->legend()->hide();
    m_logged = MakeLine("LoggedWeights", Qt::red, chart);
    m_logged->setPointsVisible(true);
    // A single weight has no line: its point alone must be seen.
    m_logged->setMarkerSize(LoggedPointSize);
    m_lower = MakeLine("LowerBand", Qt::blue, chart);
    m_upper = MakeLine("UpperBand", Qt::blue, chart);
    m_today = new QScatterSeries(chart);
    m_today->setObjectName(QStringLiteral("TodayWeight"));
    m_today->setColor(Qt::green);
    m_today->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    m_today->setMarkerSize(14);
    m_timeAxis = new QDateTimeAxis(chart);
    m_timeAxis->setFormat(dateFormat);
    m_weightAxis = new QValueAxis(chart);
    m_weightAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_weightAxis, Qt::AlignLeft);
    // A series can take an axis only once both belong to the chart, so the axes are added above
    // and addSeries comes before attachAxis.
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{m_logged, m_lower, m_upper, m_today}) {
        chart->addSeries(series);
        series->attachAxis(m_timeAxis);
        series->attachAxis(m_weightAxis);
    }
    // The view lets go of the chart it was made with without deleting it.
    QChart *made = m_view->chart();
    m_view->setChart(chart);
    delete made;
}

QWidget *TBodyWeightChartView::View() const
{
    return m_view;
}

void TBodyWeightChartView::Show(const TBodyWeightChartContent &content)
{
    m_view->chart()->setTitle(content.Title);
    // Without a growth band, the band and today's marker are emptied as well as hidden, so no
    // points of an earlier Show remain.
    const bool band = content.GrowthBand;
    m_lower->replace(band ? content.Lower : QList<QPointF>());
    m_upper->replace(band ? content.Upper : QList<QPointF>());
    m_today->replace(band ? QList<QPointF>{content.Today} : QList<QPointF>());
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{m_lower, m_upper, m_today})
        series->setVisible(band);
    m_logged->replace(content.Logged);
    m_timeAxis->setRange(content.TimeStart, content.TimeEnd);
    m_weightAxis->setRange(0, content.WeightMax);
    // Ticks count up from the anchor 0: a step of 100 with a maximum of 600 gives 0, 100 and so on
    // to 600. Without a positive step the type is set back to fixed, since an earlier Show may
    // have left it dynamic.
    if (content.WeightStep > 0) {
        m_weightAxis->setTickType(QValueAxis::TicksDynamic);
        m_weightAxis->setTickAnchor(0);
        m_weightAxis->setTickInterval(content.WeightStep);
    } else {
        m_weightAxis->setTickType(QValueAxis::TicksFixed);
    }
}

void TBodyWeightChartView::Clear()
{
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{m_logged, m_lower, m_upper, m_today})
        series->clear();
}
