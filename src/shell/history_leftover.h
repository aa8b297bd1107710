#pragma once

#include <QString>

// A save of the history file "UserData.$$$" writes a temporary file beside it and renames it into
// place. A kill between the two leaves the newest save under the temporary name ("UserData.$$$."
// and six letters or digits) while the history file holds the save before it.

// What the start did with such a leftover.
struct THistoryLeftoverTaking
{
    // The leftover that is the history file now; empty when none was taken.
    QString Taken;
    // Where the older history file went; empty when there was none, or when it was only a second
    // name of "UserData.xml" (which the history rule keeps) and was removed.
    QString OlderKeptAs;
    // What the user is told: empty when nothing was taken and nothing failed.
    QString Message;
};

// At start, before the history rule: the newest leftover of the history file's saves that reads
// in full (it parses whole as a stable collection and is large enough for the history rule to
// take) and holds other bytes than the history file and "UserData.xml" is the newest save when it
// is newer than the history file: when there is no history file, when the history file is only
// the start's second name of "UserData.xml" (so that the session saved nothing whole before the
// leftover, whatever the clock said), or when its time on disk is not older than the history
// file's. It then takes the history file's name, for the history rule to apply; the older history
// file is set aside as "UserData.$$$.bak_<date and time>", of which the newest few are kept, and
// the message says so. When a rename fails, the files keep their names and the failure is told.
THistoryLeftoverTaking TakeNewerHistoryLeftover(const QString &historyPath);
