#include "shell/shell.h"

#include "foundation/app_context.h"
#include "foundation/loaded_http_client.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list_collection.h"
#include "platform/desktop_opener.h"
#include "platform/dialog_prompter.h"
#include "platform/font_database_preload.h"
#include "platform/mailer.h"
#include "platform/progress_window.h"
#include "platform/report_images.h"
#include "presentation/change_notifier.h"
#include "presentation/stable_horse_services.h"
#include "shell/backup_commands.h"
#include "shell/boot.h"
#include "widgets/call_after_paint.h"
#include "shell/deferred_prompter.h"
#include "shell/feed_maintenance_commands.h"
#include "shell/feed_mix_environment_of.h"
#include "shell/horse_drag_copy.h"
#include "shell/mail_hand_off.h"
#include "shell/mail_menu_commands.h"
#include "shell/main_form.h"
#include "shell/main_form_dialogs.h"
#include "shell/main_menu_commands.h"
#include "shell/menu_mnemonics.h"
#include "shell/preferences_windows.h"
#include "shell/shared_dialogs.h"
#include "shell/shell_context.h"
#include "shell/single_instance.h"
#include "shell/splash.h"
#include "shell/stable_collection_commands.h"
#include "shell/start_of_work.h"
#include "shell/tree_commands.h"
#include "shell/tree_feed_list_directory.h"
#include "shell/tree_popup_menu.h"
#include "shell/web_horse_centre.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window_registry.h"
#include "windows/feed_mix_windows.h"
#include "windows/horse/horse_window_registry.h"
#include "windows/stable_window_list.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

Q_LOGGING_CATEGORY(lcStartup, "vandrel.startup", QtWarningMsg)

void ConnectSplashLabels(TfrmSplash &splash, const TProgramState &state, std::function<void()> startWork)
{
    QObject::connect(&splash, &TfrmSplash::StartClicked, &splash, [&splash, startWork] {
        splash.hide();
        if (startWork)
            startWork();
    });
    QObject::connect(&splash, &TfrmSplash::HelpClicked, &splash, [&splash, &state, startWork] {
        if (!state.IsOnline)
            return;
        splash.hide();
        if (startWork)
            startWork();
    });
    QObject::connect(&splash, &TfrmSplash::CloseClicked, &splash, [] { QCoreApplication::exit(0); });
}

TTreeCommandServices TreeCommandServices(TStartOfWork &work, TShellContext &shell)
{
    TTreeCommandServices services;
    services.Contacts = &shell.Contacts;
    services.ShowNode = [&work](QTreeWidgetItem *node) { work.tvAllDblClick(node); };
    services.QuickFeedListNames = [&shell] {
        QStringList names;
        if (shell.VandrelClasses && shell.VandrelClasses->UserFeedListCollection)
            shell.VandrelClasses->UserFeedListCollection->GetFeedListNameList(names);
        return names;
    };
    return services;
}

void ConnectTreeCommands(TTreeCommands &commands, Tmainform &mainform)
{
    for (const char *name : {"miSaveOpenWindowsData", "btnCloseAndSaveWindows"})
        if (QAction *command = mainform.Command(QString::fromLatin1(name)))
            QObject::connect(command, &QAction::triggered, &mainform,
                             [&commands] { commands.miSaveOpenWindowsDataClick(); });
}

void ConnectDataExchangeCommands(Tmainform &mainform, TShellCommands &commands, TFeedMaintenanceCommands &feeds,
                                 TStableCollectionCommands &stables)
{
    auto refresh = [&commands] { commands.Main.States.SetHorseAndStableControlVisibility(); };
    feeds.RefreshCommandStates = refresh;
    stables.RefreshCommandStates = refresh;
    auto command = [&mainform](const QString &name) { return mainform.Command(name); };
    feeds.Connect(command);
    stables.Connect(command);
}

void ConnectWorkCommands(Tmainform &mainform, TStartOfWork &work, std::function<void()> afterRecovery)
{
    // A user who goes for the new version leaves through the normal close, so nothing is lost; the
    // program ends with its main window (the splash does not keep it running).
    QObject::connect(&mainform, &Tmainform::GetNewVersionClicked, &mainform, [&work, &mainform] {
        if (work.ExitForVandrelDownload())
            mainform.close();
    });
    QObject::connect(mainform.Command(QStringLiteral("miRecoverAutomaticBackup")), &QAction::triggered, &mainform,
                     [&work, afterRecovery] {
                         work.Store().miRecoverAutomaticBackupClick();
                         if (afterRecovery)
                             afterRecovery();
                     });
}

TShellCommands::TShellCommands(TShellContext &shell, Tmainform &mainform, TStartOfWork &work,
                               TWebHorseCountFetcher::ClientFactory webClients, TMainFormHooks hooks,
                               TTreeCommandWindows windows, TTreeCommandServices services)
    : Main(shell, mainform, work, std::move(webClients), withTreeDelete(std::move(hooks))),
      Tree(work.Tree(), windows, withStateRenewal(std::move(services)))
{
}

TMainFormHooks TShellCommands::withTreeDelete(TMainFormHooks hooks)
{
    hooks.DeleteSelectedNode = [this] { Tree.popDeleteItemClick(); };
    return hooks;
}

TTreeCommandServices TShellCommands::withStateRenewal(TTreeCommandServices services)
{
    services.RefreshCommandStates = [this] { Main.States.SetHorseAndStableControlVisibility(); };
    return services;
}

namespace {
// Asks whether to try the lock again, with what keeps it from being made; false: the user gives up.
bool AskToRetryDataRootLock(const DataRootLock &lock)
{
    PromptQuestion question;
    question.caption = TranslateText(QStringLiteral("VandrelTxt"));
    question.title = TranslateKey("DataFolderCannotBeLockedTxt");
    question.text = lock.RefusalMessage();
    question.buttons = {{TranslateKey("TryAgainTxt"), mrYes}, {TranslateKey("CloseVandrelTxt"), mrCancel}};
    question.closedResult = mrCancel;
    return UserPrompter().ask(question) == mrYes;
}
} // namespace

bool LockDataRoot(TShellContext &shell)
{
    shell.RootLock = std::make_unique<DataRootLock>(TPreferences::Vandrel3RootFolder());
    for (;;) {
        switch (shell.RootLock->Acquire()) {
        case DataRootLock::TOutcome::Acquired:
            return true;
        case DataRootLock::TOutcome::Unavailable:
            // A root the user may not write to: the saves tell their failures; no other program of
            // the user can write there either.
            shell.RootLock.reset();
            return true;
        case DataRootLock::TOutcome::Failed:
            if (AskToRetryDataRootLock(*shell.RootLock))
                continue;
            break;
        case DataRootLock::TOutcome::HeldHere:
        case DataRootLock::TOutcome::HeldElsewhere:
        case DataRootLock::TOutcome::NotTakenOver:
            ShowClassicMessage(shell.RootLock->RefusalMessage());
            break;
        }
        shell.RootLock.reset();
        return false;
    }
}

int RunVandrel(QApplication &application, FontDatabasePreload *fonts)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    DialogPrompter dialogs;
    SingleInstanceGuard guard;
    if (!guard.TryAcquire()) {
        dialogs.showMessage(SingleInstanceGuard::SecondInstanceMessage());
        return 0;
    }

    // The program-wide instances and the boot.
    InstallLocalReportImages();
    AppContext context;
    LoadedHttpClient http;
    DeferredPrompter prompter(dialogs);
    TShellContext shell;
    BootEnvironment environment;
    environment.http = &http;
    environment.prompter = &prompter;
    TBoot boot(context, shell, environment);
    // What is told before the data root's texts are read is told in the texts shipped with the program.
    boot.LoadShippedTranslations();
    // The data root is known once its override is read. A second program on it is refused before
    // anything there is read or written: each would take the other's live files for a crash's.
    boot.ReadRootFolderOverride();
    if (!LockDataRoot(shell)) {
        prompter.Flush();
        return 0;
    }
    // The main window (its icons come from the data folders) is built while the on-line test is
    // under way; the boot's results reach it once the boot has the ones it shows.
    boot.BeginInDataRoot();
    Tmainform mainform(shell);
    qCDebug(lcStartup) << "main window made after" << sinceStart.elapsed() << "ms";
    boot.CompleteForWindows();
    mainform.ApplyBootState();

    // The main window is shown as soon as it holds the boot's results, the splash over it at once,
    // and both are drawn while the boot reads the reference data they do not show: the event loop
    // turns before each of its steps, so a window is drawn as soon as the window manager has shown
    // it. No input reaches them before the message loop runs, and by then the boot is complete and
    // every command is connected.
    if (fonts)
        fonts->WaitUntilRead();
    TfrmSplash splash(mainform);
    QObject::connect(&mainform, &Tmainform::FirstShown,
                     [&sinceStart] { qCInfo(lcStartup) << "main window shown after" << sinceStart.elapsed() << "ms"; });
    mainform.show();
    // What the user waits for at the start: the main window drawn on the screen.
    CallAfterNextPaint(
        mainform, &mainform,
        [&sinceStart] { qCInfo(lcStartup) << "main window painted after" << sinceStart.elapsed() << "ms"; }, 60000);
    splash.show();
    const auto drawWhatIsShown = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    drawWhatIsShown();
    // The menus show their titles alone till now; their entries come before any input.
    mainform.MakeMenuEntries();
    if (boot.CompleteReferenceData(drawWhatIsShown) != BootStatus::Completed) {
        prompter.Flush();
        return 1;
    }
    qCDebug(lcStartup) << "boot done after" << sinceStart.elapsed() << "ms";
    mainform.ApplyBootChoices();
    TSharedDialogs sharedDialogs(&mainform);
    // The model's long operations (a restore, an export of stables, the feeds' update) report to
    // the shared progress window, which is the main window's and goes with it.
    context.progress = &sharedDialogs.Progress();
    const auto progressGone = qScopeGuard([&context] { context.progress = nullptr; });
    qCDebug(lcStartup) << "splash shown after" << sinceStart.elapsed() << "ms";

    // The user's work with its tree, and the object windows that show the tree's objects: one
    // registry keeps them, one notifier tells them and the tree of changes. The tree and the
    // windows refer to each other, so the windows are handed to the work once they exist.
    TStartOfWork work(shell, mainform, *mainform.TreeView(), mainform.MdiArea(), &http);
    TChangeNotifier changes;
    TWindowRegistry windowRegistry(*mainform.MdiArea());
    TTreeFeedListDirectory feedListDirectory(work.Tree(), shell);
    TStableHorseServices horseStables([&work](const THorse &horse) { work.Tree().SelectHorseNode(horse); },
                                      &feedListDirectory);
    THorseWindowRegistry horseWindows(windowRegistry, &horseStables, &changes);
    TFeedListWindowRegistry feedListWindows(windowRegistry, &changes);
    // The active stable window's menu joins the main window's menus.
    StableWindowList stableWindows(windowRegistry,
                                   StableWindowEnvironment{[&work] {
                                                               QStringList names;
                                                               work.Tree().GetStableNames(names);
                                                               return names;
                                                           },
                                                           &shell.Contacts, &feedListWindows, mainform.menuBar(),
                                                           [&mainform] { AssignMenuMnemonics(*mainform.menuBar()); }},
                                   &changes);
    feedListWindows.SetFeedListDirectory(&feedListDirectory);
    horseStables.SetFeedListWindows(&feedListWindows);
    feedListWindows.Lookups = &feedListDirectory;
    feedListWindows.RequirementCountryChoices = [&shell] { return shell.EPChoices; };
    // The new-feed page's feed-mix button runs the main window's own command.
    feedListWindows.NewFeedMixCommand = [&mainform] {
        if (QAction *command = mainform.Command(QStringLiteral("btnNewFeedMix")))
            command->trigger();
    };
    TFeedMixWindows feedMixWindows(windowRegistry, FeedMixEnvironmentOf(shell, work, horseWindows), &changes);
    feedListWindows.FeedMixWindowOpener = [&feedMixWindows](TFeedList &list) {
        feedMixWindows.ShowFeedMixWindow(list);
    };
    work.SetWindows({&horseWindows, &stableWindows, &feedListWindows, &changes,
                     [&horseWindows] { return horseWindows.WorkingFileStems(); }});

    // The contacts, find and server dialogs, and the windows kept once per run, which the other
    // windows open through the application context; e-mail goes to the desktop's mail client
    // through the e-mail dialog.
    XdgEmailMailer mailer;
    // Web pages, e-mail links and files open through the desktop's opener; a failure is told.
    TDesktopOpener desktopOpener;
    TMainFormDialogs mainDialogs(shell, mainform, work, http);
    mainDialogs.Windows().SetMailer(&mailer);
    mainDialogs.SetChangeNotifier(&changes);
    TDialogMailHandOff mailHandOff(mainDialogs.Windows());
    TWebHorseCentre webHorses(shell, mainform, work, http);
    // The commands of the main window and of the tree.
    TMainFormHooks hooks;
    hooks.HideSplash = [&splash] { splash.hide(); };
    hooks.HideProgressWindow = [&sharedDialogs] { sharedDialogs.HideProgress(); };
    hooks.ShowNewFeedPage = NewFeedPageOpener(feedListWindows);
    TTreeCommandServices treeServices = TreeCommandServices(work, shell);
    treeServices.Mail = &mailHandOff;
    // The web-horse count is asked for on a thread of its own, with a client of its own.
    TShellCommands commands(
        shell, mainform, work, [] { return std::make_unique<LoadedHttpClient>(); }, std::move(hooks),
        {&horseWindows, &stableWindows, &feedListWindows, &windowRegistry}, std::move(treeServices));
    webHorses.RefreshCommandStates = [&commands] { commands.Main.States.SetHorseAndStableControlVisibility(); };
    TTreePopupMenu treePopup(commands.Tree, *mainform.TreeView());
    TFeedMaintenanceCommands feedMaintenance(shell, commands.Tree);
    TStableCollectionCommands stableCollections(commands.Tree, mainform.MdiArea());
    ConnectDataExchangeCommands(mainform, commands, feedMaintenance, stableCollections);
    TTreeDragCopy treeDrag(commands.Tree, *mainform.TreeView());
    TMainMenuCommands menuCommands(shell, mainform, work.Tree(), changes);

    // What the main window's and the splash's controls start.
    auto startWork = [&work, &mainform, &commands] {
        if (work.DataLoaded())
            return;
        if (!work.StartMainForm()) {
            const int code = work.EndedForDownload() ? 0 : 1;
            QTimer::singleShot(0, &mainform, [code] { QCoreApplication::exit(code); });
            return;
        }
        commands.Main.States.SetHorseAndStableControlVisibility();
    };
    ConnectSplashLabels(splash, shell.State, startWork);
    ConnectTreeCommands(commands.Tree, mainform);
    ConnectMailMenuCommands(mainform, work.Tree());
    // Stables read back by the recovery hide the command again.
    ConnectWorkCommands(mainform, work, [&commands] { commands.Main.States.SetHorseAndStableControlVisibility(); });
    mainform.OnFormClose = [&work] { return work.FormClose() != TStartOfWork::TCloseOutcome::Stayed; };
    // The preferences window, opened by the main window's settings commands and, through the shell's
    // windows, by the other windows.
    TPreferencesKeeper preferences([&shell, &mainform, &work, &feedListWindows] {
        return ShellPreferencesEnvironment(shell, mainform, &work, &feedListWindows);
    });
    preferences.SetChangeNotifier(&changes);
    preferences.ConnectCommands(mainform);
    mainDialogs.Windows().PreferencesPage = [&preferences](const QString &page, const QString &quickFeedList) {
        preferences.ShowPreferencesPage(page, quickFeedList);
    };
    TBackupCommands backups(shell, mainform, work,
                            {&http, [&commands] { return commands.Tree.miSaveOpenWindowsDataClick(); },
                             [&commands] { commands.Main.States.SetHorseAndStableControlVisibility(); }, &changes});

    splash.raise();
    // The messages of the boot appear over the windows once the message loop runs.
    QTimer::singleShot(0, &mainform, [&prompter] { prompter.Flush(); });
    return application.exec();
}
