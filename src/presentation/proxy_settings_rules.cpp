/*
 * Turns proxy settings into the four editable texts and back, and decides what saving them means.
 * SaveProxyFields first compares the fields with the context's GProxyParams: a match while user
 * settings exist becomes a question about dropping them, and in the other cases the fields are
 * parsed and stored through SetUserProxyParams. The port stays text until it is about to be
 * stored.
 */
#include "presentation/proxy_settings_rules.h"

#include "foundation/translate_text.h"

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
    // The mask has a fixed length, so it does not show how long the password is; an empty password
    // stays empty.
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
    // Without user settings there is nothing to drop, so even unchanged fields go on to be stored.
    if (ProxyFieldsUnchanged(fields, context->GProxyParams) && context->GUserProxyParams) {
        if (YesNoDialog(
                TranslateKey("ProxyDefinitionsTxt"), TranslateKey("YouWillDeleteCurrentProxyDefinitionsTxt"),
                TranslateKey("ProxySettingsDeleteAreYouSureTxt").arg(MaskedProxySettings(*context->GUserProxyParams)))
            != mrYes)
            return ProxySaveOutcome::Kept;
        context->SetUserProxyParams(nullptr);
        const QString file = TPreferences::UserMyDocumentsFolder() + QStringLiteral("UserProxySettings.xml");
        // A file that does not exist is no failure; a failed removal is only reported, as the
        // context has dropped the settings already.
        if (QFile::exists(file) && !QFile::remove(file))
            ShowClassicMessage(TranslateKey("CouldNotDeleteProxySettingsFileTxt").arg(file));
        return ProxySaveOutcome::Dropped;
    }
    bool isNumber = false;
    // Empty text, "80a" and a number too large for int all leave isNumber false.
    const int port = fields.port.trimmed().toInt(&isNumber);
    if (!isNumber) {
        ShowClassicMessage(TranslateKey("ProxyPortIsNotValidIntegerTxt").arg(fields.port));
        return ProxySaveOutcome::BadPort;
    }
    context->SetUserProxyParams(
        std::make_unique<TProxyParams>(fields.password, port, fields.server.trimmed(), fields.userName.trimmed()));
    return ProxySaveOutcome::Stored;
}
