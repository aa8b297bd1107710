/*
 * Routes QDesktopServices::openUrl() calls for the listed schemes to open(), which hands the
 * target to xdg-open and reports a failed launch through the prompter.
 */
#include "platform/desktop_opener.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "platform/watched_launch.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

namespace {
const QStringList OpenedSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                QStringLiteral("file")};
} // namespace

TDesktopOpener::TDesktopOpener(QObject *parent) : QObject(parent)
{
    // The handler is found by its name at run time, so open() must stay a slot taking one QUrl.
    for (const QString &scheme : OpenedSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

TDesktopOpener::~TDesktopOpener()
{
    for (const QString &scheme : OpenedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

QString TDesktopOpener::CouldNotOpenText(const QUrl &url)
{
    const QString place = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    return TranslateKey("CouldNotOpenTxt") + QStringLiteral(": ") + place;
}

void TDesktopOpener::open(const QUrl &url)
{
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    const QString message = CouldNotOpenText(url);
    // The message is captured by value, so the callback stays usable after open() returns.
    const auto tell = [message] { UserPrompter().showMessage(message); };
    if (!LaunchWatched(QStandardPaths::findExecutable(QStringLiteral("xdg-open")), {target}, tell))
        tell();
}
