// Header panels: named, bold, drawn over their whole width in their colour, with the text colour
// left alone unless one is given.
#include "widgets/header_panel.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

TEST(HeaderPanel, IsDrawnInItsColourWithBoldTextInsideTheMargin)
{
    struct Case
    {
        const char *what;
        QColor background;
        // Without a value no text colour is passed on, and the panel has to show the parent's
        // WindowText, read before the panel is made.
        std::optional<QColor> text;
    };
    const Case cases[] = {
        {"the header green", HeaderPanelColour(), std::nullopt},
        {"a colour of its own with white text", QColor(205, 133, 63), QColor(Qt::white)},
    };
    for (const Case &c : cases) {
        QWidget parent;
        const QColor plainText = parent.palette().color(QPalette::WindowText);
        QLabel *panel = NewHeaderPanel("paHeader", &parent, c.background, c.text);
        panel->setText(QStringLiteral("Header"));
        panel->resize(200, 40);
        EXPECT_EQ(panel->parent(), &parent) << c.what;
        EXPECT_EQ(panel->objectName(), QStringLiteral("paHeader")) << c.what;
        EXPECT_TRUE(panel->font().bold()) << c.what;
        EXPECT_EQ(panel->margin(), 6) << c.what;
        EXPECT_EQ(panel->palette().color(QPalette::WindowText), c.text.value_or(plainText)) << c.what;
        // grab() renders the panel without it being shown. At 200 by 40 the two pixels checked are
        // (1, 1) and (198, 38) when one logical pixel is one device pixel. Both lie inside the 6
        // pixel margin, where no text can cover them, so together they show that the background
        // reaches opposite corners.
        const QImage picture = panel->grab().toImage();
        EXPECT_EQ(picture.pixelColor(1, 1), c.background) << c.what;
        EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 2), c.background) << c.what;
    }
    EXPECT_EQ(HeaderPanelColour(), QColor(143, 188, 143));
}

TEST(HeaderPanel, IsPaintedAgainInAnotherColour)
{
    QWidget parent;
    QLabel *panel = NewHeaderPanel("paHeader", &parent, HeaderPanelColour(), QColor(Qt::white));
    PaintHeaderPanel(*panel, QColor(Qt::yellow), QColor(Qt::black));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The text colour is left out here, so WindowText has to stay the black of the call before,
    // not go back to the white given at creation.
    PaintHeaderPanel(*panel, QColor(Qt::blue));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::black)) << "the text keeps its colour";
}
