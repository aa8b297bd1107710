#pragma once

#include <QString>
#include <QStringList>

// The field as it goes into a semicolon-separated line: as it is, or in quotes with its quotes
// doubled when it holds ";", a quote or a line break.
QString CSVField(const QString &text);
// The fields of a line cut at ";" outside quotes, quoted fields unquoted. A ";" at the end closes
// the last field; a line without one ends in a last field all the same (possibly empty).
QStringList SplitCSVLine(const QString &line);
