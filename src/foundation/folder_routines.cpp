#include "foundation/folder_routines.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Symbolic links followed at most while resolving one path, as the kernel does.
constexpr int MaxLinkDepth = 40;

// The absolute form of a path with its existing part resolved through the file system (symbolic
// links, "..") and the rest, which cannot hold links, cleaned as text. A link whose target does
// not exist is followed too, since writing through it creates the target. Empty when the links
// loop.
QString ResolvedPath(const QString &path, int linkDepth = 0)
{
    if (linkDepth > MaxLinkDepth)
        return {};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString existing = absolute;
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        if (info.isSymLink())
            return ResolvedPath(info.symLinkTarget() + rest, linkDepth + 1);
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QDir::cleanPath(absolute);
        rest.prepend(existing.mid(slash));
        existing.truncate(qMax(slash, 1)); // keeps "/" of the file-system root
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

} // namespace

bool ForceFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return true;
    ShowClassicMessage(TranslateKey("ErrorCreatingFolderTxt").arg(path));
    return false;
}

QString BrowseForFolder(const QString &title)
{
    return UserPrompter().chooseFolder(title);
}

bool BrowseForFolderDialog(const QString &title, QString &path)
{
    path = BrowseForFolder(title);
    return !path.isEmpty();
}

bool IsPathInsideFolder(const QString &path, const QString &root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    const QString resolvedPath = ResolvedPath(path);
    QString prefix = ResolvedPath(root);
    if (resolvedPath.isEmpty() || prefix.isEmpty())
        return false;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    return resolvedPath.size() > prefix.size() && resolvedPath.startsWith(prefix, Qt::CaseSensitive);
}

bool IsSameFolder(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString resolvedA = ResolvedPath(a);
    return !resolvedA.isEmpty() && resolvedA == ResolvedPath(b);
}
