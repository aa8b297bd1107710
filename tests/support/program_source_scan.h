#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// Every text that `literalsOf` finds in the program's source files (src/), each with the source file
// that names it (relative to src/). Shipped-data tests use it to check that the data covers the code.
QMap<QString, QString> LiteralsInProgramSource(const std::function<QStringList(const QString &sourceText)> &literalsOf);
