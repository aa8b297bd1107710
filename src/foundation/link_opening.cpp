#include "foundation/link_opening.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr qsizetype MaxLinkLength = 2047;

bool IsMailOrWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

bool OpenMailOrWebLink(const QString &text)
{
    // Only a text that is itself such a link is opened: anything else could name a local file or
    // program, which must not be started from a link text.
    const QUrl url(text.trimmed().left(MaxLinkLength), QUrl::TolerantMode);
    if (!url.isValid() || !IsMailOrWebScheme(url.scheme()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool TOpenDefaultBrowser::Open(const QString &command)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(command.trimmed()));
}
