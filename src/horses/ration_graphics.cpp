// The ration bar chart. The legend's three texts stand over the thirds of the plot, each wrapped
// within its third when it is too long; the swatches, the scale and the bars move down by the
// lines the wrap adds.
#include "horses/ration_graphics.h"

#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/ration_reports.h"
#include "nutrition/nutrition_context.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
int rnd(double value)
{
    return int(std::lround(value));
}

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
    std::vector<Bar> bars;
    for (const QString &nutrient : RationGraphNutrients()) {
        const std::optional<double> requirement = horse.GetRequirement(nutrient);
        const int percentage = requirement ? RationGraphicPercentage(horse.GetIntake(nutrient), *requirement) : 0;
        bars.push_back(Bar{organizer.GetName(nutrient), percentage, RationReportFlag(horse, nutrient)});
    }
    return bars;
}

// The legend: three texts over the thirds of the plot with their swatches under them. Answers how
// far the swatches had to move down for texts that wrapped.
int drawLegend(QPainter &painter, int L, int P, int th)
{
    const int starts[] = {L, L + P / 3, L + rnd(P * 0.67)};
    const char *keys[] = {"BelowRequirementTxt", "OptimalTxt", "AboveOptimalTxt"};
    const QColor colours[] = {RationGraphic::BelowColour, RationGraphic::WithinColour, RationGraphic::AboveColour};
    int textHeight = th;
    QRect rects[3];
    for (int i = 0; i < 3; ++i) {
        const int end = i < 2 ? starts[i + 1] - 4 : RationGraphic::Width - 2;
        rects[i] = QRect(starts[i], 3, std::max(1, end - starts[i]), 3 * th);
        textHeight = std::max(textHeight, painter.boundingRect(rects[i], Qt::TextWordWrap, TranslateText(QLatin1String(keys[i]))).height());
    }
    const int shift = textHeight - th;
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::black);
        painter.drawText(rects[i], Qt::TextWordWrap, TranslateText(QLatin1String(keys[i])));
        const QRect swatch(starts[i], 18 + shift, P / 10, rnd(0.7 * th));
        painter.fillRect(swatch, colours[i]);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    return shift;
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
    label(L + rnd(P * 0.25), QStringLiteral("50%"));
    label(L + rnd(P * 0.5), QStringLiteral("100%"));
    painter.drawLine(L, A - 20, R, A - 20);
    painter.drawLine(L, B, R, B);
    for (int q = 2; q <= 10; ++q) {
        const int x = L + rnd(rnd(P * 0.5) * std::log10(q)) + rnd(P * 0.5);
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
    painter.drawLine(L + rnd(P * 0.5), A - 20, L + rnd(P * 0.5), B);
}
} // namespace

int RationGraphicPercentage(double supply, double requirement)
{
    if (!(requirement > 0) || !std::isfinite(supply))
        return 0;
    const double percentage = supply * 100 / requirement;
    if (!(percentage > 0))
        return 0;
    return percentage >= 1000 ? 1000 : rnd(percentage);
}

int RationGraphicBarEnd(int percentage, int left, int width)
{
    if (percentage <= 99)
        return left + rnd(width * 0.5 / 100 * std::max(percentage, 0));
    return left + rnd(std::log10(percentage / 100.0) * width * 0.5) + width / 2;
}

QImage GraphicRationImage(const THorse &horse)
{
    QImage image(RationGraphic::Width, RationGraphic::Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int th = metrics.height();
    const std::vector<Bar> bars = barsOf(horse);
    int widest = 0;
    for (const Bar &bar : bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.Name));
    const int L = 2 + widest + 5;
    const int R = rnd(RationGraphic::Width * 0.96);
    const int P = R - L + 1;
    const int step = rnd(th * 1.2);

    const int shift = drawLegend(painter, L, P, th);
    const int A = 18 + shift + 4 * th;
    const int B = rnd(4 * th + 3) + shift + step * int(bars.size());
    int top = A - th - 2;
    for (const Bar &bar : bars) {
        painter.setPen(bar.Flag == fcUnknown ? RationGraphic::UnknownColour : QColor(Qt::black));
        painter.drawText(QPoint(2 + widest - metrics.horizontalAdvance(bar.Name), top + metrics.ascent()), bar.Name);
        const int end = RationGraphicBarEnd(bar.Percentage, L, P);
        if (end > L) {
            painter.fillRect(QRect(L, top, end - L, th), statusColour(bar.Flag));
            painter.setPen(Qt::black);
            painter.drawRect(QRect(L, top, end - L - 1, th - 1));
        }
        if (end < R - 1)
            painter.fillRect(QRect(std::max(end, L), top, R - 1 - std::max(end, L), th), Qt::white);
        top += step;
    }
    drawScale(painter, L, R, P, A, B);
    return image;
}

QImage DrawGraphicRationImage(THorse &horse)
{
    horse.bmpNutrientGraphics = GraphicRationImage(horse);
    return horse.bmpNutrientGraphics;
}
