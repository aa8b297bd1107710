#pragma once

class QAction;
class QMdiArea;
class QWidget;

// Lays the child windows over one another from the top left, each made small enough to fit in
// the area where its contents allow, and moved back where they do not, so that no window reaches
// past the main window's edge (ChildWindowGeometry, the rule windows open by).
void CascadeChildWindows(QMdiArea &area);

// Lays the open child windows side by side in a grid over the area, in the order they were
// opened; a window that needs more than its share keeps its least size and stays inside the area.
void TileChildWindows(QMdiArea &area);

// Closes the child window that shows the content, frame and all; a content shown on its own
// closes itself.
void CloseChildWindowOf(QWidget &content);

// Ctrl+W belongs to the close command of the Window menu, which closes whichever child window is
// active: the command is enabled exactly while a child window is active, and the frames' own
// menus keep their close entries without the key, so that no second action claims it (the
// toolkit does nothing for a key that two actions claim).
void KeepCloseKeyWithCloseCommand(QMdiArea &area, QAction &closeCommand);
