#pragma once

#include "foundation/operation_result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// Moves all of the user's data to another root folder, or back to the default root, without ever
// leaving them split or lost: the present root is backed up beside itself, its files are copied to
// the new root and compared there, the running program switches to the new root, the root
// override file is written (or removed, for the default root), and only then are the files of the
// old root removed. The new root's lock is taken before anything is copied there, so that no other
// program starts to work in it meanwhile. Any failure up to the override file undoes what was done: the copies made are
// removed again, the override state and the override file are as they were, the old root keeps
// every file. Copies of files, never moves, so the way also works from one file system to another.
//
// The questions and messages go through the prompter of the context; the autosave pauses while the
// relocation runs.
class DataRootRelocator
{
public:
    // The ways a step can fail, replaceable in tests.
    struct Steps
    {
        // Takes the new root's lock for this program and keeps it, before anything reaches the new
        // root: a failure, naming the holder, when another program works there or the lock cannot
        // be made (nothing moves). None: no lock.
        std::function<OperationResult(const QString &newRoot)> LockNewRoot;
        // Gives the lock LockNewRoot took up again, when the data do not move after all.
        std::function<void()> UnlockNewRoot;
        // Saves and closes the object windows; false when the user kept one open (nothing moves).
        std::function<bool()> SaveAndCloseObjectWindows;
        // Copies one file to a path that does not exist yet, whole or not at all.
        std::function<bool(const QString &from, const QString &to)> CopyFile;
        // True when both files hold the same bytes.
        std::function<bool(const QString &from, const QString &to)> SameContent;
        // Runs once the program uses the new root; false when it cannot work there.
        std::function<bool(const QString &newRoot)> CheckSwitchedRoot;
        // Writes the override file naming the new root; removes it for the default root (empty).
        std::function<OperationResult(const QString &newRoot)> WriteOverride;
    };

    // The default steps: no object windows, file copies, byte comparison, a writable new root and
    // the override file of TPreferences.
    DataRootRelocator();
    explicit DataRootRelocator(Steps steps);

    enum class Outcome {
        Cancelled, // the user chose to stop, nothing changed
        Refused,   // the target cannot take the data, nothing changed
        Failed,    // a step failed, everything as it was
        Moved,     // the program uses the new root
    };

    // The answers of the command's first question: back to the default root, to a folder of the
    // user's choice, or cancel.
    static constexpr int ChoiceDefaultRoot = 100;
    static constexpr int ChoiceOtherFolder = 101;
    static constexpr int ChoiceCancel = 102;

    // The whole command: asks where to, then runs Relocate.
    Outcome ChangeRootFolder();

    // Moves the data to newRoot (the default root: back to the default). Asks for consent where the
    // default root holds files already and where the backup failed, and whether to keep the backup.
    Outcome Relocate(const QString &newRoot);

    // A chosen folder with "Vandrel3Root/" appended, so the data never land directly in a folder
    // the user picked.
    static QString NewRootOf(const QString &chosenFolder);
    // The present root with "_BackupUser<user ID>_<yyyy-mm-dd>" put before its last "/".
    static QString BackupFolderOf(const QString &presentRoot, int userID, const QDate &date);

private:
    // Makes the new root and takes its lock; false, with what it made removed and the user told,
    // when the lock is not to be had.
    bool lockNewRoot(const QString &newRoot, QStringList &madeFolders);
    // Gives the new root's lock up and removes what was made for the move there.
    void giveUpNewRoot(const QStringList &copiedFiles, const QStringList &madeFolders);
    // Copies every file of the present root below target; false at the first failure, with the
    // files copied so far listed for the rollback.
    bool copyTree(const QString &source, const QString &target, QStringList &copiedFiles, QStringList &madeFolders);
    bool verifyTree(const QString &source, const QString &target);
    // Removes what copyTree made, the files first, then the folders it made, deepest first.
    static void removeCopies(const QStringList &copiedFiles, const QStringList &madeFolders);
    // Makes the backup of the present root; asks whether to go on without one when it fails.
    bool makeBackup(const QString &presentRoot, QString &backupFolder);
    // Removes the files of the old root that have their copy in the new root, and its emptied
    // folders.
    void emptyOldRoot(const QString &oldRoot, const QString &newRoot);
    void offerBackupRemoval(const QString &backupFolder);

    Steps m_steps;
    QStringList m_leftInOldRoot;
};
