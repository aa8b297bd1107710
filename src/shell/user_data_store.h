#pragma once

#include "foundation/operation_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <string>

class TNavigationTree;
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
    // The document's bytes: UTF-8 with a byte-order mark, lines ending in CR LF.
    static QByteArray DocumentBytes(const QStringList &lines);

    // Each writes the whole document; a failure is told and keeps the old file.
    bool SaveStablesXML();
    bool SaveStablesAutomaticBackupFile();
    bool SaveUserFeedCollectionAutomaticBackupFile();

    // One autosave tick: the history file, and the automatic backups at every fifth tick. The
    // document is made whole every tick; a file that still lies on disk as this same document was
    // written to it by an earlier tick is not written again (the copy of the last document is kept
    // for the comparison). A file the tick cannot write is told once per spell of failures and
    // tried again at every tick until it is written; a tick called while one runs (from the event
    // loop of its message) does nothing.
    void tiAutosaveTimer();
    int NoSaves = 0;

    // At start: a history file of more than 1000 bytes that parses with the root StableCollection
    // takes the place of "UserData.xml", which is kept as "UserData.xml.bak". Returns whether it
    // did. A larger history file that does not parse is kept aside as "UserData.$$$_Error".
    static bool RestoreUserDataFromHistoryFile(const QString &historyPath);

    // Builds the stable part of the tree from "UserData.xml" (after the feed-list nodes) and
    // fixes the ages of young horses. Returns the message for the user, empty when there is none.
    QString BootStables();
    // The reader; the stables already in the tree stay. Returns the message, empty when none.
    QString LoadStablesXML();
    // Active young horses born before today - 1095 days become maintenance horses; returns the
    // lines "stable, horse" with an empty line after each stable that had one.
    QStringList CheckYoungHorseAges();
    // The message that lists the horses CheckYoungHorseAges changed.
    static QString YoungHorseMessage(const QStringList &lines);

    // The shut-down's write: "UserData.xml", read back; only then is the history file deleted.
    // False, with the history file kept, when the write or the read-back fails.
    bool WriteAtShutDown();

    // The recovery command: only with no stable and no horse in the tree, from the automatic
    // backup. Returns the number of stables read.
    int miRecoverAutomaticBackupClick();
    bool CanRecoverAutomaticBackup() const;

private:
    bool writeDocument(const QString &path);
    bool writeBytes(const QString &path, const OperationResult &made, const std::string &bytes);
    bool writeTickFile(const QString &path, const OperationResult &made, const std::string &bytes);
    // Tells the failure of a tick's write unless the file failed at the tick before.
    void noteTickWrite(const QString &path, const OperationResult &saved);
    OperationResult writeUserFeedBackup() const;

    // A file as it lies on disk: a file replaced, rewritten or removed since has another stamp.
    struct FileStamp
    {
        qint64 device;
        qint64 inode;
        qint64 size;
        qint64 seconds;
        qint64 nanoseconds;
        bool operator==(const FileStamp &) const = default;
    };
    static std::optional<FileStamp> StampOf(const QString &path);
    bool automaticBackupWanted() const;
    int readStables(const QString &path, bool legalizeNames, QString *message);

    TNavigationTree &m_tree;
    QString m_userDataFolder;
    QString m_automaticBackupFolder;
    mutable size_t m_lastDocumentSize = 0;
    // The document of the last tick, and the files that still hold it as the ticks wrote it.
    std::string m_tickDocument;
    std::map<QString, FileStamp> m_tickFiles;
    // The files whose last write by a tick failed, and whether a tick is running.
    std::set<QString> m_failingTickFiles;
    bool m_ticking = false;
};

// The usage record's body line and the whole body (byte-order mark, the line, CR LF).
QString UsageRecordBody(int stableCount, int horseCount, int userFeedCount);
QByteArray UsageRecordBytes(int stableCount, int horseCount, int userFeedCount);
