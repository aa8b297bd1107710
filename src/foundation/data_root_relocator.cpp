/*
 * Carries the user's data to another root folder and switches the running program over to it.
 * ChangeRootFolder turns the user's answers into a target, and Relocate does the work in a fixed
 * order: lock, questions, backup, copy, comparison, switch, override file, emptying of the old
 * root. RelocatorEntries gives copying, comparing and emptying the same sorted list of relative
 * paths, in which a trailing "/" marks a folder. Two lists, the files copied and the folders made,
 * grow along the way, and an early exit hands them to giveUpNewRoot to be undone.
 */
#include "foundation/data_root_relocator.h"

#include "foundation/app_context.h"
#include "foundation/clock.h"
#include "foundation/file_keeping.h"
#include "foundation/folder_routines.h"
#include "foundation/folder_settings.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/root_override.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>

namespace {

// Entries are joined to a root by plain concatenation, so every root needs exactly this one slash
// at its end.
QString WithTrailingSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A file that cannot be opened counts as different, so the comparison never passes on unread data.
// Sizes are compared first; two empty files are equal without a read.
bool RelocatorSameBytes(const QString &from, const QString &to)
{
    QFile a(from);
    QFile b(to);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    // Reads 65536 bytes at a time, so a large file is never held in memory whole: 150000 bytes
    // take three reads, the last of 18928.
    constexpr qint64 chunk = 1 << 16;
    while (!a.atEnd()) {
        if (a.read(chunk) != b.read(chunk))
            return false;
    }
    return true;
}

bool RelocatorRootWritable(const QString &newRoot)
{
    // Relocate calls this after it has changed the folder settings, so TPreferences must already
    // answer with the new root.
    if (!IsSameFolder(TPreferences::Vandrel3RootFolder(), newRoot))
        return false;
    // Creating a file is the real test of write access. QTemporaryFile fills in the X's with a
    // free name and removes the file when probe goes out of scope.
    QTemporaryFile probe(WithTrailingSlash(newRoot) + QStringLiteral("XXXXXX.tmp"));
    return probe.open();
}

OperationResult RelocatorWriteOverride(const QString &newRoot)
{
    if (!newRoot.isEmpty())
        return WriteRootOverrideFile(newRoot);
    // An empty newRoot means the default root, which is expressed by having no override file. A
    // file that is already absent is therefore a success.
    const QString fileName = TPreferences::RootOverrideFileName();
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName))
        return OperationResult::failure(TranslateKey("CouldNotDeleteRootOverrideFileTxt").arg(fileName));
    return OperationResult::success();
}

// The relative paths of every file below the folder, folders first, each folder ending in "/"; not
// the running program's lock file, which stays with its root.
QStringList RelocatorEntries(const QString &folder)
{
    QStringList entries;
    // Hidden and system entries are included because whatever is not listed here is neither copied
    // nor removed later. Linked folders are not descended into.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(info.filePath());
        // The whole relative path is compared, so a file that merely shares the name in a deeper
        // folder is still listed.
        if (relative == TPreferences::DataRootLockName())
            continue;
        // The slash lets later steps tell a folder from a file by the text alone. A link to a
        // folder gets none and so goes the way of a file.
        entries << (info.isDir() && !info.isSymLink() ? relative + QLatin1Char('/') : relative);
    }
    // A folder sorts before what it holds.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The folders of path that do not exist yet, outermost first.
QStringList RelocatorMissingFolders(const QString &path)
{
    QStringList missing;
    QString folder = QDir::cleanPath(path);
    // Climbs from the full path towards the root until a folder exists. With only "/data" present,
    // "/data/new/Vandrel3Root/" gives "/data/new", then "/data/new/Vandrel3Root".
    while (!folder.isEmpty() && !QFileInfo::exists(folder)) {
        missing.prepend(folder);
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        // No parent is left to try: the slash is the leading one, or a relative path has none.
        if (slash <= 0)
            break;
        folder.truncate(slash);
    }
    return missing;
}

// A radio choice shows an "&" of its caption only when it is doubled: a single one marks the
// choice's shortcut key.
QString RelocatorChoiceCaption(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Whether the folder holds anything beside a program's lock file.
bool RelocatorHoldsFiles(const QString &folder)
{
    return QFileInfo(folder).isDir() && !RelocatorEntries(folder).isEmpty();
}

// Makes the folders of path that do not exist yet and lists them; false when one cannot be made.
bool RelocatorMakeFolders(const QString &path, QStringList &madeFolders)
{
    for (const QString &folder : RelocatorMissingFolders(path)) {
        // mkdir makes one level at a time, so each new folder is recorded singly. After a failure
        // the list still names those made before it, and the caller can remove them.
        if (!QDir().mkdir(folder))
            return false;
        madeFolders << folder;
    }
    return true;
}

} // namespace

DataRootRelocator::DataRootRelocator() : DataRootRelocator(Steps{}) {}

// Fills in the steps the caller left empty. LockNewRoot, UnlockNewRoot and
// SaveAndCloseObjectWindows have no default and may stay empty, so they are tested before each
// call; the other four are called without a test.
DataRootRelocator::DataRootRelocator(Steps steps) : m_steps(std::move(steps))
{
    if (!m_steps.CopyFile)
        m_steps.CopyFile = [](const QString &from, const QString &to) { return bool(CopyFileAside(from, to)); };
    if (!m_steps.SameContent)
        m_steps.SameContent = RelocatorSameBytes;
    if (!m_steps.CheckSwitchedRoot)
        m_steps.CheckSwitchedRoot = RelocatorRootWritable;
    if (!m_steps.WriteOverride)
        m_steps.WriteOverride = RelocatorWriteOverride;
}

QString DataRootRelocator::NewRootOf(const QString &chosenFolder)
{
    // "D:/Data" becomes "D:/Data/Vandrel3Root/". A drive root such as "D:/" keeps its slash in
    // cleanPath and does not get a second one.
    return WithTrailingSlash(QDir::cleanPath(chosenFolder)) + QStringLiteral("Vandrel3Root/");
}

QString DataRootRelocator::BackupFolderOf(const QString &presentRoot, int userID, const QDate &date)
{
    // cleanPath drops the final slash, so the suffix extends the folder's own name and the backup
    // lies beside the root, not in it: "/data/Vandrel3Root/" with user 7 gives
    // "/data/Vandrel3Root_BackupUser7_2024-03-05/".
    QString root = QDir::cleanPath(presentRoot);
    return root + QStringLiteral("_BackupUser") + QString::number(userID) + QLatin1Char('_')
        + date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/');
}

DataRootRelocator::Outcome DataRootRelocator::ChangeRootFolder()
{
    const QString present = TPreferences::Vandrel3RootFolder();
    const QString defaultRoot = TPreferences::Vandrel3DefaultRootFolder();
    const QString presentText = IsSameFolder(present, defaultRoot)
        ? TranslateKey("DefaultTxt") + QStringLiteral(" (") + defaultRoot + QLatin1Char(')')
        : TranslateKey("UserDefinedTxt") + QStringLiteral(" (") + present + QLatin1Char(')');
    PromptQuestion question;
    question.caption = TranslateKey("VandrelRootFolderTxt");
    question.title = TranslateKey("MoveVandrelFilesToNewLocationTxt");
    question.text = TranslateKey("SelectNonStandardStorageFolderTxt") + QStringLiteral("\r\n")
        + TranslateKey("HorsesStablesFeedsMovesToNewStorageFolderTxt") + QStringLiteral("\r\n")
        + TranslateKey("Example_FolderOnLocalHarddiskTxt") + QStringLiteral("\r\n\r\n")
        + TranslateKey("PresentStorageFolderTxt") + QStringLiteral(": ") + presentText;
    question.radioChoices = true;
    // Only the first caption contains a path, which may hold an "&", so only that one is doubled.
    question.buttons = {
        {RelocatorChoiceCaption(TranslateKey("DefaultStorageFolderTxt") + QStringLiteral(" (") + defaultRoot
                                + QLatin1Char(')')),
         ChoiceDefaultRoot},
        {TranslateKey("SelectNonStandardStorageFolderTxt"), ChoiceOtherFolder},
        {TranslateKey("CancelTxt"), ChoiceCancel},
    };
    question.closedResult = ChoiceCancel;
    const int choice = UserPrompter().ask(question);
    const QString cancelled = TranslateKey("CancelledTxt") + QStringLiteral(". ")
        + TranslateKey("PresentStorageFolderTxt") + QStringLiteral("\r\n") + present;
    if (choice == ChoiceDefaultRoot)
        return Relocate(defaultRoot);
    // Any answer but the two targets counts as cancel, closing the question included.
    if (choice != ChoiceOtherFolder) {
        ShowClassicMessage(cancelled);
        return Outcome::Cancelled;
    }
    const QString chosen = UserPrompter().chooseFolder(TranslateKey("SelectNonStandardStorageFolderTxt"));
    if (chosen.isEmpty()) {
        ShowClassicMessage(cancelled);
        return Outcome::Cancelled;
    }
    // The folder shown for confirmation is the one with the appended name, not the one picked, so
    // the user sees where the data will really go.
    const QString newRoot = NewRootOf(chosen);
    if (YesNoDialog(TranslateKey("SettingsTxt"), TranslateKey("NewRootFolderSelectedTxt"),
                    newRoot + QStringLiteral("\r\n\r\n") + TranslateKey("ContinueTxt") + QStringLiteral(" ?"))
        != mrYes)
        return Outcome::Cancelled;
    return Relocate(newRoot);
}

DataRootRelocator::Outcome DataRootRelocator::Relocate(const QString &target)
{
    // The list is a member, so a second run on the same object must not report the files of the
    // first.
    m_leftInOldRoot.clear();
    AutosavePause pause(AppContext::current() ? AppContext::current()->shell : nullptr);
    // A reference to the live settings: assigning to it below switches the running program at
    // once.
    FolderSettings &folders = ActiveFolders();
    // Kept as a copy, because after the switch TPreferences no longer answers with the old root,
    // which still has to be emptied.
    const QString present = TPreferences::Vandrel3RootFolder();
    const QString defaultRoot = TPreferences::Vandrel3DefaultRootFolder();
    const QString newRoot = WithTrailingSlash(target);
    const bool toDefault = IsSameFolder(newRoot, defaultRoot);
    const QString usingDefault = TranslateKey("VandrelWillUseDefaultRootFolderTxt").arg(defaultRoot);

    // Nothing has to be copied when source and target are the same. For the default root the
    // override is still cleared, the file first, so that a failure there leaves the settings in
    // memory untouched as well.
    if (IsSameFolder(newRoot, present)) {
        if (!toDefault) {
            ShowClassicMessage(TranslateKey("DataAreInThisRootFolderAlreadyTxt").arg(present));
            return Outcome::Refused;
        }
        if (const OperationResult removed = m_steps.WriteOverride(QString()); !removed) {
            ShowFailure(removed);
            return Outcome::Failed;
        }
        folders.RootOverrideActive = false;
        folders.RootOverridePath.clear();
        ShowClassicMessage(usingDefault);
        return Outcome::Moved;
    }
    if (IsPathInsideFolder(newRoot, present) || IsPathInsideFolder(present, newRoot)) {
        ShowClassicMessage(TranslateKey("NewRootFolderMayNotLieInsidePresentOneTxt") + QStringLiteral("\r\n")
                           + TranslateKey("PresentStorageFolderTxt") + QStringLiteral(": ") + present
                           + QStringLiteral("\r\n") + newRoot);
        return Outcome::Refused;
    }
    // Must be read before lockNewRoot, which may create the folder itself.
    const bool existed = QFileInfo::exists(newRoot);
    QStringList copied;
    QStringList madeFolders;
    if (!lockNewRoot(newRoot, madeFolders))
        return Outcome::Refused;
    // A root of the user's choice must be a new folder. Since it existed, madeFolders is empty
    // here and giving up leaves the folder in place.
    if (!toDefault && existed) {
        giveUpNewRoot(copied, madeFolders);
        ShowClassicMessage(TranslateKey("NewRootFolderExistsAlreadyTxt").arg(newRoot));
        return Outcome::Refused;
    }
    // Only the default root may be merged into. The lock file just taken does not count as
    // content, and consent does not allow overwriting: copyTree still stops at a file name that is
    // taken.
    if (toDefault && RelocatorHoldsFiles(newRoot)
        && YesNoDialog(TranslateKey("SettingsTxt"), TranslateKey("DefaultRootFolderHoldsFilesAlreadyTxt"),
                       TranslateKey("DataWillBeAddedToDefaultRootFolderContinueTxt").arg(newRoot))
            != mrYes) {
        giveUpNewRoot(copied, madeFolders);
        return Outcome::Cancelled;
    }
    // Has to come before the backup and the copy, so that both contain what the windows save.
    if (m_steps.SaveAndCloseObjectWindows && !m_steps.SaveAndCloseObjectWindows()) {
        giveUpNewRoot(copied, madeFolders);
        return Outcome::Cancelled;
    }

    QString backupFolder;
    if (!makeBackup(present, backupFolder)) {
        giveUpNewRoot(copied, madeFolders);
        return Outcome::Cancelled;
    }
    // The folder name is empty when the user went on without a backup. The test is essential: QDir
    // of an empty path is the current directory, which would then be deleted.
    auto dropBackup = [&backupFolder] {
        if (!backupFolder.isEmpty())
            QDir(backupFolder).removeRecursively();
    };

    if (!copyTree(present, newRoot, copied, madeFolders)) {
        giveUpNewRoot(copied, madeFolders);
        dropBackup();
        ShowClassicMessage(TranslateKey("CopyingDataToNewRootFolderFailedTxt").arg(newRoot));
        return Outcome::Failed;
    }
    if (!verifyTree(present, newRoot)) {
        giveUpNewRoot(copied, madeFolders);
        dropBackup();
        ShowClassicMessage(TranslateKey("CopiesInNewRootFolderDifferFromDataTxt").arg(newRoot));
        return Outcome::Failed;
    }

    // Remembers the override state for switchBack. The switch happens in memory before the
    // override file is written, so the check runs under the new root while everything can still be
    // undone.
    const FolderSettings before = folders;
    folders.RootOverrideActive = !toDefault;
    folders.RootOverridePath = toDefault ? QString() : newRoot;
    // The settings go back first, so the program does not point at the new root while its copies
    // are being removed.
    auto switchBack = [&] {
        folders.RootOverrideActive = before.RootOverrideActive;
        folders.RootOverridePath = before.RootOverridePath;
        giveUpNewRoot(copied, madeFolders);
        dropBackup();
    };
    if (!m_steps.CheckSwitchedRoot(newRoot)) {
        switchBack();
        ShowClassicMessage(TranslateKey("VandrelCannotWorkInNewRootFolderTxt").arg(newRoot));
        return Outcome::Failed;
    }
    if (const OperationResult written = m_steps.WriteOverride(toDefault ? QString() : newRoot); !written) {
        switchBack();
        ShowClassicMessage(TranslateKey("CouldNotSaveNewStorageLocationFileTxt").arg(written.message));
        return Outcome::Failed;
    }

    // The move stands from here on: files that cannot be removed are reported but do not change
    // the outcome, and the new root's lock is kept.
    emptyOldRoot(present, newRoot);
    if (!m_leftInOldRoot.isEmpty())
        ShowClassicMessage(TranslateKey("FilesNotRemovedFromOldRootFolderTxt").arg(m_leftInOldRoot.join(QStringLiteral("\r\n"))));
    if (!backupFolder.isEmpty())
        offerBackupRemoval(backupFolder);
    ShowClassicMessage(toDefault ? usingDefault
                                 : TranslateKey("PresentStorageFolderTxt") + QStringLiteral(":\r\n") + newRoot);
    return Outcome::Moved;
}

// Serves both the new root and the backup. The sorted entries guarantee that a folder is made
// before the files inside it.
bool DataRootRelocator::copyTree(const QString &source, const QString &target, QStringList &copiedFiles,
                                 QStringList &madeFolders)
{
    const QString from = WithTrailingSlash(source);
    const QString to = WithTrailingSlash(target);
    if (!RelocatorMakeFolders(to, madeFolders))
        return false;
    for (const QString &entry : RelocatorEntries(from)) {
        const QString destination = to + entry;
        if (entry.endsWith(QLatin1Char('/'))) {
            // A folder already at the target is used but not recorded, so a rollback leaves it
            // alone.
            if (QFileInfo(destination).isDir())
                continue;
            if (!QDir().mkdir(destination))
                return false;
            madeFolders << destination;
            continue;
        }
        // A file of that name at the target is never replaced: the relocation stops instead.
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()
            || !m_steps.CopyFile(from + entry, destination))
            return false;
        // Recorded only after success, so the list never names a file that was there before. A
        // failed CopyFile must therefore leave nothing behind.
        copiedFiles << destination;
    }
    return true;
}

bool DataRootRelocator::lockNewRoot(const QString &newRoot, QStringList &madeFolders)
{
    if (!m_steps.LockNewRoot)
        return true;
    // The folder must exist before its lock can be taken. Both failures become one result and
    // share the clean-up below.
    const OperationResult locked = RelocatorMakeFolders(newRoot, madeFolders)
        ? m_steps.LockNewRoot(newRoot)
        : OperationResult::failure(TranslateKey("NewRootFolderCannotBeMadeTxt").arg(newRoot));
    if (locked)
        return true;
    // Not giveUpNewRoot, since no lock was obtained that could be given back.
    removeCopies({}, madeFolders);
    ShowFailure(locked);
    return false;
}

void DataRootRelocator::giveUpNewRoot(const QStringList &copiedFiles, const QStringList &madeFolders)
{
    // The lock file goes first, so that the folders made for the move can go.
    if (m_steps.LockNewRoot && m_steps.UnlockNewRoot)
        m_steps.UnlockNewRoot();
    removeCopies(copiedFiles, madeFolders);
}

bool DataRootRelocator::verifyTree(const QString &source, const QString &target)
{
    const QString from = WithTrailingSlash(source);
    const QString to = WithTrailingSlash(target);
    // Lists the source afresh, so a file that appeared there after copying fails the comparison.
    // Extra files at the target are ignored, which lets a merge into the default root pass.
    const QStringList entries = RelocatorEntries(from);
    return std::all_of(entries.begin(), entries.end(), [&](const QString &entry) {
        return entry.endsWith(QLatin1Char('/')) ? QFileInfo(to + entry).isDir()
                                                : m_steps.SameContent(from + entry, to + entry);
    });
}

void DataRootRelocator::removeCopies(const QStringList &copiedFiles, const QStringList &madeFolders)
{
    for (const QString &file : copiedFiles)
        QFile::remove(file);
    // rmdir removes only empty folders, so one that has meanwhile received something else stays.
    for (auto folder = madeFolders.crbegin(); folder != madeFolders.crend(); ++folder)
        QDir().rmdir(*folder);
}

// Returns true with backupFolder set when the backup is complete, true with it empty when the user
// goes on without one, and false when the relocation must stop.
bool DataRootRelocator::makeBackup(const QString &presentRoot, QString &backupFolder)
{
    const int userID =
        AppContext::current() && AppContext::current()->shell ? AppContext::current()->shell->webServiceUserID() : 0;
    const QString base = BackupFolderOf(presentRoot, userID, Clock::today());
    // If the name is taken, the final slash is cut off and a number added: "..._2024-03-05/" is
    // followed by "..._2024-03-05_2/", then "..._2024-03-05_3/".
    backupFolder = base;
    // A second relocation on one day keeps the first day's backup.
    for (int n = 2; QFileInfo::exists(backupFolder); ++n)
        backupFolder = base.chopped(1) + QLatin1Char('_') + QString::number(n) + QLatin1Char('/');
    QStringList copied;
    QStringList made;
    if (copyTree(presentRoot, backupFolder, copied, made) && verifyTree(presentRoot, backupFolder))
        return true;
    removeCopies(copied, made);
    // Must be asked before the name is cleared. Remains of a failed backup that cannot be removed
    // stop the relocation without a question.
    const bool removed = !QFileInfo::exists(backupFolder);
    backupFolder.clear();
    if (!removed) {
        ShowClassicMessage(TranslateKey("CouldNotRemoveRootBackupFolderTxt"));
        return false;
    }
    return YesNoDialog(TranslateKey("SettingsTxt"), TranslateKey("BackupOfOldRootFolderFailedTxt"),
                       TranslateKey("ContinueWithoutRootBackupTxt"))
        == mrYes;
}

void DataRootRelocator::emptyOldRoot(const QString &oldRoot, const QString &newRoot)
{
    const QString root = WithTrailingSlash(oldRoot);
    const QString copies = WithTrailingSlash(newRoot);
    // Reversing the sorted list puts "Horses/1.txt" before "Horses/", so a folder is empty by the
    // time its turn comes.
    QStringList entries = RelocatorEntries(root);
    // Files first, then the folders from the deepest out.
    std::reverse(entries.begin(), entries.end());
    for (const QString &entry : entries) {
        const QString path = root + entry;
        // Only what has its copy in the new root goes.
        if (!IsPathInsideFolder(path, root) || !QFileInfo::exists(copies + entry))
            continue;
        const bool removed = entry.endsWith(QLatin1Char('/')) ? QDir().rmdir(path) : QFile::remove(path);
        // Only files are reported; a folder that stays is merely the result of something left
        // inside it.
        if (!removed && !entry.endsWith(QLatin1Char('/')))
            m_leftInOldRoot << path;
    }
    // The default root is created again whenever it is asked for; an emptied override root goes.
    if (!IsSameFolder(root, TPreferences::Vandrel3DefaultRootFolder()))
        QDir().rmdir(root);
}

void DataRootRelocator::offerBackupRemoval(const QString &backupFolder)
{
    PromptQuestion question;
    question.caption = TranslateKey("UseOfOldVandrel3RootFolderTxt");
    question.title = TranslateKey("DeleteOrKeepOldRootAsBackupTxt");
    question.radioChoices = true;
    question.buttons = {
        {RelocatorChoiceCaption(TranslateKey("KeepOldRootAsBackupTxt").arg(backupFolder)), mrNo},
        {TranslateKey("DeleteOldRootNowTxt"), mrYes}};
    // Closing the question keeps the backup; only an explicit choice deletes it.
    question.closedResult = mrNo;
    if (UserPrompter().ask(question) != mrYes) {
        ShowClassicMessage(TranslateKey("OldRootBackupFolderIsTxt").arg(backupFolder));
        return;
    }
    if (!QDir(backupFolder).removeRecursively())
        ShowClassicMessage(TranslateKey("FailedToDeleteTxt") + QStringLiteral("\r\n") + backupFolder);
}
