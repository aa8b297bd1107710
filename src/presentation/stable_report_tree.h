#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The report page of the stable window: the ".htm" reports directly in the stable's report folder,
// grouped under the stable and under each active horse whose name (as it stands in file names,
// framed by "_") the file name holds. A file may stand under several groups. Nodes carry the full
// path of their file and the horse's name, never a pointer.

enum class TStableReportNodeKind { Root, StableGroup, HorseGroup, File };

struct TStableReportNode
{
    TStableReportNodeKind Kind = TStableReportNodeKind::Root;
    QString Text;      // what the tree shows
    QString Path;      // a file node's full path
    QString HorseName; // a horse group's horse
    int Icon = -1;     // index into the 20-pixel pictures
    std::vector<TStableReportNode> Children;
};

struct TStableReportTreeInput
{
    QString Folder; // the stable's report folder
    QString StableName;
    QStringList ActiveHorses; // in the stable's order
    bool ModelStable = false;
    QString StableGroupText; // the translated caption of the stable's own reports
};

// The tree; a root without children when the folder holds none of the reports, and no root
// (Kind Root, empty Text) when the folder does not exist.
TStableReportNode BuildStableReportTree(const TStableReportTreeInput &input);

// The files a delete of the node removes: every file node at or below it, once each, in tree
// order, that ends in ".htm", exists and lies strictly inside the folder.
QStringList StableReportDeletionSet(const TStableReportNode &node, const QString &folder);
