// The ration bar chart. The legend's three texts stand over the thirds of the plot, each wrapped
// within its third when it is too long; the swatches, the scale and the bars move down by the
// lines the wrap adds.
#include "horses/ration_graphics.h"
#include "foundation/round_nearest.h"

#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/ration_reports.h"
#include "horses/shown_nutrient_values.h"
#include "nutrition/nutrition_context.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {
QColor statusColour(TFlag flag)
{
    switch (flag) {
    case fcRed:
        return RationGraphic::BelowColour;
    case fcGreen:
        return RationGraphic::WithinColour;
    case fcYellow:
        return RationGraphic::AboveColour;
    case fcUnknown:
        break;
    }
    return RationGraphic::UnknownColour;
}

struct Bar
{
    QString Name;
    int Percentage = 0;
    TFlag Flag = fcUnknown;
};

std::vector<Bar> barsOf(const THorse &horse)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    const QStringList nutrients = RationGraphNutrients();
    const TShownNutrientValues values(horse, nutrients);
    std::vector<Bar> bars;
    for (int index = 0; index < nutrients.size(); ++index) {
        const TNutrientValues &value = values.At(index);
        const int percentage = value.Requirement ? RationGraphicPercentage(value.Supply, *value.Requirement) : 0;
        bars.push_back(Bar{organizer.GetName(nutrients[index]), percentage, values.RationStatus(index)});
    }
    return bars;
}

QFont graphicFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    return font;
}

const QColor LegendColours[] = {RationGraphic::BelowColour, RationGraphic::WithinColour, RationGraphic::AboveColour};

QTextOption legendWrap()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The rectangles the legend's texts may fill: each from its swatch to the next one, three lines high.
std::array<QRect, 3> legendRects(int L, int P, int th)
{
    const int starts[] = {L, L + P / 3, L + RoundNearest(P * 0.67), RationGraphic::Width - 2};
    std::array<QRect, 3> rects;
    for (int i = 0; i < 3; ++i) {
        const int end = i < 2 ? starts[i + 1] - 4 : starts[3];
        rects[i] = QRect(starts[i], 3, std::max(1, end - starts[i]), 3 * th);
    }
    return rects;
}

void drawLegend(QPainter &painter, const TRationGraphicLayout &layout, const QStringList &texts)
{
    const int th = layout.TextHeight;
    const std::array<QRect, 3> rects = legendRects(layout.PlotLeft, layout.PlotWidth, th);
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(rects[i]), texts.value(i), legendWrap());
        const QRect swatch(rects[i].left(), layout.SwatchTop, layout.PlotWidth / 10, RoundNearest(0.7 * th));
        painter.fillRect(swatch, LegendColours[i]);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
}

void drawScale(QPainter &painter, int L, int R, int P, int A, int B)
{
    const QPen solid(RationGraphic::ScaleColour, 1, Qt::SolidLine);
    const QPen dotted(RationGraphic::ScaleColour, 1, Qt::DotLine);
    painter.setPen(solid);
    const auto label = [&](int x, const QString &text) {
        const QFontMetrics metrics = painter.fontMetrics();
        painter.drawText(QPoint(x - metrics.horizontalAdvance(text) / 2, A - 40 + metrics.ascent()), text);
        painter.drawLine(x, A - 25, x, A - 20);
    };
    label(L, QStringLiteral("0%"));
    label(L + RoundNearest(P * 0.25), QStringLiteral("50%"));
    label(L + RoundNearest(P * 0.5), QStringLiteral("100%"));
    painter.drawLine(L, A - 20, R, A - 20);
    painter.drawLine(L, B, R, B);
    for (int q = 2; q <= 10; ++q) {
        const int x = L + RoundNearest(RoundNearest(P * 0.5) * std::log10(q)) + RoundNearest(P * 0.5);
        painter.setPen(solid);
        if (q == 2 || q == 5 || q == 10) {
            label(x, QString::number(q * 100) + QLatin1Char('%'));
            painter.setPen(dotted);
            painter.drawLine(x, A - 25, x, B);
        } else {
            painter.drawLine(x, A - 25, x, A - 20);
        }
    }
    painter.setPen(solid);
    painter.drawLine(L, A - 25, L, B);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(L + RoundNearest(P * 0.5), A - 20, L + RoundNearest(P * 0.5), B);
}
} // namespace

int RationGraphicPercentage(double supply, double requirement)
{
    if (!(requirement > 0) || !std::isfinite(supply))
        return 0;
    const double percentage = supply * 100 / requirement;
    if (!(percentage > 0))
        return 0;
    return percentage >= 1000 ? 1000 : RoundNearest(percentage);
}

int RationGraphicBarEnd(int percentage, int left, int width)
{
    if (percentage <= 99)
        return left + RoundNearest(width * 0.5 / 100 * std::max(percentage, 0));
    return left + RoundNearest(std::log10(percentage / 100.0) * width * 0.5) + width / 2;
}

int RationGraphicShownBarEnd(int percentage, TFlag flag, int left, int width)
{
    const int end = RationGraphicBarEnd(percentage, left, width);
    return flag == fcRed ? std::max(end, left + RationGraphicRedStub) : end;
}

QStringList RationGraphicLegendTexts()
{
    return {TranslateText(QStringLiteral("BelowRequirementTxt")), TranslateText(QStringLiteral("OptimalTxt")),
            TranslateText(QStringLiteral("AboveOptimalTxt"))};
}

TRationGraphicLayout RationGraphicLayout(const QStringList &barNames, const QStringList &legendTexts)
{
    const QFontMetrics metrics(graphicFont());
    TRationGraphicLayout layout;
    const int th = metrics.height();
    layout.TextHeight = th;
    int widest = 0;
    for (const QString &name : barNames)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    layout.PlotLeft = 2 + widest + 5;
    layout.PlotRight = RoundNearest(RationGraphic::Width * 0.96);
    layout.PlotWidth = layout.PlotRight - layout.PlotLeft + 1;
    const std::array<QRect, 3> rects = legendRects(layout.PlotLeft, layout.PlotWidth, th);
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter measure(&scratch);
    measure.setFont(graphicFont());
    int legendHeight = th;
    for (int i = 0; i < 3; ++i) {
        const QRectF used = measure.boundingRect(QRectF(rects[i]), legendTexts.value(i), legendWrap());
        legendHeight = std::max(legendHeight, int(std::ceil(used.height())));
    }
    layout.LegendShift = std::max(0, legendHeight - th);
    layout.SwatchTop = 18 + layout.LegendShift;
    layout.Axis = layout.SwatchTop + 4 * th;
    layout.BarStep = RoundNearest(th * 1.2);
    layout.FirstBarTop = layout.Axis - th - 2;
    layout.Bottom = RoundNearest(4 * th + 3) + layout.LegendShift + layout.BarStep * int(barNames.size());
    return layout;
}

QImage GraphicRationImage(const THorse &horse)
{
    QImage image(RationGraphic::Width, RationGraphic::Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(graphicFont());
    const QFontMetrics metrics = painter.fontMetrics();
    const std::vector<Bar> bars = barsOf(horse);
    QStringList names;
    for (const Bar &bar : bars)
        names << bar.Name;
    const TRationGraphicLayout layout = RationGraphicLayout(names, RationGraphicLegendTexts());
    const int L = layout.PlotLeft;
    const int R = layout.PlotRight;
    const int th = layout.TextHeight;
    const int nameEnd = L - 5;

    drawLegend(painter, layout, RationGraphicLegendTexts());
    int top = layout.FirstBarTop;
    for (const Bar &bar : bars) {
        painter.setPen(bar.Flag == fcUnknown ? RationGraphic::UnknownColour : QColor(Qt::black));
        painter.drawText(QPoint(nameEnd - metrics.horizontalAdvance(bar.Name), top + metrics.ascent()), bar.Name);
        const int end = RationGraphicShownBarEnd(bar.Percentage, bar.Flag, L, layout.PlotWidth);
        if (end > L) {
            painter.fillRect(QRect(L, top, end - L, th), statusColour(bar.Flag));
            painter.setPen(Qt::black);
            painter.drawRect(QRect(L, top, end - L - 1, th - 1));
        }
        const int rest = std::max(end, L);
        if (rest < R - 1)
            painter.fillRect(QRect(rest, top, R - 1 - rest, th), Qt::white);
        top += layout.BarStep;
    }
    drawScale(painter, L, R, layout.PlotWidth, layout.Axis, layout.Bottom);
    return image;
}

QImage DrawGraphicRationImage(THorse &horse)
{
    horse.bmpNutrientGraphics = GraphicRationImage(horse);
    return horse.bmpNutrientGraphics;
}
