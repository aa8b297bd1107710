#pragma once

#include <QColor>
#include <optional>

class QLabel;
class QWidget;

// The colour of the header panels over the pages of the windows and dialogs (red 143, green 188,
// blue 143).
QColor HeaderPanelColour();

// A header panel inside the parent under the object name: bold text on a filled background of the
// colour, within the margin that every header panel keeps; the text in its own colour where one is
// given.
QLabel *NewHeaderPanel(const char *name, QWidget *parent, const QColor &colour = HeaderPanelColour(),
                       std::optional<QColor> text = std::nullopt);

// Paints the panel's background in the colour, and its text too where a text colour is given.
void PaintHeaderPanel(QLabel &panel, const QColor &background, std::optional<QColor> text = std::nullopt);
