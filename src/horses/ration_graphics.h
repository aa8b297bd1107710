#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

class THorse;

// The ration graphic: a bar per graphed nutrient of the ration's supply as a percentage of the
// requirement, coloured by the nutrient's status, linear from 0 to 100 % over the left half of the
// plot and logarithmic from 100 % to 1000 % over the right half. A nutrient whose requirement is
// unavailable gets no bar and its name in grey: its status is unknown.
namespace RationGraphic {
constexpr int Width = 481;
constexpr int Height = 458;
const QColor BelowColour = Qt::red;
const QColor WithinColour = Qt::green;
const QColor AboveColour = Qt::yellow;
const QColor UnknownColour = Qt::gray;
const QColor ScaleColour = Qt::blue;
} // namespace RationGraphic

// The supply in percent of the requirement, rounded, from 0 to 1000; 0 when the requirement is 0,
// negative or unavailable.
int RationGraphicPercentage(double supply, double requirement);
// The x where the bar of the percentage ends, in a plot from left over width pixels.
int RationGraphicBarEnd(int percentage, int left, int width);

// Draws the graphic into the horse's bmpNutrientGraphics (481 x 458 pixels) and returns it.
QImage DrawGraphicRationImage(THorse &horse);
// The graphic alone.
QImage GraphicRationImage(const THorse &horse);

// The body-weight page: the status table and the horse's logged weights (UTF-8).
QByteArray WeightDevelopmentGraphicAsHTML(const THorse &horse);
