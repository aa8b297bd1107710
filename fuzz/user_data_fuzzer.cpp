// The user's stables file, read where the program reads it: at start ("UserData.xml"), by the
// history rule before it ("UserData.$$$" taking the place of "UserData.xml") and by the recovery
// of the automatic backup. What must hold:
// - a file that is not read in full is kept as it was: under its own name, or under the name it
//   was set aside with, byte for byte; the automatic backup is never changed by its recovery;
// - the history rule moves files and never changes one;
// - a file read in full at start is written, read again and written again: the same bytes;
// - the local backup made after the start holds every file of the user-data folder as it is.
#include "fuzz_environment.h"
#include "fuzz_horses.h"
#include "fuzz_user_tree.h"

#include "shell/local_backup.h"
#include "shell/user_file_names.h"

#include <QDir>
#include <QFile>

namespace {

void WriteUserDataFuzzFile(const QString &path, const QByteArray &bytes)
{
    FuzzEnvironment::Get().WriteAt(path, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

// The files of the folder whose names start with the prefix.
QStringList UserDataFilesStartingWith(const QString &folder, const QString &prefix)
{
    return QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files);
}

// The one file of the folder whose name starts with the prefix must hold the bytes.
void RequireOneCopyHolding(const QString &folder, const QString &prefix, const QByteArray &bytes, const char *what)
{
    const QStringList copies = UserDataFilesStartingWith(folder, prefix);
    RequireFuzz(copies.size() == 1, what);
    RequireFuzz(FuzzFileBytes(QDir(folder).filePath(copies.first())) == bytes, what);
}

// The program's own document must read in full at the next start and give the same document.
void RequireUserDataRoundTrip(const QByteArray &first)
{
    FuzzUserTree next(QStringLiteral("Again"));
    WriteUserDataFuzzFile(next.store.UserDataFile(), first);
    (void)next.store.BootStables();
    RequireFuzz(QFile::exists(next.store.HistoryFile())
                    && UserDataFilesStartingWith(next.UserDataFolder(), QStringLiteral("UserData.xml_")).isEmpty(),
                "the program's own user-data file does not read in full");
    RequireSameWrite("user-data file", first, next.StablesDocument());
}

// The local backup of the save folder: every user's file of its user-data folder, byte for byte,
// and nothing else of that folder.
void RequireLocalBackupOf(const QString &saveFolder)
{
    const QString backupFolder = FuzzEnvironment::Get().FilePath(QStringLiteral("Store/Backup/"));
    const TLocalBackupResult backup = CopyUserDataToBackup(saveFolder, backupFolder);
    RequireFuzz(backup.Complete(), "the local backup is not complete");
    const QDir userData(saveFolder + QStringLiteral("/UserData"));
    for (const QString &name : userData.entryList(QDir::Files)) {
        const QString copy = backupFolder + QStringLiteral("UserData/") + name;
        if (!IsUserDataFileName(name))
            RequireFuzz(!QFile::exists(copy), "the local backup holds a file that is not the user's");
        else
            RequireFuzz(FuzzFileBytes(userData.filePath(name)) == FuzzFileBytes(copy),
                        "the local backup does not hold a user-data file as it is");
    }
}

void FuzzStartRead(const QByteArray &input)
{
    FuzzUserTree start(QStringLiteral("Start"));
    WriteUserDataFuzzFile(start.store.UserDataFile(), input);
    (void)start.store.BootStables();
    RequireLocalBackupOf(start.folder);
    const QString folder = start.UserDataFolder();
    if (!QFile::exists(start.store.UserDataFile())) {
        // Not read at all: set aside.
        RequireOneCopyHolding(folder, QStringLiteral("UserData.xml_Error"), input,
                              "the unread user-data file was not set aside as it was");
        return;
    }
    RequireFuzz(FuzzFileBytes(start.store.UserDataFile()) == input, "the user-data file read at start was changed");
    if (!UserDataFilesStartingWith(folder, QStringLiteral("UserData.xml_NotReadInFull")).isEmpty()) {
        RequireOneCopyHolding(folder, QStringLiteral("UserData.xml_NotReadInFull"), input,
                              "the copy of the user-data file read in part is not as it was");
        return;
    }
    RequireFuzz(FuzzFileBytes(start.store.HistoryFile()) == input,
                "the first history file is not the user-data file as it was read");
    RequireUserDataRoundTrip(start.StablesDocument());
}

const QByteArray UserDataFuzzPrevious = QByteArrayLiteral("<StableCollection><FileVersion>3.33</FileVersion>"
                                                          "</StableCollection>\r\n");

// The history rule takes only files of more than 1000 bytes: the input gets spaces after it,
// which the parser passes over after the document element.
void FuzzHistoryRestore(const QByteArray &input)
{
    FuzzUserTree start(QStringLiteral("History"));
    const QByteArray history = input + QByteArray(1001, ' ');
    WriteUserDataFuzzFile(start.store.HistoryFile(), history);
    WriteUserDataFuzzFile(start.store.UserDataFile(), UserDataFuzzPrevious);
    const QString folder = start.UserDataFolder();
    using Outcome = TUserDataStore::THistoryOutcome;
    switch (TUserDataStore::RestoreUserDataFromHistoryFile(start.store.HistoryFile()).Outcome) {
    case Outcome::Applied:
        RequireFuzz(!QFile::exists(start.store.HistoryFile()) && FuzzFileBytes(start.store.UserDataFile()) == history,
                    "the history file applied is not the user-data file as it was");
        RequireOneCopyHolding(folder, QStringLiteral("UserData.xml.bak"), UserDataFuzzPrevious,
                              "the user-data file the history file replaced was not kept as it was");
        return;
    case Outcome::SetAside:
        RequireOneCopyHolding(folder, QStringLiteral("UserData.$$$_Error"), history,
                              "the unread history file was not set aside as it was");
        break;
    case Outcome::NotUsed:
    case Outcome::NotApplied:
    case Outcome::Kept:
        RequireFuzz(FuzzFileBytes(start.store.HistoryFile()) == history, "a history file not applied was changed");
        break;
    }
    RequireFuzz(FuzzFileBytes(start.store.UserDataFile()) == UserDataFuzzPrevious,
                "the user-data file was changed by a history file not applied");
}

// The recovery of the automatic backup, asked for with no stable in the tree.
void FuzzBackupRecovery(const QByteArray &input)
{
    FuzzUserTree start(QStringLiteral("Recovery"));
    WriteUserDataFuzzFile(start.store.AutomaticBackupFile(), input);
    RequireFuzz(start.store.CanRecoverAutomaticBackup(), "the automatic backup cannot be recovered");
    (void)start.store.miRecoverAutomaticBackupClick();
    RequireFuzz(FuzzFileBytes(start.store.AutomaticBackupFile()) == input, "the recovery changed the automatic backup");
    const QString prefix = QStringLiteral("AutomaticBackup_UserData.xml_NotReadInFull");
    if (!UserDataFilesStartingWith(start.UserDataFolder(), prefix).isEmpty())
        RequireOneCopyHolding(start.UserDataFolder(), prefix, input,
                              "the copy of the automatic backup read in part is not as it was");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseTreeFuzzApplication();
    StartHorseInput();
    const QByteArray input = FuzzBytes(data, size);
    FuzzStartRead(input);
    FuzzHistoryRestore(input);
    FuzzBackupRecovery(input);
    return 0;
}
