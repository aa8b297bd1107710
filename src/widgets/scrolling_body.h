#pragma once

#include <QSize>

class QMdiSubWindow;
class QScrollArea;
class QWidget;

// Puts the body of a child window (its pages) into a scroll area without a frame, made a child of
// the window for the window's layout to hold: where the window is made smaller than the body needs
// (a tiled cell, a small screen), the body scrolls inside it rather than reaching past its edge.
QScrollArea *ScrollingBody(QWidget *body, QWidget *window);

// The size at which the frame shows its contents without scrolling: its size, less what its
// contents' scrolling body has to spare, plus what that body lacks; at least the frame's least
// size (FrameMinimumSize). The least size, for contents without such a body.
QSize FrameUnscrolledSize(const QMdiSubWindow &frame);
