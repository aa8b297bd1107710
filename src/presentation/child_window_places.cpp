#include "shell/child_window_places.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The window of that least size in the cell: the cell's size or more, moved back inside the room.
QRect PlaceInCell(QSize room, const QRect &cell, QSize least)
{
    const QSize size = cell.size().expandedTo(least);
    const int x = std::clamp(room.width() - size.width(), 0, cell.x());
    const int y = std::clamp(room.height() - size.height(), 0, cell.y());
    return {QPoint(x, y), size};
}

std::vector<QRect> GridPlaces(QSize room, const std::vector<QSize> &least, int columns)
{
    const int count = int(least.size());
    const int rows = (count + columns - 1) / columns;
    const int cellHeight = room.height() / rows;
    std::vector<QRect> places;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may hold fewer windows, which then share its width.
        const int inRow = std::min(columns, count - row * columns);
        const int cellWidth = room.width() / inRow;
        const QRect cell((i % columns) * cellWidth, row * cellHeight, cellWidth, cellHeight);
        places.push_back(PlaceInCell(room, cell, least[std::size_t(i)]));
    }
    return places;
}

long long CoveredArea(const std::vector<QRect> &places)
{
    long long covered = 0;
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const QRect both = places[a].intersected(places[b]);
            covered += both.isEmpty() ? 0 : (long long)(both.width()) * both.height();
        }
    return covered;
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
    long long bestCovered = 0;
    int bestDistance = 0;
    for (int columns = 1; columns <= count; ++columns) {
        std::vector<QRect> places = GridPlaces(room, least, columns);
        const long long covered = CoveredArea(places);
        const int distance = std::abs(columns - square);
        if (best.empty() || covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
            best = std::move(places);
            bestCovered = covered;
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
