#pragma once

#include "foundation/nutrient_flag.h"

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
// The x where the drawn bar of a nutrient ends: as RationGraphicBarEnd, but a nutrient below its
// requirement shows at least a stub of red, also with no supply at all (nothing else would tell it
// apart from a nutrient without a bar).
int RationGraphicShownBarEnd(int percentage, TFlag flag, int left, int width);
constexpr int RationGraphicRedStub = 6;

// Where the parts of the graphic stand, in pixels.
struct TRationGraphicLayout
{
    int TextHeight = 0;  // th, the height of a line of the font
    int PlotLeft = 0;    // L: 0 %
    int PlotRight = 0;   // R
    int PlotWidth = 0;   // P = R - L + 1; 100 % at L + P / 2
    int LegendShift = 0; // how far wrapped legend texts push everything below them down
    int SwatchTop = 0;   // the colour swatches of the legend
    int Axis = 0;        // A: the scale's axis line is at A - 20
    int Bottom = 0;      // B: the bottom line
    int FirstBarTop = 0; // each further bar round(1.2 x th) lower
    int BarStep = 0;
};
// The layout for the display names of the bars (the widest pushes the plot right) and the legend
// texts (wrapped within their thirds of the plot).
TRationGraphicLayout RationGraphicLayout(const QStringList &barNames, const QStringList &legendTexts);
// The legend's three texts, translated.
QStringList RationGraphicLegendTexts();

// Draws the graphic into the horse's bmpNutrientGraphics (481 x 458 pixels) and returns it.
QImage DrawGraphicRationImage(THorse &horse);
// The graphic alone.
QImage GraphicRationImage(const THorse &horse);

// The body-weight page: the status table and the horse's logged weights (UTF-8), followed by the
// body-weight graph picture when its path is given, and closed by the report footer.
QByteArray WeightDevelopmentGraphicAsHTML(const THorse &horse, const QString &picturePath = QString());
// The body-weight graph picture in a page: <img src="file URL" />.
QString BodyWeightPictureHTML(const QString &picturePath);
