/*
 * Clears up what interrupted saves left behind. SweepSaveLeftovers lists the given folders and
 * passes each file whose name IsSaveLeftoverName recognises to DealWithLeftover, which removes or
 * renames it and enters the outcome in the one TSaveLeftovers shared by the whole sweep.
 * SaveLeftoversMessage then turns that record into the text for the user.
 */
#include "shell/save_leftovers.h"

#include "foundation/countries.h"
#include "foundation/file_keeping.h"
#include "foundation/folder_routines.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "shell/user_data_files.h"
#include "shell/user_file_names.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Whether a whole save of the file (or of what it stands for) is as new as the leftover or newer.
bool SavedWholeSince(const QFileInfo &leftover, const QString &savedFile)
{
    QStringList whole = {savedFile};
    // The history file's state goes on as "UserData.xml" at a close and at the start's recovery.
    if (savedFile == QStringLiteral("UserData.$$$"))
        whole << QStringLiteral("UserData.xml");
    for (const QString &name : whole) {
        const QFileInfo file(leftover.dir().filePath(name));
        // Equal times count as saved since: a leftover and a file both stamped 10:00:05 give true,
        // a file stamped 10:00:04 gives false.
        if (file.isFile() && file.lastModified() >= leftover.lastModified())
            return true;
    }
    return false;
}

void DealWithLeftover(const QFileInfo &leftover, const QString &savedFile, const QString &dataRoot,
                      TSaveLeftovers &leftovers)
{
    const QString path = leftover.absoluteFilePath();
    // A file outside the data root is left where it is and entered in no list, so the message does
    // not mention it.
    if (!IsPathInsideFolder(path, dataRoot))
        return;
    if (leftover.size() == 0 || SavedWholeSince(leftover, savedFile)) {
        if (const OperationResult removed = RemoveFile(path); !removed)
            leftovers.Failures << removed.message;
        else
            leftovers.Removed << path;
        return;
    }
    const QString saved = leftover.dir().filePath(savedFile);
    const QString tag = QStringLiteral("_Unfinished");
    const QString aside = DatedFreeFileName(saved, tag);
    if (const OperationResult moved = MoveFileAside(path, aside); !moved) {
        leftovers.Failures << moved.message;
        return;
    }
    leftovers.SetAside << path + QStringLiteral("\r\n-> ") + aside;
    // Runs only after the move has succeeded, so a failed move costs none of the older copies. It
    // gets the same file name and tag as the new name was built from.
    RemoveOldSetAsideCopies(saved, tag, aside);
}

} // namespace

TSaveLeftovers SweepSaveLeftovers(const QStringList &folders, const QString &dataRoot)
{
    TSaveLeftovers leftovers;
    for (const QString &folder : folders) {
        // The listing is complete before the first file is touched, so copies set aside during the
        // loop are not visited by it. Subfolders are not entered.
        for (const QFileInfo &file :
             QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
            QString savedFile;
            if (IsSaveLeftoverName(file.fileName(), &savedFile))
                DealWithLeftover(file, savedFile, dataRoot, leftovers);
        }
    }
    return leftovers;
}

QStringList UserSaveFolders()
{
    QStringList folders = {TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder()};
    const QDir save(TPreferences::ActiveSaveFolder());
    for (int code : ValidCountries())
        if (const QString feeds = save.filePath(QStringLiteral("Feeds/") + QString::number(code));
            QFileInfo(feeds).isDir())
            folders << feeds;
    return folders;
}

QString SaveLeftoversMessage(const TSaveLeftovers &leftovers)
{
    if (leftovers.Empty())
        return QString();
    const QString newLine = QStringLiteral("\r\n");
    QString text = TranslateKey("SavesOfLastSessionCutShortTxt");
    // Both values go into one arg call: a "%2" inside a file path is then not taken for the place
    // of the number.
    if (!leftovers.SetAside.isEmpty())
        text += newLine + newLine
            + TranslateKey("CutShortSavesKeptApartTxt")
                  .arg(leftovers.SetAside.join(newLine), QString::number(KeptRecoveryCopies));
    if (!leftovers.Removed.isEmpty())
        text += newLine + newLine + TranslateKey("CutShortSavesRemovedTxt").arg(leftovers.Removed.join(newLine));
    if (!leftovers.Failures.isEmpty())
        text += newLine + newLine + TranslateText(QStringLiteral("ErrorTxt")) + QStringLiteral(":") + newLine
            + leftovers.Failures.join(newLine);
    return text;
}
