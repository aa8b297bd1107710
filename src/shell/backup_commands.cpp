/*
 * Ties the backup menu commands to their work. The local backup, the export and the restore run
 * straight from a menu click, while the server window hands its downloaded file back through a
 * callback. Both restore routes meet in InstallBackup(), which passes the file to the loader with
 * hooks into the current work and then refreshes the tree. The shell, the main form and the work
 * are held by reference and must outlive this object.
 */
#include "shell/backup_commands.h"

#include "foundation/app_context.h"
#include "foundation/clock.h"
#include "foundation/folder_routines.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "presentation/change_notifier.h"
#include "shell/backup_choice_dialog.h"
#include "shell/local_backup.h"
#include "shell/main_form.h"
#include "shell/menu_mnemonics.h"
#include "shell/server_backup_window.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"
#include "shell/user_data_export.h"
#include "shell/user_data_restore.h"
#include "shell/user_data_store.h"
#include "shell/vandrel_classes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

namespace {

// The name of the tree's own-feeds list; empty while there is none.
QString OwnFeedsListNameOf(const TNavigationTree &tree)
{
    QStringList names;
    tree.GetAllFeedListNames(names);
    // The first list flagged as the user's wins. A name may have no list behind it, so the pointer
    // is tested before the flag.
    for (const QString &name : names)
        if (const TFeedList *list = tree.GetFeedList(name); list && list->IsUserFeedList)
            return name;
    return {};
}

} // namespace

TBackupCommands::TBackupCommands(TShellContext &shell, Tmainform &mainform, TStartOfWork &work, TServices services)
    : m_shell(shell), m_mainform(mainform), m_work(work), m_services(std::move(services)),
      m_choice(std::make_unique<TfrmBackupChoice>(&mainform))
{
    TfrmVarnokBackupData::TServices server;
    // The services parameter has been moved from by now, so the member is read instead.
    server.Http = m_services.Http;
    server.Tree = &work.Tree();
    // The user ID and the connection are passed as functions: the window sees their values at the
    // moment it asks, not those of its construction.
    server.UserID = [&shell] { return shell.State.Account.UserID; };
    server.Online = [&shell] { return shell.State.IsOnline; };
    // A file from the server window is a download, so it is installed with deleteFile set;
    // miRestoreUserDataClick() passes false to keep the file the user picked.
    server.Install = [this](const QString &file, const QDate &date) { InstallBackup(file, date, true); };
    m_serverWindow = std::make_unique<TfrmVarnokBackupData>(std::move(server), &mainform);
    m_serverWindow->setWindowFlag(Qt::Window);

    // Both are added before the loop below, which finds its commands by name, these two included.
    miExportUserData = addBackupCommand("miExportUserData");
    miRestoreUserData = addBackupCommand("miRestoreUserData");
    const std::pair<const char *, void (TBackupCommands::*)()> commands[] = {
        {"miBackupLocal", &TBackupCommands::miBackupLocalClick},
        {"miBackupOnServer", &TBackupCommands::miBackupOnServerClick},
        {"miExportUserData", &TBackupCommands::miExportUserDataClick},
        {"miRestoreUserData", &TBackupCommands::miRestoreUserDataClick},
    };
    for (const auto &[name, handler] : commands) {
        QAction *command = mainform.Command(QString::fromLatin1(name));
        // A command the main form does not know is passed over, and the others are still
        // connected.
        if (!command)
            continue;
        command->setEnabled(true);
        // The member pointer is copied into the lambda, because the table is gone by the time a
        // click arrives.
        connect(command, &QAction::triggered, this, [this, run = handler] { (this->*run)(); });
    }
    if (QMenu *backup = mainform.Menu(QStringLiteral("miBackupData")))
        backup->menuAction()->setEnabled(true);
    // The captions need both added actions, so this call and the language signal come after they
    // are made.
    setCaptions();
    if (m_services.Changes)
        connect(m_services.Changes, &TChangeNotifier::LanguageChanged, this, &TBackupCommands::setCaptions);
}

// The destructor is defined here because the header only declares the two dialog classes, and
// their unique_ptr members need the full types to delete them.
TBackupCommands::~TBackupCommands() = default;

// The result is never null, which setCaptions() relies on.
QAction *TBackupCommands::addBackupCommand(const char *name)
{
    if (QAction *command = m_mainform.AddMenuCommand(QStringLiteral("miBackupData"), name))
        return command;
    // A window without the backup menu: the command is kept, and shown nowhere.
    auto *command = new QAction(&m_mainform);
    command->setObjectName(QString::fromLatin1(name));
    return command;
}

void TBackupCommands::setCaptions()
{
    miExportUserData->setText(TranslateText(QStringLiteral("ExportFileTxt")) + QStringLiteral(" (")
                              + TranslateText(QStringLiteral("StablesTxt")) + QStringLiteral(" + ")
                              + TranslateTextLowerFirst(QStringLiteral("FeedListsTxt")) + QStringLiteral(")"));
    miRestoreUserData->setText(TranslateText(QStringLiteral("InstallBackupTxt")) + QStringLiteral("..."));
    // The commands come after the main window gave its menus their mnemonics.
    AssignMenuMnemonics(*m_mainform.menuBar());
}

void TBackupCommands::miBackupLocalClick()
{
    // The day is taken before any dialog opens, so the target folder follows the day of the click
    // even if the dialogs stay open past midnight.
    const QDate today = Clock::today();
    m_choice->Oversett();
    // The dialog is kept between uses; without this reset it would open with the previous choice.
    m_choice->SetItemIndex(0);
    if (m_choice->exec() != QDialog::Accepted)
        return;
    // An empty path stands for the default folder from here on. A cancelled folder picker also
    // gives an empty path, so it has to return at once, or it would be taken for the default
    // choice.
    QString picked;
    if (m_choice->ItemIndex() == 1) {
        picked = BrowseForFolder(TranslateText(QStringLiteral("BackUpInDirectoryTxt")));
        if (picked.isEmpty())
            return;
    }
    if (m_services.SaveAndCloseObjectWindows)
        m_services.SaveAndCloseObjectWindows();
    // This is null when the shell has no classes object, and it is passed on as it is.
    TUserPreferences *preferences = m_shell.VandrelClasses ? m_shell.VandrelClasses->UserPreferences() : nullptr;
    // The backup holds this session's stables and own feeds: they are written first.
    BackupLocalTo(BackupTargetFolder(picked, today), false, preferences,
                  [this] { return WriteSessionUserFiles(m_work.Store()); });
}

void TBackupCommands::miBackupOnServerClick()
{
    m_serverWindow->show();
    // The window may already be open behind others, where show() alone would not bring it to the
    // front.
    m_serverWindow->raise();
    m_serverWindow->activateWindow();
}

void TBackupCommands::miExportUserDataClick()
{
    if (m_services.SaveAndCloseObjectWindows)
        m_services.SaveAndCloseObjectWindows();
    const QString fileName = UserDataExportFileName(Clock::now());
    const OperationResult written = MakeExportBackupFileAside(m_work.Tree(), fileName, Progress());
    // A failed export shows its own message and ends here, so the file name below is told only for
    // a file that was written.
    if (!written) {
        ShowClassicMessage(written.message);
        return;
    }
    ShowClassicMessage(TranslateText(QStringLiteral("ExportFileTxt")) + QStringLiteral(":\r\n")
                       + QDir::toNativeSeparators(fileName));
}

void TBackupCommands::miRestoreUserDataClick()
{
    const QString fileName =
        UserPrompter().chooseFileToOpen(TranslateText(QStringLiteral("InstallBackupTxt")),
                                        TPreferences::DefaultBackupFolder(), QStringLiteral("XML (*.xml)"));
    if (fileName.isEmpty())
        return;
    const int answer =
        YesNoDialog(TranslateText(QStringLiteral("VandrelTxt")), TranslateText(QStringLiteral("InstallBackupTxt")),
                    TranslateText(QStringLiteral("BackupLine1Txt")) + QStringLiteral("\r\n")
                        + TranslateText(QStringLiteral("BackupLine2Txt")) + QStringLiteral("\r\n\r\n")
                        + QDir::toNativeSeparators(fileName));
    if (answer != mrYes)
        return;
    // A picked file brings no backup date along, so the day it was last modified is used.
    InstallBackup(fileName, QFileInfo(fileName).lastModified().date(), false);
}

// The hooks are built anew for each restore, because the name of the own-feeds list is read from
// the tree as it stands at that moment. The lambdas hold this object and must not be called after
// it is gone.
TRestoreHooks TBackupCommands::RestoreHooks()
{
    TRestoreHooks hooks;
    hooks.CloseObjectWindows = m_services.SaveAndCloseObjectWindows;
    hooks.BootFeedListNodes = [this] { m_work.BootFeedListNodes(); };
    hooks.MyFeedsListName = OwnFeedsListNameOf(m_work.Tree());
    hooks.StablesDocument = [this](const TFileBytesSink &write) {
        return m_work.Store().ProduceStablesDocument(write);
    };
    return hooks;
}

void TBackupCommands::InstallBackup(const QString &fileName, const QDate &backupDate, bool deleteFile)
{
    const TRestoreResult restored =
        LoadVarnokBackupFile(m_work.Tree(), fileName, backupDate, RestoreHooks(), deleteFile);
    // Without a restore the tree is not expanded and AfterRestore is not called.
    if (!restored.Restored)
        return;
    m_work.Tree().Widget().expandAll();
    if (m_services.AfterRestore)
        m_services.AfterRestore();
}
