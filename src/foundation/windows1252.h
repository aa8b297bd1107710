#pragma once

#include <QByteArray>
#include <QString>

// Reads bytes in the Windows-1252 ("Western European") code page, the 8-bit encoding of the
// program's older files. Bytes 0x80-0x9F map to the code page's letters and signs; the five bytes
// it leaves undefined become the control characters of the same number, as on Windows.
QString DecodeWindows1252(const QByteArray &bytes);
