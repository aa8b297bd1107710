#pragma once

#include "foundation/operation_result.h"
#include "foundation/text_file.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TFeedCollection;
class TFeedList;
class ProgressReporter;
class TNavigationTree;
class TStable;

// The restore of a user-data export file (root VandrelUserDataExport). The file is read whole into
// new objects first; only a file read without a fault replaces anything. Before the swap the
// present stables and own feeds are written into a folder of their own under the backup folder.
// The own feeds of the export keep their IDs, so that feed-list files, quick lists and rations
// still name the same feeds.

// Everything an export file holds, read into objects of its own.
struct TParsedUserDataExport
{
    TParsedUserDataExport();
    ~TParsedUserDataExport();
    TParsedUserDataExport(TParsedUserDataExport &&) noexcept;
    TParsedUserDataExport &operator=(TParsedUserDataExport &&) noexcept;

    // The feed lists in file order, the own-feeds list among them.
    std::vector<std::unique_ptr<TFeedList>> FeedLists;
    // The own feeds (negative IDs) the lists carry, under their IDs, per kg dry matter.
    std::unique_ptr<TFeedCollection> UserFeeds;
    // The stables in file order, their rations matched against UserFeeds.
    std::vector<std::unique_ptr<TStable>> Stables;
};

// Reads the file; none, with the reason in why, when it does not parse, is no user-data export, or
// any of its lists, feeds or stables cannot be read in full. The program's data are not changed. The
// bar of progress (the context's when none is given) counts the stables read.
std::optional<TParsedUserDataExport> ParseUserDataExport(const QString &fileName, QString *why,
                                                        ProgressReporter *progress = nullptr);

// The name of a list restored from a backup of that date: name + "_Backup" + the date in the
// locale's short form, its year in four digits, with every "/" as "_".
QString RestoredFeedListName(const QString &name, const QDate &backupDate);

// The folder below backupRoot for the state a restore replaces: "BeforeRestore_" + date and time,
// with " (2)", " (3)", ... when that folder exists already. Never one that exists.
QString BeforeRestoreFolder(const QString &backupRoot, const QDateTime &now);

// What the restore asks of the program around the tree.
struct TRestoreHooks
{
    // Keeps the data of every open object window and closes it; false when a window stayed open
    // (the user kept it), which holds an object the restore would free: it is not started then.
    std::function<bool()> CloseObjectWindows;
    // Builds the tree's feed-list nodes anew: the global lists from their files, then the
    // own-feeds list from the user's feeds.
    std::function<void()> BootFeedListNodes;
    // The name of the own-feeds list, which the restore rebuilds rather than reads.
    QString MyFeedsListName;
    // The stables of the tree as "UserData.xml" holds them, handed to write piece by piece, for the
    // copy of what is replaced.
    std::function<OperationResult(const TFileBytesSink &write)> StablesDocument;
};

struct TRestoreResult
{
    bool Restored = false;
    // Where the replaced stables and own feeds went; empty when nothing was replaced.
    QString ReplacedFolder;
    int Stables = 0;
    int FeedLists = 0;
    // The saves of the restored own feeds and lists that failed, each as "file: cause". The restore
    // took place all the same; its message names them instead of saying it completed.
    QStringList Unsaved;
};

// Restores the export file into the tree. A file that cannot be read in full, or whose replaced
// state cannot be written aside, changes nothing and is told. The autosave stays paused throughout.
// The progress window shows the reading, the writing aside and the building of the tree, and is
// hidden before the outcome is told.
// deleteFile: the file is a download of this run and goes once it was read.
TRestoreResult LoadVarnokBackupFile(TNavigationTree &tree, const QString &fileName, const QDate &backupDate,
                                    const TRestoreHooks &hooks, bool deleteFile);
