#include "foundation/picture_files.h"

#include "foundation/text_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

bool SaveJPEGAsBMP(const QString &file)
{
    QImage picture;
    if (!picture.load(file, "JPEG"))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        return false;
    const QFileInfo info(file);
    return bool(
        SaveBytesToFile(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bmp"), bytes));
}
