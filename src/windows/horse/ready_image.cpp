/*
 * Builds the ready button for pages of the horse window, an icon with its text beside it, and
 * turns a click on it into the page's ReadyImageClicked signal.
 */
#include "windows/horse/horse_window_page.h"

#include "foundation/translate_text.h"
#include "platform/named_control.h"

#include <QStyle>
#include <QToolButton>

namespace {
QToolButton *NewReadyImage(const char *name, QWidget *parent)
{
    auto *button = Named(new QToolButton(parent), name);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_DialogApplyButton));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setText(TranslateText(QStringLiteral("ReadyTxt")));
    button->setToolTip(TranslateText(QStringLiteral("ClickWhenReadyTxt")));
    return button;
}
} // namespace

QToolButton *THorseWindowPage::MakeReadyImage(const char *name, QWidget *parent)
{
    QToolButton *button = NewReadyImage(name, parent);
    // The name is copied into the lambda when the button is made, so the signal tells its
    // listeners which button was clicked.
    connect(button, &QToolButton::clicked, this,
            [this, imageName = button->objectName()] { Q_EMIT ReadyImageClicked(imageName); });
    return button;
}
