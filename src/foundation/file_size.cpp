#include "foundation/file_size.h"

#include <QFileInfo>

qint64 FileSize64(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}
