/*
 * Postpones a callback until a visible widget has painted, using an event filter with a timer as
 * fallback. Whichever comes first calls fire(), which queues the callback and removes the watch.
 */
#include "widgets/call_after_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the widget for its next paint and hands then to the event loop once.
class NextPaintWatch : public QObject
{
public:
    NextPaintWatch(QWidget &widget, QObject *context, std::function<void()> then)
        : QObject(&widget), m_context(context), m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

    void fire()
    {
        // Further paints or the fallback timer may arrive before deleteLater takes effect.
        if (m_fired)
            return;
        m_fired = true;
        if (m_context)
            QTimer::singleShot(0, m_context, std::move(m_then));
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the event before the widget draws, so fire() queues the callback instead
        // of calling it here.
        if (event->type() == QEvent::Paint)
            fire();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_then;
    bool m_fired = false;
};

} // namespace

void CallAfterNextPaint(QWidget &widget, QObject *context, std::function<void()> then, int fallbackMs)
{
    if (!widget.isVisible()) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    auto *watch = new NextPaintWatch(widget, context, std::move(then));
    QTimer::singleShot(fallbackMs, watch, [watch] { watch->fire(); });
}
