#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QWidget>

// The pixels painted in a widget and in the widgets inside it while the counter lives.
class PaintedPixels : public QObject
{
public:
    explicit PaintedPixels(QWidget &widget)
    {
        widget.installEventFilter(this);
        for (QWidget *part : widget.findChildren<QWidget *>())
            part->installEventFilter(this);
    }
    qint64 count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                count += qint64(rect.width()) * rect.height();
        return false;
    }
};
