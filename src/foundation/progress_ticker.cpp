#include "foundation/progress_ticker.h"

#include <QEventLoop>

ProgressTicker::ProgressTicker(QObject *parent) : QObject(parent), m_timer(this)
{
    m_timer.setObjectName(QStringLiteral("ProgressTimer"));
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { ++m_count; });
}

void ProgressTicker::setEnabled(bool enabled)
{
    if (enabled && !m_timer.isActive())
        m_timer.start();
    else if (!enabled)
        m_timer.stop();
}

void ProgressTicker::waitForTick()
{
    if (!m_timer.isActive())
        return;
    QEventLoop loop;
    connect(&m_timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
