/*
 * Paints two pictures of a ration into an image: one bar per nutrient for its coverage, and one
 * bar per nutrient split by feed. Geometry is worked out in separate functions that paint nothing,
 * and the two Draw functions use their results. Text is measured and painted with the same
 * NutrientPictures::Font, so measured widths match what is drawn. Feeds have no identity here: a
 * feed's position in the legend and in a row's amounts picks its colour, so both must be in the
 * same order.
 */
#include "presentation/nutrient_pictures.h"

#include "foundation/round_nearest.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
int widestOf(const QStringList &texts, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// Leaves the painter with the normal font and a black pen. The Draw functions call it first and
// rely on that font for the text that follows.
void drawTitle(QPainter &painter, const QString &title)
{
    QFont bold = NutrientPictures::Font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(5, 2 + QFontMetrics(bold).ascent()), title);
    painter.setFont(NutrientPictures::Font());
}

// drawText takes the baseline, so the ascent is added to turn the top edge into one.
void drawRightAligned(QPainter &painter, int right, int top, const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(right - metrics.horizontalAdvance(text), top + metrics.ascent()), text);
}

void drawCentred(QPainter &painter, int x, int top, const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(x - metrics.horizontalAdvance(text) / 2, top + metrics.ascent()), text);
}

constexpr int LegendEntryGap = 12;
} // namespace

QFont NutrientPictures::Font()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QColor NutrientPictures::FlagColour(TFlag flag)
{
    switch (flag) {
    case fcRed:
        return Red;
    case fcGreen:
        return Green;
    case fcYellow:
        return Yellow;
    case fcUnknown:
        break;
    }
    return Qt::gray;
}

// Positions 0 to 13 have a colour of their own; a position outside that range gets the one
// fallback colour, so from the fifteenth feed on the colours no longer differ.
QColor NutrientPictures::FeedColour(int position)
{
    static const QColor colours[] = {QColor(0x008000), QColor(0xFF0000), QColor(0xFFFF00), QColor(0x00FFFF),
                                     QColor(0x800000), QColor(0x00FF00), QColor(0x008080), QColor(0x0000FF),
                                     QColor(0xFF00FF), QColor(0x000080), QColor(0xFFFBF0), QColor(0x800080),
                                     QColor(0xE6E6FA), QColor(0x20B2AA)};
    if (position >= 0 && position < int(std::size(colours)))
        return colours[position];
    return QColor(0x808000);
}

int NutrientCoverage(double intake, double requirement)
{
    // Written as a negation so that a NaN requirement is caught along with 0 and negative ones.
    if (!(requirement > 0) || !std::isfinite(intake))
        return 0;
    return RoundNearest(intake * 100 / requirement);
}

// Maps a coverage to a pixel column. Below 100 % the scale is linear with 2 pixels per percent, so
// 75 ends at x0 + 150. From 100 % on it is logarithmic, with 200 pixels for a factor of ten: 200 %
// lies 60 pixels past the 100 % mark and 1000 % lies 200 past it. Values outside 0 to 1000 are
// drawn at the nearer end.
int NutrientColumnEnd(int coverage, int x0)
{
    const int c = std::clamp(coverage, 0, 1000);
    if (c < 100)
        return x0 + 2 * c;
    return x0 + NutrientPictures::ColumnsLinearEnd + RoundNearest(std::log10(c / 100.0) * 200);
}

TNutrientColumnsLayout NutrientColumnsLayout(const QStringList &names)
{
    const QFontMetrics metrics(NutrientPictures::Font());
    TNutrientColumnsLayout layout;
    layout.NameWidth = widestOf(names, metrics) + 5;
    layout.TextHeight = metrics.height();
    layout.X0 = layout.NameWidth + 10;
    layout.X100 = layout.X0 + NutrientPictures::ColumnsLinearEnd;
    // Below the top of the legend boxes come the box itself, two text heights and 6 pixels. The
    // axis labels, drawn one text height and 4 pixels above the axis, fit in that space.
    layout.AxisY = layout.LegendBoxY + layout.TextHeight + 2 * layout.TextHeight + 6;
    layout.RowStep = RoundNearest(1.2 * layout.TextHeight);
    layout.FirstRowY = layout.AxisY + 6;
    return layout;
}

void DrawNutrientColumns(QImage &image, const QString &title, const QStringList &legendTexts,
                         const QList<TNutrientColumn> &rows)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    drawTitle(painter, title);
    QStringList names;
    for (const TNutrientColumn &row : rows)
        names << row.Name;
    const TNutrientColumnsLayout layout = NutrientColumnsLayout(names);
    const int L = layout.NameWidth;
    const int h = layout.TextHeight;
    const QColor legendColours[] = {NutrientPictures::Red, NutrientPictures::Green, NutrientPictures::Yellow};
    for (int i = 0; i < 3; ++i) {
        const int x = L + 10 + 150 * i;
        painter.setPen(Qt::black);
        // value(i) gives an empty text when fewer than three legend texts are passed.
        painter.drawText(QPoint(x, layout.LegendTextY), legendTexts.value(i));
        painter.fillRect(QRect(x, layout.LegendBoxY, 80, h), legendColours[i]);
    }

    const int bottom = layout.FirstRowY + layout.RowStep * int(rows.size());
    const int A = layout.AxisY;
    const QPen solid(NutrientPictures::Axis, 1, Qt::SolidLine);
    const QPen dotted(NutrientPictures::Axis, 1, Qt::DotLine);
    painter.setPen(solid);
    painter.drawLine(layout.X0, A, NutrientColumnEnd(1000, layout.X0), A);
    painter.drawLine(layout.X0, A - 4, layout.X0, bottom);
    const auto label = [&](int percent) {
        painter.setPen(solid);
        drawCentred(painter, NutrientColumnEnd(percent, layout.X0), A - 4 - h, QString::number(percent) + '%');
    };
    label(0);
    label(50);
    label(100);
    // There is a tick at each full hundred, but only 200, 500 and 1000 get a label and a dotted
    // line, because the logarithmic scale crowds the upper ticks: 900 and 1000 are 9 pixels apart.
    for (int percent = 200; percent <= 1000; percent += 100) {
        const int x = NutrientColumnEnd(percent, layout.X0);
        painter.setPen(solid);
        painter.drawLine(x, A - 4, x, A);
        if (percent == 200 || percent == 500 || percent == 1000) {
            label(percent);
            painter.setPen(dotted);
            painter.drawLine(x, A, x, bottom);
        }
    }

    int top = layout.FirstRowY;
    for (const TNutrientColumn &row : rows) {
        // A nutrient below its requirement is named in red; one the ration does not supply at all
        // still gets a short red bar, which sets it apart from a nutrient with no data.
        const bool below = row.Flag == fcRed;
        painter.setPen(below ? NutrientPictures::Red : QColor(Qt::black));
        drawRightAligned(painter, L, top, row.Name);
        int end = NutrientColumnEnd(row.Coverage, layout.X0);
        // The bar starts one pixel right of the axis, so this end makes a red bar at least
        // NoSupplyStub pixels wide.
        if (below)
            end = std::max(end, layout.X0 + 1 + NutrientPictures::NoSupplyStub);
        if (end > layout.X0)
            painter.fillRect(QRect(layout.X0 + 1, top, end - layout.X0 - 1, h), NutrientPictures::FlagColour(row.Flag));
        top += layout.RowStep;
    }
    // Drawn after the bars so that the 100 % line stays visible across those that pass it.
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(layout.X100, A, layout.X100, bottom);
}

// Places the legend entries from left to right and wraps before the right margin of 20 pixels. At
// a width of 400, entries 150 wide start at 5 and 167; a third would start at 329 and end at 479,
// past 380, so it opens a new line.
QList<QRect> FeedLegendRects(const QStringList &legendTexts, int width, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    QList<QRect> rects;
    int x = 5;
    int y = 20;
    for (const QString &text : legendTexts) {
        const int entryWidth = h + 4 + metrics.horizontalAdvance(text);
        // The test x > 5 keeps an entry wider than the image on the line it starts, instead of
        // leaving an empty line before it.
        if (x > 5 && x + entryWidth > width - 20) {
            x = 5;
            y += RoundNearest(1.3 * h);
        }
        rects << QRect(x, y, entryWidth, h);
        x += entryWidth + LegendEntryGap;
    }
    return rects;
}

// Splits a bar in proportion to the amounts, with one segment per amount so that indexes still
// match the feeds. Negative amounts count as 0 and give an empty segment. A total that is not
// positive and finite gives no segments at all.
QList<QPair<int, int>> ContributionSegments(const QList<double> &amounts, int x, int length)
{
    double total = 0;
    for (double amount : amounts)
        total += std::max(amount, 0.0);
    QList<QPair<int, int>> segments;
    if (!(total > 0) || !std::isfinite(total))
        return segments;
    double sum = 0;
    for (double amount : amounts) {
        // Rounding the running sum, not each width, makes every segment start where the one before
        // ended. Three equal amounts over 100 pixels give 0-33, 33-67 and 67-100, without a gap or
        // a lost pixel.
        const int from = x + RoundNearest(sum * length / total);
        sum += std::max(amount, 0.0);
        segments << qMakePair(from, x + RoundNearest(sum * length / total));
    }
    return segments;
}

int ContributionBarStart(const QStringList &names)
{
    // Names end 5 pixels left of the bar, which leaves the widest one 15 pixels from the image's
    // edge.
    return widestOf(names, QFontMetrics(NutrientPictures::Font())) + 5 + 15;
}

int ContributionFirstRowY(const QStringList &legendTexts, int width)
{
    const QList<QRect> legend = FeedLegendRects(legendTexts, width, NutrientPictures::Font());
    const int h = QFontMetrics(NutrientPictures::Font()).height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1.
    const int legendBottom = legend.isEmpty() ? 20 : legend.last().bottom() + 1;
    return legendBottom + 2 * h + 4;
}

void DrawNutrientContributions(QImage &image, const QString &title, const QStringList &legendTexts,
                               const QList<TContributionRow> &rows)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    drawTitle(painter, title);
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.height();
    const QList<QRect> legend = FeedLegendRects(legendTexts, image.width(), NutrientPictures::Font());
    for (int i = 0; i < legend.size(); ++i) {
        painter.fillRect(QRect(legend[i].left(), legend[i].top(), h, h), NutrientPictures::FeedColour(i));
        painter.setPen(Qt::black);
        painter.drawRect(QRect(legend[i].left(), legend[i].top(), h - 1, h - 1));
        painter.drawText(QPoint(legend[i].left() + h + 4, legend[i].top() + metrics.ascent()), legendTexts[i]);
    }
    QStringList names;
    for (const TContributionRow &row : rows)
        names << row.Name;
    const int B = ContributionBarStart(names);
    const int end = B + NutrientPictures::ContributionBarLength;
    const int step = RoundNearest(1.3 * h);
    // Must get the same texts and width as the legend above, or a wrapped legend would run into
    // the rows.
    const int top = ContributionFirstRowY(legendTexts, image.width());
    const int bottom = top + step * int(rows.size());

    const QPen axis(NutrientPictures::Axis, 1);
    painter.setPen(axis);
    for (int percent = 0; percent <= 100; percent += 10) {
        // Three pixels per percent: the 100 % tick meets the end of the bar only while
        // ContributionBarLength is 300.
        const int x = B + percent * 3;
        painter.drawLine(x, top - 5, x, top - 1);
        painter.drawLine(x, bottom + 1, x, bottom + 5);
        if (percent % 20 == 0) {
            drawCentred(painter, x, top - 5 - h, QString::number(percent) + '%');
            drawCentred(painter, x, bottom + 5, QString::number(percent) + '%');
        }
    }
    int y = top;
    for (const TContributionRow &row : rows) {
        // Only a green nutrient is named in black; an excess or an unknown status is red too,
        // unlike in the column picture.
        painter.setPen(row.Flag == fcGreen ? QColor(Qt::black) : NutrientPictures::Red);
        drawRightAligned(painter, B - 5, y + 1, row.Name);
        painter.setPen(Qt::black);
        drawRightAligned(painter, end + 45, y + 1, row.CoverageText);
        drawRightAligned(painter, end + 130, y + 1, row.IntakeText);
        const QList<QPair<int, int>> segments =
            ContributionSegments(row.FeedAmounts, B, NutrientPictures::ContributionBarLength);
        // Empty segments are skipped, but i still counts them, so later feeds keep their legend
        // colours.
        for (int i = 0; i < segments.size(); ++i)
            if (segments[i].second > segments[i].first)
                painter.fillRect(QRect(segments[i].first, y + 2, segments[i].second - segments[i].first, step - 3),
                                 NutrientPictures::FeedColour(i));
        y += step;
    }
    painter.setPen(axis);
    // The frame lies one pixel outside the bars on the left and right, so it covers none of their
    // width.
    painter.drawRect(QRect(B - 1, top, NutrientPictures::ContributionBarLength + 1, bottom - top));
}
