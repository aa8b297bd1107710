#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;

// The offer of a newer program version: what the start-up version check found, the version of
// this program and the page that tells about the new version; Yes (OK) or Cancel.
class TfrmVandrelDownload : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVandrelDownload(QWidget *parent = nullptr);

    // Sets the texts for the newest version found and shows the page's address.
    void FormShow(const QString &newestVersion);

    QLabel *lblNewVersion = nullptr;
    QTextBrowser *wbNew = nullptr;
    QPushButton *btnDownloadNow = nullptr;
    QPushButton *btnDownloadLater = nullptr;
};

// Shows the offer modally (the dialog is made under owner on first use and kept). On Yes the user
// is told that the program closes, and the installer's address is opened in the user's browser.
// True when the user chose to download; ending the program is the caller's.
bool ExitForVandrelDownload(QWidget &owner, const QString &newestVersion);
