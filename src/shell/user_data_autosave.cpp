// The autosave tick of TUserDataStore: the stables' parts made anew where they changed, and the
// tick's files written from them, on a thread of their own in the running program.
#include "shell/user_data_store.h"

#include "foundation/message_dialogs.h"
#include "horses/stable.h"
#include "nutrition/feed_collection.h"
#include "shell/navigation_tree.h"

#include <QScopedValueRollback>

void TUserDataStore::MarkStableChanged(const TStable &stable)
{
    m_tickParts.MarkChanged(stable.Serial.Value());
}

bool TUserDataStore::StableMarkedChanged(const TStable &stable) const
{
    return m_tickParts.IsMarked(stable.Serial.Value());
}

TTickFileWriter::TPieces TUserDataStore::tickPieces() const
{
    TTickFileWriter::TPieces pieces;
    pieces.reserve(m_tickParts.Parts().size() + 2);
    pieces.push_back(m_documentHead);
    for (const TStablePartCache::TPart &part : m_tickParts.Parts())
        pieces.push_back(part.Bytes);
    pieces.push_back(m_documentTail);
    return pieces;
}

void TUserDataStore::tiAutosaveTimer()
{
    // The tick's own message runs the event loop while it waits for the user, and the timer with
    // it: a tick that comes meanwhile is left out, and the next one writes what this one could not.
    if (m_ticking)
        return;
    const QScopedValueRollback ticking(m_ticking, true);
    // One write at a time: the parts it writes are those of the tick before, and what it left on
    // the disk decides what this tick writes.
    WaitForTickWrite();
    ++NoSaves;
    if (TakeOpenWindowsText)
        TakeOpenWindowsText();
    bool changed = false;
    const OperationResult made = m_tickParts.Renew(
        m_tree.Stables(), [this] { return m_tree.StablesInNameOrder(); }, MakeStablePart, changed);
    if (!made || changed)
        m_tickFiles.clear();
    // The history file and the automatic backup hold the same document, written in one go.
    QStringList paths;
    if (tickFileDue(HistoryFile(), made))
        paths << HistoryFile();
    // The automatic backups come every fifth tick, and at every tick after one that failed.
    if ((NoSaves % 5 == 0 || m_failingTickFiles.contains(AutomaticBackupFile())) && automaticBackupWanted()
        && tickFileDue(AutomaticBackupFile(), made))
        paths << AutomaticBackupFile();
    if (UserFeedCollection && (NoSaves % 5 == 0 || m_failingTickFiles.contains(AutomaticFeedBackupFile()))) {
        const OperationResult saved = writeUserFeedBackup();
        noteTickWrite(AutomaticFeedBackupFile(), saved);
    }
    if (!paths.isEmpty())
        startTickWrite(paths);
}

bool TUserDataStore::tickFileDue(const QString &path, const OperationResult &made)
{
    if (isKept(path))
        return false;
    // A file that still lies as this document was written to it is left as it is; one replaced,
    // changed or removed since is written again.
    const auto written = m_tickFiles.find(path);
    if (made && written != m_tickFiles.end() && StampOfFile(path) == written->second)
        return false;
    m_tickFiles.erase(path);
    if (!made)
        noteTickWrite(path, OperationResult::failure(made.message));
    return bool(made);
}

void TUserDataStore::startTickWrite(const QStringList &paths)
{
    if (!m_documentHead) {
        m_documentHead = std::make_shared<const std::string>(DocumentHeadBytes());
        m_documentTail = std::make_shared<const std::string>(DocumentTailBytes());
    }
    m_tickWriter.Start(paths, tickPieces());
    if (TickWritesWait)
        WaitForTickWrite();
}

void TUserDataStore::WaitForTickWrite()
{
    // A message told here runs the event loop: a tick that comes meanwhile is left out.
    const QScopedValueRollback ticking(m_ticking, true);
    for (const TTickFileWriter::TOutcome &outcome : m_tickWriter.Wait()) {
        if (outcome.Saved && outcome.Stamp)
            m_tickFiles[outcome.Path] = *outcome.Stamp;
        noteTickWrite(outcome.Path, outcome.Saved);
    }
}

void TUserDataStore::noteTickWrite(const QString &path, const OperationResult &saved)
{
    if (saved) {
        m_failingTickFiles.erase(path);
        return;
    }
    // A file that keeps failing is told once; the ticks after it try again in silence until it is
    // written, and a failure after that is told again.
    if (m_failingTickFiles.insert(path).second)
        ShowClassicMessage(CouldNotSaveText(path + QStringLiteral("\r\n\r\n") + saved.message));
}
