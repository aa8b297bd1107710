#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts a desktop helper (xdg-open, xdg-email) and goes on without waiting for it; its output goes
// to the program's own output. The helpers report a failure (no browser, no mail program, no
// program for the file) only through their exit code: `failed` is called, on the thread of the
// event loop, when the helper ends with a code other than 0 or crashes. False, without a call of
// `failed`, when the helper cannot be started at all.
bool LaunchWatched(const QString &program, const QStringList &arguments, std::function<void()> failed);
