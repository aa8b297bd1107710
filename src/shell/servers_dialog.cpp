/*
 * Lets the user test a typed web service root, switch to it, or go back to the production root.
 * The constructor builds the controls and wires each to a handler, and FormShow fills in the root
 * labels at each showing. The enabled state of btnUseAlternative carries the outcome of the last
 * test: only a passed test turns it on, while typing, a failed or declined test and a reset turn
 * it off. The switch therefore reads edRootURL without testing it again.
 */
#include "shell/servers_dialog.h"

#include "foundation/http_client.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_settings.h"
#include "platform/named_control.h"
#include "presentation/server_root_choice.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The client is kept by reference, so it must outlive the dialog.
TfrmServers::TfrmServers(HttpClient &http, QWidget *parent) : QDialog(parent), FHttp(http)
{
    setObjectName(QStringLiteral("frmServers"));
    setWindowTitle(TranslateKey("VandrelServersTitleTxt"));
    memInfo = Named(new QPlainTextEdit(this), "memInfo");
    memInfo->setReadOnly(true);
    // Each CRLF-separated piece becomes a paragraph of its own, and empty pieces are kept:
    // "A\r\n\r\nB" gives A, a blank line and B.
    for (const QString &line : TranslateKey("ServersDialogInformationTxt").split(QStringLiteral("\r\n")))
        memInfo->appendPlainText(line);
    memInfo->setMinimumHeight(memInfo->fontMetrics().lineSpacing() * 12);

    auto *group = Named(new QGroupBox(TranslateKey("ServerRootAddressForFeedCenterTxt"), this), "grbServerRoot");
    lblDefault = Named(new QLabel(group), "lblDefault");
    lblDefault->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblCurrent = Named(new QLabel(group), "lblCurrent");
    lblCurrent->setTextInteractionFlags(Qt::TextSelectableByMouse);
    edRootURL = Named(new QLineEdit(group), "edRootURL");
    btnResetVarnok = Named(new QPushButton(TranslateKey("ResetServerAddressToDefaultTxt"), group), "btnResetVarnok");
    btnUseAlternative =
        Named(new QPushButton(TranslateKey("UseAlternativeServerAddressTxt"), group), "btnUseAlternative");
    btnUseAlternative->setEnabled(false);
    btnTestAltenativeAdress =
        Named(new QPushButton(TranslateKey("TestServerAddressTxt"), group), "btnTestAltenativeAdress");
    auto *label = new QLabel(TranslateKey("AlternativeServerAddressConsultVandrelTxt"), group);
    label->setBuddy(edRootURL);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(lblDefault);
    groupLayout->addWidget(lblCurrent);
    groupLayout->addWidget(label);
    groupLayout->addWidget(edRootURL);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnResetVarnok);
    buttons->addWidget(btnUseAlternative);
    buttons->addWidget(btnTestAltenativeAdress);
    groupLayout->addLayout(buttons);

    btnClose = Named(new QPushButton(TranslateKey("ServersDialogCloseTxt"), this), "btnClose");
    // Enter closes the dialog; it never resets or takes a root by accident.
    for (QPushButton *button : {btnResetVarnok, btnUseAlternative, btnTestAltenativeAdress})
        button->setAutoDefault(false);
    btnClose->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memInfo);
    layout->addWidget(group);
    layout->addWidget(btnClose, 0, Qt::AlignRight);

    connect(btnTestAltenativeAdress, &QPushButton::clicked, this, [this] { btnTestAltenativeAdressClick(); });
    connect(btnUseAlternative, &QPushButton::clicked, this, [this] { btnUseAlternativeClick(); });
    connect(btnResetVarnok, &QPushButton::clicked, this, [this] { btnResetVarnokClick(); });
    // A root typed after the test has not been tested.
    connect(edRootURL, &QLineEdit::textEdited, this, [this] { btnUseAlternative->setEnabled(false); });
    // Done with 1 here and after an accepted switch alike, so the result does not tell whether the
    // root changed.
    connect(btnClose, &QPushButton::clicked, this, [this] { done(1); });
    resize(640, sizeHint().height());
}

void TfrmServers::showEvent(QShowEvent *event)
{
    // Filled before the base class handles the event, so a dialog shown again has the root of the
    // moment.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmServers::FormShow()
{
    lblDefault->setText(TranslateKey("DefaultServerRootUrlTxt").arg(ActiveWebService().ProductionServerURL));
    lblCurrent->setText(CurrentServerRootText());
}

void TfrmServers::btnTestAltenativeAdressClick()
{
    QString root = edRootURL->text().trimmed();
    if (root.isEmpty())
        return;
    // A cloud root needs the user's consent; with it, the typed text is replaced by the configured
    // CloudServerURL and that address is tested instead.
    if (IsCloudServerRoot(root)) {
        if (YesNoDialog(TranslateKey("ServerTxt"), TranslateKey("CloudServerTxt"),
                        TranslateKey("UseAlternativeServerOnCloudHostTxt"))
            != mrYes) {
            // An earlier pass for the same text may have left the button on; declining withdraws
            // it.
            btnUseAlternative->setEnabled(false);
            return;
        }
        root = ActiveWebService().CloudServerURL;
    }
    root = ServerRootWithSlash(root);
    // Written back so that the text shown, the root tested and the one taken later agree. setText
    // does not emit textEdited, so this does not count as typing.
    edRootURL->setText(root);
    const bool reachable = ServerTestReachable(FHttp.get(QUrl(ServerTestURL(root))));
    btnUseAlternative->setEnabled(reachable);
    ShowClassicMessage(reachable ? ServerTestPassedMessage(root) : ServerTestFailedMessage(root));
}

void TfrmServers::btnUseAlternativeClick()
{
    UseAlternativeServerRoot(edRootURL->text().trimmed());
    edRootURL->setText(ServerRootWithSlash(edRootURL->text().trimmed()));
    // Read after the switch above, or the label would still show the former root.
    lblCurrent->setText(CurrentServerRootText());
    if (YesNoDialog(QString(), NewServerRootQuestionTitle(), NewServerRootQuestionText()) == mrYes) {
        // The dialog ends before the program is asked to close; the main texts are renewed only
        // when the program goes on.
        done(1);
        if (CloseProgram)
            CloseProgram();
        return;
    }
    if (RefreshMainTexts)
        RefreshMainTexts();
}

void TfrmServers::btnResetVarnokClick()
{
    edRootURL->setText(ActiveWebService().ProductionServerURL);
    ResetServerRootToDefault();
    // The setText above emits no textEdited, so the button must be turned off here.
    btnUseAlternative->setEnabled(false);
    lblCurrent->setText(CurrentServerRootText());
    if (RefreshMainTexts)
        RefreshMainTexts();
}
