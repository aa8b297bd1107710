/*
 * Builds the dialog that offers a newer version and runs the offer. The constructor makes the
 * widgets once; FormShow fills in all the texts before each showing, so a kept dialog follows the
 * current language and version. The buttons end the dialog with 1 or 2, and ExitForVandrelDownload
 * takes only 1 as consent to the download.
 */
#include "shell/version_download_dialog.h"

#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/program_version.h"
#include "foundation/translate_text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TfrmVandrelDownload::TfrmVandrelDownload(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVandrelDownload"));
    setModal(true);
    lblNewVersion = new QLabel(this);
    lblNewVersion->setObjectName(QStringLiteral("lblNewVersion"));
    lblNewVersion->setWordWrap(true);
    wbNew = new QTextBrowser(this);
    wbNew->setObjectName(QStringLiteral("wbNew"));
    // The page opens in the user's browser, never inside the program.
    wbNew->setOpenLinks(false);
    connect(wbNew, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { OpenMailOrWebLink(url.toString()); });
    btnDownloadNow = new QPushButton(this);
    btnDownloadNow->setObjectName(QStringLiteral("btnDownloadNow"));
    btnDownloadNow->setDefault(true);
    // The same value as QDialog::Accepted, which ExitForVandrelDownload tests for.
    connect(btnDownloadNow, &QPushButton::clicked, this, [this] { done(1); });
    btnDownloadLater = new QPushButton(this);
    btnDownloadLater->setObjectName(QStringLiteral("btnDownloadLater"));
    // Differs from 1 as well as from the 0 that QDialog gives on Escape.
    connect(btnDownloadLater, &QPushButton::clicked, this, [this] { done(2); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDownloadNow);
    buttons->addWidget(btnDownloadLater);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblNewVersion);
    // The stretch of 1 gives the page area the spare height when the dialog grows.
    layout->addWidget(wbNew, 1);
    layout->addLayout(buttons);
    resize(520, 320);
}

void TfrmVandrelDownload::FormShow(const QString &newestVersion)
{
    // Serves as the window title and as the first line of the label. For version 7.2 it ends in
    // "(", the word for version, ": 7.2)".
    const QString caption = TranslateKey("NewVersionAvailableTxt") + QStringLiteral(" (") + TranslateKey("VersionTxt")
        + QStringLiteral(": ") + newestVersion + u')';
    setWindowTitle(caption);
    lblNewVersion->setText(
        caption + u'\n' + TranslateKey("YourVandrelVersionTxt") + QLatin1Char(' ') + ProgramVersionText()
        + QStringLiteral("\n\n") + TranslateKey("StartTxt") + u' ' + TranslateKeyLowerFirst("DownloadTxt") + u' '
        + TranslateKeyLowerFirst("FromTxt") + u' ' + TranslateKeyLowerFirst("WebPageTxt") + QStringLiteral("\n\n")
        + TranslateKey("SelectYesToTerminateVandrelTxt") + u'\n' + TranslateKey("SelectCancelToContinueTxt"));
    btnDownloadNow->setText(TranslateKey("YesTxt"));
    btnDownloadLater->setText(TranslateKey("CancelTxt"));
    const QString page = TPreferences::LatestVersionInfoURL();
    // The address is escaped for the link target and for the visible text, since an ampersand or a
    // quote in it would otherwise be read as HTML. Both values go into one arg call, which fills
    // the places in a single pass; with chained calls a "%2F" within the address would be taken
    // for the place %2.
    wbNew->setHtml(QStringLiteral("<p><a href=\"%1\">%2</a></p>").arg(page.toHtmlEscaped(), page.toHtmlEscaped()));
}

bool ExitForVandrelDownload(QWidget &owner, const QString &newestVersion)
{
    // Found by its type among the direct children only, so a dialog of this class deeper below the
    // owner is not reused.
    auto *dialog = owner.findChild<TfrmVandrelDownload *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new TfrmVandrelDownload(&owner);
    dialog->FormShow(newestVersion);
    // Cancel gives 2 and Escape or the close button gives 0; each of them lets the program go on.
    if (dialog->exec() != 1)
        return false;
    ShowClassicMessage(TranslateKey("VandrelTerminatesTxt") + QStringLiteral("\r")
                       + TranslateKey("DownloadNewVersionTxt"));
    OpenMailOrWebLink(TPreferences::InstallerURL());
    // Handles the events already waiting before control returns to the caller, which may then end
    // the program.
    QCoreApplication::processEvents();
    return true;
}
