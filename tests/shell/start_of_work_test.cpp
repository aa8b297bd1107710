/*
 * Runs the program's start and shut-down on a booted data root and checks what they read, write,
 * post, tell and ask. The usual path is boot, WriteUser for a user of two stables and six horses,
 * StartMainForm, the actions under test, then FormClose with the answer to its backup question
 * queued beforehand. The order matters: boot makes the work object, and the user's file must be
 * there before StartMainForm loads it. Results are seen from outside, in files, in the fake
 * service's requests and in the prompter's messages. The placement tests that need no data root
 * check the window arithmetic alone.
 */
#include "start_of_work_fixture.h"

#include "foundation/data_root_relocator.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/user_preferences.h"
#include "horses/stable.h"
#include "horses/stable_fakes.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "shell/data_root_lock.h"
#include "shell/main_form.h"
#include "shell/preferences_windows.h"
#include "shell/shell.h"
#include "shell/start_of_work.h"
#include "shell/user_data_store.h"
#include "support/widget_driver.h"

#include "shell/vandrel_classes.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTreeWidget>

namespace {

// The guaranty list written at start on a full disk: the failure is told once, with its cause.
TEST_F(StartOfWorkTest, AGuarantyListThatCannotBeWrittenIsToldOnce)
{
    boot(false);
    WriteUser();
    const QString guaranty = shell.State.GuarantyListName;
    ASSERT_FALSE(guaranty.isEmpty());
    // The check refuses a write step on a path that holds the guaranty list's name and lets the
    // other steps pass, so the rest of the start can go on. It captures guaranty by reference, so
    // it must be taken out while that string is still alive.
    const TFileFaultCheck previous = SetFileFaultCheck([&guaranty](TFileStep step, const QString &fileName) {
        return step == TFileStep::Write && fileName.contains(guaranty)
            ? OperationResult::failure(QStringLiteral("No space left on device"))
            : OperationResult::success();
    });
    // The result is kept and the earlier check put back before the assertion, because a failed
    // ASSERT leaves the test at once and the fault would then stay in force for the tests that
    // follow.
    const bool started = work->StartMainForm();
    SetFileFaultCheck(previous);
    ASSERT_TRUE(started);
    const std::vector<QString> &told = prompter.messages();
    EXPECT_EQ(
        std::count_if(told.begin(), told.end(), [&](const QString &message) { return message.contains(guaranty); }), 1);
    // The cause is looked for on its own: the count above would also accept a message that names
    // the list without saying why the write failed.
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const QString &message) {
        return message.contains(QStringLiteral("No space left on device"));
    }));
    prompter.clearMessages();
    expectBackupQuestion(mrNo);
    EXPECT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
}

TEST_F(StartOfWorkTest, StartLoadsTheUserAndAutosavesAndTheShutDownWritesItBack)
{
    boot(false);
    const QByteArray user = WriteUser();
    // The tree is hidden beforehand, so that finding it shown after the start proves that the
    // start did it.
    tvAll.setVisible(false);
    ASSERT_TRUE(work->StartMainForm());
    EXPECT_EQ(work->Tree().StableCount(), 2);
    EXPECT_FALSE(tvAll.isHidden());
    // The top level: the guaranty list, the own feeds, then the stables.
    ASSERT_GE(tvAll.topLevelItemCount(), 4);
    EXPECT_EQ(work->Tree().ImageIndexOf(tvAll.topLevelItem(0)), 32);
    EXPECT_EQ(work->Tree().ImageIndexOf(tvAll.topLevelItem(1)), 91);
    EXPECT_TRUE(work->AutosaveTimer().isActive());
    // The interval is in milliseconds, so the autosave comes once a minute.
    EXPECT_EQ(work->AutosaveTimer().interval(), 60000);
    // The first tick, which writes the whole document, waits until the tree has been drawn.
    EXPECT_EQ(work->Store().NoSaves, 0);
    // The history file is compared before the first tick and again after it: the start itself has
    // to provide it, and a tick without changes has to leave the same bytes.
    EXPECT_EQ(ReadAll(work->Store().HistoryFile()), user) << "the history holds the data as read meanwhile";
    ASSERT_TRUE(waitForFirstTick());
    EXPECT_EQ(ReadAll(work->Store().HistoryFile()), user);
    EXPECT_EQ(web.requestCount(QStringLiteral("use_log/")), 0) << "off line nothing is posted";

    // The answer must be queued before FormClose, which asks the question while it runs; mrNo
    // declines the backup.
    expectBackupQuestion(mrNo);
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    EXPECT_FALSE(work->AutosaveTimer().isActive());
    // Byte equality can be asked for because WriteUser returns data that have already been through
    // one load and shut-down. The history file, in contrast, has to be gone after a completed
    // close.
    EXPECT_EQ(ReadAll(work->Store().UserDataFile()), user);
    EXPECT_FALSE(QFile::exists(work->Store().HistoryFile()));
    EXPECT_TRUE(QFile::exists(TPreferences::UserDataFolder() + QStringLiteral("UserPreferences.xml")));
    EXPECT_TRUE(QFile::exists(TPreferences::UserDataFolder() + QStringLiteral("UserSettings.xml")));
}

TEST_F(StartOfWorkTest, ADoubleClickOpensTheWindowOfALoadedStableAndOfItsHorse)
{
    boot(false);
    WriteUser();
    FakeHorseWindows horseWindows;
    FakeStableInfoWindows stableWindows;
    // The fakes are handed over before the start and note the calls made to them, so no real
    // window is opened.
    work->SetWindows({.Horses = &horseWindows, .Stables = &stableWindows, .OpenHorseWorkingFiles = {}});
    ASSERT_TRUE(work->StartMainForm());
    TNavigationTree &tree = work->Tree();
    ASSERT_FALSE(tree.Stables().empty());
    TStable &stable = *tree.Stables().front();
    EXPECT_NE(stable.Services.UserData, nullptr) << "a loaded stable reads the user's breeds for its new horses";

    QTreeWidgetItem *stableNode = tree.FindStableNode(stable.StableName());
    ASSERT_NE(stableNode, nullptr);
    // The tree's own signal is emitted instead of a mouse click, so the test needs no drawn item
    // or position. It has an effect once StartMainForm has run.
    Q_EMIT tvAll.itemDoubleClicked(stableNode, 0);
    // Comparing the whole list also shows that nothing else was called on the stable windows; the
    // horse check below allows other calls beside the open.
    EXPECT_EQ(stableWindows.calls, QStringList{"open " + stable.StableName()});

    // GetHorseNames fills a list passed to it; the lambda called on the spot lets the result be
    // const.
    const QStringList horses = [&] {
        QStringList names;
        tree.GetHorseNames(stable.StableName(), names);
        return names;
    }();
    ASSERT_FALSE(horses.isEmpty());
    Q_EMIT tvAll.itemDoubleClicked(tree.FindHorseNode(stableNode, horses.front()), 0);
    EXPECT_TRUE(horseWindows.calls.contains("open " + horses.front())) << horseWindows.calls.join(", ").toStdString();
    expectBackupQuestion(mrNo);
    work->FormClose();
}

TEST_F(StartOfWorkTest, OnLineWithAUserIDTheUsageRecordIsPosted)
{
    boot(true);
    WriteUser();
    // The ID and the answer of the fake service are set before the start, because the post is
    // expected as soon as StartMainForm returns. The ID becomes part of the address: 17 gives
    // use_log/add/17/.
    shell.State.Account.UserID = 17;
    web.serveWith(QStringLiteral("use_log/"), [](const FakeRequest &) { return FakeReply::withStatus(200); });
    ASSERT_TRUE(work->StartMainForm());
    ASSERT_EQ(web.requestCount(QStringLiteral("use_log/add/17/")), 1);
    const FakeRequest request = web.lastRequest();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
    // The 2 and the 6 are the stables and horses that WriteUser made.
    EXPECT_EQ(request.body, UsageRecordBytes(2, 6, 0));
    expectBackupQuestion(mrNo);
    work->FormClose();
}

TEST_F(StartOfWorkTest, AFailedUsagePostIsToldWithItsStatus)
{
    boot(true);
    shell.State.Account.UserID = 17;
    web.serveWith(QStringLiteral("use_log/"), [](const FakeRequest &) { return FakeReply::withStatus(500, "down"); });
    ASSERT_TRUE(work->StartMainForm());
    // The record is posted once more by a direct call, since its return value carries the failure
    // text with the status and the body of the reply.
    const QString failure = work->PostUsageRecord();
    EXPECT_TRUE(failure.contains(QStringLiteral(" POST = 500"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("down")));
    prompter.clearMessages();
    // A data root with nothing of the user's own is not reminded of a backup at the close.
    work->FormClose();
    EXPECT_TRUE(prompter.questions().empty());
}

// A window placed at a stored share of the screen is stored again as that share, so that it comes
// back at the same size at every start, on screens whose percent is not a whole number of pixels.
TEST(StartOfWorkPlacement, TheStoredShareOfAPlacedWindowIsTheShareItWasPlacedAt)
{
    // Rounding down in both directions would lose a percent: 1% of 1366 is 13 whole pixels, and 13
    // * 100 / 1366 is 0 in whole numbers. The loop runs through the shares from 1 to 99 on four
    // screens, so a share that drifts at one width is found.
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1040), QSize(1280, 1024), QSize(800, 600)}) {
        for (int pct = 1; pct <= 99; ++pct) {
            const QRect place = TStartOfWork::MainWindowGeometry(QRect(QPoint(0, 0), screen), pct, 90, true);
            EXPECT_EQ(TStartOfWork::StoredScreenPct(place.width(), screen.width()), pct)
                << screen.width() << " px wide at " << pct << "%";
        }
    }
    // A window as wide as the screen but not maximised stays below the whole screen's share.
    EXPECT_EQ(TStartOfWork::StoredScreenPct(1366, 1366), 99);
    // A screen width of 0 has no share to work out; the result is 99 and nothing is divided by
    // zero.
    EXPECT_EQ(TStartOfWork::StoredScreenPct(500, 0), 99);
}

// The first start opens maximised; later starts open at the stored share of the screen with the
// frame's top left on it, and a window closed maximised is stored as the whole screen.
TEST_F(StartOfWorkTest, TheMainWindowOpensMaximisedFirstAndAtItsStoredSizeLater)
{
    boot(false);
    WriteUser();
    mainWindow.show();
    TUserPreferences &preferences = *shell.VandrelClasses->UserPreferences();
    const QString stored = TPreferences::UserDataFolder() + TVandrelClasses::UserPreferencesFileName;
    // A first start is one without stored preferences, so the maximised window below means
    // something only if this file is absent.
    ASSERT_FALSE(QFile::exists(stored));
    ASSERT_TRUE(work->StartMainForm());
    EXPECT_TRUE(mainWindow.isMaximized());

    preferences.MainScreenWidthPct = 60;
    preferences.MainScreenHeightPct = 70;
    // The shares are set in the live preferences and saved to the file too, so that both agree on
    // the later start's size.
    ASSERT_TRUE(preferences.SaveToXMLFile(stored));
    // The window is still maximised from the first start; it goes back to normal so that the
    // placing begins from an ordinary window.
    mainWindow.showNormal();
    work->PlaceMainWindow();
    const QRect area = mainWindow.screen()->availableGeometry();
    EXPECT_FALSE(mainWindow.isMaximized());
    // The expected size is worked out from the screen the test runs on and rounds down: an area of
    // 1366 by 744 gives 819 by 520.
    EXPECT_EQ(mainWindow.size(), QSize(area.width() * 60 / 100, area.height() * 70 / 100));
    EXPECT_TRUE(area.contains(mainWindow.frameGeometry().topLeft()));

    mainWindow.showMaximized();
    expectBackupQuestion(mrNo);
    work->FormClose();
    TUserPreferences written;
    ASSERT_TRUE(written.LoadFromXMLFile(stored));
    // 100 is kept for a window closed maximised. One that is merely as wide as the screen is
    // stored as 99, so the two can be told apart at the next start.
    EXPECT_EQ(written.MainScreenWidthPct, 100);
    EXPECT_EQ(written.MainScreenHeightPct, 100);
}

// The main window opens at its stored corner, and a window moved and closed stores where it was.
TEST_F(StartOfWorkTest, TheMainWindowOpensWhereItWasClosed)
{
    boot(false);
    WriteUser();
    mainWindow.show();
    TUserPreferences &preferences = *shell.VandrelClasses->UserPreferences();
    const QString stored = TPreferences::UserDataFolder() + TVandrelClasses::UserPreferencesFileName;
    ASSERT_TRUE(work->StartMainForm());
    preferences.MainScreenWidthPct = 60;
    preferences.MainScreenHeightPct = 70;
    preferences.MainScreenLeftPct = 20;
    preferences.MainScreenTopPct = 10;
    ASSERT_TRUE(preferences.SaveToXMLFile(stored));
    mainWindow.showNormal();
    work->PlaceMainWindow();
    const QRect area = mainWindow.screen()->availableGeometry();
    EXPECT_EQ(mainWindow.frameGeometry().topLeft(),
              area.topLeft() + QPoint(area.width() * 20 / 100, area.height() * 10 / 100));

    // move sets the corner of the frame, the same one that frameGeometry gives. The stored shares
    // cannot simply be cut off: on an area 1366 wide, three tenths are 409 pixels, which is 29.9%,
    // yet 30 is expected back.
    mainWindow.move(area.left() + area.width() * 3 / 10, area.top() + area.height() * 15 / 100);
    expectBackupQuestion(mrNo);
    work->FormClose();
    TUserPreferences written;
    ASSERT_TRUE(written.LoadFromXMLFile(stored));
    EXPECT_EQ(written.MainScreenLeftPct, 30);
    EXPECT_EQ(written.MainScreenTopPct, 15);
}

TEST(MainWindowGeometry, TheCornerIsTheStoredShareKeptOnTheScreen)
{
    struct Case
    {
        const char *what;
        int leftPct;
        int topPct;
        QPoint expected;
    };
    // The area begins 24 pixels down, so the corner has to be counted from its top left and not
    // from zero. 20% and 10% give 273 and 24 + 74 = 98. 90% would be 1229, but a frame 820 wide
    // fits no further right than 1366 - 820 = 546; downwards the limit is 24 + 744 - 520 = 248.
    const QRect screen(0, 24, 1366, 744);
    const QSize frame(820, 520);
    const Case cases[] = {
        {"the top-left corner", 0, 0, {0, 24}},
        {"a share of the screen", 20, 10, {273, 98}},
        {"past the right and bottom edges", 90, 80, {546, 248}},
        {"a negative share is the edge", -5, -5, {0, 24}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TStartOfWork::MainWindowCorner(screen, frame, c.leftPct, c.topPct), c.expected) << c.what;
}

TEST(MainWindowGeometry, HeightAtMost96PercentWidthUnlimited)
{
    const QRect screen(0, 0, 1000, 1000);
    // On this screen 1% is 10 pixels. A height of 99% would be 990 and is held at 960, while a
    // width of 120% goes through as 1200. Without preferences the shares of 0 are ignored: the
    // window gets the full width and the highest height allowed.
    struct Case
    {
        int width, height;
        bool preferences;
        QRect expected;
    } cases[] = {
        {50, 50, true, QRect(0, 0, 500, 500)},
        {120, 99, true, QRect(0, 0, 1200, 960)},
        {80, 96, true, QRect(0, 0, 800, 960)},
        {0, 0, false, QRect(0, 0, 1000, 960)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TStartOfWork::MainWindowGeometry(screen, c.width, c.height, c.preferences), c.expected);
}

// The working files of horse windows that a crash left in the temporary folder go once the user's
// data are loaded; those of an open window and the folder's other files stay.
TEST_F(StartOfWorkTest, TheStartRemovesTheWorkingFilesOfNoOpenHorseWindow)
{
    boot(false);
    WriteUser();
    // The files that go have a number before _start or _temp and end in .xml. Hilltop_start.xml
    // lacks the number and Hilltop_17_start.txt has another ending, so both stay, although they
    // look much alike.
    const struct
    {
        const char *name;
        bool stays;
    } files[] = {
        {"Hilltop_17_start.xml", false},      {"Hilltop_17_temp.xml", false},
        {"Stable 000_2_start.xml", false},    {"_0-3_start.xml", false},
        {"Open_5_start.xml", true},           {"Open_5_temp.xml", true},
        {"Hilltop_HorseNutrients.csv", true}, {"CopyHorse.xml", true},
        {"Hilltop_start.xml", true},          {"Hilltop_17_start.txt", true},
    };
    const QString temp = TPreferences::TempFolder();
    for (const auto &file : files)
        ASSERT_TRUE(SaveBytesToFile(temp + QLatin1String(file.name), "<Horse/>")) << file.name;
    // The open window is named without _start or _temp, so the one entry Open_5 has to protect
    // both of its files. It is set before the start, which does the removing.
    work->Windows.OpenHorseWorkingFiles = [] { return QStringList{QStringLiteral("Open_5")}; };

    ASSERT_TRUE(work->StartMainForm());
    for (const auto &file : files)
        EXPECT_EQ(QFile::exists(temp + QLatin1String(file.name)), file.stays) << file.name;
    expectBackupQuestion(mrNo);
    work->FormClose();
}

// A child window that refuses to close.
TEST_F(StartOfWorkTest, DroppingTheChangesOfOneListKeepsAnOwnFeedAnotherListHolds)
{
    boot(false);
    WriteUser();
    ASSERT_TRUE(work->StartMainForm());
    TFeedSystem &feeds = Nutrition().FeedSystem;
    ASSERT_NE(feeds.GUserFeedCollection, nullptr);
    TFeedList *first = work->Tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("First")));
    TFeedList *second = work->Tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Second")));
    // Both windows open, then two own feeds are made in the first; one also goes into the second.
    ASSERT_TRUE(first->SaveMirrorXML());
    ASSERT_TRUE(second->SaveMirrorXML());
    // Makes an own feed in the collection and puts it into the first list under the same ID. The
    // feed joins the collection before the function returns, so that the next call finds its ID
    // taken and gets another.
    const auto makeOwnFeed = [&](const QString &name) {
        auto feed = std::make_shared<TFeed>();
        feed->FeedName = name;
        feed->FeedSource = TFeedSource::ownersource;
        feed->DryMatter = 88.0;
        feed->VarnokID = feeds.GUserFeedCollection->GetFirstFreeUserFeedID();
        feeds.GUserFeedCollection->AddFeed(feed->VarnokID, feed);
        first->Add(feed->VarnokID, TFeedInfo(2.0, 1.0));
        return feed->VarnokID;
    };
    const int shared = makeOwnFeed(QStringLiteral("Shared mash"));
    const int alone = makeOwnFeed(QStringLiteral("Lonely mash"));
    // Both feeds are written to the file first; otherwise the missing Lonely mash in the file
    // below would prove nothing.
    ASSERT_TRUE(feeds.SaveUserFeedsAndRefresh());
    second->Add(shared, TFeedInfo(2.0, 1.0));

    // The mirror was saved while the first list was still empty, so reloading it takes both feeds
    // out of that list. The feed that no other list holds must then leave the collection and its
    // file as well.
    first->ReloadMirrorXML(); // "No" in the first window
    EXPECT_TRUE(feeds.GUserFeedCollection->HasFeed(shared)) << "the second list holds it";
    EXPECT_FALSE(feeds.GUserFeedCollection->HasFeed(alone)) << "nothing else holds it";
    const QByteArray saved = ReadAll(TFeedSystem::UserFeedFileName());
    EXPECT_TRUE(saved.contains("Shared mash"));
    EXPECT_FALSE(saved.contains("Lonely mash"));
    first->DeleteMirrorXMLFile();
    second->DeleteMirrorXMLFile();
    expectBackupQuestion(mrNo);
    work->FormClose();
}

// A widget that ignores its close event. The MDI window around it asks its widget first and stays
// open when that refuses, which in turn stops the main window from closing.
class StubbornWidget : public QLabel
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

TEST_F(StartOfWorkTest, AChildWindowThatRefusesKeepsTheProgramRunningWithNothingSaved)
{
    boot(false);
    Tmainform mainform(shell);
    // Counts the calls of the shut-down handler. It would agree to close, so a count of 0 shows
    // that the refusal came before the handler was reached and nothing was saved.
    int shutDowns = 0;
    mainform.OnFormClose = [&shutDowns] {
        ++shutDowns;
        return true;
    };
    mainform.show();
    mainform.MdiArea()->addSubWindow(new StubbornWidget)->show();
    // QPointer becomes null when the window is deleted, so it can still be asked after the close;
    // a plain pointer would dangle.
    QPointer<QMdiSubWindow> polite = mainform.MdiArea()->addSubWindow(new QLabel(QStringLiteral("polite")));
    polite->setAttribute(Qt::WA_DeleteOnClose);
    polite->show();
    // The last opened asks first: the polite window closes, the stubborn one refuses.
    EXPECT_FALSE(mainform.close());
    EXPECT_EQ(shutDowns, 0);
    EXPECT_TRUE(mainform.isVisible());
    // WA_DeleteOnClose deletes the window later, from the event loop, so the test has to let the
    // loop run before it counts the windows left.
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return polite.isNull(); }));
    EXPECT_EQ(mainform.MdiArea()->subWindowList().size(), 1);
}

} // namespace

namespace {
TEST_F(StartOfWorkTest, NoAutosaveTickWritesWhileTheAutosaveIsPaused)
{
    boot(false);
    WriteUser();
    ASSERT_TRUE(work->StartMainForm());
    // After this wait the save count is exactly 1, so a count above 1 further down means that
    // another tick has written.
    ASSERT_TRUE(waitForFirstTick());
    // A timer of no interval ticks at every pass of the event loop.
    work->AutosaveTimer().setInterval(0);
    {
        // The pause lasts as long as this object, so the end of the block resumes the autosave.
        AutosavePause pause(&shell.State);
        EXPECT_FALSE(WidgetDriver::WaitUntil([this] { return work->Store().NoSaves > 1; }, 20));
    }
    // The same wait now succeeds, which shows that the pause held the ticks back and not a timer
    // that had stopped.
    EXPECT_TRUE(WidgetDriver::WaitUntil([this] { return work->Store().NoSaves > 1; }, 20));
    // With no interval the timer would go on ticking whenever the event loop runs, also during the
    // close.
    work->AutosaveTimer().stop();
    expectBackupQuestion(mrNo);
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
}
} // namespace

namespace {
// What saves and a backup cut short by a kill left: the start deals with each once and says so,
// and the user's stables are read as last saved.
TEST_F(StartOfWorkTest, TheStartTidiesWhatSavesAndBackupsCutShortLeftAndSaysSo)
{
    boot(false);
    const QByteArray user = WriteUser();
    const QString userData = TPreferences::UserDataFolder();
    const QString backups = TPreferences::DefaultBackupFolder();
    // Four leftovers are laid out: a cut-short tick with content, an empty file beside the feed
    // collection, and two backup folders with a prefix before the name Save_01_01_2023. The first
    // must be kept under another name, the second must go, and one backup must remain under its
    // plain name.
    ASSERT_TRUE(SaveBytesToFile(userData + QStringLiteral("UserData.$$$.Ab12Cd"), "a tick cut short"));
    ASSERT_TRUE(SaveBytesToFile(TPreferences::FeedsFolder() + QStringLiteral("UserFeedCollection.xml.x9Y8z7"), ""));
    ASSERT_TRUE(QDir().mkpath(backups + QStringLiteral("Replaced_Save_01_01_2023_2024-06-15_12-00-00/UserData")));
    ASSERT_TRUE(QDir().mkpath(backups + QStringLiteral("Unfinished_Save_01_01_2023_2024-06-15_12-00-01/UserData")));

    ASSERT_TRUE(work->StartMainForm());

    EXPECT_EQ(work->Tree().StableCount(), 2);
    EXPECT_EQ(ReadAll(work->Store().UserDataFile()), user);
    // The end of the new name is not known beforehand, so the file is searched by pattern; exactly
    // one match is wanted, and it must hold the old content.
    const QStringList aside = QDir(userData).entryList({QStringLiteral("UserData.$$$_Unfinished_*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadAll(userData + aside.front()), "a tick cut short");
    EXPECT_FALSE(QFile::exists(userData + QStringLiteral("UserData.$$$.Ab12Cd")));
    EXPECT_FALSE(QFile::exists(TPreferences::FeedsFolder() + QStringLiteral("UserFeedCollection.xml.x9Y8z7")));
    // The pattern also matches names with a prefix, so a list of this one entry proves that
    // neither the Replaced_ nor the Unfinished_ folder is left.
    EXPECT_EQ(QDir(backups).entryList({QStringLiteral("*Save_*")}, QDir::Dirs),
              QStringList{QStringLiteral("Save_01_01_2023")});
    EXPECT_TRUE(prompter.toldUser(userData + aside.front()));
    EXPECT_TRUE(prompter.toldUser(backups + QStringLiteral("Save_01_01_2023")));
    prompter.clearMessages();
    expectBackupQuestion(mrNo);
    work->FormClose();
}

TEST_F(StartOfWorkTest, AfterTheDataRootMovedTheShutDownWritesIntoTheNewRootAndItsLockGoesWithIt)
{
    boot(false);
    ASSERT_TRUE(LockDataRoot(shell));
    // The path is put together before the move, while the root folder is still the old one; later
    // it serves to show that the old lock is gone.
    const QString oldLock = TPreferences::Vandrel3RootFolder() + TPreferences::DataRootLockName();
    ASSERT_TRUE(QFile::exists(oldLock));
    const QByteArray user = WriteUser();
    ASSERT_TRUE(work->StartMainForm());
    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("moved")));
    // Yes stands for deleting the old data, which is why the old UserData.xml is expected to be
    // missing at the end. The answer is queued before Relocate asks.
    prompter.expectQuestion(QStringLiteral("Delete or keep as backup"), mrYes);
    DataRootRelocator::Steps steps;
    // The relocator takes the locking as steps handed to it; these bind it to this shell, so the
    // shell holds the new root's lock after the move.
    steps.LockNewRoot = [this](const QString &root) { return LockNewDataRoot(shell, root); };
    steps.UnlockNewRoot = [this] { UnlockNewDataRoot(shell); };
    ASSERT_EQ(DataRootRelocator(steps).Relocate(newRoot), DataRootRelocator::Outcome::Moved);

    // The store and the two feed collections were set up under the old root. This call turns them
    // to the new one, and it has to come before FormClose, or the shut-down would write to the old
    // paths.
    FollowMovedDataRoot(shell, *work);

    EXPECT_TRUE(work->Store().HistoryFile().startsWith(newRoot));
    EXPECT_TRUE(Nutrition().FeedSystem.GUserFeedCollection->CollFileName().startsWith(newRoot));
    EXPECT_TRUE(shell.VandrelClasses->UserFeedListCollection->CollFileName().startsWith(newRoot));
    expectBackupQuestion(mrNo);
    ASSERT_EQ(work->FormClose(), TStartOfWork::TCloseOutcome::Saved);
    EXPECT_EQ(ReadAll(newRoot + QStringLiteral("Save/UserData/UserData.xml")), user);
    EXPECT_FALSE(
        QFile::exists(TPreferences::Vandrel3DefaultRootFolder() + QStringLiteral("Save/UserData/UserData.xml")));
    // The lock was never copied: the new root's is this program's own, and the old one's is gone.
    const std::optional<TLockHolder> holder = ReadLockHolder(newRoot + TPreferences::DataRootLockName());
    // The holder is optional and must be there before it is read. Its process number shows that
    // the lock belongs to this running program.
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Process, QCoreApplication::applicationPid());
    EXPECT_TRUE(DataRootLock::InUse(newRoot));
    EXPECT_FALSE(QFile::exists(oldLock));
}

} // namespace
