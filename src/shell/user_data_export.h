#pragma once

#include "foundation/operation_result.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

class ProgressReporter;
class TFeedList;
class TNavigationTree;

// The user-data export file, the form in which the user's data travel to and from the web
// service: root VandrelUserDataExport holding a StableExportCollection with the export form of
// every stable (by name, ignoring case), then the FeedListExport of every feed list the export
// carries.

// The child of each exported Stable element that holds the stable feed list whole, beside the
// export form's lines in use; readers that do not know it pass it over.
inline constexpr char BackupStableFeedListTag[] = "BackupStableFeedList";

// The feed lists of the tree that an export carries, each once, in tree order: every list that is
// not a stable, guaranty, quick or open feed list (the own-feeds list, the user's lists and the mix
// lists); and their names.
std::vector<const TFeedList *> BackupedUserFeedLists(const TNavigationTree &tree);
QStringList GetBackupedUserFeedListNames(const TNavigationTree &tree);

// Writes the export file (UTF-8 with byte-order mark, CR LF). A stable whose element cannot be
// built is told and left out.
OperationResult MakeExportBackupFile(const TNavigationTree &tree, const QString &fileName);
// The same file, made and written on a thread of its own while this (the windows') thread turns
// its event loop with user input held back: the windows repaint, and the progress window, modal
// meanwhile, counts the stables written. The autosave is paused until the write has ended (a
// tick's write still running is waited for first), so that nothing changes a stable while its
// element is made. The messages of stables left out are told once the write has ended; a write
// that fails is returned as a failure.
OperationResult MakeExportBackupFileAside(const TNavigationTree &tree, const QString &fileName,
                                          ProgressReporter &progress);

// Where the export command writes the file: the default backup folder + "UserDataExport_" + the
// date and time + ".xml", inside the data root.
QString UserDataExportFileName(const QDateTime &now);
