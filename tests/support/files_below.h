#pragma once

#include <QString>
#include <QStringList>

// Every file below the folder (hidden ones too), as paths relative to it, sorted.
QStringList RelativeFilesBelow(const QString &folder);
