#include "foundation/picture_files.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

bool SaveJPEGAsBMP(const QString &file)
{
    QImage picture;
    if (!picture.load(file, "JPEG"))
        return false;
    const QFileInfo info(file);
    QSaveFile bitmap(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bmp"));
    return bitmap.open(QIODevice::WriteOnly) && picture.save(&bitmap, "BMP") && bitmap.commit();
}
