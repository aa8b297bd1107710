#pragma once

#include <QString>
#include <QStringList>

// The temporary files that saves of the program leave when they are cut short (a kill, a power
// cut) between their write and their rename (user_file_names.h names them). The start deals with
// each once: one that is empty, or whose file was saved whole since (for the history file: it or
// "UserData.xml"), is removed; any other may hold what its save was to write and is set aside as
// "<file>_Unfinished_<date and time>", a name no start looks at again and no backup takes; of these
// copies the newest few of each file are kept, as of the copies the history rule sets aside. (A
// whole save of the history file newer than it has taken its place before: history_leftover.h.)
struct TSaveLeftovers
{
    QStringList Removed;
    // Each as "<leftover>" CR LF "-> <its new name>".
    QStringList SetAside;
    // The leftovers that could not be removed or set aside, each with the reason.
    QStringList Failures;

    bool Empty() const { return Removed.isEmpty() && SetAside.isEmpty() && Failures.isEmpty(); }
};

// Deals so with the leftovers directly in each folder; only files inside dataRoot are touched.
TSaveLeftovers SweepSaveLeftovers(const QStringList &folders, const QString &dataRoot);

// The folders of the data root the program saves the user's files in: the user-data folder, the
// automatic backup folder and the feed folder of each valid country that has one.
QStringList UserSaveFolders();

// What the user is told of the sweep; empty when there was nothing.
QString SaveLeftoversMessage(const TSaveLeftovers &leftovers);
