/*
 * Connects the preferences window with the shell and carries the program's files over when the
 * data root moves. A move starts with LockNewDataRoot, which parks the new lock in NewRootLock; it
 * ends either in FollowMovedDataRoot, which makes that lock the program's own and redirects the
 * stores, or in UnlockNewDataRoot, which drops it. ShellPreferencesEnvironment hands these steps
 * to the window as callbacks. TPreferencesKeeper builds the window on first use and sends the main
 * window's commands to it.
 */
#include "shell/preferences_windows.h"

#include "foundation/app_context.h"
#include "foundation/folder_routines.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "presentation/change_notifier.h"
#include "presentation/preferences_pages.h"
#include "shell/main_form.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>

namespace {
// The lock goes with the data: the new root's, taken before the data were copied there, becomes
// the program's, the old root's is given up, and an override root left empty goes. Data that stayed
// in their root (the default root chosen while in it) keep its lock.
void MoveDataRootLock(TShellContext &shell)
{
    if (!shell.NewRootLock)
        return;
    // Read before the next assignment, which destroys the old lock and with it the record of its
    // root.
    const QString oldRoot = shell.RootLock ? shell.RootLock->Root() : QString();
    // The new lock is already held when the old one goes, so the program is not without a lock in
    // between. NewRootLock is null afterwards, so a repeated call changes nothing.
    shell.RootLock = std::move(shell.NewRootLock);
    // The default root is kept even when empty. For another root, rmdir removes the folder only if
    // nothing is left in it; otherwise it fails and the folder stays.
    if (!oldRoot.isEmpty() && !IsSameFolder(oldRoot, TPreferences::Vandrel3DefaultRootFolder()))
        QDir().rmdir(oldRoot);
}
} // namespace

// The lock stays local until it is acquired, so a refusal leaves NewRootLock as it was and only
// returns the message.
OperationResult LockNewDataRoot(TShellContext &shell, const QString &root)
{
    auto lock = std::make_unique<DataRootLock>(root);
    if (lock->Acquire() != DataRootLock::TOutcome::Acquired)
        return OperationResult::failure(lock->RefusalMessage());
    shell.NewRootLock = std::move(lock);
    return OperationResult::success();
}

// Touches only the waiting lock, not the one in RootLock, and has no effect when none is waiting.
void UnlockNewDataRoot(TShellContext &shell)
{
    shell.NewRootLock.reset();
}

// The folders and file names are read from the preferences at this point, so those must already
// name the new root when this runs. Collections that do not exist are passed over.
void FollowMovedDataRoot(TShellContext &shell, TStartOfWork &work)
{
    MoveDataRootLock(shell);
    work.Store().SetFolders(TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder());
    TFeedSystem &feeds = Nutrition().FeedSystem;
    if (feeds.GGlobalFeedCollection)
        feeds.GGlobalFeedCollection->SetCollFileName(TFeedSystem::GlobalFeedFileName());
    if (feeds.GUserFeedCollection)
        feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
    if (shell.VandrelClasses && shell.VandrelClasses->UserFeedListCollection)
        shell.VandrelClasses->UserFeedListCollection->SetCollFileName(
            TPreferences::FeedsFolder() + TFeedListCollection::UserFeedListCollectionName);
}

// The breeds and quick lists are lent as raw pointers, still owned by the user-data container, and
// stay unset without one. The callbacks hold references to the shell and main window and the work
// pointer, so all of these must outlive the environment.
PreferencesEnvironment ShellPreferencesEnvironment(TShellContext &shell, Tmainform &mainform, TStartOfWork *work,
                                                   TFeedListWindowRegistry *feedListWindows)
{
    PreferencesEnvironment environment;
    if (shell.VandrelClasses) {
        environment.UserBreeds = shell.VandrelClasses->UserBreeds.get();
        environment.StandardBreeds = shell.VandrelClasses->Breeds.get();
        environment.QuickFeedLists = shell.VandrelClasses->UserFeedListCollection.get();
    }
    environment.FeedListWindows = feedListWindows;
    environment.Owner = &mainform;
    environment.SaveAndCloseObjectWindows = [&mainform] {
        mainform.MdiArea()->closeAllSubWindows();
        // A window that refuses to close stays in the list, which makes the answer false.
        return mainform.MdiArea()->subWindowList().isEmpty();
    };
    // The new root's lock, taken for a move, is the program's once the files follow the data.
    if (work) {
        environment.LockNewDataRoot = [&shell](const QString &root) { return LockNewDataRoot(shell, root); };
        environment.UnlockNewDataRoot = [&shell] { UnlockNewDataRoot(shell); };
        environment.DataRootMoved = [&shell, work] { FollowMovedDataRoot(shell, *work); };
    }
    return environment;
}

TPreferencesKeeper::TPreferencesKeeper(std::function<PreferencesEnvironment()> environment)
    : m_environment(std::move(environment))
{
}

TPreferencesKeeper::~TPreferencesKeeper() = default;

// The environment is fetched once, when the window is made; later changes to what it was built
// from are not picked up. Without an environment function the window gets an empty one.
TfrmPreferences &TPreferencesKeeper::preferences()
{
    if (!m_preferences) {
        m_preferences = std::make_unique<TfrmPreferences>(m_environment ? m_environment() : PreferencesEnvironment{});
        // With the window as receiver, the connection ends when the window is destroyed.
        if (m_changes)
            QObject::connect(m_changes, &TChangeNotifier::LanguageChanged, m_preferences.get(),
                             &TfrmPreferences::oversett);
    }
    return *m_preferences;
}

void TPreferencesKeeper::ShowPreferencesPage(const QString &pageName, const QString &quickFeedListName)
{
    preferences().ShowPage(pageName, quickFeedListName);
}

void TPreferencesKeeper::actSettingsExecute(const QString &sender)
{
    TfrmPreferences &window = preferences();
    window.ShowPage(PreferencesPageToShow(sender, window.ActivePageWhenReturning));
}

void TPreferencesKeeper::miPrinterSetupClick()
{
    preferences().btnPrinterSetupClick();
}

// Senders without a command in the main window are skipped. The connections last as long as the
// main window and capture this keeper, so it must still exist whenever a command can be triggered.
void TPreferencesKeeper::ConnectCommands(Tmainform &mainform)
{
    for (const QString &sender : PreferencesCommandSenders()) {
        if (QAction *command = mainform.Command(sender))
            QObject::connect(command, &QAction::triggered, &mainform, [this, sender] { actSettingsExecute(sender); });
    }
    if (QAction *printer = mainform.Command(QStringLiteral("miPrinterSetup")))
        QObject::connect(printer, &QAction::triggered, &mainform, [this] { miPrinterSetupClick(); });
}
