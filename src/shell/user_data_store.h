#pragma once

#include "foundation/file_write_thread.h"
#include "foundation/operation_result.h"
#include "foundation/text_file.h"
#include "shell/stable_part_cache.h"
#include "shell/tick_step_pacer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

class TNavigationTree;
class TStable;
class TFeedCollection;
class XmlLineWriter;

// The user's stables on disk: "UserData.xml" (written at shut-down), its history file
// "UserData.$$$" (rewritten by every autosave tick) and the automatic backups. Every file is
// written whole through a temporary file and renamed into place, so an interrupted write leaves
// the previous file.
class TUserDataStore
{
public:
    TUserDataStore(TNavigationTree &tree, const QString &userDataFolder, const QString &automaticBackupFolder);
    // The folders after the data root moved: every later read and write goes there. A tick's
    // write still running is waited for first.
    void SetFolders(const QString &userDataFolder, const QString &automaticBackupFolder)
    {
        WaitForTickWrite();
        m_userDataFolder = userDataFolder;
        m_automaticBackupFolder = automaticBackupFolder;
    }

    QString UserDataFile() const;
    QString HistoryFile() const;
    QString AutomaticBackupFile() const;
    QString AutomaticFeedBackupFile() const;

    // The user's own feeds for the automatic backup; none when they are not loaded.
    const TFeedCollection *UserFeedCollection = nullptr;

    // The document: declaration, StableCollection with FileVersion 3.33, every stable by name
    // (ignoring case, locale order) with an empty line after each. A stable that cannot be written
    // fails the whole document, so that no file is written without it.
    OperationResult MakeStablesXML(QStringList &lines) const;
    OperationResult MakeStablesXML(XmlLineWriter &writer) const;
    // The whole file's bytes, as DocumentBytes makes them of MakeStablesXML's lines, made
    // without a string per line; fails as MakeStablesXML fails.
    OperationResult MakeStablesDocument(std::string &bytes) const;
    // The same bytes handed to write piece by piece as the stables' parts are made, never held
    // whole; fails as MakeStablesDocument fails, after handing what came before the failing stable.
    OperationResult ProduceStablesDocument(const TFileBytesSink &write) const;
    // The document's bytes: UTF-8 with a byte-order mark, lines ending in CR LF.
    static QByteArray DocumentBytes(const QStringList &lines);
    // What comes before the first stable's element (with the byte-order mark) and after the last.
    static std::string DocumentHeadBytes();
    static std::string DocumentTailBytes();
    // The stable's element and the empty line after it, as bytes of their own.
    static OperationResult MakeStablePart(TStable &stable, std::string &bytes);

    // Each writes the whole document; a failure is told and keeps the old file. "UserData.xml" is
    // written as the history file first and then given that file's bytes under its own name, so
    // that no history file older than it is left for the next start.
    bool SaveStablesXML();
    // As SaveStablesXML; a failure is returned, not told.
    OperationResult WriteStablesXML();
    bool SaveStablesAutomaticBackupFile();

    // One autosave tick: the history file, and the automatic backups at every fifth tick. The tick
    // keeps each stable's element as it last made it and makes anew only the stables marked as
    // changed since (and those added, renamed or with another number of horses); the files are
    // written from the parts, never joined, and hold byte for byte the document
    // MakeStablesDocument makes. A file that still lies on disk as this same document was written
    // to it by an earlier tick is not written again. A file the tick cannot write is told once per
    // spell of failures and tried again at every tick until it is written; a tick called while one
    // runs (from the event loop of its message) does nothing.
    // With TickWritesWait off, the files are written on a thread of their own while the program
    // goes on; a tick that comes while that write runs waits for it first, and its outcome is told
    // when it ends (from the event loop) or when WaitForTickWrite is called, whichever comes first.
    // The parts are then made in steps of about TickStepTime each, from the event loop, so that the
    // window goes on answering while many stables are made anew (after a restore, or input that
    // may have reached every stable); the tick's files are written once the last part is made. A
    // stable changed after its part was made is marked and goes to the next tick; a stable added,
    // removed or renamed meanwhile starts the parts over; no step runs while AutosavePaused says so.
    void tiAutosaveTimer();
    // Whether a tick returns only once its files are written. The running program turns it off.
    bool TickWritesWait = true;
    // Whether a tick's parts are still being made in steps.
    bool TickRenewing() const { return m_tickParts.Renewing(); }
    // The stables whose parts the tick is still to make.
    size_t TickPartsLeft() const { return m_tickParts.PartsLeft(); }
    // How long a step of the tick may go on making parts, one after another on the program's
    // thread, so that it waits for no other thread. A step makes a part a piece at a time (the
    // stable's own elements, each horse's element: TStablePartPieces), and ends before a piece
    // that would not end within it, as the pieces made so far measured their cost; at least one
    // piece a step, so that a stable of many horses is spread over several steps. A tick made at
    // once makes whole parts side by side on every core. A quarter of a 60 Hz frame: on a busy
    // machine the system may take the thread away for a time slice in the middle of a step, and
    // the step must still end within the frame.
    std::chrono::nanoseconds TickStepTime = std::chrono::milliseconds(4);
    // The clock the steps are measured by.
    std::function<std::chrono::nanoseconds()> TickClock = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
    // Whether the autosave is paused now (a restore, an import): the tick's steps wait meanwhile.
    std::function<bool()> AutosavePaused;
    // Ends a tick whose parts are still being made at once, then waits for a tick's write that is
    // still running and tells a failure of it as the tick would. Every write and read of the
    // store's files waits so; so must any other path that copies, moves or replaces them.
    void WaitForTickWrite();
    // Run by each tick before it looks at the stables: writes the text typed in the open windows
    // into their objects and marks what changed, so that the tick's file holds what is typed.
    std::function<void()> TakeOpenWindowsText;
    // What the user may have changed since the last tick: one stable (with its horses), or any.
    // Until the first tick every stable counts as changed.
    void MarkStableChanged(const TStable &stable);
    void MarkAllStablesChanged() { m_tickParts.MarkAllChanged(); }
    // Whether the next tick makes the stable anew for a mark (every stable, or this one).
    bool StableMarkedChanged(const TStable &stable) const;
    bool AllStablesMarkedChanged() const { return m_tickParts.AllMarked(); }
    int NoSaves = 0;

    // What the history rule at start did with the history file.
    enum class THistoryOutcome {
        NotUsed,    // none, or of 1000 bytes or less
        Applied,    // it is "UserData.xml" now
        SetAside,   // it did not parse, or holds no stable where "UserData.xml" holds some, and
                    // lies under a name of its own
        NotApplied, // it parses but could not take the place of "UserData.xml": it keeps its name
        Kept        // it did not parse and could not be set aside: it keeps its name
    };
    struct THistoryRestore
    {
        THistoryOutcome Outcome = THistoryOutcome::NotUsed;
        // What the user is told; empty when nothing is to be told.
        QString Message;
    };
    // At start: a history file of more than 1000 bytes that parses with the root StableCollection
    // takes the place of "UserData.xml", unless it holds the same bytes (a save left it as a second
    // name of "UserData.xml"). Both steps are renames, which need no free space: the old
    // "UserData.xml" goes aside as "UserData.xml.bak_<date and time>", then the history file takes
    // its name; of the copies so set aside the five newest are kept. The message tells which state
    // was taken and where the other is kept. When a rename fails, what was moved goes back, and the
    // history file keeps its name. A larger history file that does not parse is set aside as
    // "UserData.$$$_Error_<date and time>", one that holds no stable while "UserData.xml" holds some
    // as "UserData.$$$_NoStables_<date and time>" (or, when that fails, kept under its name).
    // Before the rule, the newest save of the history file that a kill left under its temporary
    // name takes the history file's place when it reads in full and is newer
    // (TakeNewerHistoryLeftover); the message tells that first.
    static THistoryRestore RestoreUserDataFromHistoryFile(const QString &historyPath);
    // The rule on this store's history file; what it did is told to the user. A history file that
    // was not applied is never written over or removed by this store: when it parses, the stables
    // are read from it instead of "UserData.xml", so the ticks and the shut-down save what it holds.
    THistoryOutcome RestoreHistoryFile();

    // Builds the stable part of the tree from "UserData.xml" (after the feed-list nodes) and
    // fixes the ages of young horses. Returns the message for the user, empty when there is none.
    QString BootStables();
    // The reader; the stables already in the tree stay. A file read in full becomes the first
    // history file. A file of which something could not be read is kept as it was under a name of
    // its own, and the user is told where and what was left out, then asked whether this session
    // may replace the automatic backup. A file that cannot be read at all is set aside and the
    // recovery of the automatic backup is offered at once. Returns the message, empty when none.
    QString LoadStablesXML();
    // Active young horses whose birth date is no longer a young horse's (IsYoungHorseBirthDate)
    // become maintenance horses; returns the
    // lines "stable, horse" with an empty line after each stable that had one.
    QStringList CheckYoungHorseAges();
    // The message that names the first few horses CheckYoungHorseAges changed and counts them all.
    static QString YoungHorseMessage(const QStringList &lines);

    // The shut-down's write: "UserData.xml", read back; only then is the history file deleted.
    // A failure, with the history file kept, when the write or the read-back fails; it is not told
    // here, the shut-down asks the user what to do.
    OperationResult WriteAtShutDown();

    // The recovery command: only with no stable and no horse in the tree, from the automatic
    // backup. Returns the number of stables read.
    int miRecoverAutomaticBackupClick();
    bool CanRecoverAutomaticBackup() const;

    // Whether the ticks may write the automatic backup of the stables: not while this session's
    // stables come from a file that was not read in full, unless the user said yes.
    bool AutomaticBackupAllowed() const { return m_automaticBackupAllowed; }

private:
    // The history rule itself, on the history file as it lies.
    static THistoryRestore ApplyHistoryFile(const QString &historyPath);
    bool writeDocument(const QString &path);
    // Writes the document through a temporary file as ProduceStablesDocument makes it; a failure
    // keeps the old file and names the file.
    OperationResult writeProduced(const QString &path) const;
    // Whether the tick is to write the file: not when it is kept, nor when it still lies as the
    // ticks wrote this document to it. A document that could not be made is told here.
    bool tickFileDue(const QString &path, const OperationResult &made);
    // The tick's document in pieces: the head, each stable's part, the tail.
    TFileWriteThread::TPieces tickPieces() const;
    void startTickWrite(const QStringList &paths);
    // Makes the tick's parts: all of them, or a step's worth when not wholly, and writes the
    // tick's files after the last.
    void makeTickParts(bool wholly);
    // The files of a tick whose parts are made.
    void endTick(const OperationResult &made, bool changed);
    // Takes the outcome of the tick's write, waiting for it while it runs.
    void takeTickWrite();
    static QString CouldNotSaveText(const QString &what);
    // Tells the failure of a tick's write unless the file failed at the tick before.
    void noteTickWrite(const QString &path, const OperationResult &saved);
    OperationResult writeUserFeedBackup() const;

    bool automaticBackupWanted() const;

    // How a user-data file was read.
    struct TStablesReading
    {
        enum TState { Whole, Partly, NotRead } State = Whole;
        int Count = 0;
        // Why nothing was read (the parser's message, a wrong document element).
        QString Why;
        // What could not be read of a file read in part.
        QStringList LeftOut;
    };
    // Reads the file's stables into the tree. What the reading tells is shown once it has ended,
    // a run of many messages of one kind (one for each damaged horse) as one message.
    TStablesReading readStables(const QString &path, bool legalizeNames);
    TStablesReading readStablesTelling(const QString &path, bool legalizeNames);
    // The file to read the stables from at start: "UserData.xml", or the history file that could
    // not take its place.
    QString startFile() const;
    // Keeps the file that was not read in full, tells the user and asks about the automatic
    // backup; sets aside one that was not read at all and offers the recovery.
    void keepWhatWasNotRead(const QString &path, const TStablesReading &reading);
    void keepFileReadInPart(const QString &path, const TStablesReading &reading);
    void setAsideUnreadFile(const QString &path, const TStablesReading &reading);
    // A file of this session that must not be written over or removed: it holds what was not read
    // or not applied and could not be kept under another name.
    bool isKept(const QString &path) const { return m_keptFiles.contains(path); }

    TNavigationTree &m_tree;
    QString m_userDataFolder;
    QString m_automaticBackupFolder;
    mutable size_t m_lastDocumentSize = 0;
    // The stables' parts of the last tick's document, and the files that still hold it as the
    // ticks wrote it.
    TStablePartCache m_tickParts;
    std::map<QString, TFileStamp> m_tickFiles;
    // The files whose last write by a tick failed, and whether a tick is running.
    std::set<QString> m_failingTickFiles;
    bool m_ticking = false;
    // Runs the next step of a tick's parts from the event loop.
    QTimer m_tickStep;
    TTickStepPacer m_tickPacer;
    std::shared_ptr<const std::string> m_documentHead;
    std::shared_ptr<const std::string> m_documentTail;
    THistoryOutcome m_historyOutcome = THistoryOutcome::NotUsed;
    bool m_automaticBackupAllowed = true;
    QStringList m_keptFiles;
    // Last, so that it is destroyed first: a write still running ends before what it reads goes.
    TFileWriteThread m_tickWriter;
};

// The usage record's body line and the whole body (byte-order mark, the line, CR LF).
QString UsageRecordBody(int stableCount, int horseCount, int userFeedCount);
QByteArray UsageRecordBytes(int stableCount, int horseCount, int userFeedCount);
