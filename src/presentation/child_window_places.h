#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Where the Window menu's arrangements put the child windows, in an area whose visible part has
// the size room. least holds each window's least size, in the order the windows are laid.

// Side by side in a grid that fills the room, row by row, each window in a cell of its own: of the
// grids of one to as many columns as there are windows, the one that leaves out least of the
// windows' least sizes, and of equals the one nearest to a square number of columns. The rows share
// the room's height and the windows of a row its width, a last row with fewer windows too: evenly,
// where no window needs more; else each gets its least length where all of them fit, or a share in
// proportion to it where they do not. A window whose cell is smaller than its least size scrolls
// inside it.
std::vector<QRect> TiledPlaces(QSize room, const std::vector<QSize> &least);

// The window of that least size in the cell: the cell's size or more, moved back inside the room
// as far as it can.
QRect PlaceInCell(QSize room, const QRect &cell, QSize least);

// Over one another from the top left, each one step down and to the right of the one before, all
// of one size: the room less the steps of the windows after it, but never below a window's least
// size. Where a window's least size would reach past the room, the steps are made smaller, down to
// none, and the window lies as far inside the room as it can.
std::vector<QRect> CascadedPlaces(QSize room, const std::vector<QSize> &least, int step);
