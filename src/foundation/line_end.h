#pragma once

#include <QString>

// A carriage return alone.
inline const QString CR = QStringLiteral("\r");
// The line end of the program's files, messages and reports.
inline const QString CRLF = QStringLiteral("\r\n");
