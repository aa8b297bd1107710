#include "windows/feed_list_help_button.h"

#include "foundation/link_opening.h"
#include "presentation/feed_list_help.h"
#include "widgets/picture_icons.h"

#include <QToolButton>

QToolButton *FeedListHelpButton(QWidget *parent, const char *name, std::function<bool()> ownFeed)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("?"));
    QObject::connect(button, &QToolButton::clicked, button, [button, ownFeed] {
        if (QWidget *window = button->window())
            window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        button->setToolTip(FeedListHelpCaption(button->objectName()));
        OpenMailOrWebLink(FeedListHelpAddress(button->objectName(), ownFeed && ownFeed()));
    });
    button->setToolTip(FeedListHelpCaption(button->objectName()));
    return button;
}
