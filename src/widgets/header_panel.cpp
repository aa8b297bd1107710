/*
 * Makes bold, filled heading labels. The colours go through the painting function, which callers
 * can also use to repaint an existing panel.
 */
#include "widgets/header_panel.h"

#include "platform/named_control.h"

#include <QLabel>

namespace {
constexpr int HeaderPanelMargin = 6;
} // namespace

QColor HeaderPanelColour()
{
    return QColor(143, 188, 143);
}

QLabel *NewHeaderPanel(const char *name, QWidget *parent, const QColor &colour, std::optional<QColor> text)
{
    auto *panel = NewNamed<QLabel>(name, parent);
    // A child widget does not fill its background by default, so the Window colour would not show
    // without this.
    panel->setAutoFillBackground(true);
    PaintHeaderPanel(*panel, colour, text);
    QFont font = panel->font();
    font.setBold(true);
    panel->setFont(font);
    panel->setMargin(HeaderPanelMargin);
    return panel;
}

void PaintHeaderPanel(QLabel &panel, const QColor &background, std::optional<QColor> text)
{
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, background);
    // Without a text colour, the one already in the panel's palette stays.
    if (text)
        palette.setColor(QPalette::WindowText, *text);
    panel.setPalette(palette);
}
