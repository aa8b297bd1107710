/*
 * Makes a "?" button whose object name is the key to both its caption and its page address, so the
 * name passed in must be one the help functions know.
 */
#include "windows/feed_list_help_button.h"

#include "foundation/line_end.h"
#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "platform/named_control.h"
#include "presentation/feed_list_help.h"
#include "widgets/picture_icons.h"

#include <QToolButton>

QToolButton *FeedListHelpButton(QWidget *parent, const char *name, std::function<bool()> ownFeed)
{
    auto *button = NewNamed<QToolButton>(name, parent);
    button->setText(QStringLiteral("?"));
    QObject::connect(button, &QToolButton::clicked, button, [button, ownFeed] {
        // Takes a minimized or maximized window back to its normal size before the page opens.
        if (QWidget *window = button->window())
            window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        const QString caption = FeedListHelpCaption(button->objectName());
        button->setToolTip(caption);
        // ownFeed is asked at each click, so the answer fits the feed shown then; an empty
        // function counts as false.
        const QString address = FeedListHelpAddress(button->objectName(), ownFeed && ownFeed());
        // A page that cannot be opened is told, with its address.
        if (!OpenMailOrWebLink(address))
            ShowClassicMessage(caption + CRLF + TranslateKey("NotAvailableTxt") + CRLF + address);
    });
    button->setToolTip(FeedListHelpCaption(button->objectName()));
    return button;
}
