/*
 * Places the pages of a hidden tab widget on each resize, and lets a visible one ignore layout
 * requests that would move nothing. Both rest on the rectangles the style works out for the
 * control's present size.
 */
#include "widgets/page_control.h"

#include <QEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

// The base constructor has already made the page stack as a direct child, so it can be found here.
TPageControl::TPageControl(QWidget *parent)
    : QTabWidget(parent), m_pages(findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
{
}

QRect TPageControl::PagesRect() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

bool TPageControl::KeepsItsPlaces() const
{
    // With a corner widget, whose place is not compared below, Qt's own layout runs.
    if (cornerWidget(Qt::TopLeftCorner) || cornerWidget(Qt::TopRightCorner) || !m_pages)
        return false;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return tabBar()->geometry() == style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this)
        && m_pages->geometry() == PagesRect();
}

bool TPageControl::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest && isVisible() && KeepsItsPlaces()) {
        // Only the control's own size hint may have changed: its parent hears of it.
        updateGeometry();
        // Goes past QTabWidget's handler, which would place the tab bar and pages again.
        return QWidget::event(event);
    }
    return QTabWidget::event(event);
}

void TPageControl::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    // A visible tab widget has placed its pages itself.
    if (!isVisible() && m_pages)
        m_pages->setGeometry(PagesRect());
}
