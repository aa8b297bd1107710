#include "windows/preferences_advanced.h"

#include "foundation/app_context.h"
#include "presentation/proxy_settings_rules.h"
#include "platform/named_control.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAdvancedSettingsPage::TAdvancedSettingsPage(QWidget *parent) : TPreferencesPage("tsAdvancedSettings", parent)
{
    gbProxySettings = new QGroupBox(
        QStringLiteral("User Proxy settings: used by the program's web requests until it ends"),
        this);
    gbProxySettings->setObjectName(QStringLiteral("gbProxySettings"));
    edProxyServer = NewNamed<QLineEdit>("edProxyServer", gbProxySettings);
    edProxyPort = NewNamed<QLineEdit>("edProxyPort", gbProxySettings);
    edProxyUsername = NewNamed<QLineEdit>("edProxyUsername", gbProxySettings);
    edProxyPassword = NewNamed<QLineEdit>("edProxyPassword", gbProxySettings);
    edProxyPassword->setEchoMode(QLineEdit::Password);
    lblCurrentProxysetting = new QLabel(QStringLiteral("Current proxy setting"), gbProxySettings);
    lblCurrentProxysetting->setObjectName(QStringLiteral("lblCurrentProxysetting"));
    lblCurrentProxysetting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnResetDefault = new QPushButton(QStringLiteral("Reset to default"), gbProxySettings);
    btnResetDefault->setObjectName(QStringLiteral("btnResetDefault"));
    btnSaveUserProxySettings = new QPushButton(QStringLiteral("Save settings"), gbProxySettings);
    btnSaveUserProxySettings->setObjectName(QStringLiteral("btnSaveUserProxySettings"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Proxy server name"), edProxyServer);
    form->addRow(QStringLiteral("Proxy port no"), edProxyPort);
    form->addRow(QStringLiteral("Proxy user name"), edProxyUsername);
    form->addRow(QStringLiteral("Proxy password"), edProxyPassword);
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
    lblCurrentProxysetting->setText(MaskedProxySettings(params));
}

void TAdvancedSettingsPage::btnResetDefaultClick()
{
    if (AppContext *context = AppContext::current())
        ShowProxySettings(context->GProxyParams);
}

void TAdvancedSettingsPage::btnSaveUserProxySettingsClick()
{
    const ProxySaveOutcome outcome =
        SaveProxyFields({edProxyServer->text(), edProxyPort->text(), edProxyUsername->text(), edProxyPassword->text()});
    AppContext *context = AppContext::current();
    if (outcome == ProxySaveOutcome::Stored && context && context->GUserProxyParams)
        lblCurrentProxysetting->setText(MaskedProxySettings(*context->GUserProxyParams));
    else if (outcome == ProxySaveOutcome::Dropped && context)
        lblCurrentProxysetting->setText(MaskedProxySettings(context->GProxyParams));
}
