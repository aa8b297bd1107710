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
#include "horses/stable.h"
#include "shell/local_backup.h"
#include "shell/vandrel_classes.h"
#include "support/file_fault_injection.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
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
        ASSERT_TRUE(work->StartMainForm());
        ASSERT_TRUE(waitForFirstTick());
    }

    // Start (the history rule and the first tick), a stable added, ticks up to the fifth, which
    // writes the automatic backups, then the shut-down with Yes to the backup.
    void session()
    {
        start();
        work->Tree().AddStableToTVAll(std::make_unique<TStable>(AddedInThisSession));
        for (int tick = 2; tick <= 5; ++tick)
            work->Store().tiAutosaveTimer();
        expectBackupQuestion(mrYes);
        work->FormClose();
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

    QTemporaryDir snapshot;
};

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
        session();
        steps = counting.steps();
    }
    ASSERT_TRUE(prompter.messages().empty());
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
                         .arg(step.kind == TFileStep::Write ? QStringLiteral("write") : QStringLiteral("rename"))
                         .arg(step.fileName)
                         .toStdString());
        restoreLastSession();
        prompter.clearMessages();
        {
            FileFaultInjection faults(int(failing),
                                      failing % 2 ? QStringLiteral("Input/output error")
                                                  : QStringLiteral("No space left on device"));
            session();
            ASSERT_TRUE(faults.failed());
            for (size_t same = 0; same < failing; ++same)
                ASSERT_EQ(faults.steps()[same].fileName.toStdString(), steps[same].fileName.toStdString()) << same;
        }
        // The failure was told, unless it only kept the history file from starting as a second
        // name of "UserData.xml", which the first tick writes a moment later.
        const bool firstHistoryCopy = step.fileName.endsWith(QStringLiteral(".$$$.tmp"))
            || (failing > 0 && steps[failing - 1].fileName.endsWith(QStringLiteral(".$$$.tmp")));
        if (!firstHistoryCopy) {
            EXPECT_FALSE(prompter.messages().empty());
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

} // namespace
