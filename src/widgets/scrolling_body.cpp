#include "widgets/scrolling_body.h"

#include "widgets/window_registry.h"

#include <QEvent>
#include <QFrame>
#include <QMdiSubWindow>
#include <QScrollArea>

namespace {
// A scroll area that decides its scroll bars at the size it is first shown at. Qt's own decides
// them when its body is set, in the small size it has while its window is being made, and keeps
// that decision through the first layout: the window first shows both scroll bars, then, a turn of
// the event loop later, hides them and lays out and paints the body a second time.
class TScrollingBodyArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    bool event(QEvent *event) override
    {
        // The first resize of a hidden area comes as it is shown: the scroll bars are decided at
        // that size before the area places them.
        if (event->type() == QEvent::Resize && !isVisible()) {
            QEvent sizesChanged(QEvent::LayoutRequest);
            QScrollArea::event(&sizesChanged);
        }
        return QScrollArea::event(event);
    }
};
} // namespace

QScrollArea *ScrollingBody(QWidget *body, QWidget *window)
{
    auto *scroll = new TScrollingBodyArea(window);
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
