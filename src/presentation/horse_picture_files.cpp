#include "presentation/horse_picture_files.h"

#include "foundation/file_names.h"
#include "foundation/short_date_text.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>

QString UserHorsePictureName(const QString &stableName, const QString &horseName)
{
    const QString base = stableName.isEmpty() ? horseName : stableName + '_' + horseName;
    return LegalizeFileName(base) + QStringLiteral(".jpg");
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
    const QString temporary = target + QStringLiteral(".part");
    QImageWriter writer(temporary, "jpeg");
    writer.setQuality(75);
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        QFile::remove(temporary);
        return false;
    }
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        if (error)
            *error = QStringLiteral("Cannot write ") + target;
        QFile::remove(temporary);
        return false;
    }
    return true;
}

QString NutrientPictureFileName(const QString &prefix, const QString &horseName, TDateTime date)
{
    QString day = ShortDateText(date);
    day.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    return LegalizeFileName(prefix + horseName + '_' + day) + QStringLiteral(".jpg");
}
