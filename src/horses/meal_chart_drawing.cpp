// The meal chart drawn as a picture for the horse window and printed as a landscape page. The
// grid starts a quarter down the picture; its rows are 0.65 / max(rows, 6) of the height, so a
// small ration does not get huge rows; the unit column and the meal columns stand left, the feed
// names to the right of the grid; the horse's name and picture above, the date and consultant
// below.
#include "foundation/round_nearest.h"
#include "horses/meal_chart.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/meal_chart_lines.h"
#include "horses/ration_lines.h"
#include "horses/report_header.h"
#include "nutrition/feed.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Writes the text with its top left corner at the point.
void textOut(QPainter &painter, int x, int y, const QString &text)
{
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

int textWidth(const QPainter &painter, const QString &text)
{
    return painter.fontMetrics().horizontalAdvance(text);
}

void setFontHeight(QPainter &painter, int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, pixels));
    painter.setFont(font);
}

// The picture scaled to the height of the rectangle from top to bottom, its right edge at right.
void drawPicture(QPainter &painter, const QImage &picture, int top, int right, int bottom)
{
    if (picture.isNull() || picture.height() <= 0)
        return;
    const int left = RoundNearest(right - double(picture.width()) / picture.height() * (bottom - top));
    painter.drawImage(QRect(QPoint(left, top), QPoint(right, bottom)), picture);
}

// The meal time, or "0000" for a meal without time on the drawn chart.
QString drawnMealHeading(const THorse &horse, int meal)
{
    const QString time = MealTimeText(horse, meal);
    return time.isEmpty() ? QStringLiteral("0000") : time;
}

struct Grid
{
    int rows = 0;         // feed lines + the heading row
    double rowHeight = 0; // fraction of the height
};

Grid gridOf(const std::vector<TMealChartLine> &lines)
{
    const int rows = int(lines.size()) + 1;
    return Grid{rows, 0.65 / std::max(rows, 6)};
}

QString unitText(const TFeed &feed)
{
    return IsGivenInGrams(feed) ? QStringLiteral(" g") : QStringLiteral("kg");
}

QString consultantText()
{
    return TranslateText(QStringLiteral("ConsultantTxt")) + QStringLiteral(": ") + ConsultantNameOfRun();
}
// Writes each line's meal amounts (none for pasture) centred in their meal columns and its unit
// centred on unitCentreX; line k (from 1) is written at the height rowY(k).
template <class RowY, class CentredInMeal>
void drawAmountsAndUnits(QPainter &painter, const std::vector<TMealChartLine> &lines, int meals, TMealAmountForm form,
                         RowY rowY, CentredInMeal centredInMeal, int unitCentreX)
{
    int k = 1;
    for (const TMealChartLine &line : lines) {
        const int y = rowY(k++);
        if (line.Feed->FeedType != TFeedType::pasture) {
            for (int j = 0; j < meals; ++j) {
                const QString amount = MealAmountText(*line.Feed, line.Meals[j], form);
                if (!amount.isEmpty())
                    textOut(painter, centredInMeal(amount, j), y, amount);
            }
        }
        const QString unit = unitText(*line.Feed);
        textOut(painter, unitCentreX - textWidth(painter, unit) / 2, y, unit);
    }
}
} // namespace

QImage DrawMealchart(const THorse &horse, const QSize &size, const QImage &picture)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int W = image.width();
    const int H = image.height();
    const auto X = [W](double f) { return RoundNearest(W * f); };
    const auto Y = [H](double f) { return RoundNearest(H * (0.25 + f)); };
    const std::vector<TMealChartLine> lines = MealChartLines(horse);
    const int M = MealChartMealCount(horse);
    const Grid grid = gridOf(lines);
    const double r = grid.rowHeight;
    const double s = 0.65 / 8;

    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // The grid: its top edge over the unit and meal columns, the row lines across the picture.
    painter.drawLine(X(0), Y(0), X(s / 2) + X(M * s), Y(0));
    for (int i = 1; i <= grid.rows; ++i)
        painter.drawLine(X(0), Y(i * r), W, Y(i * r));
    for (int j = 0; j <= M; ++j)
        painter.drawLine(X(s / 2) + X(j * s), Y(0), X(s / 2) + X(j * s), Y(grid.rows * r));

    setFontHeight(painter, RoundNearest(H * 0.5 * r));
    const auto centredInMeal = [&](const QString &text, int j) {
        return X(s / 2) + X((s - double(textWidth(painter, text)) / W) / 2 + j * s);
    };
    for (int j = 0; j < M; ++j) {
        const QString heading = drawnMealHeading(horse, j);
        textOut(painter, centredInMeal(heading, j), Y(0.2 * r), heading);
    }
    const auto rowY = [&](int k) { return Y(0.2 * r + k * r); };
    drawAmountsAndUnits(painter, lines, M, TMealAmountForm::Padded, rowY, centredInMeal, X(s / 4));
    int k = 1;
    for (const TMealChartLine &line : lines)
        textOut(painter, X(s / 2) + X(0.2 * s + M * s), rowY(k++), line.Feed->FeedName);

    setFontHeight(painter, RoundNearest(H * 0.2 * 0.5));
    const QFontMetrics nameMetrics = painter.fontMetrics();
    textOut(painter, nameMetrics.horizontalAdvance(QLatin1Char('H')), RoundNearest(0.1 * H - nameMetrics.height() / 2.0),
            horse.HorseName);

    const int footerHeight = RoundNearest(H * 0.08 * 0.6);
    setFontHeight(painter, footerHeight);
    const int footerY = RoundNearest(0.92 * H + footerHeight / 2.0);
    textOut(painter, 1, footerY, ShortDateText(Today()));
    const QString consultant = consultantText();
    textOut(painter, W - textWidth(painter, consultant), footerY, consultant);

    const int top = RoundNearest(H * 0.011);
    drawPicture(painter, picture, top, RoundNearest(W - W * 0.01), RoundNearest(H * 0.18 + top));
    return image;
}

bool PrintMealchart(const THorse &horse, QPagedPaintDevice &device, const QImage &picture)
{
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int PW = device.width();
    const int PH = device.height();
    const auto Y = [PH](double f) { return RoundNearest(PH * (0.25 + f)); };
    const std::vector<TMealChartLine> lines = MealChartLines(horse);
    const int M = MealChartMealCount(horse);
    const Grid grid = gridOf(lines);
    const double r = grid.rowHeight;
    const double p = double(PW / 2) / (M + 1);
    const int penWidth = std::max(1, RoundNearest(PW / 2000.0));

    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine));
    for (int i = 0; i <= grid.rows; ++i)
        painter.drawLine(0, Y(i * r), PW, Y(i * r));
    const int gridBottom = Y(grid.rows * r);
    painter.drawLine(1, Y(0), 1, gridBottom);
    for (int j = 0; j <= M; ++j)
        painter.drawLine(RoundNearest(p / 2) + RoundNearest(j * p), Y(0), RoundNearest(p / 2) + RoundNearest(j * p), gridBottom);
    painter.drawLine(PW - penWidth, Y(0), PW - penWidth, gridBottom);

    setFontHeight(painter, M < 5 ? RoundNearest(PH * 0.4 * r) : RoundNearest(r * PH * 0.35));
    const auto centredInMeal = [&](const QString &text, int j) {
        return RoundNearest(p / 2) + RoundNearest(j * p) + RoundNearest((p - textWidth(painter, text)) / 2);
    };
    for (int j = 0; j < M; ++j) {
        const QString heading = MealTimeText(horse, j);
        if (!heading.isEmpty())
            textOut(painter, centredInMeal(heading, j), Y(0.2 * r), heading);
    }
    drawAmountsAndUnits(
        painter, lines, M, TMealAmountForm::Trimmed, [&](int k) { return Y(0.2 * r + k * r); }, centredInMeal,
        RoundNearest(p / 4));

    // The feed names get what is left of the page; the longest name decides a font that fits.
    const int nameX = RoundNearest(p / 2) + RoundNearest(0.1 * p + M * p);
    const int space = PW - nameX;
    QString longest;
    for (const TMealChartLine &line : lines) {
        if (line.Feed->FeedName.size() > longest.size())
            longest = line.Feed->FeedName;
    }
    double factor = 0.4;
    setFontHeight(painter, RoundNearest(PH * factor * r));
    while (textWidth(painter, longest) > space && factor > 0.25) {
        factor -= 0.05;
        setFontHeight(painter, RoundNearest(PH * factor * r));
    }
    int k = 1;
    for (const TMealChartLine &line : lines)
        textOut(painter, nameX, Y(0.2 * r + k++ * r), line.Feed->FeedName);

    setFontHeight(painter, RoundNearest(PH * 0.2 * 0.4));
    textOut(painter, 1, RoundNearest(0.1 * PH - painter.fontMetrics().height() / 2.0), horse.HorseName);

    setFontHeight(painter, RoundNearest(PH * 0.07 * 0.4));
    const int footerY = RoundNearest(PH * 0.93 + PH * 0.0175);
    textOut(painter, 1, footerY,
            TranslateText(QStringLiteral("RationTxt")) + QLatin1Char(' ') + ShortDateText(Today()));
    const QString caption = MakerWebSiteCaption();
    textOut(painter, PW / 2 - textWidth(painter, caption) / 2, footerY, caption);
    const QString consultant = consultantText();
    textOut(painter, PW - textWidth(painter, consultant) - 10, footerY, consultant);

    const int top = RoundNearest(PH * 0.01);
    drawPicture(painter, picture, top, RoundNearest(PW - PW * 0.01), RoundNearest(PH * 0.18 + top));
    return painter.end();
}

void TellMealChartPrinted(bool succeeded)
{
    const QString chart = TranslateText(QStringLiteral("MealChartTxt"));
    if (!succeeded)
        ShowClassicMessage(TranslateText(QStringLiteral("PrinterTxt")) + QLatin1Char(' ')
                           + TranslateTextLowerFirst(QStringLiteral("ErrorTxt")) + QStringLiteral(": ") + chart);
    ShowClassicMessage(TranslateText(QStringLiteral("PrintingTxt")) + QLatin1Char(' ')
                       + TranslateTextCountryCase(QStringLiteral("MealChartTxt")) + QStringLiteral("..."));
}
