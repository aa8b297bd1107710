#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What the harnesses of the user's own files (read at start, written at shut-down) check beyond
// "no crash": a file the reader refuses is kept as it was, and a file it takes is written, read and
// written again with the same bytes both times.

// The bytes of the file; aborts when it cannot be read.
QByteArray RequireFileBytes(const QString &path);

// After the reader refused the file at path that held these bytes: the bytes must still lie at
// path or in a file set aside beside it (path + "_..."). Aborts, naming the reader, when they are
// lost.
void RequireKeptAsItWas(const char *reader, const QString &path, const QByteArray &bytes);

// The round trip of a file the reader took: write(path) writes it, read(path) reads it back into a
// fresh object and writes that with the same writer. Aborts, showing both, when the read of the
// program's own file fails or the two writes differ.
void RequireSameRoundTrip(const char *reader, const QString &path, const std::function<bool(const QString &)> &write,
                          const std::function<bool(const QString &)> &readAndWrite);

// Removes the files set aside beside path (path + "_..."), so that the next input starts clean.
void RemoveFilesSetAside(const QString &path);
