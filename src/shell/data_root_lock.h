#pragma once

#include "shell/single_instance.h"

#include <QString>
#include <optional>

// Keeps a second program off a data root that one works in: two users (or two computers) whose
// data root is one shared or synced folder would otherwise each take the other's live files for
// what a crash left, and each write its own state at its close over the other's.
//
// The lock is a file in the data root naming its holder (process, program, host, machine, boot and
// user), held with the system's file lock for as long as the program runs, as the single-instance
// lock is. On this computer the system's lock tells whether the holder still runs: a file left by a
// program that crashed or was killed is taken over, another user's too. A file that names another
// computer cannot be checked from here (a synced folder carries no lock of the system's): it counts
// as held, and the refusal names that computer and the file to delete once Vandrel surely no longer
// runs there. A program never works unlocked in a root it can write to: a lock file it may neither
// take over nor check, or one it cannot make (a full disk), refuses the work too.
class DataRootLock
{
public:
    explicit DataRootLock(const QString &root);

    enum class TOutcome {
        Acquired,      // this program holds the root now
        HeldHere,      // another program of this computer works in the root
        HeldElsewhere, // the lock names a program of another computer
        NotTakenOver,  // another user's lock file that this user may neither take over nor check
        Failed,        // the lock cannot be made in a root this user can write to (a full disk)
        Unavailable    // a root this user cannot write to: no program of the user writes there either
    };
    TOutcome Acquire();

    // Whether a program (this one too) holds the root's lock now, without taking it. The holder
    // when it is known.
    static bool InUse(const QString &root, std::optional<TLockHolder> *holder = nullptr);

    // What the user is told of the last acquisition that did not take the lock: who holds it, why
    // it cannot be made.
    QString RefusalMessage() const;

    QString Root() const { return m_root; }
    // The lock file, in the data root.
    static QString FileOf(const QString &root);

private:
    QString heldMessage() const;
    QString notTakenOverMessage() const;
    QString failureMessage() const;

    QString m_root;
    SingleInstanceGuard m_guard;
    std::optional<TLockHolder> m_holder;
    TOutcome m_outcome = TOutcome::Unavailable;
};
