#pragma once

class QAction;
class QMdiArea;
class QWidget;

// Lays the shown child windows over one another from the top left of the area's visible part,
// each a title bar's height down and right of the one behind it, the one in front last
// (CascadedPlaces). A window may become as small as its contents' layout needs: the size a window
// asks for beyond that gives way, so that the cascade fits the area. The window in front takes its
// place at once, each window behind it in a turn of the event loop of its own once the one before it
// is drawn (CallAfterNextPaint).
void CascadeChildWindows(QMdiArea &area);

// Lays the shown child windows side by side in a grid over the area's visible part, in the order
// they were opened, each in a cell of its own (TiledPlaces), in the grid that leaves least of them
// to scroll; as for the cascade, a window may become as small as its contents' layout needs, and
// one whose body scrolls (ScrollingBody) smaller still.
void TileChildWindows(QMdiArea &area);

// Closes the child window that shows the content, frame and all; a content shown on its own
// closes itself.
void CloseChildWindowOf(QWidget &content);

// Ctrl+W belongs to the close command of the Window menu, which closes whichever child window is
// active: the command is enabled exactly while a child window is active, and the frames' own
// menus keep their close entries without the key, so that no second action claims it (the
// toolkit does nothing for a key that two actions claim).
void KeepCloseKeyWithCloseCommand(QMdiArea &area, QAction &closeCommand);
