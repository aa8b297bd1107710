#pragma once

#include <QString>
#include <QtGlobal>

// The size in bytes of the file at the path, hidden files included; 0 when there is no such
// file (a folder counts as no file).
qint64 FileSize64(const QString &path);
