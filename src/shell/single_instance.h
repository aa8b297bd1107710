#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>

// Who holds a lock, as its file names them.
struct TLockHolder
{
    qint64 Process = 0;
    QString Program;
    QString Host;
    // The machine's and its boot's unique ids; empty when the holder's system gave none.
    QByteArray Machine;
    QByteArray Boot;
    QString User;

    // Whether the holder ran on this computer: the same machine id where both have one, else the
    // same host name.
    bool OnThisMachine() const;
};

// The holder the lock file names; none when there is no such file or it names no process.
std::optional<TLockHolder> ReadLockHolder(const QString &fileName);

// Whether a process holds the system's lock of the file now; false when there is no such file.
bool SystemLockHeld(const QString &fileName);

// The system's open(2) as the locks call it. Tests put another in its place to make a lock file fail
// as a full disk or another user's file does; none: the system's. Returns the one in place before.
using TLockFileOpen = std::function<int(const char *name, int flags, mode_t mode)>;
TLockFileOpen SetLockFileOpen(TLockFileOpen open);

// Keeps a second copy of the program from starting while one runs: a lock file in the user's
// runtime folder, held with the system's file lock for as long as the process lives. A copy that
// crashed or was killed leaves the file behind, but the system released its lock with the process,
// so the file is taken over and never blocks the next start. The file names the holder (process,
// program, host, machine and boot, then the user) in the form Qt's lock files use, so a copy of the
// program that locks with QLockFile sees it as held too. The lock's content needs no durability and
// is not synced to the disk: after a crash it is worthless anyway.
class SingleInstanceGuard
{
public:
    // The lock file of that name in folder; empty: the user's runtime folder.
    explicit SingleInstanceGuard(const QString &folder = QString(),
                                 const QString &name = QStringLiteral("vandrel.lock"));
    // Removes the lock file and releases the lock, when held.
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    enum class TOutcome {
        Acquired,   // this process holds the lock now
        Held,       // another process of this computer holds it
        Unavailable // the lock file cannot be made or locked here (a folder without write access)
    };
    TOutcome Acquire();
    // True when this process now holds the lock (no other copy runs); false while another holds it
    // or the lock file cannot be made.
    bool TryAcquire() { return Acquire() == TOutcome::Acquired; }

    QString FileName() const { return m_fileName; }

    // What the second copy tells the user before it ends.
    static QString SecondInstanceMessage();

private:
    QString m_fileName;
    // The open lock file while this process holds the lock; -1 otherwise.
    int m_handle = -1;
};
