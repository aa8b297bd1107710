// The autosave tick of the running program writes its files on a thread of its own: the write
// ends with the document the tick made, whatever reads or writes the same files waits for it, and
// a write that fails is told on the program's own thread.
#include "foundation/background_writes.h"
#include "foundation/base64_text.h"
#include "foundation/prompter.h"
#include "horses/stable.h"
#include "shell/user_data_export.h"
#include "start_of_work_fixture.h"
#include "support/fake_progress.h"
#include "support/fake_shell_services.h"
#include "support/file_fault_injection.h"
#include "support/widget_driver.h"
#include "user_data_store_fixture.h"

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The store of the running program: the tick's files are written on a thread of their own.
class BackgroundTick : public UserDataStoreTest
{
protected:
    BackgroundTick()
    {
        store.TickWritesWait = false;
        addStables({4, 3, 2, 2});
    }

    // A change of the first stable, marked as the user's input marks it.
    void changeAStable(const QString &name)
    {
        TStable &stable = *tree.Stables().front();
        stable.SetStableName(name);
        store.MarkStableChanged(stable);
    }
};

TEST_F(BackgroundTick, EveryTickEndsWithItsDocumentOnTheDisk)
{
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());

    // A tick that comes while the write before it runs waits for it, then writes its own state.
    changeAStable(QStringLiteral("Renamed once"));
    store.tiAutosaveTimer();
    changeAStable(QStringLiteral("Renamed twice"));
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
    EXPECT_TRUE(ReadAll(store.HistoryFile()).contains(EncodeBase64Text(QStringLiteral("Renamed twice")).toUtf8()));

    // The fifth tick writes the automatic backup with the history file.
    for (int tick = 3; tick <= 5; ++tick)
        store.tiAutosaveTimer();
    store.WaitForTickWrite();
    EXPECT_EQ(ReadAll(store.AutomaticBackupFile()), document());
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The end of the write reaches the program through its event loop: a failure is told there, once,
// with the file named, and the file keeps what it held.
TEST_F(BackgroundTick, AWriteThatFailsIsToldFromTheEventLoop)
{
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    const QByteArray before = ReadAll(store.HistoryFile());
    changeAStable(QStringLiteral("Not on the disk"));
    {
        FileFaultInjection faults(0, QStringLiteral("No space left on device"), FileFaultInjection::AndEveryStepAfter);
        store.tiAutosaveTimer();
        // The write ends on its own thread; the event loop, given up to five seconds, tells it.
        EXPECT_TRUE(WidgetDriver::WaitUntil([this] { return !test.prompter.messages().empty(); }, 500));
    }
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(store.HistoryFile()));
    EXPECT_TRUE(test.prompter.messages().front().contains(QStringLiteral("No space left on device")));
    EXPECT_EQ(ReadAll(store.HistoryFile()), before);
    test.prompter.clearMessages();

    // The next tick writes what the failed one could not.
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A step ends before a piece that, as the pieces before it cost, would not end within the step's
// time: here each reading of the clock is 5 ms after the one before, so that a piece costs 10 ms,
// and a step of 8 ms makes one piece (the first stable's own elements) where a step that ran until
// its time was spent made two.
TEST_F(BackgroundTick, AStepEndsBeforeAPieceThatWouldOutlastIt)
{
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    const auto now = std::make_shared<std::chrono::nanoseconds>(0);
    store.TickClock = [now] { return *now += std::chrono::milliseconds(5); };
    store.TickStepTime = std::chrono::milliseconds(8);

    store.MarkAllStablesChanged();
    store.tiAutosaveTimer();
    EXPECT_EQ(store.TickPartsLeft(), 4u);
    store.WaitForTickWrite();
    EXPECT_FALSE(store.TickRenewing());
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
}

// A stable of many horses is made over several steps, a few horses a step, and the tick's file
// holds it whole: here each reading of the clock is 1 ms after the one before, so that a step of
// 8 ms makes at most three pieces of the stable of 40 horses.
TEST_F(BackgroundTick, AStableOfManyHorsesIsSpreadOverSteps)
{
    addStables({1, 40, 2, 2}, 1);
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    const auto now = std::make_shared<std::chrono::nanoseconds>(0);
    store.TickClock = [now] { return *now += std::chrono::milliseconds(1); };
    store.TickStepTime = std::chrono::milliseconds(8);
    TStable *large = nullptr;
    for (TStable *stable : tree.Stables())
        if (stable->HorseCollection.TotalCount() == 40)
            large = stable;
    ASSERT_NE(large, nullptr);

    store.MarkStableChanged(*large);
    store.tiAutosaveTimer();
    // The tick's own call is the first step; a turn of the event loop that read the clock made one.
    int steps = 1;
    for (int turn = 0; store.TickRenewing() && turn < 1000; ++turn) {
        EXPECT_EQ(store.TickPartsLeft(), 1u) << "step " << steps;
        const std::chrono::nanoseconds before = *now;
        QCoreApplication::processEvents();
        steps += *now != before ? 1 : 0;
    }
    // The head, 40 horses and the tail, at most three a step (fewer while the cost of a piece made
    // on the real clock before still counts).
    EXPECT_GE(steps, 14);
    store.WaitForTickWrite();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
}

// A tick that makes many stables anew makes them in steps from the event loop, so that the window
// answers between them: its document holds each stable as it was when its part was made, and a
// change made after that goes to the next tick. A stable removed between two steps starts the
// parts over, and no step runs while the autosave is paused.
TEST_F(BackgroundTick, ManyStablesAreMadeInStepsBetweenWhichTheProgramGoesOn)
{
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    store.TickStepTime = std::chrono::nanoseconds(0);
    bool paused = false;
    store.AutosavePaused = [&paused] { return paused; };
    const std::vector<TStable *> order = tree.StablesInNameOrder();
    ASSERT_EQ(order.size(), 4u);
    const auto owner = [](const char *text) { return EncodeBase64Text(QString::fromLatin1(text)).toUtf8(); };
    const auto stepsEnd = [this] { return WidgetDriver::WaitUntil([this] { return !store.TickRenewing(); }, 500); };

    store.MarkAllStablesChanged();
    store.tiAutosaveTimer();
    ASSERT_TRUE(store.TickRenewing()) << "one stable made in the tick's own call";
    order.front()->FStableOwner = QStringLiteral("Owner after its part");
    store.MarkStableChanged(*order.front());
    order.back()->FStableOwner = QStringLiteral("Owner before its part");
    store.MarkStableChanged(*order.back());
    ASSERT_TRUE(stepsEnd());
    store.WaitForTickWrite();
    QByteArray written = ReadAll(store.HistoryFile());
    EXPECT_TRUE(written.contains(owner("Owner before its part")));
    EXPECT_FALSE(written.contains(owner("Owner after its part")));
    // The next tick, ended at once by a wait for its write as a copy of the files waits.
    store.tiAutosaveTimer();
    ASSERT_TRUE(store.TickRenewing());
    store.WaitForTickWrite();
    EXPECT_FALSE(store.TickRenewing());
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());

    store.MarkAllStablesChanged();
    store.tiAutosaveTimer();
    ASSERT_TRUE(store.TickRenewing());
    paused = true;
    WidgetDriver::WaitUntil([] { return false; }, 10);
    EXPECT_TRUE(store.TickRenewing()) << "a step while the autosave is paused";
    const QString removed = order[2]->StableName();
    tree.DeleteStableNode(tree.FindStableNode(removed));
    paused = false;
    ASSERT_TRUE(stepsEnd());
    store.WaitForTickWrite();
    written = ReadAll(store.HistoryFile());
    EXPECT_EQ(written, document());
    EXPECT_FALSE(written.contains(EncodeBase64Text(removed).toUtf8()));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// Each step of the disk in the order it is taken, with whether the program's own thread took it;
// the worker's renaming of the history file is held back a while, so that a path that does not
// wait for the write takes a step of its own (or returns) before it.
class StepLog
{
public:
    explicit StepLog(QString held) : m_held(std::move(held)), m_main(std::this_thread::get_id())
    {
        m_previous = SetFileFaultCheck([this](TFileStep step, const QString &fileName) {
            const bool worker = std::this_thread::get_id() != m_main;
            if (worker && step == TFileStep::Rename && fileName == m_held)
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            note((worker ? QStringLiteral("worker ") : QStringLiteral("main ")) + QString::number(int(step))
                 + QLatin1Char(' ') + fileName);
            return OperationResult::success();
        });
    }
    ~StepLog() { SetFileFaultCheck(std::move(m_previous)); }
    StepLog(const StepLog &) = delete;
    StepLog &operator=(const StepLog &) = delete;

    void note(const QString &entry)
    {
        const std::lock_guard lock(m_mutex);
        m_entries << entry;
    }
    QStringList entries()
    {
        const std::lock_guard lock(m_mutex);
        return m_entries;
    }

private:
    QString m_held;
    std::thread::id m_main;
    std::mutex m_mutex;
    QStringList m_entries;
    TFileFaultCheck m_previous;
};

struct WaitingPath
{
    const char *name;
    std::function<void(TUserDataStore &store, TNavigationTree &tree, const TempDataRoot &root)> run;
};

class PathsWaitForTheTicksWrite : public BackgroundTick, public ::testing::WithParamInterface<WaitingPath>
{
};

TEST_P(PathsWaitForTheTicksWrite, BeforeTheyTouchAFile)
{
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    changeAStable(QStringLiteral("Written on the worker"));
    SetBackgroundWritesWait([this] { store.WaitForTickWrite(); });
    // The tick's own call makes the changed stable whole and begins its write, however loaded the
    // machine is.
    store.TickStepTime = std::chrono::seconds(60);
    const QString history = store.HistoryFile();
    QStringList entries;
    {
        StepLog log(history);
        store.tiAutosaveTimer();
        GetParam().run(store, tree, root);
        log.note(QStringLiteral("done"));
        store.WaitForTickWrite();
        entries = log.entries();
    }
    SetBackgroundWritesWait(nullptr);
    const QString workerRename = QStringLiteral("worker %1 %2").arg(int(TFileStep::Rename)).arg(history);
    const qsizetype renamed = entries.indexOf(workerRename);
    ASSERT_GE(renamed, 0) << entries.join(QLatin1Char('\n')).toStdString();
    for (qsizetype index = 0; index < renamed; ++index)
        EXPECT_TRUE(entries[index].startsWith(QStringLiteral("worker ")))
            << "a step before the write ended: " << entries[index].toStdString();
    EXPECT_LT(renamed, entries.indexOf(QStringLiteral("done")));
    EXPECT_TRUE(test.prompter.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundTick, PathsWaitForTheTicksWrite,
    ::testing::Values(WaitingPath{"ShutDown",
                                  [](TUserDataStore &store, TNavigationTree &, const TempDataRoot &) {
                                      EXPECT_TRUE(store.WriteAtShutDown());
                                  }},
                      WaitingPath{"AutomaticBackup",
                                  [](TUserDataStore &store, TNavigationTree &, const TempDataRoot &) {
                                      EXPECT_TRUE(store.SaveStablesAutomaticBackupFile());
                                  }},
                      WaitingPath{"NextTick",
                                  [](TUserDataStore &store, TNavigationTree &tree, const TempDataRoot &) {
                                      TStable &stable = *tree.Stables().back();
                                      stable.SetStableName(QStringLiteral("Changed again"));
                                      store.MarkStableChanged(stable);
                                      store.tiAutosaveTimer();
                                  }},
                      WaitingPath{"DataRootMoved",
                                  [](TUserDataStore &store, TNavigationTree &, const TempDataRoot &root) {
                                      store.SetFolders(root.filePath(QStringLiteral("Moved/UserData")),
                                                       root.filePath(QStringLiteral("Moved/Automatic")));
                                  }},
                      WaitingPath{"Export",
                                  [](TUserDataStore &, TNavigationTree &tree, const TempDataRoot &root) {
                                      EXPECT_TRUE(
                                          MakeExportBackupFile(tree, root.filePath(QStringLiteral("Export.xml"))));
                                  }},
                      WaitingPath{"ExportBesideTheEventLoop",
                                  [](TUserDataStore &, TNavigationTree &tree, const TempDataRoot &root) {
                                      FakeProgress progress;
                                      EXPECT_TRUE(MakeExportBackupFileAside(
                                          tree, root.filePath(QStringLiteral("Export.xml")), progress));
                                  }},
                      WaitingPath{"PausedAutosave",
                                  [](TUserDataStore &, TNavigationTree &, const TempDataRoot &) {
                                      FakeShellServices shell;
                                      const AutosavePause pause(&shell);
                                  }}),
    [](const ::testing::TestParamInfo<WaitingPath> &info) { return std::string(info.param.name); });

} // namespace
