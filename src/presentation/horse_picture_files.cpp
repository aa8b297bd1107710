#include "presentation/horse_picture_files.h"

#include "foundation/file_names.h"
#include "foundation/text_file.h"
#include "horses/horse_report_files.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

QString UserHorsePictureName(const QString &stableName, const QString &horseName)
{
    // Stable and horse joined by a character no file name holds, so that the digest of the whole
    // tells apart every pair of names, however they split one text or differ in a character that
    // the legal name replaces.
    const QString suffix = QStringLiteral(".jpg");
    return DistinctFileNamePart(stableName + u'/' + horseName, MaxFileNameBytes - suffix.toUtf8().size()) + suffix;
}

bool StoreUserHorsePicture(const QString &source, const QString &target, QString *error)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    if (image.width() > UserHorsePictureMaxWidth)
        image = image.scaledToWidth(UserHorsePictureMaxWidth, Qt::SmoothTransformation);
    if (image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(75);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    if (const OperationResult saved = SaveBytesToFile(target, bytes); !saved) {
        if (error)
            *error = saved.message;
        return false;
    }
    return true;
}

QString NutrientPictureFileName(const QString &prefix, const QString &horseName, TDateTime date)
{
    return LegalFileName(prefix + horseName + '_' + ReportFileDateText(date), QStringLiteral(".jpg"));
}
