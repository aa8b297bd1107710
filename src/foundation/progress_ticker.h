#pragma once

#include <QObject>
#include <QTimer>

// The seconds counter of the progress window: a timer of 1000 ms whose every tick raises the
// count by 1 while it is enabled.
class ProgressTicker : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 1000;

    explicit ProgressTicker(QObject *parent = nullptr);

    QTimer &timer() { return m_timer; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    // Runs the pending events (user input held back) until the next tick; returns at once when
    // the timer is not running.
    void waitForTick();

private:
    QTimer m_timer;
    int m_count = 0;
};
