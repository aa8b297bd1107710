#include "shell/local_backup.h"

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/user_preferences.h"
#include "foundation/vandrel_date.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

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

} // namespace
