#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class HttpClient;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TNavigationTree;

// The server-backup window: sends the user-data export to the web service, lists the user's
// backups there, downloads one and installs it through the restore. The model does the work
// (server_backup_upload.h, server_backup_list.h); the window wires it to its controls.
class TfrmVarnokBackupData : public QDialog
{
    Q_OBJECT

public:
    struct TServices
    {
        HttpClient *Http = nullptr;
        const TNavigationTree *Tree = nullptr;
        // The user's ID on the web service; 0: none.
        std::function<int()> UserID;
        // True when the start-up test reached the web service.
        std::function<bool()> Online;
        // Installs the downloaded file (the restore), with the backup's date.
        std::function<void(const QString &fileName, const QDate &backupDate)> Install;
    };

    TfrmVarnokBackupData(TServices services, QWidget *parent = nullptr);
    ~TfrmVarnokBackupData() override;

    void Oversett();
    // Upload and list are offered only on line with a user ID.
    bool ServiceAvailable() const;

    void btnPostBackupXMLClick();
    void btnGetUserBackupListClick();
    // Downloads the backup of the row.
    void lvSelectBackupDblClick(QTreeWidgetItem *row);
    void btnInstallBackupClick();
    void btnCancelInstallClick();

    int BackupID = 0;
    QDate BackupDate;
    // The downloaded backup that may be installed; empty while there is none.
    QString DownloadedFile;

    QWidget *paControls;
    QPushButton *btnPostBackupXML;
    QPushButton *btnGetUserBackupList;
    QWidget *paActivateBackup;
    QLabel *lblSelectedBackup;
    QLabel *lblInstallBackup;
    QLabel *lblCancel;
    QPushButton *btnInstallBackup;
    QPushButton *btnCancelInstall;
    QWidget *paGetBackupfile;
    QTreeWidget *lvSelectBackup;
    QLabel *lblLog;
    QPlainTextEdit *meLogg;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshPanels();
    void log(const QString &text);
    void dropDownload();

    TServices m_services;
};
