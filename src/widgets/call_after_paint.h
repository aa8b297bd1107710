#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Calls then once on the event loop, after widget has next been painted, while context lives: work
// that would keep the user from seeing what the widget now shows waits until it is drawn. When the
// widget is not on the screen then comes at once (on the event loop), and when no paint comes
// within fallbackMs (a covered window) it comes all the same.
void CallAfterNextPaint(QWidget &widget, QObject *context, std::function<void()> then, int fallbackMs = 1000);
