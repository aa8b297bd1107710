#include "widgets/page_control.h"

#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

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

void TPageControl::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    // A visible tab widget has placed its pages itself.
    if (!isVisible() && m_pages)
        m_pages->setGeometry(PagesRect());
}
