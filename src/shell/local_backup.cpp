#include "shell/local_backup.h"

#include "foundation/countries.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "foundation/vandrel_date.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Copies every file directly in source into target, replacing what target holds under that name.
void CopyFilesOf(const QString &source, const QString &target, QStringList &failures)
{
    if (!QDir().mkpath(target)) {
        failures << target;
        return;
    }
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files) {
        QString why;
        const std::optional<QByteArray> bytes = LoadFileBytes(file.filePath(), &why);
        if (!bytes) {
            failures << file.filePath() + QStringLiteral(": ") + why;
            continue;
        }
        const OperationResult saved = SaveBytesToFile(QDir(target).filePath(file.fileName()), *bytes);
        if (!saved)
            failures << saved.message;
    }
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
    result.FolderMade = QDir().mkpath(backupFolder) && QFileInfo(backupFolder).isDir();
    if (!result.FolderMade)
        return result;
    const QDir save(saveFolder);
    const QDir backup(backupFolder);
    // The subfolders are chosen by their own names, so a save folder whose path happens to hold
    // "UserData" or "Feeds" does not copy everything.
    if (save.exists(QStringLiteral("UserData")))
        CopyFilesOf(save.filePath(QStringLiteral("UserData")), backup.filePath(QStringLiteral("UserData")),
                    result.Failures);
    for (int code : ValidCountries()) {
        const QString feeds = QStringLiteral("Feeds/") + QString::number(code);
        if (QFileInfo(save.filePath(feeds)).isDir())
            CopyFilesOf(save.filePath(feeds), backup.filePath(feeds), result.Failures);
    }
    return result;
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
    const OperationResult written = writeUserFiles ? writeUserFiles() : OperationResult::success();
    TLocalBackupResult result;
    result.Folder = backupFolder;
    if (written) {
        result = CopyUserDataToBackup(saveFolder, backupFolder);
    } else {
        result.FolderMade = true;
        result.Failures << written.message;
    }
    QApplication::restoreOverrideCursor();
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
