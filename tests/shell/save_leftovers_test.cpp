#include "shell/save_leftovers.h"
#include "shell/user_data_files.h"
#include "shell/user_file_names.h"

#include "foundation/clock.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(SaveLeftovers, AreKnownByTheFileTheirSaveWasFor)
{
    const struct
    {
        const char *name;
        const char *savedFile; // empty: no leftover
    } cases[] = {
        {"UserData.$$$.Ab12Cd", "UserData.$$$"},
        {"UserData.$$$.tmp", "UserData.$$$"},
        {"UserData.xml.tmp", "UserData.xml"},
        {"UserFeedCollection.xml.x9Y8z7", "UserFeedCollection.xml"},
        {"Oats list.XML.000000", "Oats list.XML"},
        {"UserData.xml", ""},
        {"UserData.$$$", ""},
        {"Oats list.xml", ""},
        {"UserData.xml.bak_2024-06-15_12-00-00", ""},
        {"UserData.$$$_Unfinished_2024-06-15_12-00-00", ""},
        {"UserData.xml.Ab12C", ""},
        {"UserData.xml.Ab12Cde", ""},
        {"UserData.xml.Ab-2Cd", ""},
        {"notes.txt.Ab12Cd", ""},
        {".xml.Ab12Cd", ""},
    };
    for (const auto &c : cases) {
        QString savedFile;
        EXPECT_EQ(IsSaveLeftoverName(QString::fromUtf8(c.name), &savedFile), *c.savedFile != '\0') << c.name;
        EXPECT_EQ(savedFile, QString::fromUtf8(c.savedFile)) << c.name;
    }
}

// The leftovers of saves cut short, beside whole files saved before or after them. Each is dealt
// with once: removed when empty or older than a whole save of its file, else set aside under a name
// of its own with its bytes; the user's files and every other file stay as they are.
class SaveLeftoverSweep : public ::testing::Test
{
protected:
    // Writes the file with its time of change that many minutes before now.
    void write(const QString &relative, const QByteArray &bytes, int minutesAgo) const
    {
        root.write(relative, bytes);
        root.setModified(relative, now.addSecs(-60 * minutesAgo));
    }
    QStringList folders() const
    {
        return {root.filePath(QStringLiteral("Save/UserData")), root.filePath(QStringLiteral("Save/Feeds/44"))};
    }

    TestContext test;
    // The messages read as the user reads them.
    const bool shippedTexts = bool(UseShippedTranslation(test.context));
    FixedClock clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
    TempDataRoot root;
    const QDateTime now = QDateTime::currentDateTime();
};

TEST_F(SaveLeftoverSweep, RemovesWhatAWholeSaveOutdatedAndSetsAsideTheRestOnce)
{
    const struct
    {
        const char *file;
        int minutesAgo;
        const char *becomes; // empty: removed
    } cases[] = {
        // A tick's write killed after the last whole save of the session: its state is kept apart.
        {"Save/UserData/UserData.$$$.Ab12Cd", 5, "Save/UserData/UserData.$$$_Unfinished_2024-06-15_12-00-00"},
        // Older than "UserData.xml", which a close wrote after it.
        {"Save/UserData/UserData.$$$.Zz99yy", 30, ""},
        // A second name left by a save, as new as the file it names.
        {"Save/UserData/UserData.xml.tmp", 20, ""},
        // Empty: a kill before anything was written.
        {"Save/UserData/Contacts.xml.QQ11ww", 1, ""},
        {"Save/Feeds/44/UserFeedCollection.xml.x9Y8z7", 50, ""},
        {"Save/Feeds/44/Oats list.xml.Pq7Rs8", 2, "Save/Feeds/44/Oats list.xml_Unfinished_2024-06-15_12-00-00"},
    };
    write(QStringLiteral("Save/UserData/UserData.xml"), "the stables", 20);
    write(QStringLiteral("Save/Feeds/44/UserFeedCollection.xml"), "the own feeds", 40);
    write(QStringLiteral("Save/Feeds/44/Oats list.xml"), "the oats", 40);
    for (const auto &c : cases) {
        const QString file = QString::fromUtf8(c.file);
        write(file, file.endsWith(QStringLiteral(".QQ11ww")) ? QByteArray() : QByteArray("begun: ") + c.file,
              c.minutesAgo);
    }
    const QStringList untouched = {QStringLiteral("Save/UserData/UserData.xml"),
                                   QStringLiteral("Save/Feeds/44/UserFeedCollection.xml"),
                                   QStringLiteral("Save/Feeds/44/Oats list.xml")};
    write(QStringLiteral("Save/UserData/UserData.xml.bak_2024-06-01_08-00-00"), "an older state", 60);
    // Not a folder of the sweep's.
    write(QStringLiteral("Save/ExportImport/North.xml.Ab12Cd"), "not the sweep's", 1);

    const TSaveLeftovers swept = SweepSaveLeftovers(folders(), root.path());

    for (const auto &c : cases) {
        const QString file = QString::fromUtf8(c.file);
        EXPECT_FALSE(root.exists(file)) << c.file;
        if (*c.becomes == '\0')
            continue;
        EXPECT_EQ(root.read(QString::fromUtf8(c.becomes)), QByteArray("begun: ") + c.file) << c.becomes;
        EXPECT_TRUE(swept.SetAside.join(u'\n').contains(root.filePath(QString::fromUtf8(c.becomes)))) << c.becomes;
    }
    EXPECT_EQ(swept.Removed.size(), 4);
    EXPECT_EQ(swept.SetAside.size(), 2);
    EXPECT_TRUE(swept.Failures.isEmpty());
    EXPECT_EQ(root.read(QStringLiteral("Save/UserData/UserData.xml")), "the stables");
    EXPECT_EQ(root.read(QStringLiteral("Save/Feeds/44/Oats list.xml")), "the oats");
    EXPECT_TRUE(root.exists(QStringLiteral("Save/UserData/UserData.xml.bak_2024-06-01_08-00-00")));
    EXPECT_TRUE(root.exists(QStringLiteral("Save/ExportImport/North.xml.Ab12Cd")));
    const QString message = SaveLeftoversMessage(swept);
    EXPECT_TRUE(message.contains(root.filePath(QStringLiteral("Save/UserData/UserData.$$$.Zz99yy"))));
    EXPECT_TRUE(
        message.contains(root.filePath(QStringLiteral("Save/UserData/UserData.$$$_Unfinished_2024-06-15_12-00-00"))));

    // What was set aside is no leftover: the next start has nothing to do.
    const TSaveLeftovers again = SweepSaveLeftovers(folders(), root.path());
    EXPECT_TRUE(again.Empty());
    EXPECT_TRUE(SaveLeftoversMessage(again).isEmpty());
}

// The copies set aside are bounded per file as the history rule's are: the newest few stay, the one
// just set aside among them, and the copies of another file are not counted with them.
TEST_F(SaveLeftoverSweep, KeepsTheNewestFewCopiesOfEachFile)
{
    QStringList earlier;
    for (int day = 1; day <= KeptRecoveryCopies; ++day) {
        earlier << QStringLiteral("Save/UserData/UserData.$$$_Unfinished_2024-06-0%1_08-00-00").arg(day);
        write(earlier.back(), "an earlier session", 60 * 24 * (10 - day));
    }
    write(QStringLiteral("Save/Feeds/44/Oats list.xml_Unfinished_2024-06-01_08-00-00"), "earlier oats", 60 * 24 * 20);
    write(QStringLiteral("Save/UserData/UserData.xml"), "the stables", 20);
    write(QStringLiteral("Save/UserData/UserData.$$$.Ab12Cd"), "the last tick", 5);

    const TSaveLeftovers swept = SweepSaveLeftovers(folders(), root.path());

    ASSERT_EQ(swept.SetAside.size(), 1);
    EXPECT_EQ(root.read(QStringLiteral("Save/UserData/UserData.$$$_Unfinished_2024-06-15_12-00-00")), "the last tick");
    EXPECT_FALSE(root.exists(earlier.front()));
    for (const QString &kept : earlier.mid(1))
        EXPECT_TRUE(root.exists(kept)) << kept.toStdString();
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("Save/UserData")))
                  .entryList({QStringLiteral("UserData.$$$_Unfinished_*")}, QDir::Files)
                  .size(),
              KeptRecoveryCopies);
    EXPECT_TRUE(root.exists(QStringLiteral("Save/Feeds/44/Oats list.xml_Unfinished_2024-06-01_08-00-00")));
}

// A folder outside the data root is never touched, whatever it holds.
TEST_F(SaveLeftoverSweep, TouchesNothingOutsideTheDataRoot)
{
    write(QStringLiteral("elsewhere/UserData.$$$.Ab12Cd"), "", 1);
    write(QStringLiteral("elsewhere/UserData.xml.tmp"), "older", 60);
    write(QStringLiteral("elsewhere/UserData.xml"), "whole", 1);
    const TSaveLeftovers swept =
        SweepSaveLeftovers({root.filePath(QStringLiteral("elsewhere"))}, root.filePath(QStringLiteral("Save")));
    EXPECT_TRUE(swept.Empty());
    EXPECT_TRUE(root.exists(QStringLiteral("elsewhere/UserData.$$$.Ab12Cd")));
    EXPECT_TRUE(root.exists(QStringLiteral("elsewhere/UserData.xml.tmp")));
}

} // namespace
