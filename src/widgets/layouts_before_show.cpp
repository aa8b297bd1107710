/*
 * Walks the child widgets depth first and activates a widget's layout after its children's,
 * passing over child windows and their contents.
 */
#include "widgets/layouts_before_show.h"

#include <QLayout>
#include <QWidget>

void UpdateLayoutsBeforeShow(QWidget &widget)
{
    for (QObject *child : widget.children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            UpdateLayoutsBeforeShow(*static_cast<QWidget *>(child));
    if (QLayout *layout = widget.layout())
        layout->activate();
}
