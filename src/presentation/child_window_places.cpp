#include "presentation/child_window_places.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QRect PlaceInCell(QSize room, const QRect &cell, QSize least)
{
    const QSize size = cell.size().expandedTo(least);
    const int x = std::clamp(room.width() - size.width(), 0, cell.x());
    const int y = std::clamp(room.height() - size.height(), 0, cell.y());
    return {QPoint(x, y), size};
}

namespace {

// The lengths of the parts of a line, which add up to the line's length. Where the line holds
// every part's least length, each part gets at least that, and the parts that need less share the
// rest evenly; where it does not, each part gets a share in proportion to its least length.
std::vector<int> SharedLengths(int length, const std::vector<int> &least)
{
    const std::size_t count = least.size();
    std::vector<int> lengths(count, 0);
    if (count == 0)
        return lengths;
    long long total = 0;
    for (const int part : least)
        total += part;
    if (total > length) {
        long long given = 0;
        for (std::size_t i = 0; i < count; ++i) {
            lengths[i] = int(least[i] * (long long)(length) / total);
            given += lengths[i];
        }
        lengths.back() += length - int(given);
        return lengths;
    }
    // The parts that need more than an even share of what is left keep their least length.
    std::vector<bool> keepsLeast(count, false);
    int rest = length;
    std::size_t even = count;
    for (bool kept = true; kept;) {
        kept = false;
        const int share = rest / int(even);
        for (std::size_t i = 0; i < count; ++i)
            if (!keepsLeast[i] && least[i] > share) {
                keepsLeast[i] = kept = true;
                rest -= least[i];
                --even;
            }
    }
    // The line holds every least length, so some part takes an even share.
    int spare = rest % int(even);
    for (std::size_t i = 0; i < count; ++i) {
        if (keepsLeast[i]) {
            lengths[i] = least[i];
        } else {
            lengths[i] = rest / int(even) + (spare > 0 ? 1 : 0);
            spare = std::max(0, spare - 1);
        }
    }
    return lengths;
}

std::vector<QRect> GridPlaces(QSize room, const std::vector<QSize> &least, int columns)
{
    const int count = int(least.size());
    const int rows = (count + columns - 1) / columns;
    std::vector<int> rowHeights(std::size_t(rows), 0);
    for (int i = 0; i < count; ++i)
        rowHeights[std::size_t(i / columns)] =
            std::max(rowHeights[std::size_t(i / columns)], least[std::size_t(i)].height());
    const std::vector<int> heights = SharedLengths(room.height(), rowHeights);
    std::vector<QRect> places;
    int y = 0;
    for (int row = 0; row < rows; ++row) {
        // The last row may hold fewer windows, which then share its width.
        const int first = row * columns;
        const int inRow = std::min(columns, count - first);
        std::vector<int> leastWidths;
        for (int i = first; i < first + inRow; ++i)
            leastWidths.push_back(least[std::size_t(i)].width());
        int x = 0;
        for (const int width : SharedLengths(room.width(), leastWidths)) {
            places.emplace_back(x, y, width, heights[std::size_t(row)]);
            x += width;
        }
        y += heights[std::size_t(row)];
    }
    return places;
}

// The area of the windows' least sizes that their places leave out, which they scroll to show.
long long HiddenArea(const std::vector<QRect> &places, const std::vector<QSize> &least)
{
    long long hidden = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QSize shown = places[i].size().boundedTo(least[i]);
        hidden += (long long)(least[i].width()) * least[i].height() - (long long)(shown.width()) * shown.height();
    }
    return hidden;
}

// The largest step along one side that keeps every later window inside that side of the room.
int FittingStep(int room, int step, const std::vector<int> &least)
{
    int fitting = std::max(0, step);
    // The window at i starts i steps in and must keep its least size.
    for (int i = 1; i < int(least.size()); ++i)
        fitting = std::min(fitting, std::max(0, (room - least[std::size_t(i)]) / i));
    return fitting;
}
} // namespace

std::vector<QRect> TiledPlaces(QSize room, const std::vector<QSize> &least)
{
    const int count = int(least.size());
    if (count == 0)
        return {};
    const int square = int(std::ceil(std::sqrt(double(count))));
    std::vector<QRect> best;
    long long bestHidden = 0;
    int bestDistance = 0;
    for (int columns = 1; columns <= count; ++columns) {
        std::vector<QRect> places = GridPlaces(room, least, columns);
        const long long hidden = HiddenArea(places, least);
        const int distance = std::abs(columns - square);
        if (best.empty() || hidden < bestHidden || (hidden == bestHidden && distance < bestDistance)) {
            best = std::move(places);
            bestHidden = hidden;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<QRect> CascadedPlaces(QSize room, const std::vector<QSize> &least, int step)
{
    const int count = int(least.size());
    std::vector<int> widths, heights;
    for (const QSize &size : least) {
        widths.push_back(size.width());
        heights.push_back(size.height());
    }
    const int stepX = FittingStep(room.width(), step, widths);
    const int stepY = FittingStep(room.height(), step, heights);
    std::vector<QRect> places;
    for (int i = 0; i < count; ++i) {
        const QSize size = QSize(room.width() - (count - 1) * stepX, room.height() - (count - 1) * stepY)
                               .expandedTo(least[std::size_t(i)]);
        places.push_back(PlaceInCell(room, QRect(QPoint(i * stepX, i * stepY), size), size));
    }
    return places;
}
