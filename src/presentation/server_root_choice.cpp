/*
 * Builds the server dialog's test address and messages, and switches the shared web service
 * settings between a custom root and the default one. The texts that quote the current root read
 * it when they are called, so they have to be built after the switch to show the new root.
 */
#include "presentation/server_root_choice.h"

#include "foundation/translate_text.h"

#include "foundation/http_client.h"
#include "foundation/web_service_settings.h"
#include "foundation/web_service_urls.h"

#include <QUrl>

QString ServerRootWithSlash(const QString &root)
{
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

bool IsCloudServerRoot(const QString &root)
{
    const QString cloudHost = QUrl(ActiveWebService().CloudServerURL).host();
    // Every string contains the empty string, so without the first test a cloud URL lacking a host
    // would make any root count as the cloud server. The search is for a substring, so a root
    // typed without a scheme matches too.
    return !cloudHost.isEmpty() && root.contains(cloudHost, Qt::CaseInsensitive);
}

QString ServerTestURL(const QString &root)
{
    return ServerRootWithSlash(root) + ServiceEndpointPath(TServiceRequest::srServerTest);
}

bool ServerTestReachable(const HttpResponse &response)
{
    return response.ok();
}

QString ServerTestFailedMessage(const QString &root)
{
    return TranslateKey("AlternativeServerNotFoundTxt").arg(root);
}

QString ServerTestPassedMessage(const QString &root)
{
    return TranslateKey("AlternativeServerRespondedTxt").arg(root);
}

QString CurrentServerRootText()
{
    return TranslateKey("CurrentServerRootUrlTxt").arg(WebHorseBaseURL());
}

void UseAlternativeServerRoot(const QString &root)
{
    WebServiceSettings &settings = ActiveWebService();
    settings.ServerChoice = 3;
    settings.ChosenServerRootURL = ServerRootWithSlash(root);
}

void ResetServerRootToDefault()
{
    WebServiceSettings &settings = ActiveWebService();
    settings.ServerChoice = 1;
    settings.ChosenServerRootURL.clear();
}

QString NewServerRootQuestionTitle()
{
    return TranslateKey("NewServerAddressIsSavedTxt").arg(WebHorseBaseURL());
}

QString NewServerRootQuestionText()
{
    return TranslateKey("TerminateVandrelForNewServerTxt");
}
