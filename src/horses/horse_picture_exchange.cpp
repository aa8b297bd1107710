#include "horses/horse_picture_exchange.h"

#include "foundation/translate_text.h"

#include "foundation/base64_text.h"
#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/xml_line_writer.h"
#include "horses/horse.h"

#include <QFileInfo>
#include <QImage>
#include <optional>

namespace {
// The name the picture's bytes take in the folder: the wanted one, unless a file of that name
// holds other bytes.
QString FreePictureName(const QString &folder, const QString &wanted, const QByteArray &bytes)
{
    const QFileInfo parts(wanted);
    const QString suffix = QLatin1Char('.') + parts.suffix();
    QString name = wanted;
    for (int number = 2;; ++number) {
        const QString path = folder + name;
        if (!QFileInfo::exists(path) || LoadFileBytes(path) == bytes)
            return name;
        name = LegalFileName(parts.completeBaseName() + QStringLiteral(" (%1)").arg(number), suffix);
    }
}

// Stores the bytes in the folder under the wanted name or one of its own; the name, or the failure.
OperationResult StorePictureBytes(const QString &folder, const QString &wanted, const QByteArray &bytes, QString &name)
{
    if (bytes.isEmpty() || QImage::fromData(bytes).isNull())
        return OperationResult::failure(TranslateKey("NoPictureTxt"));
    name = FreePictureName(folder, wanted, bytes);
    if (QFileInfo::exists(folder + name))
        return OperationResult::success();
    return SaveBytesToFile(folder + name, bytes);
}
} // namespace

QString UserPictureFileName(const THorse &horse)
{
    if (horse.Data.HorseImageSource != THorseImageSource::hiUserHorse)
        return QString();
    return UserPictureFileOfName(horse.Data.ImageFileName);
}

QString UserPictureFileOfName(const QString &imageFileName)
{
    if (imageFileName.isEmpty())
        return QString();
    const QString own = TPreferences::UserDataImageFolder() + QFileInfo(imageFileName).fileName();
    return QFileInfo(own).isFile() ? own : QString();
}

void AppendHorsePictureElement(const THorse &horse, XmlLineWriter &writer, int indent)
{
    const QString file = UserPictureFileName(horse);
    if (file.isEmpty())
        return;
    const std::optional<QByteArray> bytes = LoadFileBytes(file);
    if (!bytes || bytes->isEmpty())
        return;
    const QByteArray encoded = EncodeBase64Bytes(*bytes);
    writer.Element(indent, "HorsePicture", std::string_view(encoded.constData(), size_t(encoded.size())));
}

OperationResult TakeInHorsePicture(THorse &horse, const QByteArray &bytes)
{
    // The name it came with, made legal part by part (a dot is no legal character of a name).
    const QFileInfo stored(QFileInfo(horse.Data.ImageFileName).fileName());
    const QString base = stored.completeBaseName().isEmpty() ? horse.HorseName : stored.completeBaseName();
    const QString suffix = stored.suffix().isEmpty() ? QStringLiteral("jpg") : LegalizeFileName(stored.suffix());
    const QString wanted = LegalFileName(base, QLatin1Char('.') + suffix);
    QString name;
    const OperationResult taken = StorePictureBytes(TPreferences::UserDataImageFolder(), wanted, bytes, name);
    horse.Data.ImageFileName = taken ? name : QString();
    horse.Data.HorseImageSource = taken ? THorseImageSource::hiUserHorse : THorseImageSource::hiCaveHorse;
    return taken;
}
