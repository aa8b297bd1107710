// The autosave tick of the user-data store: which files it writes and when, what it leaves alone,
// and how a write that fails is told and tried again.
#include "foundation/app_context.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "start_of_work_fixture.h"
#include "support/file_size_limit.h"
#include "support/scripted_prompter.h"
#include "user_data_store_fixture.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

TEST_F(UserDataStoreTest, AutosaveWritesTheHistoryEveryTickAndTheBackupEveryFifth)
{
    addStables({1, 1, 1, 1});
    for (int tick = 1; tick <= 4; ++tick)
        store.tiAutosaveTimer();
    EXPECT_TRUE(QFile::exists(store.HistoryFile()));
    EXPECT_FALSE(QFile::exists(store.AutomaticBackupFile()));
    store.tiAutosaveTimer();
    EXPECT_EQ(ReadAll(store.AutomaticBackupFile()), ReadAll(store.HistoryFile()));
}

// A user of the benchmark's make (many feed lines and weights per horse, groups, archived horses):
// the tick writes the document its lines make, and what is read back is written again byte for
// byte.
TEST_F(UserDataStoreTest, ALargerUserRoundTripsByteForByte)
{
    addStables({6, 20, 10, 20});
    store.tiAutosaveTimer();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
    ASSERT_TRUE(store.SaveStablesXML());

    QByteArray previous;
    for (int pass = 0; pass < 2; ++pass) {
        NextStart next(root);
        TNavigationTree &other = next.tree;
        TUserDataStore &reread = next.store;
        EXPECT_TRUE(reread.BootStables().isEmpty());
        EXPECT_EQ(other.StableCount(), 6);
        ASSERT_TRUE(reread.SaveStablesXML());
        const QByteArray written = ReadAll(reread.UserDataFile());
        if (pass == 1) {
            EXPECT_EQ(written, previous);
        }
        previous = written;
    }
    EXPECT_GT(previous.size(), 200000);
}

ino_t InodeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A tick whose document is the one the last tick wrote leaves the file alone while it lies as
// written; a changed stable, or a file changed or removed behind the store's back, is written.
TEST_F(UserDataStoreTest, ATickRewritesOnlyWhatChangedOrWasTouched)
{
    addStables({2, 3, 1, 1});
    store.tiAutosaveTimer();
    const ino_t first = InodeOf(store.HistoryFile());
    ASSERT_NE(first, 0u);
    store.tiAutosaveTimer();
    EXPECT_EQ(InodeOf(store.HistoryFile()), first) << "nothing changed: not written again";

    tree.Stables().front()->FStableOwner = QStringLiteral("New owner");
    store.MarkStableChanged(*tree.Stables().front());
    store.tiAutosaveTimer();
    EXPECT_NE(InodeOf(store.HistoryFile()), first);
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());

    root.write(QStringLiteral("UserData/UserData.$$$"), "<StableCollection/>");
    store.tiAutosaveTimer();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document()) << "a file changed from outside";

    QFile::remove(store.HistoryFile());
    store.tiAutosaveTimer();
    ASSERT_EQ(store.NoSaves, 5);
    EXPECT_EQ(ReadAll(store.HistoryFile()), document()) << "a removed file";
    EXPECT_EQ(ReadAll(store.AutomaticBackupFile()), document());
}

// A change in any place of a stable reaches the history file at the next tick, which then holds
// byte for byte what a write of the whole document holds. The changes the user makes in a
// stable's window mark that stable; a stable added, removed or renamed, and a horse added, are
// seen without a mark.
struct TickChange
{
    const char *name;
    // Makes the change in the second stable; true when the stable is to be marked.
    std::function<bool(TNavigationTree &, TStable &)> change;
};

class TickChangeReachesTheFile : public UserDataStoreTest, public ::testing::WithParamInterface<TickChange>
{
};

TEST_P(TickChangeReachesTheFile, AtTheNextTickAsTheWholeDocument)
{
    addStables({3, 4, 2, 2});
    store.tiAutosaveTimer();
    const QByteArray before = ReadAll(store.HistoryFile());
    ASSERT_EQ(before, document());
    TStable &stable = *tree.StablesInNameOrder().at(1);
    if (GetParam().change(tree, stable))
        store.MarkStableChanged(stable);
    store.tiAutosaveTimer();
    const QByteArray after = ReadAll(store.HistoryFile());
    EXPECT_NE(after, before);
    EXPECT_EQ(after, document());
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlace, TickChangeReachesTheFile,
    ::testing::Values(TickChange{"StableField",
                                 [](TNavigationTree &, TStable &stable) {
                                     stable.FStableOwner = QStringLiteral("Another owner");
                                     return true;
                                 }},
                      TickChange{"HorseField",
                                 [](TNavigationTree &, TStable &stable) {
                                     stable.GetHorse(stable.HorseNames().front())->HorseOwner = QStringLiteral("Åse");
                                     return true;
                                 }},
                      TickChange{
                          "Ration",
                          [](TNavigationTree &, TStable &stable) {
                              stable.GetHorse(stable.HorseNames().front())->FeedList()->Add(777, TFeedInfo(2.0, 3.5));
                              return true;
                          }},
                      TickChange{"StableDiary",
                                 [](TNavigationTree &, TStable &stable) {
                                     stable.StableDiary = QStringLiteral("Farrier on Monday");
                                     return true;
                                 }},
                      TickChange{"HorseDiary",
                                 [](TNavigationTree &, TStable &stable) {
                                     stable.GetHorse(stable.HorseNames().back())->FDiaryStream =
                                         QByteArray("{\\rtf1 Wormed}");
                                     return true;
                                 }},
                      TickChange{"StableFeedList",
                                 [](TNavigationTree &, TStable &stable) {
                                     stable.StableFeedList->Add(555, TFeedInfo(4.0, 0.0));
                                     return true;
                                 }},
                      TickChange{"DeletedStable",
                                 [](TNavigationTree &tree, TStable &stable) {
                                     tree.DeleteStableNode(tree.FindStableNode(stable.StableName()));
                                     return false;
                                 }},
                      TickChange{"RenamedStable",
                                 [](TNavigationTree &, TStable &stable) {
                                     stable.SetStableName(QStringLiteral("Zz last now"));
                                     return false;
                                 }},
                      TickChange{"AddedHorse",
                                 [](TNavigationTree &, TStable &stable) {
                                     stable.AddHorse(THorse::Create(QStringLiteral("Newcomer")));
                                     return false;
                                 }},
                      TickChange{"AddedStable",
                                 [](TNavigationTree &tree, TStable &) {
                                     tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Aa first now")));
                                     return false;
                                 }}),
    [](const ::testing::TestParamInfo<TickChange> &info) { return std::string(info.param.name); });

// A mark without a change makes the stable anew but writes nothing; one with a change writes the
// whole document again, with the stables that were not marked as the last tick made them.
TEST_F(UserDataStoreTest, AMarkWithoutAChangeWritesNothing)
{
    addStables({3, 2, 1, 1});
    store.tiAutosaveTimer();
    const ino_t first = InodeOf(store.HistoryFile());
    ASSERT_NE(first, 0u);
    TStable &stable = *tree.Stables().front();
    store.MarkStableChanged(stable);
    EXPECT_TRUE(store.StableMarkedChanged(stable));
    EXPECT_FALSE(store.StableMarkedChanged(*tree.Stables().back()));
    store.tiAutosaveTimer();
    EXPECT_FALSE(store.StableMarkedChanged(stable)) << "a tick takes the marks";
    EXPECT_EQ(InodeOf(store.HistoryFile()), first);
    store.MarkAllStablesChanged();
    store.tiAutosaveTimer();
    EXPECT_EQ(InodeOf(store.HistoryFile()), first);
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
}

TEST_F(UserDataStoreTest, AFailedShutDownWriteKeepsTheHistoryFile)
{
    addStables({1, 1, 1, 1});
    store.tiAutosaveTimer();
    // A folder in the place of the file makes the write fail.
    root.write(QStringLiteral("UserData/UserData.xml/blocker"), "x");
    const OperationResult written = store.WriteAtShutDown();
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.message.contains(store.UserDataFile())) << written.message.toStdString();
    EXPECT_TRUE(QFile::exists(store.HistoryFile()));
    // The shut-down asks the user what to do with the failure; the store tells nothing itself.
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A write that stops half-way (a full disk) is told and leaves the file as it was, for the
// history file of a tick and for the user data alike.
TEST_F(UserDataStoreTest, AWriteThatStopsHalfWayKeepsTheFileAndIsTold)
{
    addStables({1, 1, 1, 1});
    store.tiAutosaveTimer();
    ASSERT_TRUE(store.SaveStablesXML());
    const QByteArray history = ReadAll(store.HistoryFile());
    const QByteArray userData = ReadAll(store.UserDataFile());
    addStables({1, 1, 1, 1}, 1);
    bool saved = true;
    {
        FileSizeLimit limit(rlim_t(history.size()));
        store.tiAutosaveTimer();
        saved = store.SaveStablesXML();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(store.HistoryFile()), history);
    EXPECT_EQ(ReadAll(store.UserDataFile()), userData);
    EXPECT_EQ(test.prompter.messages().size(), 2u);
    test.prompter.clearMessages();
}

// A stable that cannot be written fails the save after the stables before it went to the disk:
// the saves of "UserData.xml" and of the automatic backup keep their files as they were, leave no
// temporary file behind and tell the failure once.
TEST_F(UserDataStoreTest, AStableThatCannotBeWrittenHalfWayKeepsTheFileAndIsTold)
{
    addStables({5, 1, 1, 1});
    ASSERT_TRUE(store.SaveStablesXML());
    ASSERT_TRUE(store.SaveStablesAutomaticBackupFile());
    const QDir userData(root.filePath(QStringLiteral("UserData")));
    const QDir automatic(root.filePath(QStringLiteral("Automatic")));
    const QStringList userDataFiles = userData.entryList(QDir::Files | QDir::Hidden);
    const QStringList automaticFiles = automatic.entryList(QDir::Files | QDir::Hidden);
    const QByteArray history = ReadAll(store.HistoryFile());
    const QByteArray saved = ReadAll(store.UserDataFile());
    const QByteArray backup = ReadAll(store.AutomaticBackupFile());
    // The first stables change, so that what reached the disk before the failure differs from the
    // file; the fourth cannot be written.
    const std::vector<TStable *> stables = tree.StablesInNameOrder();
    ASSERT_EQ(stables.size(), 5u);
    stables[0]->FStableOwner = QStringLiteral("Changed before the failure");
    ASSERT_NE(stables[3]->StableFeedList, nullptr);
    stables[3]->StableFeedList->IsMixFeedList = true;
    stables[3]->StableFeedList->FeedMixFeedType = static_cast<TFeedType>(99);

    const std::vector<std::pair<const char *, std::function<bool()>>> saves{
        {"user data", [this] { return store.SaveStablesXML(); }},
        {"automatic backup", [this] { return store.SaveStablesAutomaticBackupFile(); }}};
    for (const auto &[name, save] : saves) {
        SCOPED_TRACE(name);
        test.prompter.clearMessages();
        EXPECT_FALSE(save());
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.messages()[0].contains(stables[3]->StableName()))
            << test.prompter.messages()[0].toStdString();
        EXPECT_EQ(ReadAll(store.HistoryFile()), history);
        EXPECT_EQ(ReadAll(store.UserDataFile()), saved);
        EXPECT_EQ(ReadAll(store.AutomaticBackupFile()), backup);
        EXPECT_EQ(userData.entryList(QDir::Files | QDir::Hidden), userDataFiles);
        EXPECT_EQ(automatic.entryList(QDir::Files | QDir::Hidden), automaticFiles);
    }
    test.prompter.clearMessages();
}

// Stands in for the message box of a tick: while a message is up the event loop runs, and with it
// the autosave timer, which ticks once more.
class TickWhileShownPrompter : public ScriptedPrompter
{
public:
    explicit TickWhileShownPrompter(TUserDataStore &store) : m_store(store) {}
    void showMessage(const QString &text) override
    {
        ScriptedPrompter::showMessage(text);
        if (!m_inMessage) {
            m_inMessage = true;
            m_store.tiAutosaveTimer();
            m_inMessage = false;
        }
    }

private:
    TUserDataStore &m_store;
    bool m_inMessage = false;
};

// Puts a file where the folder is expected, so that every write into the folder fails (whoever
// runs the tests), or gives the folder back.
void BlockFolder(const TempDataRoot &root, const QString &folder, bool blocked)
{
    QDir(root.filePath(folder)).removeRecursively();
    QFile::remove(root.filePath(folder));
    if (blocked)
        root.write(folder, "not a folder");
    else
        ASSERT_TRUE(QDir().mkpath(root.filePath(folder)));
}

// A tick that cannot write the history file tells it once, runs no tick inside its own message,
// stays silent while the failure lasts, writes at the first tick after the cause is gone, and
// tells a new failure again.
TEST_F(UserDataStoreTest, AFailingHistoryIsToldOncePerSpellAndRetriedAtTheNextTick)
{
    addStables({1, 1, 1, 1});
    TickWhileShownPrompter prompter(store);
    const ThreadPrompterScope scope(prompter);
    BlockFolder(root, QStringLiteral("UserData"), true);

    store.tiAutosaveTimer();
    EXPECT_EQ(store.NoSaves, 1) << "no tick inside the tick's own message";
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages().front().contains(store.HistoryFile()));
    store.tiAutosaveTimer();
    store.tiAutosaveTimer();
    EXPECT_EQ(prompter.messages().size(), 1u) << "the same spell of failures";

    BlockFolder(root, QStringLiteral("UserData"), false);
    store.tiAutosaveTimer();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
    EXPECT_EQ(prompter.messages().size(), 1u);

    BlockFolder(root, QStringLiteral("UserData"), true);
    store.tiAutosaveTimer();
    EXPECT_EQ(prompter.messages().size(), 2u) << "a new spell is told";
}

// An automatic backup that fails at the fifth tick is told once and written at the first tick
// that can, not five minutes later.
TEST_F(UserDataStoreTest, AFailingAutomaticBackupIsToldOnceAndRetriedAtTheNextTick)
{
    addStables({1, 1, 1, 1});
    TickWhileShownPrompter prompter(store);
    const ThreadPrompterScope scope(prompter);
    BlockFolder(root, QStringLiteral("Automatic"), true);
    for (int tick = 1; tick <= 7; ++tick)
        store.tiAutosaveTimer();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages().front().contains(store.AutomaticBackupFile()));

    BlockFolder(root, QStringLiteral("Automatic"), false);
    store.tiAutosaveTimer();
    EXPECT_EQ(store.NoSaves, 8);
    EXPECT_EQ(ReadAll(store.AutomaticBackupFile()), document());
    EXPECT_EQ(prompter.messages().size(), 1u);
}

} // namespace
