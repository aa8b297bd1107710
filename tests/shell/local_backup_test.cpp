#include "shell/local_backup.h"

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/user_preferences.h"
#include "foundation/vandrel_date.h"
#include "support/file_fault_injection.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(LocalBackup, FolderNameHasTwoDigitDayAndMonth)
{
    EXPECT_EQ(BackupFolderName(QDate(2023, 1, 1)), QStringLiteral("Save_01_01_2023/"));
    EXPECT_EQ(BackupFolderName(QDate(2024, 12, 25)), QStringLiteral("Save_25_12_2024/"));
}

// The save folder lies below a folder whose name holds "UserData" and "Feeds", so that a choice by
// the full path would copy every subfolder.
class LocalBackupCopy : public ::testing::Test
{
protected:
    QString save() const { return root.filePath(QStringLiteral("UserData Feeds/Save/")); }
    QString backup() const { return root.filePath(QStringLiteral("UserDataBackup/Save_01_01_2023/")); }

    TestContext test;
    // The messages read as the user reads them.
    const bool shippedTexts = bool(UseShippedTranslation(test.context));
    TempDataRoot root;
};

TEST_F(LocalBackupCopy, CopiesTheUserFilesAndTheFeedsOfValidCountriesOnly)
{
    const struct
    {
        const char *file;
        bool copied;
    } cases[] = {
        {"UserData/UserData.xml", true},
        {"UserData/UserPreferences.xml", true},
        {"UserData/Images/horse.png", false},
        {"Feeds/44/UserFeedCollection.xml", true},
        {"Feeds/358/Oats list.xml", true},
        {"Feeds/61/UserFeedCollection.xml", false},
        {"Feeds/99/UserFeedCollection.xml", false},
        {"ExportImport/North_StableExportImport.xml", false},
        {"UserReports/North/01 report.html", false},
    };
    for (const auto &c : cases)
        root.write(QStringLiteral("UserData Feeds/Save/") + QLatin1String(c.file), QByteArray("content of ") + c.file);

    const TLocalBackupResult result = CopyUserDataToBackup(save(), backup());

    EXPECT_TRUE(result.Complete()) << result.Failures.join(u'\n').toStdString();
    for (const auto &c : cases) {
        const QString copy = QStringLiteral("UserDataBackup/Save_01_01_2023/") + QLatin1String(c.file);
        EXPECT_EQ(root.exists(copy), c.copied) << c.file;
        if (c.copied) {
            EXPECT_EQ(root.read(copy), QByteArray("content of ") + c.file);
        }
    }
    // A country never used (353 here) has no folder: skipped without a failure.
    EXPECT_FALSE(root.exists(QStringLiteral("UserDataBackup/Save_01_01_2023/Feeds/353")));
}

// The backup takes the user's files by name: what else lies beside them (the history file, copies
// set aside, the temporary files of saves cut short, anything put there by hand) stays out.
TEST_F(LocalBackupCopy, TakesTheUserFilesByNameAndLeavesOutWhatLiesBesideThem)
{
    const struct
    {
        const char *file;
        bool copied;
    } cases[] = {
        {"UserData/UserData.xml", true},
        {"UserData/UserPreferences.xml", true},
        {"UserData/UserSettings.xml", true},
        {"UserData/UserBreeds.xml", true},
        {"UserData/UserTreatments.xml", true},
        {"UserData/Contacts.xml", true},
        {"UserData/UserNutrientInformation.xml", true},
        {"UserData/UserAccount.xml", true},
        {"UserData/UserData.$$$.Ab12Cd", false},
        {"UserData/UserData.xml.tmp", false},
        {"UserData/Contacts.xml.ZZ9x0q", false},
        {"Feeds/44/UserFeedCollection.xml.x9Y8z7", false},
        {"Feeds/44/Oats list.xml.tmp", false},
        {"Feeds/44/GlobalFeedCollection.XML", true},
        {"Feeds/44/notes.txt", false},
        {"UserData/Notes_NotReadInFull.txt", false},
        {"UserData/UserData.xml.bak_2024-06-15_12-00-00", false},
        {"UserData/UserData.xml.bak_2024-06-15_12-00-00_2", false},
        {"UserData/UserData.$$$", false},
        {"UserData/UserData.$$$.tmp", false},
        {"UserData/UserData.$$$_Error_2024-06-15_12-00-00", false},
        {"UserData/UserData.$$$_NoStables_2024-06-15_12-00-00", false},
        {"UserData/UserData.xml_NotReadInFull_2024-06-15_12-00-00", false},
        {"UserData/AutomaticBackup_UserData.xml_NotReadInFull_2024-06-15_12-00-00", false},
        {"UserData/Contacts.xml_Error", false},
        {"Feeds/44/UserFeedCollection.xml_Error", false},
        {"Feeds/44/UserFeedCollection.xml", true},
        // The user's own names may hold the words of the tags.
        {"Feeds/44/Oats_Error list.xml", true},
        {"Feeds/44/Hay.bak_2024.xml", true},
        {"Feeds/44/Hay_NotReadInFull.xml", true},
    };
    for (const auto &c : cases)
        root.write(QStringLiteral("UserData Feeds/Save/") + QString::fromUtf8(c.file), "bytes");

    ASSERT_TRUE(CopyUserDataToBackup(save(), backup()).Complete());

    for (const auto &c : cases) {
        EXPECT_EQ(root.exists(QStringLiteral("UserDataBackup/Save_01_01_2023/") + QString::fromUtf8(c.file)), c.copied)
            << c.file;
    }
}

TEST_F(LocalBackupCopy, ASecondBackupOnTheSameDayReplacesTheFiles)
{
    root.write(QStringLiteral("UserData Feeds/Save/UserData/UserData.xml"), "morning");
    ASSERT_TRUE(CopyUserDataToBackup(save(), backup()).Complete());
    root.write(QStringLiteral("UserData Feeds/Save/UserData/UserData.xml"), "evening, with more stables");
    ASSERT_TRUE(CopyUserDataToBackup(save(), backup()).Complete());
    EXPECT_EQ(root.read(QStringLiteral("UserDataBackup/Save_01_01_2023/UserData/UserData.xml")),
              QByteArray("evening, with more stables"));
}

TEST_F(LocalBackupCopy, AFolderThatCannotBeMadeCopiesNothing)
{
    root.write(QStringLiteral("UserData Feeds/Save/UserData/UserData.xml"), "data");
    root.write(QStringLiteral("UserDataBackup"), "a file where the folder should be");
    const TLocalBackupResult result = CopyUserDataToBackup(save(), backup());
    EXPECT_FALSE(result.FolderMade);
    EXPECT_FALSE(result.Complete());
}

// The backup of the File menu on a data root: what the session holds is written before the copy.
class LocalBackupCommand : public ::testing::Test
{
protected:
    void SetUp() override { UseTempKnownFolders(test.context.folders, root); }

    QByteArray backedUpUserData(const QString &folder) const
    {
        QFile file(folder + QStringLiteral("UserData/UserData.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestContext test;
    // The messages read as the user reads them.
    const bool shippedTexts = bool(UseShippedTranslation(test.context));
    TempDataRoot root;
    FixedClock clock{QDateTime(QDate(2023, 1, 1), QTime(9, 0))};
    TUserPreferences preferences;
};

TEST_F(LocalBackupCommand, GoesIntoTheDefaultFolderOrInsideTheFolderThePickedOne)
{
    EXPECT_EQ(BackupTargetFolder(QString(), QDate(2023, 1, 1)),
              TPreferences::DefaultBackupFolder() + QStringLiteral("Save_01_01_2023/"));
    const QString picked = root.filePath(QStringLiteral("stick"));
    EXPECT_EQ(BackupTargetFolder(picked, QDate(2023, 1, 1)), picked + QStringLiteral("/Save_01_01_2023/"));
    EXPECT_EQ(BackupTargetFolder(picked + QStringLiteral("/"), QDate(2023, 1, 1)),
              picked + QStringLiteral("/Save_01_01_2023/"));
}

TEST_F(LocalBackupCommand, CopiesWhatTheSessionWroteFirst)
{
    const QString userData = TPreferences::UserDataFolder() + QStringLiteral("UserData.xml");
    ASSERT_TRUE(SaveBytesToFile(userData, "as the last shut-down left it"));
    const QString folder = BackupTargetFolder(QString(), Clock::today());
    const TLocalBackupResult result =
        BackupLocalTo(folder, true, &preferences, [&] { return SaveBytesToFile(userData, "as the session holds it"); });
    EXPECT_TRUE(result.Complete());
    EXPECT_EQ(backedUpUserData(folder), QByteArray("as the session holds it"));
    EXPECT_EQ(DateOf(preferences.UserLastBackupDate), Today());
    EXPECT_TRUE(test.prompter.messages().empty()) << "a silent backup says nothing";
}

TEST_F(LocalBackupCommand, AWriteThatFailsCopiesNothingIsToldAndKeepsTheDate)
{
    const TDateTime before = preferences.UserLastBackupDate;
    const QString folder = BackupTargetFolder(QString(), Clock::today());
    const TLocalBackupResult result =
        BackupLocalTo(folder, true, &preferences, [] { return OperationResult::failure(QStringLiteral("disk full")); });
    EXPECT_FALSE(result.Complete());
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("disk full")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("UserData")));
    EXPECT_EQ(preferences.UserLastBackupDate, before);
}

// Every file below the folder with its bytes, by its path inside the folder.
std::map<QString, QByteArray> FilesBelow(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[QDir(folder).relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return files;
}

// A second backup on the same day into a folder of the user's choice, whose earlier dated folder
// holds the morning's files and one file the evening's data no longer have.
class LocalBackupCut : public LocalBackupCommand
{
protected:
    void SetUp() override
    {
        LocalBackupCommand::SetUp();
        const QDir save(TPreferences::ActiveSaveFolder());
        ASSERT_TRUE(save.mkpath(QStringLiteral("UserData")) && save.mkpath(QStringLiteral("Feeds/44")));
        ASSERT_TRUE(SaveBytesToFile(save.filePath(QStringLiteral("UserData/UserData.xml")), "evening"));
        ASSERT_TRUE(
            SaveBytesToFile(save.filePath(QStringLiteral("UserData/UserPreferences.xml")), "evening preferences"));
        ASSERT_TRUE(SaveBytesToFile(save.filePath(QStringLiteral("Feeds/44/UserFeedCollection.xml")), "evening feeds"));
    }

    QString stick() const { return root.filePath(QStringLiteral("stick")); }
    QString dated() const { return BackupTargetFolder(stick(), QDate(2023, 1, 1)); }

    void writeMorningBackup() const
    {
        QDir(stick()).removeRecursively();
        root.write(QStringLiteral("stick/Save_01_01_2023/UserData/UserData.xml"), "morning");
        root.write(QStringLiteral("stick/Save_01_01_2023/Feeds/358/Oats list.xml"), "morning oats");
    }

    std::map<QString, QByteArray> morning() const
    {
        return {{QStringLiteral("Feeds/358/Oats list.xml"), "morning oats"},
                {QStringLiteral("UserData/UserData.xml"), "morning"}};
    }

    std::map<QString, QByteArray> evening() const
    {
        return {{QStringLiteral("Feeds/44/UserFeedCollection.xml"), "evening feeds"},
                {QStringLiteral("UserData/UserData.xml"), "evening"},
                {QStringLiteral("UserData/UserPreferences.xml"), "evening preferences"}};
    }

    QStringList foldersOfTheStick() const { return QDir(stick()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
};

TEST_F(LocalBackupCut, ACompleteBackupReplacesTheEarlierOneOfTheDayWhole)
{
    writeMorningBackup();
    ASSERT_TRUE(BackupLocalTo(dated(), true, &preferences).Complete());
    EXPECT_EQ(FilesBelow(dated()), evening());
    EXPECT_EQ(foldersOfTheStick(), QStringList{QStringLiteral("Save_01_01_2023")});
}

// The backup is cut at each of its steps in turn: the step alone fails (a full disk for a moment),
// or it and every step after it (a disk that stays full, as close as a test comes to a kill). No
// folder with the dated name ever holds anything but a whole backup, the morning's stays whole, and
// the failure is told.
TEST_F(LocalBackupCut, ABackupCutAtAnyStepLeavesTheEarlierDatedFolderWhole)
{
    const TDateTime before = preferences.UserLastBackupDate;
    int steps = 0;
    for (const bool staysFull : {false, true}) {
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE(QStringLiteral("step %1%2")
                             .arg(failing)
                             .arg(staysFull ? QLatin1String(" and after") : QLatin1String(""))
                             .toStdString());
            writeMorningBackup();
            test.prompter.clearMessages();
            preferences.UserLastBackupDate = before;
            const QString cause = QStringLiteral("No space left on device");
            int step = 0;
            const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep, const QString &) {
                const int now = step++;
                return now == failing || (staysFull && now > failing) ? OperationResult::failure(cause)
                                                                      : OperationResult::success();
            });
            const TLocalBackupResult result = BackupLocalTo(dated(), true, &preferences);
            SetFileFaultCheck(previous);
            if (step <= failing) {
                // Every step was taken: the backup is whole.
                EXPECT_TRUE(result.Complete());
                EXPECT_EQ(FilesBelow(dated()), evening());
                steps = std::max(steps, failing);
                break;
            }
            EXPECT_FALSE(result.Complete());
            EXPECT_TRUE(test.prompter.toldUser(cause));
            EXPECT_EQ(preferences.UserLastBackupDate, before);
            // The morning's backup is whole under its dated name, or, where the cut came between the
            // two renames and the way back failed too, whole under a name that says what it is,
            // which the message gives.
            const QStringList folders = foldersOfTheStick();
            const QStringList datedOnes = folders.filter(QRegularExpression(QStringLiteral("^Save_")));
            EXPECT_LE(datedOnes.size(), 1) << folders.join(u' ').toStdString();
            if (!datedOnes.isEmpty()) {
                EXPECT_EQ(FilesBelow(dated()), morning());
            } else {
                ASSERT_TRUE(staysFull);
                ASSERT_EQ(folders.size(), 1) << folders.join(u' ').toStdString();
                EXPECT_EQ(FilesBelow(QDir(stick()).filePath(folders.front())), morning());
                EXPECT_TRUE(test.prompter.toldUser(folders.front()));
            }
            if (!staysFull) {
                EXPECT_EQ(folders, QStringList{QStringLiteral("Save_01_01_2023")}) << "the working folder is removed";
            }
            for (const QString &folder : folders)
                EXPECT_FALSE(folder.startsWith(QStringLiteral("Save_")) && folder != QStringLiteral("Save_01_01_2023"));
        }
    }
    // A write and a rename per file, and the renames that put the folder in its place.
    EXPECT_GE(steps, 2 * 3 + 2);
}

// What backups cut short left in the folder of the dated backups, day by day: unfinished copies go;
// the earlier backup that stepped aside takes its dated name back when its successor never took it
// (of two, the newer on disk), and goes when its successor did. Other folders and files stay.
TEST_F(LocalBackupCopy, ABackupCutShortIsTidiedAndTheEarlierOneOfItsDayPutBack)
{
    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        const char *folder;
        int minutesAgo;
        const char *becomes; // empty: removed
    } cases[] = {
        // A kill while copying: the day's backup is whole.
        {"Unfinished_Save_01_01_2023_2024-06-15_12-00-00", 1, ""},
        {"Save_01_01_2023", 60, "Save_01_01_2023"},
        // A kill after the day's backup stepped aside, before the new one took its name.
        {"Replaced_Save_02_01_2023_2024-06-15_12-00-00", 60, "Save_02_01_2023"},
        {"Unfinished_Save_02_01_2023_2024-06-15_12-00-00_2", 1, ""},
        // A kill after the new one took the name, before the old one went.
        {"Replaced_Save_03_01_2023_2024-06-15_12-00-00", 90, ""},
        {"Save_03_01_2023", 1, "Save_03_01_2023"},
        // Two kills of one day: the newer stepped aside last.
        {"Replaced_Save_04_01_2023_2030-01-01_08-00-00", 120, ""},
        {"Replaced_Save_04_01_2023_2024-06-15_12-00-00", 30, "Save_04_01_2023"},
        // Folders the backup did not name.
        {"Replaced_Save_05_01_2023", 1, "Replaced_Save_05_01_2023"},
        {"Unfinished_Save_notes", 1, "Unfinished_Save_notes"},
    };
    for (const auto &c : cases) {
        const QString file =
            QStringLiteral("UserDataBackup/") + QLatin1String(c.folder) + QStringLiteral("/UserData/UserData.xml");
        root.write(file, c.folder);
        root.setModified(QStringLiteral("UserDataBackup/") + QLatin1String(c.folder), now.addSecs(-60 * c.minutesAgo));
    }
    // A file of a working name and a link to a folder elsewhere are no folders of the backup's.
    root.write(QStringLiteral("UserDataBackup/Unfinished_Save_06_01_2023_2024-06-15_12-00-00"), "a file");
    root.write(QStringLiteral("elsewhere/UserData/UserData.xml"), "elsewhere");
    ASSERT_TRUE(
        QFile::link(root.filePath(QStringLiteral("elsewhere")),
                    root.filePath(QStringLiteral("UserDataBackup/Unfinished_Save_07_01_2023_2024-06-15_12-00-00"))));

    const TKilledBackups tidied = TidyKilledBackups(root.filePath(QStringLiteral("UserDataBackup")));

    QStringList expected = {QStringLiteral("Unfinished_Save_06_01_2023_2024-06-15_12-00-00"),
                            QStringLiteral("Unfinished_Save_07_01_2023_2024-06-15_12-00-00")};
    for (const auto &c : cases) {
        if (*c.becomes == '\0')
            continue;
        expected << QString::fromUtf8(c.becomes);
        EXPECT_EQ(root.read(QStringLiteral("UserDataBackup/") + QLatin1String(c.becomes)
                            + QStringLiteral("/UserData/UserData.xml")),
                  QByteArray(c.folder))
            << c.becomes;
    }
    expected.sort();
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("UserDataBackup")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              expected);
    EXPECT_EQ(root.read(QStringLiteral("elsewhere/UserData/UserData.xml")), "elsewhere");
    EXPECT_EQ(tidied.PutBack.size(), 2);
    EXPECT_EQ(tidied.Removed.size(), 4);
    EXPECT_TRUE(tidied.Failures.isEmpty());
    const QString message = KilledBackupsMessage(tidied);
    EXPECT_TRUE(message.contains(root.filePath(QStringLiteral("UserDataBackup/Save_02_01_2023"))))
        << message.toStdString();
    EXPECT_TRUE(KilledBackupsMessage(TidyKilledBackups(root.filePath(QStringLiteral("UserDataBackup")))).isEmpty());
}

// The next backup after one that was cut short between stepping the day's earlier backup aside and
// taking its name: the earlier one is whole again first, then replaced by the new one, and the user
// learns what was tidied.
TEST_F(LocalBackupCut, TheNextBackupTidiesWhatABackupCutShortLeft)
{
    root.write(QStringLiteral("stick/Replaced_Save_01_01_2023_2024-06-15_12-00-00/UserData/UserData.xml"), "morning");
    root.write(QStringLiteral("stick/Unfinished_Save_01_01_2023_2024-06-15_12-00-00/UserData/UserData.xml"), "half");
    ASSERT_TRUE(BackupLocalTo(dated(), true, &preferences).Complete());
    EXPECT_EQ(FilesBelow(dated()), evening());
    EXPECT_EQ(foldersOfTheStick(), QStringList{QStringLiteral("Save_01_01_2023")});
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("cut short")));
    test.prompter.clearMessages();
}

} // namespace
