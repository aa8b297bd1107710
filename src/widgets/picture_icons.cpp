#include "widgets/picture_icons.h"

#include "foundation/shared_data_seed.h"
#include "widgets/deferred_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

QString PictureIconName(int index)
{
    // The feed pictures 36 to 47 come in fours: digestive, roughage, supplement, concentrate.
    static const char *const feedKinds[] = {"feed-digestive", "feed-roughage", "feed-supplement", "feed-concentrate"};
    if (index >= 36 && index <= 47)
        return QLatin1String(feedKinds[(index - 36) % 4]);
    switch (index) {
    case 24:
        return QStringLiteral("stable");
    case 25:
        return QStringLiteral("stable-model");
    case 95:
        return QStringLiteral("stable-web");
    case 26:
    case 86: // the active horses of a web stable
    case 94: // a horse of a stable taken over from the web service
        return QStringLiteral("horse");
    case 27:
        return QStringLiteral("horse-pasture");
    case 28:
        return QStringLiteral("horse-model");
    case 29:
        return QStringLiteral("horse-archived");
    case 77: // an animal category's heading in the stable's horse tree
        return QStringLiteral("horse-category");
    case 30:
    case 48:
        return QStringLiteral("feed-list");
    case 85:
        return QStringLiteral("feed-list-quick");
    case 32:
        return QStringLiteral("feed-list-guaranty");
    case 33:
        return QStringLiteral("feed-list-stable");
    case 34:
        return QStringLiteral("feed-list-mix");
    case 91:
        return QStringLiteral("feed-list-own");
    case 87:
    case 88:
        return QStringLiteral("web-horses");
    // The feed types (63 to 65) and the feed-class buttons of the copy page (71 to 73).
    case 63:
    case 71:
        return QStringLiteral("feed-roughage");
    case 65:
    case 73:
        return QStringLiteral("feed-supplement");
    case 64:
    case 72:
        return QStringLiteral("feed-concentrate");
    // Coloured lights: the state of a treatment (59 overdue, 62 due within a week, 60 later) and,
    // in the same colours, the feed-class headers of the feed trees (60 roughage, 62 concentrates,
    // 61 vitamin and mineral mixes, 59 digestive aids).
    case 59:
        return QStringLiteral("light-red");
    case 60:
        return QStringLiteral("light-green");
    case 61:
        return QStringLiteral("light-blue");
    case 62:
        return QStringLiteral("light-yellow");
    case 3:
        return QStringLiteral("treatment-done");
    // The treatment trees: one picture per kind of treatment, and a horse in quarantine.
    case 50:
        return QStringLiteral("treatment-vet");
    case 51:
        return QStringLiteral("treatment-shoeing");
    case 52:
        return QStringLiteral("treatment-vaccination");
    case 53:
        return QStringLiteral("treatment-reproduction");
    case 54:
        return QStringLiteral("treatment-worming");
    case 1:
        return QStringLiteral("treatment-own");
    case 58:
        return QStringLiteral("horse-quarantine");
    case 21: // a saved report file
        return QStringLiteral("report");
    // The commands of the navigation tree's popup menu.
    case 56:
        return QStringLiteral("show");
    case 8:
    case 9: // done editing the prices
        return QStringLiteral("save");
    case 5:
        return QStringLiteral("delete");
    case 23:
        return QStringLiteral("rename");
    case 16:
        return QStringLiteral("email");
    case 10:
        return QStringLiteral("copy");
    case 83:
        return QStringLiteral("file-transfer");
    case 12:
        return QStringLiteral("reset");
    case 57:
        return QStringLiteral("move");
    // The commands of the object windows' pages.
    case 11:
        return QStringLiteral("print");
    default:
        return {};
    }
}

QIcon PictureIcon(int index)
{
    const QString name = PictureIconName(index);
    return name.isEmpty() ? QIcon() : ProgramIcon(name);
}

QIcon ProgramIcon(const QString &name)
{
    const QString resources = InstalledResourcesFolder();
    if (resources.isEmpty())
        return {};
    const QString file = QDir(resources).filePath(QStringLiteral("icons/") + name + QStringLiteral(".svg"));
    // Every window shares one icon of a file: its picture is read once a run, and each size drawn
    // once is kept.
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(file);
    if (found == icons.cend())
        found = icons.insert(file, DeferredFileIcon(file));
    return found.value();
}

QPixmap CountryFlagPixmap(int flagIndex)
{
    const QString resources = InstalledResourcesFolder();
    if (flagIndex < 0 || resources.isEmpty())
        return {};
    const QString file = QDir(resources).filePath(QStringLiteral("icons/flag-%1.svg").arg(flagIndex));
    return QFileInfo::exists(file) ? QIcon(file).pixmap(20, 14) : QPixmap();
}

QIcon PictureIconCache::Icon(int index)
{
    auto found = m_icons.find(index);
    if (found == m_icons.end())
        found = m_icons.insert(index, PictureIcon(index));
    return found.value();
}
