#include "widgets/scrolling_body.h"

#include "widgets/window_registry.h"

#include <QFrame>
#include <QMdiSubWindow>
#include <QScrollArea>

QScrollArea *ScrollingBody(QWidget *body, QWidget *window)
{
    auto *scroll = new QScrollArea(window);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    return scroll;
}

QSize FrameUnscrolledSize(const QMdiSubWindow &frame)
{
    const QSize least = FrameMinimumSize(frame);
    const QWidget *contents = frame.widget();
    const auto *scroll =
        contents ? contents->findChild<const QScrollArea *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!scroll || !scroll->widgetResizable() || !scroll->widget())
        return least;
    const QSize needed = scroll->widget()->minimumSizeHint().expandedTo(scroll->widget()->minimumSize());
    return (frame.size() + needed - scroll->viewport()->size()).expandedTo(least);
}
