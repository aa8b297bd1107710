#include "presentation/server_root_choice.h"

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
    return QStringLiteral("Alternative server: \"") + root + QStringLiteral("\"\n\n")
        + QStringLiteral("Address is not correct, or server not found\n")
        + QStringLiteral("Please retype address, or contact Vandrel for help");
}

QString ServerTestPassedMessage(const QString &root)
{
    return QStringLiteral("The server: \"") + root + QStringLiteral("\" responded !\n")
        + QStringLiteral("Click the button \"Use alternative server\" to change. \n\n")
        + QStringLiteral("Vandrel will save your changes for future use\n")
        + QStringLiteral("It can be smart to restart Vandrel !");
}

QString CurrentServerRootText()
{
    return QStringLiteral("Current root URL: ") + WebHorseBaseURL();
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
    return QStringLiteral("New server adress is saved\n") + WebHorseBaseURL() + QLatin1Char('\n');
}

QString NewServerRootQuestionText()
{
    return QStringLiteral("Do you wish to terminate Vandrel (recommended)?\nRestart of Vandrel is required\n");
}
