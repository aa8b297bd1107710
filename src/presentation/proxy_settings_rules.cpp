#include "presentation/proxy_settings_rules.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"

#include <QFile>

ProxyFields ProxyFieldsOf(const TProxyParams &params)
{
    return {params.ProxyServer, QString::number(params.ProxyPort), params.ProxyUserName, params.ProxyPassWord};
}

QString MaskedProxySettings(const TProxyParams &params)
{
    TProxyParams shown = params;
    if (!shown.ProxyPassWord.isEmpty())
        shown.ProxyPassWord = QStringLiteral("********");
    return shown.GetSettings();
}

bool ProxyFieldsUnchanged(const ProxyFields &fields, const TProxyParams &defaults)
{
    return fields.password == defaults.ProxyPassWord && fields.server == defaults.ProxyServer
        && fields.userName == defaults.ProxyUserName && fields.port == QString::number(defaults.ProxyPort);
}

ProxySaveOutcome SaveProxyFields(const ProxyFields &fields)
{
    AppContext *context = AppContext::current();
    if (!context)
        return ProxySaveOutcome::Kept;
    if (ProxyFieldsUnchanged(fields, context->GProxyParams) && context->GUserProxyParams) {
        if (YesNoDialog(QStringLiteral("Proxy definitions"),
                        QStringLiteral("You will now delete current Proxy definitions"),
                        MaskedProxySettings(*context->GUserProxyParams) + QStringLiteral("\r\r")
                            + QStringLiteral("Are you sure?"))
            != mrYes)
            return ProxySaveOutcome::Kept;
        context->SetUserProxyParams(nullptr);
        const QString file = TPreferences::UserMyDocumentsFolder() + QStringLiteral("UserProxySettings.xml");
        if (QFile::exists(file) && !QFile::remove(file))
            ShowClassicMessage(QStringLiteral("Could not delete ") + file);
        return ProxySaveOutcome::Dropped;
    }
    bool isNumber = false;
    const int port = fields.port.trimmed().toInt(&isNumber);
    if (!isNumber) {
        ShowClassicMessage(QStringLiteral("'") + fields.port + QStringLiteral("' is not a valid integer value"));
        return ProxySaveOutcome::BadPort;
    }
    context->SetUserProxyParams(
        std::make_unique<TProxyParams>(fields.password, port, fields.server.trimmed(), fields.userName.trimmed()));
    return ProxySaveOutcome::Stored;
}
