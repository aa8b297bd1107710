/*
 * Builds the tree of a stable's report files and works out which files go when a node is deleted.
 * The folder is listed once, and that list is matched against the stable's name and then against
 * each active horse's name to form the groups. Nodes are filled locally and moved into their
 * parent, so the tree owns all its parts. Deletion walks a finished tree and tests each path
 * against the disk again.
 */
#include "presentation/stable_report_tree.h"

#include "foundation/folder_routines.h"
#include "horses/stable.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int StableReportFileIcon = 21;

// The ".htm" files directly in the folder (sub folders and other kinds of file are left out).
QStringList StableReportTreeFiles(const QString &folder)
{
    QStringList files;
    // QDir leaves hidden files out unless asked for them. Sorting by name here also fixes the
    // order of the children within each group.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries)
        if (entry.fileName().endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
            files << entry.fileName();
    return files;
}

// A group node with one child per file whose name holds the framed name; none when no file does.
bool AddStableReportGroup(TStableReportNode &root, TStableReportNode group, const QString &folder,
                          const QStringList &files, const QString &name)
{
    // The underscores keep a name from matching inside a longer one: "_Star_" is found in
    // "a_Star_b.htm" but not in "a_Starlight_b.htm". The match is case-sensitive.
    const QString framed = QLatin1Char('_') + TStable::NameComponent(name) + QLatin1Char('_');
    for (const QString &file : files) {
        if (!file.contains(framed))
            continue;
        TStableReportNode child;
        child.Kind = TStableReportNodeKind::File;
        child.Text = file;
        child.Path = QDir(folder).filePath(file);
        child.Icon = StableReportFileIcon;
        group.Children.push_back(std::move(child));
    }
    if (group.Children.empty())
        return false;
    root.Children.push_back(std::move(group));
    return true;
}

void CollectStableReportFiles(const TStableReportNode &node, QStringList &paths)
{
    // Without the second test, a file that stands under both the stable and a horse would be
    // listed twice when the root is deleted.
    if (node.Kind == TStableReportNodeKind::File && !paths.contains(node.Path))
        paths << node.Path;
    for (const TStableReportNode &child : node.Children)
        CollectStableReportFiles(child, paths);
}

} // namespace

TStableReportNode BuildStableReportTree(const TStableReportTreeInput &input)
{
    TStableReportNode root;
    // The empty text is tested first because QDir takes an empty path as the current directory,
    // which would pass the exists() test.
    if (input.Folder.isEmpty() || !QDir(input.Folder).exists())
        return root;
    root.Text = input.StableName;
    root.Icon = input.ModelStable ? 25 : 24;
    const QStringList files = StableReportTreeFiles(input.Folder);

    TStableReportNode stable;
    stable.Kind = TStableReportNodeKind::StableGroup;
    stable.Text = input.StableGroupText;
    stable.Icon = StableReportFileIcon;
    AddStableReportGroup(root, std::move(stable), input.Folder, files, input.StableName);

    for (const QString &horse : input.ActiveHorses) {
        TStableReportNode group;
        group.Kind = TStableReportNodeKind::HorseGroup;
        group.Text = horse;
        group.HorseName = horse;
        group.Icon = input.ModelStable ? 28 : 26;
        AddStableReportGroup(root, std::move(group), input.Folder, files, horse);
    }
    return root;
}

QStringList StableReportDeletionSet(const TStableReportNode &node, const QString &folder)
{
    QStringList all;
    CollectStableReportFiles(node, all);
    QStringList deletable;
    // The tree may be older than the folder's present content, so each path is tested now.
    // isFile() drops files that have gone since, and also a folder whose name ends like a report.
    for (const QString &path : std::as_const(all))
        if (path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) && IsPathInsideFolder(path, folder)
            && QFileInfo(path).isFile())
            deletable << path;
    return deletable;
}
