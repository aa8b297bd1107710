#include "shell/shell.h"

#include "foundation/app_context.h"
#include "foundation/network_http_client.h"
#include "nutrition/feed_list_collection.h"
#include "platform/dialog_prompter.h"
#include "platform/progress_window.h"
#include "presentation/stable_horse_services.h"
#include "shell/boot.h"
#include "shell/deferred_prompter.h"
#include "shell/horse_drag_copy.h"
#include "shell/mail_hand_off.h"
#include "shell/main_form.h"
#include "shell/main_form_commands.h"
#include "shell/shared_dialogs.h"
#include "shell/shell_context.h"
#include "shell/single_instance.h"
#include "shell/splash.h"
#include "shell/start_of_work.h"
#include "shell/tree_commands.h"
#include "shell/tree_popup_menu.h"
#include "windows/feed_list_window_registry.h"
#include "windows/horse/horse_window_registry.h"
#include "windows/stable_window_list.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcStartup, "vandrel.startup", QtWarningMsg)

void ConnectSplashLabels(TfrmSplash &splash, const TProgramState &state)
{
    QObject::connect(&splash, &TfrmSplash::StartClicked, &splash, &QWidget::hide);
    QObject::connect(&splash, &TfrmSplash::HelpClicked, &splash, [&splash, &state] {
        if (state.IsOnline)
            splash.hide();
    });
    QObject::connect(&splash, &TfrmSplash::CloseClicked, &splash, [] { QCoreApplication::exit(0); });
}

void ConnectTreeCommands(TTreeCommands &commands, TStartOfWork &work, TShellContext &shell, Tmainform &mainform)
{
    commands.Contacts = &shell.Contacts;
    commands.ShowNode = [&work](QTreeWidgetItem *node) { work.tvAllDblClick(node); };
    commands.QuickFeedListNames = [&shell] {
        QStringList names;
        if (shell.VandrelClasses && shell.VandrelClasses->UserFeedListCollection)
            shell.VandrelClasses->UserFeedListCollection->GetFeedListNameList(names);
        return names;
    };
    for (const char *name : {"miSaveOpenWindowsData", "btnCloseAndSaveWindows"})
        if (QAction *command = mainform.Command(QString::fromLatin1(name)))
            QObject::connect(command, &QAction::triggered, &mainform,
                             [&commands] { commands.miSaveOpenWindowsDataClick(); });
}

void ConnectWorkCommands(Tmainform &mainform, TStartOfWork &work)
{
    // A user who goes for the new version leaves through the normal close, so nothing is lost; the
    // program ends with its main window (the splash does not keep it running).
    QObject::connect(&mainform, &Tmainform::GetNewVersionClicked, &mainform, [&work, &mainform] {
        if (work.ExitForVandrelDownload())
            mainform.close();
    });
    QObject::connect(mainform.Command(QStringLiteral("miRecoverAutomaticBackup")), &QAction::triggered, &mainform,
                     [&work] { work.Store().miRecoverAutomaticBackupClick(); });
}

int RunVandrel(QApplication &application)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    DialogPrompter dialogs;
    SingleInstanceGuard guard;
    if (!guard.TryAcquire()) {
        dialogs.showMessage(SingleInstanceGuard::SecondInstanceMessage());
        return 0;
    }

    AppContext context;
    NetworkHttpClient http;
    DeferredPrompter prompter(dialogs);
    TShellContext shell;
    BootEnvironment environment;
    environment.http = &http;
    environment.prompter = &prompter;
    TBoot boot(context, shell, environment);
    if (boot.Run() != BootStatus::Completed) {
        prompter.Flush();
        return 1;
    }

    qCDebug(lcStartup) << "boot done after" << sinceStart.elapsed() << "ms";
    Tmainform mainform(shell);
    mainform.ApplyBoot();
    TSharedDialogs sharedDialogs(&mainform);
    qCDebug(lcStartup) << "main window and dialogs made after" << sinceStart.elapsed() << "ms";
    TfrmSplash splash(mainform);
    QObject::connect(&mainform, &Tmainform::FirstShown,
                     [&sinceStart] { qCInfo(lcStartup) << "main window shown after" << sinceStart.elapsed() << "ms"; });
    ConnectSplashLabels(splash, shell.State);
    TStartOfWork work(shell, mainform, *mainform.TreeView(), mainform.MdiArea(), &http);
    TStableHorseServices horseStables([&work](const THorse &horse) { work.Tree().SelectHorseNode(horse); });
    THorseWindowRegistry horseWindows(*mainform.MdiArea(), &horseStables);
    StableWindowList stableWindows(*mainform.MdiArea(),
                                   StableWindowEnvironment{[&work] {
                                                               QStringList names;
                                                               work.Tree().GetStableNames(names);
                                                               return names;
                                                           },
                                                           &shell.Contacts});
    TFeedListWindowRegistry feedListWindows(*mainform.MdiArea());
    work.SetWindows({&horseWindows, &stableWindows, &feedListWindows});
    work.OpenHorseWorkingFiles = [&horseWindows] { return horseWindows.WorkingFileStems(); };
    // The web-horse count is asked for on a thread of its own, with a client of its own.
    TMainFormCommands commands(shell, mainform, work, [] { return std::make_unique<NetworkHttpClient>(); });
    commands.NewObjects.HideSplash = [&splash] { splash.hide(); };
    commands.NewObjects.ShowNewFeedPage = NewFeedPageOpener(feedListWindows);
    commands.States.HideProgressWindow = [&sharedDialogs] { sharedDialogs.frmProgress->hide(); };
    TTreeCommands treeCommands(work.Tree(), {&horseWindows, &stableWindows, &feedListWindows, mainform.MdiArea()});
    TMailListing mailListing;
    ConnectTreeCommands(treeCommands, work, shell, mainform);
    treeCommands.Mail = &mailListing;
    treeCommands.RefreshCommandStates = [&commands] { commands.States.SetHorseAndStableControlVisibility(); };
    TTreePopupMenu treePopup(treeCommands, *mainform.TreeView());
    TTreeDragCopy treeDrag(treeCommands, *mainform.TreeView());
    auto startWork = [&work, &mainform, &commands] {
        if (work.DataLoaded())
            return;
        if (!work.StartMainForm()) {
            const int code = work.EndedForDownload() ? 0 : 1;
            QTimer::singleShot(0, &mainform, [code] { QCoreApplication::exit(code); });
            return;
        }
        commands.States.SetHorseAndStableControlVisibility();
    };
    QObject::connect(&splash, &TfrmSplash::StartClicked, &mainform, startWork);
    QObject::connect(&splash, &TfrmSplash::HelpClicked, &mainform, [&shell, startWork] {
        if (shell.State.IsOnline)
            startWork();
    });
    mainform.OnFormClose = [&work] { work.FormClose(); };
    ConnectWorkCommands(mainform, work);
    // Stables read back by the recovery hide the command again.
    QObject::connect(mainform.Command(QStringLiteral("miRecoverAutomaticBackup")), &QAction::triggered, &mainform,
                     [&commands] { commands.States.SetHorseAndStableControlVisibility(); });

    splash.show();
    mainform.show();
    splash.raise();
    // The messages of the boot appear over the windows once the message loop runs.
    QTimer::singleShot(0, &mainform, [&prompter] { prompter.Flush(); });
    return application.exec();
}
