#include "platform/report_images.h"

#include "foundation/preferences.h"
#include "foundation/shared_data_seed.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {
// The file name of a logo address on the resource host; empty for any other address.
QString ReportImageLogoName(const QUrl &address)
{
    const QUrl logos(TPreferences::VarnokLogosResourceURL(QString()));
    if (!address.isValid() || address.scheme() != logos.scheme() || address.host() != logos.host())
        return {};
    const QString path = address.path();
    if (!path.startsWith(logos.path()))
        return {};
    const QString name = path.mid(logos.path().size());
    return name.isEmpty() || name.contains(QLatin1Char('/')) ? QString() : name;
}
} // namespace

QImage LocalReportImage(const QUrl &address)
{
    const QString name = ReportImageLogoName(address);
    if (name.isEmpty())
        return {};
    const QString userCopy = QDir(TPreferences::LogosFolder()).filePath(name);
    if (QFileInfo::exists(userCopy))
        return QImage(userCopy);
    const QString resources = InstalledResourcesFolder();
    if (resources.isEmpty())
        return {};
    return QImage(QDir(resources).filePath(QStringLiteral("icons/") + QFileInfo(name).completeBaseName()
                                           + QStringLiteral(".svg")));
}

void InstallLocalReportImages()
{
    QTextDocument::setDefaultResourceProvider([](const QUrl &address) -> QVariant {
        const QImage image = LocalReportImage(address);
        return image.isNull() ? QVariant() : QVariant(image);
    });
}
