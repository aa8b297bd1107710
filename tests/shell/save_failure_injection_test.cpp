// A disk that lets the program down at any single step of the saves of a session: each step of the
// history rule at start, the autosave ticks, the shut-down and the backup at closing fails in turn
// (no space, an I/O error), and the next start must read whole files with nothing of the last
// completed save lost.
#include "start_of_work_fixture.h"

#include "foundation/clock.h"
#include "foundation/folder_transfer.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/user_preferences.h"
#include "foundation/vandrel_date.h"
#include "horses/stable.h"
#include "shell/local_backup.h"
#include "shell/vandrel_classes.h"
#include "support/file_fault_injection.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <pugixml.hpp>

namespace {

const QDateTime InjectionDay(QDate(2023, 1, 1), QTime(12, 0));
const QString FromTheLastSession = QStringLiteral("From the last session");
const QString AddedInThisSession = QStringLiteral("Added in this session");

// The XML files below the folder that do not parse whole.
QStringList BrokenXmlFilesBelow(const QString &folder)
{
    QStringList broken;
    QDirIterator files(folder, {QStringLiteral("*.xml"), QStringLiteral("*.$$$")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        pugi::xml_document document;
        if (!document.load_file(QFile::encodeName(path).constData()))
            broken << path;
    }
    return broken;
}

class SaveFailureInjection : public StartOfWorkTest
{
protected:
    // The user of WriteUser, whose last session added a stable and ended without the shut-down:
    // its last tick's history file is on the disk. The data root is kept as it is then.
    void prepareLastSession()
    {
        boot(false);
        WriteUser();
        start();
        work->Tree().AddStableToTVAll(std::make_unique<TStable>(FromTheLastSession));
        work->Store().tiAutosaveTimer();
        work.reset();
        ASSERT_TRUE(snapshot.isValid());
        ASSERT_TRUE(CopyMissingFiles(root.path(), snapshot.path()));
    }

    // The data root as the last session left it.
    void restoreLastSession()
    {
        for (const QFileInfo &entry : QDir(root.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            entry.isDir() ? (void)QDir(entry.filePath()).removeRecursively() : (void)QFile::remove(entry.filePath());
        ASSERT_TRUE(CopyMissingFiles(snapshot.path(), root.path()));
    }

    // A start as the program makes one: the preferences read from their file again.
    void start()
    {
        shell.VandrelClasses->InitUserPreferences();
        shell.VandrelClasses->UserPreferences()->DisableFeedUpdateFromVarnok = true;
        tvAll.clear();
        work = std::make_unique<TStartOfWork>(shell, mainWindow, tvAll, &mdiArea, &http);
        // These tests count the file steps of a session. A tick is made whole in its own call here,
        // so that a busy machine, whose ticks would go on in steps from the event loop, does not
        // move them.
        work->Store().TickStepTime = std::chrono::hours(1);
        ASSERT_TRUE(work->StartMainForm());
        ASSERT_TRUE(waitForFirstTick());
    }

    // Start (the history rule and the first tick), a stable added, ticks up to the fifth, which
    // writes the automatic backups, then the shut-down with Yes to the backup. A save of the
    // shut-down that fails is tried again. With faults given, closeStart is the number of its steps
    // before the shut-down.
    void session(const FileFaultInjection *faults = nullptr, bool saveFails = false)
    {
        start();
        work->Tree().AddStableToTVAll(std::make_unique<TStable>(AddedInThisSession));
        for (int tick = 2; tick <= 5; ++tick)
            work->Store().tiAutosaveTimer();
        // The steps of the ticks are all taken before those of the shut-down are counted.
        work->Store().WaitForTickWrite();
        if (faults)
            closeStart = faults->steps().size();
        if (saveFails)
            prompter.expectQuestion(QStringLiteral("Try again"), TStartOfWork::CloseRetry);
        expectBackupQuestion(mrYes);
        EXPECT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    }

    // The names of the stables that the next start shows.
    QStringList nextStartStables()
    {
        start();
        QStringList names;
        work->Tree().GetStableNames(names);
        work.reset();
        return names;
    }

    // After a kill at killedAt: the next start keeps every stable of whole, and newest exactly when
    // the kill came after newestOnDisk steps; a start that takes the history file says so, and
    // only then. Every XML file is whole.
    void expectNextStartAfterKill(const QStringList &whole, const QString &newest, bool newestOnDisk)
    {
        const auto recoveryCopies = [] {
            return QDir(TPreferences::UserDataFolder()).entryList({QStringLiteral("UserData.xml.bak_*")}, QDir::Files);
        };
        const QStringList copiesBefore = recoveryCopies();
        const QStringList next = nextStartStables();
        EXPECT_EQ(next.contains(newest), newestOnDisk) << next.join(", ").toStdString();
        for (const QString &name : whole) {
            if (name != newest) {
                EXPECT_TRUE(next.contains(name)) << name.toStdString();
            }
        }
        EXPECT_EQ(!prompter.messages().empty(), recoveryCopies() != copiesBefore);
        EXPECT_EQ(BrokenXmlFilesBelow(root.path()), QStringList());
        prompter.clearMessages();
    }

    QTemporaryDir snapshot;
    size_t closeStart = 0;
};

// The number of steps up to and with the one that puts the history file in place: from then on the
// newest state lies whole on the disk.
size_t StepsUntilTheHistoryIsWritten(const std::vector<FileFaultInjection::Step> &steps)
{
    const auto written = std::find_if(steps.begin(), steps.end(), [](const FileFaultInjection::Step &step) {
        return step.kind == TFileStep::Rename && step.fileName.endsWith(QStringLiteral("/UserData.$$$"));
    });
    EXPECT_NE(written, steps.end());
    return size_t(written - steps.begin()) + 1;
}

TEST_F(SaveFailureInjection, EveryStepThatFailsLeavesWholeFilesAndLosesNothing)
{
    FixedClock clock(InjectionDay);
    prepareLastSession();
    // The boot leaves the user's quick lists open, which the first shut-down saves and closes: the
    // steps are counted on a session as every later one runs.
    session();
    restoreLastSession();
    std::vector<FileFaultInjection::Step> steps;
    {
        FileFaultInjection counting;
        session(&counting);
        steps = counting.steps();
    }
    // The shut-down's own saves come before the backup's; a failure among them is asked about.
    const size_t backupStart = size_t(std::find_if(steps.begin(), steps.end(),
                                                   [](const FileFaultInjection::Step &step) {
                                                       return step.fileName.contains(QStringLiteral("Save_01_01_2023"));
                                                   })
                                      - steps.begin());
    ASSERT_LT(closeStart, backupStart);
    // Each start took the last session's history file and said so; nothing else was told.
    ASSERT_FALSE(prompter.messages().empty());
    for (const QString &message : prompter.messages())
        ASSERT_TRUE(message.contains(QStringLiteral("not closed normally"))) << message.toStdString();
    prompter.clearMessages();
    const QStringList expected = nextStartStables();
    ASSERT_EQ(expected.size(), 4);
    ASSERT_TRUE(expected.contains(FromTheLastSession));
    ASSERT_TRUE(expected.contains(AddedInThisSession));
    // Every part of the session has its steps: the history rule, the ticks, the shut-down, the backup.
    const auto stepsOn = [&](const QString &part) {
        return std::count_if(steps.begin(), steps.end(),
                             [&](const FileFaultInjection::Step &step) { return step.fileName.contains(part); });
    };
    EXPECT_GE(stepsOn(QStringLiteral("UserData.xml.bak_")), 1);
    EXPECT_GE(stepsOn(QStringLiteral("UserData.$$$")), 2);
    EXPECT_GE(stepsOn(QStringLiteral("Automatic/UserData.xml")), 2);
    EXPECT_GE(stepsOn(QStringLiteral("Unfinished_Save_01_01_2023_")), 2);
    EXPECT_GE(stepsOn(QStringLiteral("/Save_01_01_2023")), 1);
    EXPECT_GE(stepsOn(QStringLiteral("UserPreferences")), 2);

    for (size_t failing = 0; failing < steps.size(); ++failing) {
        const FileFaultInjection::Step &step = steps[failing];
        SCOPED_TRACE(QStringLiteral("step %1 (%2 %3)")
                         .arg(failing)
                         .arg(step.kind == TFileStep::Write        ? QStringLiteral("write")
                                  : step.kind == TFileStep::Rename ? QStringLiteral("rename")
                                                                   : QStringLiteral("remove"))
                         .arg(step.fileName)
                         .toStdString());
        restoreLastSession();
        prompter.clearMessages();
        const bool asked = failing >= closeStart && failing < backupStart && step.kind != TFileStep::Remove;
        {
            FileFaultInjection faults(int(failing),
                                      failing % 2 ? QStringLiteral("Input/output error")
                                                  : QStringLiteral("No space left on device"));

            session(nullptr, asked);
            ASSERT_TRUE(faults.failed());
            for (size_t same = 0; same < failing; ++same)
                ASSERT_EQ(faults.steps()[same].fileName.toStdString(), steps[same].fileName.toStdString()) << same;
        }
        // The failure was told, unless it only kept the history file from starting as a second
        // name of "UserData.xml", which the first tick writes a moment later.
        const bool firstHistoryCopy = step.fileName.endsWith(QStringLiteral(".$$$.tmp"))
            || (failing > 0 && steps[failing - 1].fileName.endsWith(QStringLiteral(".$$$.tmp")));
        // The history file's removal at the shut-down fails in silence: it is a second name of
        // "UserData.xml" by then.
        const bool historyRemoval = step.kind == TFileStep::Remove;
        if (!firstHistoryCopy && !historyRemoval) {
            // Every start takes the last session's history file and says so; that is not the failure.
            const std::vector<QString> &told = prompter.messages();
            EXPECT_TRUE(asked || std::any_of(told.begin(), told.end(), [](const QString &message) {
                            return !message.contains(QStringLiteral("not closed normally"));
                        }));
        }
        prompter.clearMessages();

        // The next start: no question (the scripted prompter fails on one), no message, whole files,
        // every stable.
        EXPECT_EQ(nextStartStables(), expected);
        EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front().toStdString();
        EXPECT_EQ(BrokenXmlFilesBelow(root.path()), QStringList());
        prompter.clearMessages();
    }
}

// The program killed between any two steps of its shut-down: the disk sees no step from there on.
// The next start takes the newest state that reached the disk whole, and tells when it set another
// aside: once the shut-down's history file is written, the change made after the last tick is kept.
TEST_F(SaveFailureInjection, AKillBetweenAnyTwoStepsOfTheShutDownKeepsTheNewestWholeState)
{
    FixedClock clock(InjectionDay);
    prepareLastSession();
    const QString afterTheLastTick = QStringLiteral("Added after the last tick");
    // The session: its last change comes after its last tick, and the backup is not due.
    const auto closeSession = [&](int killedAt, std::vector<FileFaultInjection::Step> *steps) {
        restoreLastSession();
        start();
        prompter.clearMessages();
        work->Tree().AddStableToTVAll(std::make_unique<TStable>(afterTheLastTick));
        shell.VandrelClasses->UserPreferences()->UserLastBackupDate = Today();
        FileFaultInjection kill(killedAt, QStringLiteral("killed"), FileFaultInjection::AndEveryStepAfter);
        const TStartOfWork::TCloseOutcome closed = work->FormClose();
        if (steps)
            *steps = kill.steps();
        work.reset();
        return closed;
    };
    // The first shut-down also saves and closes the quick lists that the boot left open: the steps
    // are counted on a session as every later one runs.
    ASSERT_EQ(closeSession(-1, nullptr), TStartOfWork::TCloseOutcome::Saved);
    std::vector<FileFaultInjection::Step> steps;
    ASSERT_EQ(closeSession(-1, &steps), TStartOfWork::TCloseOutcome::Saved);
    const QStringList whole = nextStartStables();
    ASSERT_EQ(whole.size(), 4);
    ASSERT_TRUE(whole.contains(afterTheLastTick));
    prompter.clearMessages();
    const size_t newestOnDisk = StepsUntilTheHistoryIsWritten(steps);

    for (size_t killedAt = 0; killedAt < steps.size(); ++killedAt) {
        SCOPED_TRACE(
            QStringLiteral("killed at step %1 (%2)").arg(killedAt).arg(steps[killedAt].fileName).toStdString());
        // Only the history file's removal fails in silence: a second name of "UserData.xml" by then.
        const bool told =
            std::any_of(steps.begin() + std::ptrdiff_t(killedAt), steps.end(),
                        [](const FileFaultInjection::Step &step) { return step.kind != TFileStep::Remove; });
        if (told)
            prompter.expectQuestion(QStringLiteral("killed"), TStartOfWork::CloseWithoutSaving);
        EXPECT_EQ(closeSession(int(killedAt), nullptr),
                  told ? TStartOfWork::TCloseOutcome::NotSaved : TStartOfWork::TCloseOutcome::Saved);
        prompter.clearMessages();

        expectNextStartAfterKill(whole, afterTheLastTick, killedAt >= newestOnDisk);
    }
}

// The program killed between any two steps of the File menu's local backup, which first writes the
// session's stables: the next start takes the newest state that reached the disk whole, and the
// backup has its dated name only when it is whole.
TEST_F(SaveFailureInjection, AKillBetweenAnyTwoStepsOfTheLocalBackupKeepsTheNewestWholeState)
{
    FixedClock clock(InjectionDay);
    prepareLastSession();
    const QString afterTheLastTick = QStringLiteral("Added after the last tick");
    const QString dated = BackupTargetFolder(QString(), InjectionDay.date());
    const auto backUp = [&](int killedAt, std::vector<FileFaultInjection::Step> *steps) {
        restoreLastSession();
        start();
        prompter.clearMessages();
        work->Tree().AddStableToTVAll(std::make_unique<TStable>(afterTheLastTick));
        FileFaultInjection kill(killedAt, QStringLiteral("killed"), FileFaultInjection::AndEveryStepAfter);
        const bool whole =
            BackupLocalTo(dated, true, nullptr, [this] { return WriteSessionUserFiles(work->Store()); }).Complete();
        if (steps)
            *steps = kill.steps();
        work.reset(); // no shut-down follows
        return whole;
    };
    std::vector<FileFaultInjection::Step> steps;
    ASSERT_TRUE(backUp(-1, &steps));
    ASSERT_TRUE(QFileInfo::exists(dated + QStringLiteral("UserData/UserData.xml")));
    const QStringList whole = nextStartStables();
    ASSERT_TRUE(whole.contains(afterTheLastTick));
    prompter.clearMessages();
    const size_t newestOnDisk = StepsUntilTheHistoryIsWritten(steps);

    for (size_t killedAt = 0; killedAt < steps.size(); ++killedAt) {
        SCOPED_TRACE(
            QStringLiteral("killed at step %1 (%2)").arg(killedAt).arg(steps[killedAt].fileName).toStdString());
        const bool completed = backUp(int(killedAt), nullptr);
        EXPECT_EQ(QFileInfo::exists(dated), completed);
        EXPECT_EQ(prompter.messages().empty(), completed) << "a backup cut short is told";
        prompter.clearMessages();
        expectNextStartAfterKill(whole, afterTheLastTick, killedAt >= newestOnDisk);
    }
}

} // namespace
