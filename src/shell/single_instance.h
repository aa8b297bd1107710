#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program from starting while one runs: a lock file in the user's
// runtime folder. A copy that crashed or was killed leaves its lock behind, but the lock names its
// process, and a lock whose process is gone is taken over, so it never blocks the next start.
class SingleInstanceGuard
{
public:
    // The lock "vandrel.lock" in folder; empty: the user's runtime folder.
    explicit SingleInstanceGuard(const QString &folder = QString());

    // True when this process now holds the lock (no other copy runs); false while another holds it.
    bool TryAcquire();
    QString LockFileName() const { return m_fileName; }

    // What the second copy tells the user before it ends.
    static QString SecondInstanceMessage();

private:
    QString m_fileName;
    QLockFile m_lock;
};
