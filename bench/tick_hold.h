#pragma once

#include "shell/user_data_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

namespace bench {

// Starts a tick and turns the event loop until its parts are made: the longest the main thread was
// held, in milliseconds, by the tick's own call or by one turn of the loop. The tick's files may
// still be being written.
inline double LongestHoldOfSteppedTick(TUserDataStore &store)
{
    const auto milliseconds = [](const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; };
    QElapsedTimer held;
    held.start();
    store.tiAutosaveTimer();
    double longest = milliseconds(held);
    while (store.TickRenewing()) {
        held.restart();
        QCoreApplication::processEvents();
        longest = std::max(longest, milliseconds(held));
    }
    return longest;
}

} // namespace bench
