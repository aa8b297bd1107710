#include "shell/history_leftover.h"
#include "shell/user_data_files.h"
#include "start_of_work_fixture.h"
#include "user_data_store_fixture.h"

#include "foundation/file_keeping.h"
#include "horses/stable.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString Stamp = QStringLiteral("_2024-06-15_12-00-00");

// A stable-collection document without stables, of about that many bytes, told apart by its mark.
QByteArray StatesDocument(const char *mark, int size = 2000)
{
    const QByteArray head = QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<StableCollection><!--") + mark;
    const QByteArray tail = "--></StableCollection>\r\n";
    return head + QByteArray(std::max(0, size - int(head.size() + tail.size())), 'x') + tail;
}

// What lies beside "UserData.xml" when a start finds a leftover of the history file's saves.
enum class History {
    None,       // no history file
    Own,        // a tick's save, bytes of its own
    SecondName, // the start's second name of "UserData.xml"
};

struct LeftoverCase
{
    const char *name;
    History history;
    int historyMinutesAgo; // of the history file, and of "UserData.xml" when it is a second name
    const char *leftover;  // its name in the user-data folder
    QByteArray bytes;
    int leftoverMinutesAgo;
    bool taken;
};

const QByteArray UserDataBytes = StatesDocument("as closed");
const QByteArray TickBytes = StatesDocument("last tick");
const QByteArray KilledBytes = StatesDocument("killed tick");

class HistoryLeftoverRule : public UserDataStoreTest, public ::testing::WithParamInterface<LeftoverCase>
{
protected:
    void write(const QString &name, const QByteArray &bytes, int minutesAgo) const
    {
        root.write(QStringLiteral("UserData/") + name, bytes);
        root.setModified(QStringLiteral("UserData/") + name, now.addSecs(-60 * minutesAgo));
    }
    const QDateTime now = QDateTime::currentDateTime();
};

// A leftover that reads in full as a state of its own and is newer than the history file becomes
// the history file, which the history rule then puts in the place of "UserData.xml"; the older
// files are kept and named in the one message. Any other leftover stays for the sweep of leftovers.
TEST_P(HistoryLeftoverRule, TakesTheNewestWholeSaveOnly)
{
    const LeftoverCase c = GetParam();
    write(QStringLiteral("UserData.xml"), UserDataBytes, 60);
    if (c.history == History::Own)
        write(QStringLiteral("UserData.$$$"), TickBytes, c.historyMinutesAgo);
    if (c.history == History::SecondName) {
        root.setModified(QStringLiteral("UserData/UserData.xml"), now.addSecs(-60 * c.historyMinutesAgo));
        ASSERT_TRUE(KeepFileCopy(store.UserDataFile(), store.HistoryFile()));
    }
    const QString leftover = root.filePath(QStringLiteral("UserData/") + QString::fromLatin1(c.leftover));
    write(QString::fromLatin1(c.leftover), c.bytes, c.leftoverMinutesAgo);

    const TUserDataStore::THistoryRestore restore = TUserDataStore::RestoreUserDataFromHistoryFile(store.HistoryFile());

    const QString olderHistory = store.HistoryFile() + QStringLiteral(".bak") + Stamp;
    const QString olderUserData = store.UserDataFile() + QStringLiteral(".bak") + Stamp;
    if (c.taken) {
        EXPECT_EQ(restore.Outcome, TUserDataStore::THistoryOutcome::Applied) << c.name;
        EXPECT_EQ(ReadAll(store.UserDataFile()), c.bytes) << c.name;
        EXPECT_FALSE(QFile::exists(leftover)) << c.name;
        EXPECT_EQ(ReadAll(olderUserData), UserDataBytes) << c.name;
        EXPECT_TRUE(restore.Message.contains(leftover)) << restore.Message.toStdString();
        EXPECT_TRUE(restore.Message.contains(olderUserData)) << restore.Message.toStdString();
    } else {
        EXPECT_NE(ReadAll(store.UserDataFile()), c.bytes) << c.name;
        EXPECT_EQ(ReadAll(leftover), c.bytes) << c.name;
        EXPECT_FALSE(restore.Message.contains(leftover)) << restore.Message.toStdString();
    }
    // An older tick's save of its own is kept beside them and named; a second name only goes.
    if (c.taken && c.history == History::Own) {
        EXPECT_EQ(ReadAll(olderHistory), TickBytes) << c.name;
        EXPECT_TRUE(restore.Message.contains(olderHistory)) << restore.Message.toStdString();
    } else {
        EXPECT_FALSE(QFile::exists(olderHistory)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryLeftoverRule,
    ::testing::Values(
        LeftoverCase{"a tick killed before its rename", History::Own, 5, "UserData.$$$.Ab12Cd", KilledBytes, 1, true},
        LeftoverCase{"the first tick killed, without a history file", History::None, 0, "UserData.$$$.Ab12Cd",
                     KilledBytes, 1, true},
        // The clock was set back since "UserData.xml" was saved: the session's first tick still
        // came after the start's second name.
        LeftoverCase{"the first tick killed after the clock went back", History::SecondName, -120,
                     "UserData.$$$.Ab12Cd", KilledBytes, 1, true},
        LeftoverCase{"older than the history file", History::Own, 1, "UserData.$$$.Ab12Cd", KilledBytes, 5, false},
        LeftoverCase{"cut in the middle", History::Own, 5, "UserData.$$$.Ab12Cd", KilledBytes.left(1500), 1, false},
        LeftoverCase{"another document element", History::Own, 5, "UserData.$$$.Ab12Cd",
                     "<?xml version=\"1.0\"?>\r\n<FeedList><!--" + QByteArray(2000, 'x') + "--></FeedList>\r\n", 1,
                     false},
        LeftoverCase{"too small for the history rule", History::Own, 5, "UserData.$$$.Ab12Cd",
                     StatesDocument("small", 900), 1, false},
        LeftoverCase{"the bytes of UserData.xml", History::Own, 5, "UserData.$$$.Ab12Cd", UserDataBytes, 1, false},
        // The working name of a second name holds a file that keeps its own name.
        LeftoverCase{"a second name's working name", History::Own, 5, "UserData.$$$.tmp", KilledBytes, 1, false}),
    [](const auto &info) { return std::to_string(info.index); });

// The older history files set aside so are bounded as the copies of "UserData.xml" are: the newest
// few stay, the one just set aside among them.
TEST_F(UserDataStoreTest, OlderHistoryFilesSetAsideAreBounded)
{
    const QDateTime now = QDateTime::currentDateTime();
    root.write(QStringLiteral("UserData/UserData.xml"), UserDataBytes);
    QStringList earlier;
    for (int day = 1; day <= KeptRecoveryCopies; ++day) {
        const QString name = QStringLiteral("UserData/UserData.$$$.bak_2024-06-0%1_08-00-00").arg(day);
        root.write(name, "an earlier state");
        // The earliest copy is the oldest on disk, and the history file older than them all.
        root.setModified(name, now.addDays(day - 10));
        earlier << root.filePath(name);
    }
    root.write(QStringLiteral("UserData/UserData.$$$"), TickBytes);
    root.setModified(QStringLiteral("UserData/UserData.$$$"), now.addDays(-20));
    root.write(QStringLiteral("UserData/UserData.$$$.Ab12Cd"), KilledBytes);

    const THistoryLeftoverTaking taking = TakeNewerHistoryLeftover(store.HistoryFile());

    ASSERT_EQ(taking.OlderKeptAs, store.HistoryFile() + QStringLiteral(".bak") + Stamp);
    EXPECT_EQ(ReadAll(taking.OlderKeptAs), TickBytes);
    EXPECT_EQ(ReadAll(store.HistoryFile()), KilledBytes);
    EXPECT_FALSE(QFile::exists(earlier.front()));
    for (const QString &kept : earlier.mid(1))
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("UserData")))
                  .entryList({QStringLiteral("UserData.$$$.bak_*")}, QDir::Files)
                  .size(),
              KeptRecoveryCopies);
}

// Three sessions: one closes, the next is killed while its first tick renames its save into place,
// after the clock went back an hour. The third reads the stables of that save, and says so.
TEST_F(UserDataStoreTest, AStartReadsTheSaveAKillLeftUnderItsTemporaryName)
{
    addStables({1, 2, 1, 1});
    ASSERT_TRUE(store.WriteAtShutDown());
    const QDateTime closed = QDateTime::currentDateTime().addSecs(3600);
    root.setModified(QStringLiteral("UserData/UserData.xml"), closed);
    QByteArray killed;
    {
        NextStart killedSession(root);
        EXPECT_EQ(killedSession.store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::NotUsed);
        EXPECT_TRUE(killedSession.store.BootStables().isEmpty());
        killedSession.tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Added before the kill")));
        std::string bytes;
        ASSERT_TRUE(killedSession.store.MakeStablesDocument(bytes));
        killed = QByteArray::fromStdString(bytes);
    }
    root.write(QStringLiteral("UserData/UserData.$$$.Qx7Tz2"), killed);

    NextStart next(root);
    EXPECT_EQ(next.store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::Applied);
    ASSERT_FALSE(test.prompter.messages().empty());
    const QString told = test.prompter.messages().back();
    EXPECT_TRUE(told.contains(root.filePath(QStringLiteral("UserData/UserData.$$$.Qx7Tz2")))) << told.toStdString();
    test.prompter.clearMessages();
    EXPECT_TRUE(next.store.BootStables().isEmpty());
    EXPECT_NE(next.tree.GetStable(QStringLiteral("Added before the kill")), nullptr);
    EXPECT_EQ(ReadAll(store.UserDataFile()), killed);
}

} // namespace
