/*
 * Makes a question-mark button whose object name is the key to its manual page, so Named must run
 * before the caption is looked up.
 */
#include "windows/horse/horse_help_button.h"

#include "platform/named_control.h"
#include "presentation/horse_output_rules.h"

#include <QToolButton>

QToolButton *HorseHelpButton(QWidget *parent, const char *name)
{
    auto *button = Named(new QToolButton(parent), name);
    button->setText(QStringLiteral("?"));
    if (const std::optional<THorseHelpPage> page = HorseHelpPageOf(button->objectName()))
        button->setToolTip(page->Caption);
    button->setEnabled(false);
    return button;
}
