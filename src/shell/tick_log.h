#pragma once

#include <QLoggingCategory>

// What the autosave ticks do and how long they hold the program's thread (off unless enabled, for
// example with QT_LOGGING_RULES="vandrel.tick.info=true"): each step of a tick's parts, and input
// that may have reached every stable.
Q_DECLARE_LOGGING_CATEGORY(lcTick)
