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

// The holder the lock file names; none when there is no such file, it cannot be read or it names
// no process.
std::optional<TLockHolder> ReadLockHolder(const QString &fileName);
// The name of the user who owns the file; empty when it is not known.
QString LockFileOwner(const QString &fileName);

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
//
// In a folder that several users share, the file is made writable for whom the user's umask allows
// (the group, with the usual umask of shared folders), so that they take over a file left by
// another's killed program as their own. A user who may not write another's file but may write the
// folder takes a file whose lock nobody holds over by putting a file of their own in its place.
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
        Acquired,     // this process holds the lock now
        Held,         // another process of this computer holds it
        NotTakenOver, // another user's lock file that this user may neither write nor replace, or
                      // not even read: whether its holder runs cannot be told from here
        Failed,       // the folder can be written, but the lock file cannot be made or locked (a full
                      // disk, an I/O error): see Error()
        Unavailable   // the folder cannot be written here (no write access, a read-only file system)
    };
    TOutcome Acquire();
    // True when this process now holds the lock (no other copy runs); false while another holds it
    // or the lock file cannot be made.
    bool TryAcquire() { return Acquire() == TOutcome::Acquired; }

    QString FileName() const { return m_fileName; }
    // The system's error (errno) of the last acquisition that failed; 0 when none did.
    int Error() const { return m_error; }

    // What the second copy tells the user before it ends.
    static QString SecondInstanceMessage();

private:
    // One try: its outcome, or none when the file changed under the try and it is to be made again.
    std::optional<TOutcome> tryLock(const QByteArray &name, const QByteArray &folder);
    std::optional<TOutcome> cannotOpen(int error, const QByteArray &name, const QByteArray &folder);
    std::optional<TOutcome> takeOverUnwritable(const QByteArray &name);
    TOutcome replaceUnheld(const QByteArray &name);
    TOutcome failed(int error);

    QString m_fileName;
    // The open lock file while this process holds the lock; -1 otherwise.
    int m_handle = -1;
    int m_error = 0;
};
