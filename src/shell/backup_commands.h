#pragma once

#include <QObject>
#include <functional>
#include <memory>

class HttpClient;
class TChangeNotifier;
class QAction;
class Tmainform;
class TfrmBackupChoice;
class TfrmVarnokBackupData;
class TStartOfWork;
struct TRestoreHooks;
struct TShellContext;

// The File menu's backup commands: the local backup with its choice dialog, the server-backup
// window, and the export of the user's data to one file with its restore. The dialogs are made
// once and kept for the run.
class TBackupCommands : public QObject
{
    Q_OBJECT

public:
    struct TServices
    {
        HttpClient *Http = nullptr;
        // Keeps the data of every open object window and closes it; false when the user kept a
        // window open.
        std::function<bool()> SaveAndCloseObjectWindows;
        // Called after a restore changed the tree.
        std::function<void()> AfterRestore;
        // Announces a change of language: the commands are captioned again.
        TChangeNotifier *Changes = nullptr;
    };

    TBackupCommands(TShellContext &shell, Tmainform &mainform, TStartOfWork &work, TServices services);
    ~TBackupCommands() override;

    void miBackupLocalClick();
    void miBackupOnServerClick();
    void miExportUserDataClick();
    void miRestoreUserDataClick();
    // Restores the export file; deleteFile for a download of this run.
    void InstallBackup(const QString &fileName, const QDate &backupDate, bool deleteFile);
    // What the restore asks of the work and its windows.
    TRestoreHooks RestoreHooks();

    TfrmVarnokBackupData *ServerBackupWindow() const { return m_serverWindow.get(); }

private:
    QAction *addBackupCommand(const char *name);
    void setCaptions();

    TShellContext &m_shell;
    Tmainform &m_mainform;
    TStartOfWork &m_work;
    TServices m_services;
    std::unique_ptr<TfrmBackupChoice> m_choice;
    std::unique_ptr<TfrmVarnokBackupData> m_serverWindow;
    QAction *miExportUserData = nullptr;
    QAction *miRestoreUserData = nullptr;
};
