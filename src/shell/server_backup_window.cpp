/*
 * Runs the window that uploads a backup, lists those on the server, downloads one and hands it
 * over for install. A double-click on a row downloads its backup and sets BackupID, BackupDate and
 * DownloadedFile; refreshPanels compares these with the selected row to choose between the task
 * buttons and the install panel. The window owns the downloaded temporary file and removes it
 * through dropDownload when it is replaced, installed or given up. Requests to the server go
 * through m_services and are made only after ServiceAvailable has agreed.
 */
#include "shell/server_backup_window.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "platform/named_control.h"
#include "shell/server_backup_list.h"
#include "shell/server_backup_upload.h"
#include "shell/user_account.h"

#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// lvSelectBackupDblClick parses the date column with this same format, so the two must change
// together or BackupDate becomes invalid.
QString BackupDateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TfrmVarnokBackupData::TfrmVarnokBackupData(TServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmVarnokBackupData"));
    setModal(false);

    paControls = NewNamed<QWidget>("paControls", this);
    btnPostBackupXML = NewNamed<QPushButton>("btnPostBackupXML", paControls);
    btnGetUserBackupList = NewNamed<QPushButton>("btnGetUserBackupList", paControls);
    auto *controls = new QHBoxLayout(paControls);
    controls->addWidget(btnPostBackupXML);
    controls->addWidget(btnGetUserBackupList);
    controls->addStretch();

    paActivateBackup = NewNamed<QWidget>("paActivateBackup", this);
    lblSelectedBackup = NewNamed<QLabel>("lblSelectedBackup", paActivateBackup);
    lblInstallBackup = NewNamed<QLabel>("lblInstallBackup", paActivateBackup);
    lblCancel = NewNamed<QLabel>("lblCancel", paActivateBackup);
    btnInstallBackup = NewNamed<QPushButton>("btnInstallBackup", paActivateBackup);
    btnCancelInstall = NewNamed<QPushButton>("btnCancelInstall", paActivateBackup);
    auto *activate = new QGridLayout(paActivateBackup);
    activate->addWidget(lblSelectedBackup, 0, 0, 1, 2);
    activate->addWidget(lblInstallBackup, 1, 0);
    activate->addWidget(btnInstallBackup, 1, 1);
    activate->addWidget(lblCancel, 2, 0);
    activate->addWidget(btnCancelInstall, 2, 1);

    paGetBackupfile = NewNamed<QWidget>("paGetBackupfile", this);
    lvSelectBackup = NewNamed<QTreeWidget>("lvSelectBackup", paGetBackupfile);
    lvSelectBackup->setColumnCount(3);
    lvSelectBackup->setRootIsDecorated(false);
    lvSelectBackup->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvSelectBackup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The two empty headings get their texts from Oversett when the window is shown.
    lvSelectBackup->setHeaderLabels({QStringLiteral("ID"), QString(), QString()});
    auto *list = new QVBoxLayout(paGetBackupfile);
    list->setContentsMargins(0, 0, 0, 0);
    list->addWidget(lvSelectBackup);

    lblLog = NewNamed<QLabel>("lblLog", this);
    meLogg = NewNamed<QPlainTextEdit>("meLogg", this);
    meLogg->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paControls);
    layout->addWidget(paActivateBackup);
    layout->addWidget(paGetBackupfile, 1);
    layout->addWidget(lblLog);
    layout->addWidget(meLogg, 1);
    resize(560, 460);

    connect(btnPostBackupXML, &QPushButton::clicked, this, [this] { btnPostBackupXMLClick(); });
    connect(btnGetUserBackupList, &QPushButton::clicked, this, [this] { btnGetUserBackupListClick(); });
    connect(lvSelectBackup, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *row) { lvSelectBackupDblClick(row); });
    // Whether install is offered depends on the selected row, so a change of selection has to
    // check it anew.
    connect(lvSelectBackup, &QTreeWidget::itemSelectionChanged, this, [this] { refreshPanels(); });
    connect(btnInstallBackup, &QPushButton::clicked, this, [this] { btnInstallBackupClick(); });
    connect(btnCancelInstall, &QPushButton::clicked, this, [this] { btnCancelInstallClick(); });
}

TfrmVarnokBackupData::~TfrmVarnokBackupData()
{
    // Covers a window that is destroyed without having been closed.
    dropDownload();
}

void TfrmVarnokBackupData::Oversett()
{
    setWindowTitle(TranslateText(QStringLiteral("BackupOnServerTxt")) + QStringLiteral(": ")
                   + TranslateText(QStringLiteral("StablesTxt")) + QStringLiteral(" + ")
                   + TranslateTextLowerFirst(QStringLiteral("HorsesTxt")) + QStringLiteral(" + ")
                   + TranslateTextLowerFirst(QStringLiteral("FeedListsTxt")));
    btnPostBackupXML->setText(TranslateText(QStringLiteral("BackupTxt")) + QLatin1Char(' ')
                              + TranslateTextLowerFirst(QStringLiteral("ToTxt")) + QLatin1Char(' ')
                              + TranslateTextLowerFirst(QStringLiteral("ServerTxt")));
    btnGetUserBackupList->setText(TranslateText(QStringLiteral("AvailableBackupFilesTxt")));
    lblLog->setText(TranslateText(QStringLiteral("InformationTxt")));
    lblInstallBackup->setText(TranslateText(QStringLiteral("DeleteCurrentDataTxt")) + QStringLiteral(" - ")
                              + TranslateText(QStringLiteral("InstallBackupTxt")));
    lblCancel->setText(TranslateText(QStringLiteral("CancelBackupInstallationTxt")));
    btnCancelInstall->setText(TranslateText(QStringLiteral("CancelTxt")));
    btnInstallBackup->setText(TranslateText(QStringLiteral("InstallBackupTxt")));
    lvSelectBackup->setToolTip(TranslateText(QStringLiteral("DblClickToDownloadTxt")) + QLatin1Char(' ')
                               + TranslateTextLowerFirst(QStringLiteral("BackupTxt")));
    lvSelectBackup->setHeaderLabels(
        {QStringLiteral("ID"), TranslateText(QStringLiteral("DateTxt")), TranslateKey("BackupFileSizeTxt")});
}

bool TfrmVarnokBackupData::ServiceAvailable() const
{
    // A service function that was not supplied counts as offline or as no user, and user ID 0
    // means no user. The click handlers use Http and call UserID without a test of their own, so
    // they must ask here first.
    const bool online = m_services.Online && m_services.Online();
    const int userID = m_services.UserID ? m_services.UserID() : 0;
    return m_services.Http && online && userID != 0;
}

void TfrmVarnokBackupData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. It must not wipe the log, the list or a download waiting for install.
    if (event->spontaneous())
        return;
    Oversett();
    meLogg->clear();
    log(TranslateText(QStringLiteral("SelectTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("TaskTxt")));
    // The window opens without the service too: the log then says why the two task buttons are
    // disabled.
    if (!ServiceAvailable())
        log(UserIDOnlyNote(TranslateText(QStringLiteral("BackupOnServerTxt"))));
    lvSelectBackup->clear();
    dropDownload();
    refreshPanels();
    // refreshPanels does not handle the list panel, so it is hidden here and stays so until a list
    // is asked for.
    paGetBackupfile->hide();
    btnPostBackupXML->setFocus();
}

void TfrmVarnokBackupData::closeEvent(QCloseEvent *event)
{
    dropDownload();
    QDialog::closeEvent(event);
}

void TfrmVarnokBackupData::log(const QString &text)
{
    meLogg->appendPlainText(text);
}

void TfrmVarnokBackupData::dropDownload()
{
    if (!DownloadedFile.isEmpty())
        QFile::remove(DownloadedFile);
    // With the name cleared a further call does nothing, as when the destructor follows a close.
    // BackupID keeps its old value, so an empty DownloadedFile is what marks that there is no
    // download.
    DownloadedFile.clear();
}

void TfrmVarnokBackupData::refreshPanels()
{
    const bool available = ServiceAvailable();
    btnPostBackupXML->setEnabled(available);
    btnGetUserBackupList->setEnabled(available);
    // Install is offered only for a backup that was downloaded whole and is still selected.
    QTreeWidgetItem *selected = lvSelectBackup->currentItem();
    // The current row need not be a selected one, hence both tests. After a download of ID 17,
    // selecting row "17" gives true and row "18" false, though the file stays.
    const bool installable = !DownloadedFile.isEmpty() && selected && selected->isSelected()
        && selected->text(0) == QString::number(BackupID);
    // Only the change from hidden to shown fills the label and logs the warnings; otherwise every
    // refresh with the panel open would log them again.
    if (installable && paActivateBackup->isHidden()) {
        lblSelectedBackup->setText(TranslateText(QStringLiteral("SelectedTxt")) + QLatin1Char(' ')
                                   + TranslateTextLowerFirst(QStringLiteral("BackupTxt")) + QStringLiteral(": ID = ")
                                   + QString::number(BackupID) + QStringLiteral(", ")
                                   + TranslateText(QStringLiteral("DateTxt")) + QStringLiteral(" = ")
                                   + BackupDateText(BackupDate));
        for (const char *key : {"PleaseObserveTxt", "BackupLine1Txt", "BackupLine2Txt", "BackupLine3Txt"})
            log(TranslateText(QString::fromLatin1(key)));
    }
    // The two panels exclude each other: while an install is offered, no upload or new list can be
    // started from the buttons.
    paActivateBackup->setVisible(installable);
    paControls->setVisible(!installable);
}

void TfrmVarnokBackupData::btnPostBackupXMLClick()
{
    if (!ServiceAvailable() || !m_services.Tree)
        return;
    // The leading "::" is needed to reach the free function; the bare name would find this member,
    // which takes no arguments.
    const TBackupUploadResult uploaded =
        ::btnPostBackupXMLClick(*m_services.Http, *m_services.Tree, m_services.UserID());
    log(uploaded.Log);
    refreshPanels();
}

void TfrmVarnokBackupData::btnGetUserBackupListClick()
{
    if (!ServiceAvailable())
        return;
    meLogg->clear();
    paGetBackupfile->show();
    // The rows are about to be replaced, so the file downloaded from the old list goes first, and
    // the refresh at the end offers no install.
    dropDownload();
    const TServerBackupList list = ::btnGetUserBackupListClick(*m_services.Http, m_services.UserID());
    lvSelectBackup->clear();
    // Each item adds itself to the tree given as its parent, which owns it from then on; clear()
    // deletes it.
    for (const TServerBackupRow &row : list.Rows)
        new QTreeWidgetItem(lvSelectBackup, {row.ID, BackupDateText(row.Date), row.SizeText});
    lvSelectBackup->header()->resizeSections(QHeaderView::ResizeToContents);
    // A list can be read and still carry a failure. With three rows of which the second is
    // refused, two are shown, and both the count and the refusal are logged.
    if (list.Listed)
        log(list.Log);
    if (!list.Failure.isEmpty()) {
        log(list.Failure);
        ShowClassicMessage(list.Failure);
    }
    refreshPanels();
}

void TfrmVarnokBackupData::lvSelectBackupDblClick(QTreeWidgetItem *row)
{
    if (!row || !ServiceAvailable())
        return;
    bool isNumber = false;
    const int ID = row->text(0).toInt(&isNumber);
    if (!isNumber)
        return;
    // The old file goes before BackupID changes, so it cannot be offered under the new ID. If the
    // download fails, DownloadedFile stays empty and no install is offered.
    dropDownload();
    BackupID = ID;
    BackupDate = QDate::fromString(row->text(1), QStringLiteral("dd/MM/yyyy"));
    const TBackupDownload download = DownloadServerBackup(*m_services.Http, m_services.UserID(), BackupID);
    log(download.Log);
    log(QString());
    if (download.Ready)
        DownloadedFile = download.FileName;
    else
        ShowClassicMessage(download.Failure);
    // refreshPanels looks at the current row, so the row is made current, and DownloadedFile set,
    // before it runs.
    lvSelectBackup->setCurrentItem(row);
    refreshPanels();
}

void TfrmVarnokBackupData::btnInstallBackupClick()
{
    if (DownloadedFile.isEmpty())
        return;
    // The call gets its own copy of the name, which stays whole even if DownloadedFile is cleared
    // while Install runs.
    const QString file = DownloadedFile;
    if (m_services.Install)
        m_services.Install(file, BackupDate);
    // The file is removed as soon as Install returns, so Install must have finished reading it by
    // then.
    dropDownload();
    close();
}

void TfrmVarnokBackupData::btnCancelInstallClick()
{
    // Closing is enough to cancel, as closeEvent removes the downloaded file.
    close();
}
