#pragma once

#include <QString>

// Keeps a second copy of the program from starting while one runs: a lock file in the user's
// runtime folder, held with the system's file lock for as long as the process lives. A copy that
// crashed or was killed leaves the file behind, but the system released its lock with the process,
// so the file is taken over and never blocks the next start. The file names the holder (process,
// program, host, machine and boot) in the form Qt's lock files use, so a copy of the program that
// locks with QLockFile sees it as held too. The lock's content needs no durability and is not
// synced to the disk: after a crash it is worthless anyway.
class SingleInstanceGuard
{
public:
    // The lock "vandrel.lock" in folder; empty: the user's runtime folder.
    explicit SingleInstanceGuard(const QString &folder = QString());
    // Removes the lock file and releases the lock, when held.
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when this process now holds the lock (no other copy runs); false while another holds it
    // or the lock file cannot be made.
    bool TryAcquire();

    // What the second copy tells the user before it ends.
    static QString SecondInstanceMessage();

private:
    QString m_fileName;
    // The open lock file while this process holds the lock; -1 otherwise.
    int m_handle = -1;
};
