#include "shell/local_backup.h"

#include "foundation/background_writes.h"
#include "foundation/countries.h"
#include "foundation/file_keeping.h"
#include "foundation/folder_routines.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "foundation/vandrel_date.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "shell/user_data_store.h"
#include "shell/user_file_names.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

// Copies the files of the user directly in source, each known by its name, into target, replacing
// what target holds under that name.
void CopyFilesOf(const QString &source, const QString &target, bool (*isUserFile)(const QString &name),
                 QStringList &failures)
{
    if (!QDir().mkpath(target)) {
        failures << TranslateText(QStringLiteral("FailedToCreateTxt")) + QLatin1Char(' ') + target;
        return;
    }
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files) {
        if (!isUserFile(file.fileName()))
            continue;
        // A piece at a time: the copy of a large file costs no memory of its size.
        if (const OperationResult copied = CopyFileOver(file.filePath(), QDir(target).filePath(file.fileName()));
            !copied)
            failures << copied.message;
    }
}

// Copies the user's files of saveFolder into the folder: the files of UserData/ and those of the
// feed folder of each valid country.
void CopyUserFiles(const QString &saveFolder, const QString &folder, QStringList &failures)
{
    const QDir save(saveFolder);
    const QDir backup(folder);
    // The subfolders are chosen by their own names, so a save folder whose path happens to hold
    // "UserData" or "Feeds" does not copy everything.
    if (save.exists(QStringLiteral("UserData")))
        CopyFilesOf(save.filePath(QStringLiteral("UserData")), backup.filePath(QStringLiteral("UserData")),
                    IsUserDataFileName, failures);
    for (int code : ValidCountries()) {
        const QString feeds = QStringLiteral("Feeds/") + QString::number(code);
        if (QFileInfo(save.filePath(feeds)).isDir())
            CopyFilesOf(save.filePath(feeds), backup.filePath(feeds), IsFeedsFileName, failures);
    }
}

// A folder of the backup's own making below the folder that holds the dated ones; false when it is
// not there or lies elsewhere.
bool RemoveOwnFolder(const QString &folder, const QString &backupRoot)
{
    return IsPathInsideFolder(folder, backupRoot) && QDir(folder).removeRecursively();
}

// Gives the whole copy in working the dated name. An earlier backup of the day under that name
// steps aside first and goes only once the new one bears the name; when the new one cannot take
// it, the earlier one takes its name back.
void GiveDatedName(const QString &working, const QString &dated, const QString &backupRoot, QStringList &failures)
{
    QString replaced;
    if (QFileInfo::exists(dated) || QFileInfo(dated).isSymLink()) {
        replaced = DatedFreeFileName(
            QDir(backupRoot).filePath(QStringLiteral("Replaced_") + QFileInfo(dated).fileName()), QString());
        if (const OperationResult aside = MoveFileAside(dated, replaced); !aside) {
            failures << aside.message;
            return;
        }
    }
    if (const OperationResult named = MoveFileAside(working, dated); !named) {
        failures << named.message;
        if (replaced.isEmpty())
            return;
        if (const OperationResult back = MoveFileAside(replaced, dated); !back)
            failures << back.message << TranslateKey("EarlierBackupKeptWholeInTxt").arg(replaced);
        return;
    }
    if (!replaced.isEmpty())
        RemoveOwnFolder(replaced, backupRoot);
}

// The dated folder's name ("Save_dd_mm_yyyy") of a working or stepped-aside folder the backup named
// with that tag ("Unfinished_", "Replaced_") and the time; empty for any other name.
QString DatedNameOfOwnFolder(const QString &name, const QString &tag)
{
    static const QRegularExpression own(QStringLiteral(
        "^(Unfinished|Replaced)_(Save_\\d\\d_\\d\\d_\\d{4})_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(_\\d+)?$"));
    const QRegularExpressionMatch match = own.match(name);
    return match.hasMatch() && match.captured(1) == tag ? match.captured(2) : QString();
}

// The folders directly in backupRoot (never a link) whose names the backup gave with that tag, by
// the dated name they are for; of one dated name the newest on disk first.
std::map<QString, QFileInfoList> OwnFoldersOf(const QString &backupRoot, const QString &tag)
{
    std::map<QString, QFileInfoList> folders;
    for (const QFileInfo &folder : QDir(backupRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (const QString dated = DatedNameOfOwnFolder(folder.fileName(), tag); !dated.isEmpty())
            folders[dated] << folder;
    for (auto &[dated, list] : folders)
        std::sort(list.begin(), list.end(), [](const QFileInfo &a, const QFileInfo &b) {
            return a.lastModified() != b.lastModified() ? a.lastModified() > b.lastModified()
                                                        : a.fileName() > b.fileName();
        });
    return folders;
}

void RemoveLeftFolder(const QFileInfo &folder, const QString &backupRoot, TKilledBackups &tidied)
{
    if (RemoveOwnFolder(folder.absoluteFilePath(), backupRoot))
        tidied.Removed << folder.absoluteFilePath();
    else
        tidied.Failures << folder.absoluteFilePath();
}

QString FailureMessage(const TLocalBackupResult &result)
{
    if (!result.FolderMade)
        return TranslateText(QStringLiteral("FailedToCreateTxt")) + QLatin1Char(' ') + result.Folder;
    return TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + TranslateText(QStringLiteral("BackupDataTxt"))
        + QStringLiteral("\r\n") + result.Folder + QStringLiteral("\r\n\r\n")
        + result.Failures.join(QStringLiteral("\r\n"));
}

QString CompletedMessage(const QString &saveFolder, const QString &backupFolder)
{
    return TranslateText(QStringLiteral("BackupDataTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("CompletedTxt")) + QStringLiteral("!\r\n")
        + TranslateText(QStringLiteral("FromTxt")) + QStringLiteral(":\r\n") + saveFolder
        + QStringLiteral("\r\n-->:\r\n") + backupFolder;
}

} // namespace

QString BackupFolderName(const QDate &day)
{
    return QStringLiteral("Save_%1_%2_%3/")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year());
}

TLocalBackupResult CopyUserDataToBackup(const QString &saveFolder, const QString &backupFolder)
{
    TLocalBackupResult result;
    result.Folder = backupFolder;
    const QString dated = QDir::cleanPath(QFileInfo(backupFolder).absoluteFilePath());
    const QString backupRoot = QFileInfo(dated).absolutePath();
    // The copy is made under a working name that no dated folder bears, so that a backup cut short
    // never looks like a whole one.
    const QString working = DatedFreeFileName(
        QDir(backupRoot).filePath(QStringLiteral("Unfinished_") + QFileInfo(dated).fileName()), QString());
    // Only an earlier backup folder makes way for the new one; a file of the dated name is no
    // backup and stays as it is.
    const QFileInfo earlier(dated);
    const bool nameFree = !earlier.exists() && !earlier.isSymLink();
    result.FolderMade = (nameFree || earlier.isDir()) && QDir().mkpath(working) && QFileInfo(working).isDir();
    if (!result.FolderMade)
        return result;
    CopyUserFiles(saveFolder, working, result.Failures);
    if (result.Failures.isEmpty())
        GiveDatedName(working, dated, backupRoot, result.Failures);
    if (QFileInfo::exists(working) && !RemoveOwnFolder(working, backupRoot))
        result.Failures << TranslateKey("UnfinishedBackupCopyLeftInTxt").arg(working);
    return result;
}

TKilledBackups TidyKilledBackups(const QString &backupRoot)
{
    TKilledBackups tidied;
    for (const auto &[dated, folders] : OwnFoldersOf(backupRoot, QStringLiteral("Unfinished")))
        for (const QFileInfo &folder : folders)
            RemoveLeftFolder(folder, backupRoot, tidied);
    for (const auto &[dated, folders] : OwnFoldersOf(backupRoot, QStringLiteral("Replaced"))) {
        const QString datedFolder = QDir(backupRoot).filePath(dated);
        qsizetype first = 0;
        // The backup that stepped aside last was whole; its successor never took the name.
        if (!QFileInfo::exists(datedFolder) && !QFileInfo(datedFolder).isSymLink()) {
            const QString from = folders.front().absoluteFilePath();
            if (!IsPathInsideFolder(from, backupRoot) || !MoveFileAside(from, datedFolder)) {
                tidied.Failures << from;
                continue;
            }
            tidied.PutBack << datedFolder;
            first = 1;
        }
        for (qsizetype index = first; index < folders.size(); ++index)
            RemoveLeftFolder(folders[index], backupRoot, tidied);
    }
    return tidied;
}

QString KilledBackupsMessage(const TKilledBackups &tidied)
{
    if (tidied.PutBack.isEmpty() && tidied.Removed.isEmpty() && tidied.Failures.isEmpty())
        return QString();
    const QString newLine = QStringLiteral("\r\n");
    QString text = TranslateKey("BackupCutShortLastTimeTxt");
    if (!tidied.PutBack.isEmpty())
        text +=
            newLine + newLine + TranslateKey("EarlierBackupOfThatDayWholeAgainTxt").arg(tidied.PutBack.join(newLine));
    if (!tidied.Removed.isEmpty())
        text += newLine + newLine + TranslateKey("UnfinishedBackupCopiesRemovedTxt").arg(tidied.Removed.join(newLine));
    if (!tidied.Failures.isEmpty())
        text += newLine + newLine + TranslateKey("BackupCopiesNotTidiedTxt").arg(tidied.Failures.join(newLine));
    return text;
}

QString BackupTargetFolder(const QString &pickedFolder, const QDate &day)
{
    const QString base = pickedFolder.isEmpty() ? TPreferences::DefaultBackupFolder()
                                                : QDir(pickedFolder).absolutePath() + QLatin1Char('/');
    return base + BackupFolderName(day);
}

TLocalBackupResult BackupLocalTo(const QString &backupFolder, bool silent, TUserPreferences *preferences,
                                 const std::function<OperationResult()> &writeUserFiles)
{
    const QString saveFolder = TPreferences::ActiveSaveFolder();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The copy takes the files as the last autosave left them, never one in the middle of its write.
    WaitForBackgroundWrites();
    const OperationResult written = writeUserFiles ? writeUserFiles() : OperationResult::success();
    // What a backup cut short left in the folder goes first, so that the earlier one of the day
    // that stepped aside is whole again before this one replaces it.
    const QString tidiedText =
        KilledBackupsMessage(TidyKilledBackups(QFileInfo(QDir::cleanPath(backupFolder)).absolutePath()));
    TLocalBackupResult result;
    result.Folder = backupFolder;
    if (written) {
        result = CopyUserDataToBackup(saveFolder, backupFolder);
    } else {
        result.FolderMade = true;
        result.Failures << written.message;
    }
    QApplication::restoreOverrideCursor();
    if (!tidiedText.isEmpty())
        ShowClassicMessage(tidiedText);
    if (!result.Complete()) {
        ShowClassicMessage(FailureMessage(result));
        return result;
    }
    if (!silent)
        ShowClassicMessage(CompletedMessage(saveFolder, backupFolder));
    if (preferences)
        preferences->UserLastBackupDate = Today();
    return result;
}

TLocalBackupResult BackupLocal(bool silent, TUserPreferences *preferences)
{
    return BackupLocalTo(BackupTargetFolder(QString(), DateTimeToQDate(Today())), silent, preferences);
}

OperationResult WriteSessionUserFiles(TUserDataStore &store)
{
    if (const OperationResult written = store.WriteStablesXML(); !written)
        return written;
    return Nutrition().FeedSystem.SaveUserFeedsAtShutDown();
}
