/*
 * Runs the program's work from start to close on a temporary data root and checks what the close
 * leaves on disk. StartMainForm loads the data and FormClose saves them, asks about a backup when
 * one is due, and tells whether the work was saved, not saved or is to go on. Dialogs and
 * questions have to be given their answers beforehand, since the call that raises them does not
 * return until they are answered. Results are read back from the files rather than from memory.
 * The last tests do the same through the real main window and its commands.
 */
#include "start_of_work_fixture.h"

#include "foundation/clock.h"
#include "foundation/nutrient_info.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "shell/local_backup.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "shell/user_data_store.h"
#include "shell/vandrel_classes.h"
#include "support/url_recorder.h"
#include "support/widget_driver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include <functional>

namespace {

// The moment at which the fixed clocks of these tests stand. The dated backup folder is derived
// from it, so a test that uses that folder needs such a clock.
const QDateTime NewYear(QDate(2023, 1, 1), QTime(12, 0));

QString UserDataFile(const QString &name)
{
    // The folder already ends with a separator, so the name is simply appended.
    return TPreferences::UserDataFolder() + name;
}

// The last backup date the preferences file holds.
TDateTime SavedLastBackupDate()
{
    // A fresh object read from the file, so a date that was changed only in memory does not pass
    // for a saved one.
    TUserPreferences saved;
    EXPECT_TRUE(saved.LoadFromXMLFile(UserDataFile(TVandrelClasses::UserPreferencesFileName)));
    return saved.UserLastBackupDate;
}

// The names of the stables in a user-data file.
QStringList StableNamesIn(const QString &userDataFolder)
{
    // Loads the file through a store and a tree of its own, so that the result shows what a next
    // start would find and the tree of the running session stays untouched. The widget comes first
    // because the tree works on it, and the tree before the store for the same reason.
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, userDataFolder, userDataFolder + QStringLiteral("automatic"));
    store.BootStables();
    QStringList names;
    tree.GetStableNames(names);
    return names;
}

class ShutDownTest : public StartOfWorkTest
{
protected:
    // A second session on the same data root: the preferences are read from their file again.
    void startAgain()
    {
        // The feed update is switched off after this call, on the preferences it leaves in place;
        // set earlier, the switch would be on the object of the session before.
        shell.VandrelClasses->InitUserPreferences();
        shell.VandrelClasses->UserPreferences()->DisableFeedUpdateFromVarnok = true;
        // The new work is built before the old one is destroyed, because the assignment releases
        // the old object last. Both use the same tree widget and client for that moment.
        work = std::make_unique<TStartOfWork>(shell, mainWindow, tvAll, &mdiArea, &http);
        ASSERT_TRUE(work->StartMainForm());
    }

    // Built from NewYear and not from the clock, so it matches the program's folder only under a
    // clock fixed to that day. The result ends with a separator.
    QString backupFolder() const { return TPreferences::DefaultBackupFolder() + BackupFolderName(NewYear.date()); }
};

TEST_F(ShutDownTest, NoToTheBackupQuestionWaitsAFullIntervalAndTheNutrientFileFollowsItsElements)
{
    // Set before the boot, so that every date taken from here on is that of the fixed day.
    FixedClock clock(NewYear);
    boot(false);
    // The user's files have to be on disk before StartMainForm reads them.
    WriteUser();
    ASSERT_TRUE(work->StartMainForm());
    // Refers to the collection inside the nutrition context, which outlives the work object, so
    // the same reference is used again after the restart below.
    TNutrientInfo &own = Nutrition().NutrientOrganizer.UserNutrientInformation;
    own.AddNutrient(QStringLiteral("Calcium"), std::make_unique<TNutrientElement>(QStringLiteral("Ca"), 3, "g"));

    // Default preferences: every 7 days, the last backup 7 days ago.
    expectBackupQuestion(mrNo);
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    ASSERT_EQ(prompter.questions().size(), 1u);
    // Said so that it holds also for a user who never made a backup.
    EXPECT_EQ(prompter.questions()[0].text,
              QStringLiteral("Backup recommended: no backup in the last 7 days.\r\n\r\nBackup now?"));
    // A No is saved as if a backup had been made today, which is what puts the question off for
    // the next full interval.
    EXPECT_EQ(SavedLastBackupDate(), Today());
    EXPECT_FALSE(QDir(backupFolder()).exists()) << "No makes no backup";
    EXPECT_TRUE(QFile::exists(UserDataFile(QStringLiteral("UserNutrientInformation.xml"))));

    // The same day: nothing is asked (the prompter fails on any question); the file of a user
    // who removed every element goes.
    startAgain();
    own.Clear();
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    EXPECT_EQ(prompter.questions().size(), 1u);
    EXPECT_FALSE(QFile::exists(UserDataFile(QStringLiteral("UserNutrientInformation.xml"))));
}

// A tick whose stables are still being made in steps from the event loop when the window closes:
// the shut-down writes every stable as it is then, the ones changed after the tick began included,
// and no history file is left for the next start to take in its place, nor put back by a step.
TEST_F(ShutDownTest, AShutDownDuringATickMadeInStepsWritesEveryStableAsItIsThen)
{
    FixedClock clock(NewYear);
    boot(false);
    WriteUser();
    ASSERT_TRUE(work->StartMainForm());
    ASSERT_TRUE(waitForFirstTick());
    TUserDataStore &store = work->Store();
    // With no time allowed for a step, the tick cannot finish inside the timer call and is left to
    // the event loop, which the assertion on TickRenewing confirms. A normal step time could
    // complete it at once and leave nothing to test.
    store.TickStepTime = std::chrono::nanoseconds(0);
    work->Tree().AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Before the tick")));
    // Gives the tick work for all the stables, the loaded ones as well as the new one.
    store.MarkAllStablesChanged();
    store.tiAutosaveTimer();
    ASSERT_TRUE(store.TickRenewing());
    work->Tree().AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("During the tick")));
    // A backup dated today is not due, so the close asks nothing and needs no prepared answer.
    shell.VandrelClasses->UserPreferences()->UserLastBackupDate = Today();

    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    EXPECT_FALSE(store.TickRenewing());
    // The condition is never true, so this simply runs the event loop for 100 ms. A step still
    // queued after the close would get its turn here and put the history file back, which the next
    // line would find.
    WidgetDriver::WaitUntil([] { return false; }, 100);
    EXPECT_FALSE(QFile::exists(store.HistoryFile()));
    EXPECT_TRUE(prompter.messages().empty());
    const QStringList saved = StableNamesIn(TPreferences::UserDataFolder());
    // Two stables come from the user file and two were added here, one on each side of the start
    // of the tick.
    EXPECT_EQ(saved.size(), 4) << saved.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Before the tick")));
    EXPECT_TRUE(saved.contains(QStringLiteral("During the tick")));
}

// A data folder that holds nothing the user made has nothing to back up: its close asks nothing. A
// stable, or a feed list of the user's own, is reminded of at the next close.
struct MadeByTheUser
{
    const char *name;
    // Adds one thing to the tree of the second session, after its data were loaded.
    std::function<void(TNavigationTree &)> make;
};

class BackupReminderAtShutDown : public ShutDownTest, public ::testing::WithParamInterface<MadeByTheUser>
{
};

// Two sessions on the same fixed day. Since the first close asks nothing and the second one does,
// the silent close cannot have moved the date of the last backup; otherwise the reminder would be
// put off for a user who has just begun.
TEST_P(BackupReminderAtShutDown, ComesOnlyOnceTheUserMadeSomething)
{
    FixedClock clock(NewYear);
    boot(false);
    ASSERT_TRUE(work->StartMainForm());
    // The prompter fails the test on any question.
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    EXPECT_TRUE(prompter.questions().empty());

    startAgain();
    GetParam().make(work->Tree());
    expectBackupQuestion(mrNo);
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    EXPECT_EQ(prompter.questions().size(), 1u);
}

// A single named object is enough, even a stable with nothing in it. Both ways of adding are
// covered because a user may keep feed lists without having any stable.
INSTANTIATE_TEST_SUITE_P(Cases, BackupReminderAtShutDown,
                         ::testing::Values(MadeByTheUser{"stable",
                                                         [](TNavigationTree &tree) {
                                                             tree.AddStableToTVAll(
                                                                 std::make_unique<TStable>(QStringLiteral("First")));
                                                         }},
                                           MadeByTheUser{"feed_list",
                                                         [](TNavigationTree &tree) {
                                                             tree.AddGlobalFeedlist(
                                                                 std::make_unique<TFeedList>(QStringLiteral("Hay")));
                                                         }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShutDownTest, YesBacksUpTheFilesThisShutDownWrote)
{
    FixedClock clock(NewYear);
    boot(false);
    WriteUser();
    ASSERT_TRUE(work->StartMainForm());
    // Exists only in memory until the close saves it. Finding it in the backup therefore shows
    // that the saving came before the copying.
    work->Tree().AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Added today")));
    const QString saveFolder = TPreferences::ActiveSaveFolder();
    ASSERT_TRUE(QDir().mkpath(saveFolder + QStringLiteral("Feeds/61")));
    // The file object is a temporary that closes at the end of the statement, which leaves an
    // empty file. It makes sure that there is something in the folder that the backup could
    // wrongly take along.
    QFile(saveFolder + QStringLiteral("Feeds/61/other.xml")).open(QIODevice::WriteOnly);

    expectBackupQuestion(mrYes);
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);

    const QString backup = backupFolder();
    // The backup has to hold the same bytes as the files just written, and the automatic save next
    // to them is not taken along.
    EXPECT_EQ(ReadAll(backup + QStringLiteral("UserData/UserData.xml")), ReadAll(UserDataFile("UserData.xml")));
    EXPECT_FALSE(QFile::exists(backup + QStringLiteral("UserData/UserData.$$$")));
    EXPECT_TRUE(StableNamesIn(backup + QStringLiteral("UserData/")).contains(QStringLiteral("Added today")));
    EXPECT_EQ(ReadAll(backup + QStringLiteral("UserData/UserSettings.xml")), ReadAll(UserDataFile("UserSettings.xml")));
    EXPECT_TRUE(QFile::exists(backup + QStringLiteral("Feeds/44/UserFeedCollection.xml")));
    EXPECT_FALSE(QDir(backup + QStringLiteral("Feeds/61")).exists()) << "not a country of the program";
    // The date of the backup reached the preferences file.
    EXPECT_EQ(SavedLastBackupDate(), Today());
    EXPECT_TRUE(prompter.messages().empty()) << "the backup of the reminder is silent";
    // This session is off line, so the Yes makes the local backup and sends nothing.
    EXPECT_EQ(web.requestCount(QStringLiteral("vandrel/")), 0);
}

// A state of the connection and the account, with the answer of the service. Both a connection and
// a user ID other than 0 are needed before anything is sent.
struct UploadCase
{
    const char *name;
    bool online;
    int userID;
    int status; // the service's answer (-1: no HTTP reply at all); 0: no upload expected
};

class ServerBackupAtShutDown : public ShutDownTest, public ::testing::WithParamInterface<UploadCase>
{
};

TEST_P(ServerBackupAtShutDown, IsSentOnlyOnLineWithAUserID)
{
    const UploadCase &c = GetParam();
    boot(true);
    WriteUser();
    // Overrides what the boot found, and has to do so before the work starts. The cases thus
    // differ in these two values alone and not in how the program booted.
    shell.State.IsOnline = c.online;
    shell.State.Account.UserID = c.userID;
    web.serveWith(QStringLiteral("use_log/"), [](const FakeRequest &) { return FakeReply::withStatus(200); });
    // A case that expects no upload would still get a good answer if one were sent, so it is the
    // request count below that exposes it, not a failure message.
    const int status = c.status ? c.status : 200;
    // The status is captured by value because the service calls the function later, when a request
    // arrives. A negative status becomes a reply that is not HTTP at all.
    web.serveWith(QStringLiteral("vandrel/create_backup_vandrel/"), [status](const FakeRequest &) {
        return status < 0 ? FakeReply::garbage() : FakeReply::withStatus(status, "refused");
    });
    ASSERT_TRUE(work->StartMainForm());
    expectBackupQuestion(mrYes);
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);

    if (c.status == 0) {
        EXPECT_EQ(web.requestCount(QStringLiteral("vandrel/")), 0);
        return;
    }
    // A connection closed without a reply is tried again by the network layer itself.
    const int requests = web.requestCount(QStringLiteral("vandrel/create_backup_vandrel/"));
    ASSERT_GE(requests, 1);
    // An HTTP answer, good or bad, ends the matter: a refusal with 500 must not make the program
    // send the export again.
    if (c.status > 0) {
        EXPECT_EQ(requests, 1);
    }
    const FakeRequest request = web.lastRequest();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_TRUE(request.body.contains("name=\"user_id\"\r\n\r\n17\r\n"));
    EXPECT_TRUE(request.body.contains("name=\"content\"; filename=\"UserBackup.xml\""));
    EXPECT_TRUE(request.body.contains("<VandrelUserDataExport>"));
    // The two sides are compared as truth values, so the message has to come for each answer other
    // than 200 and must stay away after a 200.
    EXPECT_EQ(prompter.toldUser(QStringLiteral("Server did not save file")), c.status != 200);
    // The export that was sent stays in the temporary folder, whether the server took it or not.
    EXPECT_TRUE(QFile::exists(TPreferences::TempFolder() + QStringLiteral("UserBackup.xml")));
}

// The last two cases each lack one condition and so expect no request; the first three differ only
// in the answer.
INSTANTIATE_TEST_SUITE_P(Cases, ServerBackupAtShutDown,
                         ::testing::Values(UploadCase{"saved", true, 17, 200}, UploadCase{"refused", true, 17, 500},
                                           UploadCase{"no_reply", true, 17, -1}, UploadCase{"offline", false, 17, 0},
                                           UploadCase{"no_user_id", true, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShutDownTest, ABackupThatCannotBeMadeIsToldEvenSilentAndKeepsTheDate)
{
    FixedClock clock(NewYear);
    boot(false);
    TUserPreferences &preferences = *shell.VandrelClasses->UserPreferences();
    // Kept for comparison: a backup that failed must leave the date alone, or the user would not
    // be reminded of the one still missing.
    const TDateTime before = preferences.UserLastBackupDate;
    // A file where the dated folder should be.
    QFile(backupFolder().chopped(1)).open(QIODevice::WriteOnly);
    EXPECT_FALSE(BackupLocal(true, &preferences).Complete());
    EXPECT_TRUE(prompter.toldUser(TranslateText(QStringLiteral("FailedToCreateTxt"))));
    EXPECT_EQ(preferences.UserLastBackupDate, before);

    // With the obstacle gone the same call succeeds. The messages are cleared first, so that the
    // check for silence concerns this second backup alone.
    QFile::remove(backupFolder().chopped(1));
    prompter.clearMessages();
    EXPECT_TRUE(BackupLocal(true, &preferences).Complete());
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(preferences.UserLastBackupDate, Today());

    // Asked for from the menu, the backup tells where the data went.
    EXPECT_TRUE(BackupLocal(false, nullptr).Complete());
    // No preferences were passed to this backup and it is still complete: null means that there is
    // no date to keep. The first argument, false here, is what lets the success be told.
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].endsWith(QStringLiteral("-->:\r\n") + backupFolder()));
}

// A close on a full disk: what could not be saved is asked about once, with each file named once,
// and the answer decides. Try again saves once the disk has room; staying keeps the session going
// with every change; closing without saving leaves the last automatic save for the next start.
struct FailedCloseCase
{
    const char *name;
    // One of the button values of TStartOfWork, which the prompter gives back as the user's
    // choice.
    int answer;
    TStartOfWork::TCloseOutcome outcome;
};

class FailedSaveAtClose : public ShutDownTest, public ::testing::WithParamInterface<FailedCloseCase>
{
};

// All three answers meet the same fault and differ only in what follows from it. For Try again
// both first writes fail and use up their names in the list, so the second attempt gets through
// and the new stable is saved.
TEST_P(FailedSaveAtClose, AsksOnceAndDoesWhatTheUserChose)
{
    const FailedCloseCase &c = GetParam();
    FixedClock clock(NewYear);
    boot(false);
    WriteUser();
    ASSERT_TRUE(work->StartMainForm());
    work->Tree().AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Added today")));
    // Keeps the backup reminder out of the way, so that the one question counted below is the one
    // about the failed save.
    shell.VandrelClasses->UserPreferences()->UserLastBackupDate = Today();
    // The disk is full for the first write of the preferences and of the stables.
    QStringList fullFor = {TVandrelClasses::UserPreferencesFileName, QStringLiteral("UserData.$$$")};
    const TFileFaultCheck previous =
        SetFileFaultCheck([&fullFor](TFileStep step, const QString &fileName) -> OperationResult {
            // The separator in front makes the whole file name match and not just the end of a
            // longer one. Steps other than writing go through.
            for (const QString &full : fullFor)
                if (step == TFileStep::Write && fileName.endsWith(QLatin1Char('/') + full)) {
                    // A name is taken out when it has failed once, which is what gives the disk
                    // room again. Changing the list inside the loop is possible because the
                    // function returns straight after it.
                    fullFor.removeOne(full);
                    return OperationResult::failure(QStringLiteral("No space left on device"));
                }
            return OperationResult::success();
        });
    prompter.expectQuestion(QStringLiteral("No space left on device"), c.answer);
    const TStartOfWork::TCloseOutcome closed = work->FormClose();
    // Put back before any check can end the test, because the installed function refers to the
    // local list fullFor. It also lets the second close of the Stayed case write normally.
    SetFileFaultCheck(previous);
    EXPECT_EQ(closed, c.outcome);

    ASSERT_EQ(prompter.questions().size(), 1u);
    const QString asked = prompter.questions()[0].text;
    // Counts the name rather than looking for it, so a question that told the same file twice
    // would fail.
    EXPECT_EQ(asked.count(TVandrelClasses::UserPreferencesFileName), 1) << asked.toStdString();
    EXPECT_EQ(asked.count(QStringLiteral("UserData.$$$")), 1) << asked.toStdString();
    EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front().toStdString();
    // Read from the disk before the switch, since the Stayed case closes once more and then writes
    // the stable after all.
    const bool kept = StableNamesIn(TPreferences::UserDataFolder()).contains(QStringLiteral("Added today"));
    switch (c.outcome) {
    case TStartOfWork::TCloseOutcome::Saved:
        EXPECT_TRUE(kept);
        EXPECT_FALSE(work->DataLoaded());
        break;
    // Staying must leave the preferences and the feed lists alive as well as the tree, because the
    // session goes on working with them.
    case TStartOfWork::TCloseOutcome::Stayed:
        // Nothing ended: the session goes on, and the next close saves it all.
        EXPECT_TRUE(work->DataLoaded());
        ASSERT_NE(shell.VandrelClasses->UserPreferences(), nullptr);
        ASSERT_NE(shell.VandrelClasses->UserFeedListCollection, nullptr);
        EXPECT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
        EXPECT_TRUE(StableNamesIn(TPreferences::UserDataFolder()).contains(QStringLiteral("Added today")));
        break;
    case TStartOfWork::TCloseOutcome::NotSaved:
        // The last automatic save stays for the next start.
        EXPECT_FALSE(work->DataLoaded());
        // The stable added in this session is lost from the main file, as the user chose.
        EXPECT_FALSE(kept);
        EXPECT_TRUE(QFile::exists(UserDataFile(QStringLiteral("UserData.$$$"))));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailedSaveAtClose,
    ::testing::Values(FailedCloseCase{"TryAgain", TStartOfWork::CloseRetry, TStartOfWork::TCloseOutcome::Saved},
                      FailedCloseCase{"Stay", TStartOfWork::CloseStay, TStartOfWork::TCloseOutcome::Stayed},
                      FailedCloseCase{"CloseWithoutSaving", TStartOfWork::CloseWithoutSaving,
                                      TStartOfWork::TCloseOutcome::NotSaved}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShutDownTest, AcceptingTheNewVersionAtStartEndsBeforeAnythingLoads)
{
    boot(false);
    WriteUser();
    // Set after the boot and before the start, because StartMainForm is what makes the offer.
    shell.State.NewVersionAvailable = true;
    shell.State.NewVersionText = QStringLiteral("3.40");
    // Takes the https address the program opens, so that the test can read it from the list.
    UrlRecorder browser({QStringLiteral("https")});
    QString caption;
    // Prepared before StartMainForm, which shows the dialog and waits in it. The caption is copied
    // out because the dialog is gone by the time it is checked.
    WidgetDriver::AnswerNextModal([&caption](QDialog &dialog) {
        caption = dialog.windowTitle();
        WidgetDriver::Click(dialog, "btnDownloadNow");
    });
    EXPECT_FALSE(work->StartMainForm());
    EXPECT_TRUE(work->EndedForDownload());
    EXPECT_TRUE(caption.contains(QStringLiteral("3.40")));
    // Neither a loaded stable nor a running autosave timer: a timer left on could later write an
    // empty tree over the user's file.
    EXPECT_EQ(work->Tree().StableCount(), 0);
    EXPECT_FALSE(work->AutosaveTimer().isActive());
    EXPECT_TRUE(prompter.toldUser(TranslateText(QStringLiteral("VandrelTerminatesTxt"))));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].toString(), TPreferences::InstallerURL());
    // A close must still be possible after this ending.
    EXPECT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::NotSaved) << "nothing was loaded, so nothing is written";
}

TEST_F(ShutDownTest, ANewVersionPutOffAtStartIsOfferedAgainOnceTheDataAreWritten)
{
    boot(false);
    WriteUser();
    shell.State.NewVersionAvailable = true;
    UrlRecorder browser({QStringLiteral("https")});
    // Answers the offer at the start. The offer at the close is a second dialog and gets an answer
    // of its own below.
    WidgetDriver::AnswerNextModal([](QDialog &dialog) { WidgetDriver::Click(dialog, "btnDownloadLater"); });
    ASSERT_TRUE(work->StartMainForm());
    EXPECT_EQ(work->Tree().StableCount(), 2);

    expectBackupQuestion(mrNo);
    // Starts as false, so that a dialog that never appeared would fail the test too.
    bool writtenWhenOffered = false;
    WidgetDriver::AnswerNextModal([this, &writtenWhenOffered](QDialog &dialog) {
        // Looked at while the dialog is open, which is the moment that counts: accepting leads to
        // the installer, so the data and the preferences have to be on disk and the automatic save
        // gone by then.
        writtenWhenOffered = QFile::exists(work->Store().UserDataFile()) && !QFile::exists(work->Store().HistoryFile())
            && QFile::exists(UserDataFile(TVandrelClasses::UserPreferencesFileName));
        WidgetDriver::Click(dialog, "btnDownloadNow");
    });
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    EXPECT_TRUE(writtenWhenOffered);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].toString(), TPreferences::InstallerURL());
}

class MainWindowWorkCommands : public ShutDownTest
{
protected:
    // The work holds the main window's tree: it goes first.
    ~MainWindowWorkCommands() override { work.reset(); }

    // The window must have applied the boot before the work takes over its tree and its MDI area,
    // and the commands can be connected only when both objects exist.
    void startOnMainWindow()
    {
        mainform = std::make_unique<Tmainform>(shell);
        mainform->ApplyBoot();
        work = std::make_unique<TStartOfWork>(shell, *mainform, *mainform->TreeView(), mainform->MdiArea(), &http);
        // The window may close unless the user chose to stay; a close without saving ends it too.
        // The function looks up the work when it is called, not when it is set.
        mainform->OnFormClose = [this] { return work->FormClose() != TStartOfWork::TCloseOutcome::Stayed; };
        ConnectWorkCommands(*mainform, *work);
        mainform->show();
    }

    // Members of a derived class are destroyed before those of its base, so without the destructor
    // above the window would go while the work still used its tree.
    std::unique_ptr<Tmainform> mainform;
};

TEST_F(MainWindowWorkCommands, TheUpgradeLabelClosesThroughTheShutDownAndOffersOnce)
{
    boot(false);
    WriteUser();
    shell.State.NewVersionAvailable = true;
    startOnMainWindow();
    UrlRecorder browser({QStringLiteral("https")});
    // Puts the offer off at the start, which leaves the label visible as the later way to the new
    // version.
    WidgetDriver::AnswerNextModal([](QDialog &dialog) { WidgetDriver::Click(dialog, "btnDownloadLater"); });
    ASSERT_TRUE(work->StartMainForm());
    work->Tree().AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Added today")));

    auto *label = WidgetDriver::Find<QLabel>(*mainform, "lblGetNewVersion");
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->isHidden());
    WidgetDriver::AnswerNextModal([](QDialog &dialog) { WidgetDriver::Click(dialog, "btnDownloadNow"); });
    expectBackupQuestion(mrNo);
    // The click as the label receives it (a test click would run the queued answer too early).
    const QPointF middle = QRectF(label->rect()).center();
    // Carries the position both in the label and on the screen, as a real release of the left
    // button does.
    QMouseEvent release(QEvent::MouseButtonRelease, middle, label->mapToGlobal(middle), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent returns only after the event was handled, so the question, the saving and the
    // download have taken place by the next line.
    QApplication::sendEvent(label, &release);

    EXPECT_FALSE(mainform->isVisible());
    EXPECT_TRUE(StableNamesIn(TPreferences::UserDataFolder()).contains(QStringLiteral("Added today")));
    EXPECT_EQ(browser.opened.size(), 1) << "the shut-down does not offer it again";
}

// As at start: the window is shown, then its tree is made for the work. The user's data read into
// it are written back at the shut-down byte for byte.
TEST_F(MainWindowWorkCommands, TheTreeMadeAfterTheWindowWasShownWritesTheUserBackByteForByte)
{
    boot(false);
    // Keeps the bytes that were written, as the measure for what the close writes back.
    const QByteArray user = WriteUser();
    mainform = std::make_unique<Tmainform>(shell);
    mainform->ApplyBoot();
    mainform->show();
    work = std::make_unique<TStartOfWork>(shell, *mainform, *mainform->TreeView(), mainform->MdiArea(), &http);
    mainform->OnFormClose = [this] { return work->FormClose() != TStartOfWork::TCloseOutcome::Stayed; };
    ConnectWorkCommands(*mainform, *work);
    // The window is already on the screen, but its tree stays hidden until the work has loaded the
    // data.
    EXPECT_FALSE(mainform->TreeView()->isVisible());

    ASSERT_TRUE(work->StartMainForm());
    EXPECT_EQ(work->Tree().StableCount(), 2);
    EXPECT_TRUE(mainform->TreeView()->isVisible());
    EXPECT_GT(mainform->TreeView()->topLevelItemCount(), 2);

    expectBackupQuestion(mrNo);
    // Closes the window itself, which reaches FormClose through OnFormClose.
    mainform->close();
    EXPECT_FALSE(mainform->isVisible());
    EXPECT_EQ(ReadAll(UserDataFile(QStringLiteral("UserData.xml"))), user);
}

TEST_F(MainWindowWorkCommands, TheRecoveryCommandReadsTheAutomaticBackupIntoAnEmptyTree)
{
    boot(false);
    WriteUser();
    const QString automatic = TPreferences::AutomaticBackupFolder() + QStringLiteral("UserData.xml");
    // Moves the file instead of copying it, so the start finds no user data and the tree begins
    // empty, which the recovery command requires.
    ASSERT_TRUE(QFile::rename(UserDataFile(QStringLiteral("UserData.xml")), automatic));
    startOnMainWindow();
    ASSERT_TRUE(work->StartMainForm());
    ASSERT_EQ(work->Tree().StableCount(), 0);

    QAction *recover = mainform->Command(QStringLiteral("miRecoverAutomaticBackup"));
    ASSERT_NE(recover, nullptr);
    EXPECT_TRUE(recover->isEnabled());
    recover->trigger();
    EXPECT_EQ(work->Tree().StableCount(), 2);
    // Reading the backup a second time into the same tree would make the two stables four.
    recover->trigger();
    EXPECT_EQ(work->Tree().StableCount(), 2) << "a tree with stables is left alone";
    // The recovered stables count as the user's data, so the close asks about a backup.
    expectBackupQuestion(mrNo);
    mainform->close();
}

} // namespace
