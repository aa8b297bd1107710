#include "foundation/pictures.h"

#include "foundation/picture_files.h"
#include "foundation/text_file.h"

#include <QBuffer>
#include <QFileInfo>

namespace {
// a x b / c with a 64-bit intermediate, rounded to the nearest whole number.
qint64 MulDiv(qint64 a, qint64 b, qint64 c)
{
    const qint64 product = a * b;
    return (product + c / 2) / c;
}

QString bmpNameOf(const QString &file)
{
    const QFileInfo info(file);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bmp");
}

bool saveImage(const QImage &image, const QString &file, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality))
        return false;
    return bool(SaveBytesToFile(file, bytes));
}
} // namespace

bool IsPNGFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

bool IsJPEGFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

bool PNGFileToBMP(const QString &file)
{
    QImage picture;
    return picture.load(file, "PNG") && saveImage(picture, bmpNameOf(file), "BMP");
}

bool JPEGFileToBMP(const QString &file)
{
    return SaveJPEGAsBMP(file);
}

bool LoadJPEGIntoBitmap(QImage &bitmap, const QString &file)
{
    if (file.isEmpty())
        return true;
    QImage picture;
    if (!picture.load(file, "JPEG"))
        return false;
    bitmap = picture;
    return true;
}

bool ShrinkJPEGToWidth(const QString &sourceFile, const QString &targetFile, int width)
{
    QImage picture;
    if (width < 1 || !LoadJPEGIntoBitmap(picture, sourceFile) || picture.isNull() || width >= picture.width())
        return false;
    const int height = std::max(1, int(MulDiv(width, picture.height(), picture.width())));
    return saveImage(ResampleBitmapBilinear(picture, QSize(width, height)), targetFile, "JPEG", 75);
}

QImage ResampleBitmapBilinear(const QImage &source, const QSize &size)
{
    if (source.isNull() || size.isEmpty())
        return QImage();
    const QImage S = source.convertToFormat(QImage::Format_RGB888);
    if (size == S.size())
        return S;
    const int w = S.width();
    const int h = S.height();
    const int W = size.width();
    const int H = size.height();
    QImage T(size, QImage::Format_RGB888);
    const qint64 sx = MulDiv(w - 1, 65536, W);
    const qint64 sy = MulDiv(h - 1, 65536, H);
    qint64 y = 0;
    for (int row = 0; row < H; ++row, y += sy) {
        const int r0 = std::min(int(y >> 16), h - 1);
        const int r1 = r0 < h - 1 ? r0 + 1 : r0;
        const qint64 fy = y & 65535;
        const qint64 a1 = fy + 1;
        const qint64 a0 = 65536 - fy;
        const uchar *s0 = S.constScanLine(r0);
        const uchar *s1 = S.constScanLine(r1);
        uchar *t = T.scanLine(row);
        qint64 x = 0;
        for (int column = 0; column < W; ++column, x += sx) {
            const int c = std::min(int(x >> 16), w - 1);
            const int c1 = std::min(c + 1, w - 1);
            const qint64 fx = x & 65535;
            const qint64 b01 = MulDiv(fx, a0, 65536);
            const qint64 b00 = a0 - b01;
            const qint64 b11 = MulDiv(fx, a1, 65536);
            const qint64 b10 = a1 - b11;
            for (int k = 0; k < 3; ++k) {
                const quint64 sum =
                    b00 * s0[3 * c + k] + b01 * s0[3 * c1 + k] + b10 * s1[3 * c + k] + b11 * s1[3 * c1 + k];
                t[3 * column + k] = uchar(std::min<quint64>(sum >> 16, 255));
            }
        }
    }
    return T;
}
