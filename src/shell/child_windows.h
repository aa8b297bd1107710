#pragma once

class QMdiArea;

// Lays the child windows over one another from the top left, each made small enough to fit in
// the area where its contents allow, and moved back where they do not, so that no window reaches
// past the main window's edge (ChildWindowGeometry, the rule windows open by).
void CascadeChildWindows(QMdiArea &area);
