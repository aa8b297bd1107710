// The autosave tick of TUserDataStore: the stables' parts made anew where they changed, and the
// tick's files written from them, on a thread of their own in the running program.
#include "shell/user_data_store.h"

#include "foundation/message_dialogs.h"
#include "foundation/parallel_for_holding_messages.h"
#include "horses/stable.h"
#include "nutrition/feed_collection.h"
#include "shell/navigation_tree.h"
#include "shell/tick_log.h"

#include <QScopedValueRollback>

Q_LOGGING_CATEGORY(lcTick, "vandrel.tick", QtWarningMsg)

void TUserDataStore::MarkStableChanged(const TStable &stable)
{
    m_tickParts.MarkChanged(stable.Serial.Value());
}

bool TUserDataStore::StableMarkedChanged(const TStable &stable) const
{
    return m_tickParts.IsMarked(stable.Serial.Value());
}

TFileWriteThread::TPieces TUserDataStore::tickPieces() const
{
    TFileWriteThread::TPieces pieces;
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
    // So is a tick that comes while the parts of the one before are still being made.
    if (m_ticking || m_tickParts.Renewing())
        return;
    {
        const QScopedValueRollback ticking(m_ticking, true);
        // One write at a time: the parts it writes are those of the tick before, and what it left
        // on the disk decides what this tick writes.
        takeTickWrite();
        ++NoSaves;
        if (TakeOpenWindowsText)
            TakeOpenWindowsText();
        m_tickParts.Begin(m_tree.Stables(), [this] { return m_tree.StablesInNameOrder(); });
    }
    makeTickParts(TickWritesWait);
}

void TUserDataStore::makeTickParts(bool wholly)
{
    // A step waits while a message of the tick is open or the autosave is paused; the whole is
    // made at once, as a write or read of the files wants it.
    if (!wholly && (m_ticking || (AutosavePaused && AutosavePaused()))) {
        if (m_tickParts.Renewing())
            m_tickStep.start(50);
        return;
    }
    const QScopedValueRollback ticking(m_ticking, true);
    const std::chrono::nanoseconds begun = TickClock();
    m_tickPacer.StepBegins(begun);
    const auto held = [this, begun] { return double((TickClock() - begun).count()) / 1e6; };
    if (m_tickParts.Renewing() && !m_tickParts.StillFor(m_tree.Stables()))
        m_tickParts.Begin(m_tree.Stables(), [this] { return m_tree.StablesInNameOrder(); });
    const size_t each = size_t(AllowedCoreCount());
    size_t made = 0;
    OperationResult result;
    while (result && m_tickParts.PartsLeft() > 0) {
        if (!wholly && !m_tickPacer.NextFits(TickClock(), TickStepTime))
            break;
        const size_t left = m_tickParts.PartsLeft();
        // A step makes its stables a piece at a time (a horse), so that a stable of many horses
        // is spread over several steps.
        result = wholly ? m_tickParts.MakeNext(each, MakeStablePart) : m_tickParts.MakeNextPiece();
        made += left - m_tickParts.PartsLeft();
        if (!wholly)
            m_tickPacer.PartMade(TickClock());
    }
    if (result && m_tickParts.PartsLeft() > 0) {
        qCInfo(lcTick) << "tick step:" << made << "stables made," << m_tickParts.PartsLeft() << "left, main thread held"
                       << held() << "ms";
        m_tickStep.start(0);
        return;
    }
    bool changed = !result;
    if (m_tickParts.Renewing())
        m_tickParts.Finish(changed);
    endTick(result, changed);
    qCInfo(lcTick) << "tick step:" << made << "stables made, tick ended, main thread held" << held() << "ms";
}

void TUserDataStore::endTick(const OperationResult &made, bool changed)
{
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
        takeTickWrite();
}

void TUserDataStore::WaitForTickWrite()
{
    if (m_tickParts.Renewing() && !m_ticking) {
        m_tickStep.stop();
        makeTickParts(true);
    }
    takeTickWrite();
}

void TUserDataStore::takeTickWrite()
{
    // A message told here runs the event loop: a tick that comes meanwhile is left out.
    const QScopedValueRollback ticking(m_ticking, true);
    for (const TFileWriteThread::TOutcome &outcome : m_tickWriter.Wait()) {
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
