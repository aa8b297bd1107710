#include "shell/start_of_work.h"

#include "foundation/app_context.h"
#include "foundation/background_writes.h"
#include "foundation/http_client.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/user_preferences.h"
#include "foundation/web_service_urls.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "presentation/change_notifier.h"
#include "presentation/horse_temp_files.h"
#include "shell/backup_reminder.h"
#include "widgets/call_after_paint.h"
#include "shell/child_windows.h"
#include "shell/feed_use_query.h"
#include "shell/local_backup.h"
#include "shell/save_leftovers.h"
#include "shell/shell.h"
#include "shell/shell_context.h"
#include "shell/version_download_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QTreeWidget>

namespace {

// A feed-list file: its document element is exactly FeedList.
bool IsFeedListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4096);
    const int root = head.indexOf("<FeedList");
    if (root < 0)
        return false;
    const char after = root + 9 < head.size() ? head.at(root + 9) : '>';
    return after == '>' || after == ' ' || after == '\r' || after == '\n' || after == '\t';
}

QString GetMyFeedsFeedlistName()
{
    return UpperCaseFirstLetter(TranslateText(QStringLiteral("MyFeedsTxt")).toLower());
}

} // namespace

TStartOfWork::TStartOfWork(TShellContext &shell, QMainWindow &mainWindow, QTreeWidget &tvAll, QMdiArea *mdiArea,
                           HttpClient *http)
    : m_shell(shell), m_mainWindow(mainWindow), m_mdiArea(mdiArea), m_http(http), m_tree(tvAll),
      m_store(m_tree, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder()),
      m_stableUserData(shell.VandrelClasses.get())
{
    // The ticks make anew only the stables the user's input may have changed.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(&m_inputWatch);
    m_inputWatch.SetNavigationTree(&m_tree);
    if (m_mdiArea)
        m_store.TakeOpenWindowsText = [this] { WriteOpenWindowsTypedText(*m_mdiArea, m_store); };
    // The tick's files reach the disk on a thread of their own; whatever copies, moves or replaces
    // them waits for that write.
    m_store.TickWritesWait = false;
    m_store.AutosavePaused = [this] { return m_shell.State.AutosavePauses != 0; };
    SetBackgroundWritesWait([this] { m_store.WaitForTickWrite(); });
    tiAutosave.setObjectName(QStringLiteral("tiAutosave"));
    tiAutosave.setInterval(60000);
    // No tick writes while a long operation (a restore, an import, the move of the data root) has
    // paused the autosave.
    connect(&tiAutosave, &QTimer::timeout, this, [this] {
        if (m_shell.State.AutosavePauses == 0)
            m_store.tiAutosaveTimer();
    });
    connect(&tvAll, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *node) { tvAllDblClick(node); });
    // The feed lists tell whether an own feed is still held before they remove it.
    Nutrition().FeedSystem.IsFeedInUse = [this](int feedID) {
        const TFeedListCollection *quickLists =
            m_shell.VandrelClasses ? m_shell.VandrelClasses->UserFeedListCollection.get() : nullptr;
        return IsfeedInUse(m_tree, quickLists, feedID);
    };
}

TStartOfWork::~TStartOfWork()
{
    tiAutosave.stop();
    SetBackgroundWritesWait(nullptr);
    Nutrition().FeedSystem.IsFeedInUse = nullptr;
}

int TStartOfWork::StoredScreenPct(int length, int screenLength)
{
    return std::min(99, qRound(length * 100.0 / std::max(1, screenLength)));
}

QPoint TStartOfWork::MainWindowCorner(const QRect &screen, QSize frame, int leftPct, int topPct)
{
    const int left = screen.left() + screen.width() * std::max(0, leftPct) / 100;
    const int top = screen.top() + screen.height() * std::max(0, topPct) / 100;
    return {std::max(screen.left(), std::min(left, screen.right() + 1 - frame.width())),
            std::max(screen.top(), std::min(top, screen.bottom() + 1 - frame.height()))};
}

QRect TStartOfWork::MainWindowGeometry(const QRect &screen, int widthPct, int heightPct, bool havePreferences)
{
    const int maxHeight = int(screen.height() * 0.96);
    if (!havePreferences || widthPct <= 0 || heightPct <= 0)
        return {screen.left(), screen.top(), screen.width(), maxHeight};
    const int width = screen.width() * widthPct / 100;
    const int height = std::min(screen.height() * heightPct / 100, maxHeight);
    return {screen.left(), screen.top(), width, height};
}

bool TStartOfWork::StartMainForm()
{
    m_sinceStart.start();
    PlaceMainWindow();
    return InitialiserMain2();
}

void TStartOfWork::PlaceMainWindow()
{
    if (QScreen *screen = m_mainWindow.screen()) {
        const TUserPreferences *preferences =
            m_shell.VandrelClasses ? m_shell.VandrelClasses->UserPreferences() : nullptr;
        // The first start (no preferences of the user's own yet) and a window closed maximised
        // open maximised.
        const bool firstStart =
            !QFile::exists(TPreferences::UserDataFolder() + TVandrelClasses::UserPreferencesFileName);
        if (!preferences || firstStart
            || (preferences->MainScreenWidthPct >= 100 && preferences->MainScreenHeightPct >= 100)) {
            m_mainWindow.setWindowState(m_mainWindow.windowState() | Qt::WindowMaximized);
        } else {
            const QRect place = MainWindowGeometry(screen->availableGeometry(), preferences->MainScreenWidthPct,
                                                   preferences->MainScreenHeightPct, true);
            // move() places the frame, so the title bar stays on the screen.
            m_mainWindow.setWindowState(m_mainWindow.windowState() & ~Qt::WindowMaximized);
            m_mainWindow.resize(place.size());
            const QSize frame = place.size() + m_mainWindow.frameGeometry().size() - m_mainWindow.geometry().size();
            m_mainWindow.move(MainWindowCorner(screen->availableGeometry(), frame, preferences->MainScreenLeftPct,
                                               preferences->MainScreenTopPct));
        }
    }
}

bool TStartOfWork::InitialiserMain2()
{
    InitializeUserSettings();
    // A user who goes for the new version ends the program here, before anything is loaded.
    if (m_shell.State.NewVersionAvailable && ExitForVandrelDownload()) {
        m_endedForDownload = true;
        return false;
    }
    if (!BootAsVersion3())
        return false;
    if (m_shell.State.IsOnline && m_shell.State.Account.HasUserID()) {
        const QString failure = PostUsageRecord();
        if (!failure.isEmpty())
            ShowClassicMessage(failure);
    }
    return true;
}

void TStartOfWork::InitializeUserSettings()
{
    const QString file = TPreferences::UserDataFolder() + QStringLiteral("UserSettings.xml");
    TUserSettings &settings = Nutrition().UserSettings;
    if (QFile::exists(file)) {
        (void)settings.LoadFromFile(file);
        return;
    }
    settings.UserNutrients().InitializeDefault(Nutrition().NutrientOrganizer);
    ShowFailure(settings.SaveToFile(file, true));
}

bool TStartOfWork::BootAsVersion3()
{
    if (m_shell.VandrelClasses)
        m_shell.VandrelClasses->InitTreatments();
    m_store.RestoreHistoryFile();
    TidyCutShortWork();
    TFeedSystem &feeds = Nutrition().FeedSystem;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TUserPreferences *preferences = m_shell.VandrelClasses ? m_shell.VandrelClasses->UserPreferences() : nullptr;
    feeds.LoadGlobalFeedCollection(preferences && preferences->DisableFeedUpdateFromVarnok);
    QApplication::restoreOverrideCursor();
    bool corrupt = false;
    feeds.LoadUserFeedCollection(corrupt);
    // A damaged user feed file ends the program before anything else is loaded or written.
    if (corrupt)
        return false;
    feeds.BuildMergedFeedCollection();
    m_store.UserFeedCollection = feeds.GUserFeedCollection.get();
    BootTvAll();
    THorseTempFiles::RemoveLeftovers(Windows.OpenHorseWorkingFiles ? Windows.OpenHorseWorkingFiles() : QStringList());
    m_loaded = true;
    StartAutosave();
    return true;
}

void TStartOfWork::TidyCutShortWork()
{
    QStringList texts = {
        SaveLeftoversMessage(SweepSaveLeftovers(UserSaveFolders(), TPreferences::Vandrel3RootFolder())),
        KilledBackupsMessage(TidyKilledBackups(TPreferences::DefaultBackupFolder()))};
    texts.removeAll(QString());
    if (!texts.isEmpty())
        ShowClassicMessage(texts.join(QStringLiteral("\r\n\r\n")));
}

void TStartOfWork::BootTvAll()
{
    m_tree.Clear();
    BootFeedListNodes();
    const QString message = m_store.BootStables();
    if (!message.isEmpty())
        ShowClassicMessage(message);
    m_tree.Widget().expandAll();
    // The tree starts on its first stable, shown selected, so that the commands that act on a
    // stable (a new horse) work at once and the user sees which stable they act on.
    if (QTreeWidgetItem *first = m_tree.FindFirstStableNode())
        m_tree.Widget().setCurrentItem(first);
    m_tree.Widget().setVisible(true);
}

void TStartOfWork::BootFeedListNodes()
{
    const QString feedsFolder = TPreferences::FeedsFolder();
    const QString guarantyName = m_shell.State.GuarantyListName;
    TFeedSystem &feeds = Nutrition().FeedSystem;
    if (!guarantyName.isEmpty() && feeds.GGlobalFeedCollection) {
        TFeedList guaranty;
        guaranty.FeedListName = guarantyName;
        guaranty.IsGuarantyFeedList = true;
        guaranty.RepresentFeedsInFeedCollection(feeds.GGlobalFeedCollection.get());
        // A list that cannot be written tells so itself.
        (void)guaranty.SaveToFile(guaranty.FeedListFileName());
    }
    const QStringList files = QDir(feedsFolder).entryList({QStringLiteral("*.xml")}, QDir::Files);
    for (const QString &name : files) {
        const QString path = feedsFolder + name;
        if (!IsFeedListFile(path))
            continue;
        auto list = std::make_unique<TFeedList>();
        if (!list->LoadFromFile(path) || list->FeedListName.isEmpty())
            continue;
        if (list->FeedListName == guarantyName)
            list->IsGuarantyFeedList = true;
        m_tree.AddGlobalFeedlist(std::move(list));
    }
    auto own = std::make_unique<TFeedList>();
    own->FeedListName = GetMyFeedsFeedlistName();
    own->IsUserFeedList = true;
    if (feeds.GUserFeedCollection)
        own->RepresentUserFeedsInFeedCollection(feeds.GUserFeedCollection.get());
    m_tree.AddGlobalFeedlist(std::move(own));
}

void TStartOfWork::StartAutosave()
{
    tiAutosave.start();
    // The first tick writes the whole document, which takes longer than reading it: it comes once
    // the event loop has drawn the tree, so that the user sees the stables first. The history file
    // holds the data as read until then.
    CallAfterNextPaint(*m_tree.Widget().viewport(), this, [this] {
        qCInfo(lcStartup) << "tree shown" << m_sinceStart.elapsed() << "ms after Start";
        if (m_loaded && m_shell.State.AutosavePauses == 0)
            m_store.tiAutosaveTimer();
    });
}

QString TStartOfWork::PostUsageRecord()
{
    if (!m_http)
        return {};
    const int userFeeds =
        Nutrition().FeedSystem.GUserFeedCollection ? Nutrition().FeedSystem.GUserFeedCollection->UserFeedCount() : 0;
    const QUrl url(UsageLogURL(m_shell.State.Account.UserID));
    const HttpResponse reply =
        m_http->post(url, UsageRecordBytes(m_tree.StableCount(), m_tree.HorseCount(), userFeeds), "application/json");
    const QString lead = TranslateText(QStringLiteral("ActivityTxt")) + QStringLiteral(": ")
        + m_shell.State.Account.UserName + QStringLiteral("\r\n") + TranslateText(QStringLiteral("ErrorTxt"))
        + QStringLiteral(" POST = ");
    if (!reply.error.isEmpty() && reply.status == 0)
        return lead + QStringLiteral("\r\n") + reply.error;
    if (reply.status != 200)
        return lead + QString::number(reply.status) + QStringLiteral("\r\nURL = ") + url.toString()
            + QStringLiteral("\r\n ") + TranslateText(QStringLiteral("StatusTxt")) + QStringLiteral(" = ")
            + QString::fromUtf8(reply.body);
    return {};
}

void TStartOfWork::StoreMainWindowPlace(TUserPreferences &preferences) const
{
    QScreen *screen = m_mainWindow.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A maximised window is stored as the whole screen, and opens maximised again.
    const bool maximised = m_mainWindow.isMaximized();
    preferences.MainScreenWidthPct = maximised ? 100 : StoredScreenPct(m_mainWindow.width(), area.width());
    preferences.MainScreenHeightPct = maximised ? 100 : StoredScreenPct(m_mainWindow.height(), area.height());
    if (!maximised) {
        const QPoint corner = m_mainWindow.frameGeometry().topLeft() - area.topLeft();
        preferences.MainScreenLeftPct = std::max(0, StoredScreenPct(corner.x(), area.width()));
        preferences.MainScreenTopPct = std::max(0, StoredScreenPct(corner.y(), area.height()));
    }
}

QStringList TStartOfWork::SaveSessionFiles()
{
    // The last tick's write ends first: the shut-down's files are written after it, never beside it.
    m_store.WaitForTickWrite();
    const QString userData = TPreferences::UserDataFolder();
    QStringList failures;
    const auto note = [&failures](const OperationResult &saved) {
        if (!saved)
            failures << saved.message;
    };
    // The user's own feeds come from their own collection, not from the merged one.
    note(Nutrition().FeedSystem.SaveUserFeedsAtShutDown());
    if (m_shell.VandrelClasses)
        failures << m_shell.VandrelClasses->SaveCatalogues();
    note(Nutrition().UserSettings.SaveToFile(userData + QStringLiteral("UserSettings.xml"), true));
    // The history file goes only once "UserData.xml" was written and read back.
    note(m_store.WriteAtShutDown());
    note(m_shell.Contacts.SaveToXMLFile());
    note(Nutrition().NutrientOrganizer.UserNutrientInformation.StoreUserNutrientFile(
        userData + QStringLiteral("UserNutrientInformation.xml")));
    return failures;
}

int TStartOfWork::AskAfterFailedSaves(const QStringList &failures)
{
    PromptQuestion question;
    question.caption = TranslateText(QStringLiteral("VandrelTxt"));
    question.title = TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("CouldNotSaveTxt"));
    question.text = failures.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n")
        + TranslateKey("SavesFailedTryAgainOrStayTxt");
    question.buttons = {{TranslateKey("TryAgainTxt"), CloseRetry},
                        {TranslateKey("CloseWithoutSavingTxt"), CloseWithoutSaving},
                        {TranslateKey("StayInVandrelTxt"), CloseStay}};
    question.closedResult = CloseStay;
    return UserPrompter().ask(question);
}

TStartOfWork::TCloseOutcome TStartOfWork::FormClose()
{
    if (!m_loaded)
        return TCloseOutcome::NotSaved;
    TUserPreferences *preferences = m_shell.VandrelClasses ? m_shell.VandrelClasses->UserPreferences() : nullptr;
    if (preferences) {
        StoreMainWindowPlace(*preferences);
        preferences->ServerRootURL = TProgramState::ServerRootURL();
    }
    // A save that fails (a full disk) ends nothing by itself: the user tries again, closes without
    // saving, or stays in the program with every change kept.
    bool saved = true;
    for (QStringList failures = SaveSessionFiles(); !failures.isEmpty(); failures = SaveSessionFiles()) {
        const int answer = AskAfterFailedSaves(failures);
        if (answer == CloseRetry)
            continue;
        if (answer != CloseWithoutSaving)
            return TCloseOutcome::Stayed;
        saved = false;
        break;
    }
    tiAutosave.stop();
    // Every user file of this session is on the disk now: the backup copies them. The reminder
    // sets the date of the last backup, which the preferences' file then takes.
    if (saved && preferences
        && TBackupReminder(*preferences, m_tree, m_shell.State, m_http).BackupReminder()
            != TBackupReminder::TOutcome::NotDue
        && m_shell.VandrelClasses)
        ShowFailure(m_shell.VandrelClasses->SaveUserPreferences());
    if (m_shell.VandrelClasses)
        m_shell.VandrelClasses->ReleaseCatalogues();
    const QString temp = TPreferences::TempFolder();
    for (const char *name : {"VarnokFeedBrands.xml", "Varnokreturn.xml", "Synkfeed.xml", "TempFeed.xml", "temp.txt",
                             "nutrientinfo.html", "tempmix.htm", "compareFeeds.html", "temp.html"})
        QFile::remove(temp + QLatin1String(name));
    m_loaded = false;
    if (m_shell.State.NewVersionAvailable && !m_downloadAccepted)
        ExitForVandrelDownload();
    return saved ? TCloseOutcome::Saved : TCloseOutcome::NotSaved;
}

void TStartOfWork::SetWindows(const TTreeWindows &windows)
{
    Windows = windows;
    m_tree.SetStableServices({nullptr, windows.Horses, windows.Stables, &m_stableUserData, windows.Changes});
    if (windows.Changes)
        m_tree.ShowChangesOf(*windows.Changes);
}

bool TStartOfWork::ExitForVandrelDownload()
{
    if (m_downloadAccepted)
        return true;
    m_downloadAccepted = ::ExitForVandrelDownload(m_mainWindow, m_shell.State.NewVersionText);
    return m_downloadAccepted;
}

void TStartOfWork::tvAllDblClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    if (TStable *stable = m_tree.StableOf(node)) {
        if (Windows.Stables)
            stable->ShowfrmStableInfo();
        return;
    }
    if (TFeedList *list = m_tree.FeedListOf(node)) {
        if (!Windows.FeedLists)
            return;
        if (list->IsMixFeedList) {
            list->ShowfrmFeedCalculator(*Windows.FeedLists);
        } else {
            if (list->IsUserFeedList && Nutrition().FeedSystem.GUserFeedCollection) {
                list->Clear();
                list->RepresentFeedsInFeedCollection(Nutrition().FeedSystem.GUserFeedCollection.get());
            }
            list->ShowfrmFeedListInfo(*Windows.FeedLists);
        }
    } else if (THorse *horse = m_tree.HorseOf(node)) {
        if (!Windows.Horses)
            return;
        // Lines of feeds the merged collection lacks stay in the plan; the horse window shows
        // them, so a failed feed update destroys no ration.
        horse->ShowfrmHorseInfo(*Windows.Horses, Windows.Stables);
    } else {
        return;
    }
    if (m_mdiArea)
        CascadeChildWindows(*m_mdiArea);
}
