/*
 * Shows the run's proxy settings in editable fields and hands the edited ones over to be saved.
 * Settings reach the fields through one method, which also renews the masked summary label,
 * whether they come from the user's own parameters or from the defaults. Saving reads the fields
 * back and then brings the summary in line with the outcome. Both sources live in the current
 * AppContext, so the code checks that there is one before reading them.
 */
#include "windows/preferences_advanced.h"

#include "foundation/translate_text.h"

#include "foundation/app_context.h"
#include "platform/named_control.h"
#include "presentation/proxy_settings_rules.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAdvancedSettingsPage::TAdvancedSettingsPage(QWidget *parent) : TPreferencesPage("tsAdvancedSettings", parent)
{
    gbProxySettings = new QGroupBox(TranslateKey("UserProxySettingsGroupTxt"), this);
    gbProxySettings->setObjectName(QStringLiteral("gbProxySettings"));
    edProxyServer = NewNamed<QLineEdit>("edProxyServer", gbProxySettings);
    edProxyPort = NewNamed<QLineEdit>("edProxyPort", gbProxySettings);
    edProxyUsername = NewNamed<QLineEdit>("edProxyUsername", gbProxySettings);
    edProxyPassword = NewNamed<QLineEdit>("edProxyPassword", gbProxySettings);
    // The echo mode only changes what is painted; text() still returns the real password, which
    // saving relies on.
    edProxyPassword->setEchoMode(QLineEdit::Password);
    lblCurrentProxysetting = new QLabel(TranslateKey("CurrentProxySettingTxt"), gbProxySettings);
    lblCurrentProxysetting->setObjectName(QStringLiteral("lblCurrentProxysetting"));
    lblCurrentProxysetting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnResetDefault = new QPushButton(TranslateKey("ProxyResetToDefaultTxt"), gbProxySettings);
    btnResetDefault->setObjectName(QStringLiteral("btnResetDefault"));
    btnSaveUserProxySettings = new QPushButton(TranslateKey("ProxySaveSettingsTxt"), gbProxySettings);
    btnSaveUserProxySettings->setObjectName(QStringLiteral("btnSaveUserProxySettings"));

    auto *form = new QFormLayout;
    form->addRow(TranslateKey("ProxyServerNameTxt"), edProxyServer);
    form->addRow(TranslateKey("ProxyPortNoTxt"), edProxyPort);
    form->addRow(TranslateKey("ProxyUserNameTxt"), edProxyUsername);
    form->addRow(TranslateKey("ProxyPasswordTxt"), edProxyPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnResetDefault);
    buttons->addWidget(btnSaveUserProxySettings);
    buttons->addStretch(1);
    auto *groupLayout = new QVBoxLayout(gbProxySettings);
    groupLayout->addLayout(form);
    groupLayout->addLayout(buttons);
    groupLayout->addWidget(lblCurrentProxysetting);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbProxySettings);
    layout->addStretch(1);

    connect(btnResetDefault, &QPushButton::clicked, this, &TAdvancedSettingsPage::btnResetDefaultClick);
    connect(btnSaveUserProxySettings, &QPushButton::clicked, this,
            &TAdvancedSettingsPage::btnSaveUserProxySettingsClick);
}

void TAdvancedSettingsPage::Fill()
{
    // Without a current context the fields stay as they are. GUserProxyParams is tested before it
    // is dereferenced, as the user may have none.
    AppContext *context = AppContext::current();
    if (!context)
        return;
    ShowProxySettings(context->GUserProxyParams ? *context->GUserProxyParams : context->GProxyParams);
}

void TAdvancedSettingsPage::ShowProxySettings(const TProxyParams &params)
{
    const ProxyFields fields = ProxyFieldsOf(params);
    edProxyServer->setText(fields.server);
    edProxyPort->setText(fields.port);
    edProxyUsername->setText(fields.userName);
    edProxyPassword->setText(fields.password);
    // The summary is made from params, not from the fields, so it shows the settings last handed
    // in and does not follow later typing.
    lblCurrentProxysetting->setText(MaskedProxySettings(params));
}

void TAdvancedSettingsPage::btnResetDefaultClick()
{
    // Only the display changes here: the defaults land in the fields and the summary, and nothing
    // is stored until the save button is clicked.
    if (AppContext *context = AppContext::current())
        ShowProxySettings(context->GProxyParams);
}

void TAdvancedSettingsPage::btnSaveUserProxySettingsClick()
{
    const ProxySaveOutcome outcome =
        SaveProxyFields({edProxyServer->text(), edProxyPort->text(), edProxyUsername->text(), edProxyPassword->text()});
    AppContext *context = AppContext::current();
    // Stored takes the summary from the user's parameters and Dropped takes it from the defaults;
    // with another outcome the label keeps its text. Only the summary is renewed, the fields keep
    // what was typed.
    if (outcome == ProxySaveOutcome::Stored && context && context->GUserProxyParams)
        lblCurrentProxysetting->setText(MaskedProxySettings(*context->GUserProxyParams));
    else if (outcome == ProxySaveOutcome::Dropped && context)
        lblCurrentProxysetting->setText(MaskedProxySettings(context->GProxyParams));
}
