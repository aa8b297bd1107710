#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Where the Window menu's arrangements put the child windows, in an area whose visible part has
// the size room. least holds each window's least size, in the order the windows are laid; a window
// is never made smaller than its least size, and where that size does not fit, the window lies
// as far inside the room as it can.

// Side by side in a grid, row by row: of the grids of one to as many columns as there are
// windows, the one in which the windows cover one another least, and of equals the one nearest
// to a square number of columns. The windows of a row share its width, a last row with fewer
// windows too; each window fills its cell or takes its least size where that is larger.
std::vector<QRect> TiledPlaces(QSize room, const std::vector<QSize> &least);

// Over one another from the top left, each one step down and to the right of the one before, all
// of one size: the room less the steps of the windows after it. Where a window's least size would
// reach past the room, the steps are made smaller, down to none.
std::vector<QRect> CascadedPlaces(QSize room, const std::vector<QSize> &least, int step);
