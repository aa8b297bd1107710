#include "foundation/web_service_urls.h"

#include "foundation/user_token.h"
#include "foundation/web_service_settings.h"

#include <QUrl>

namespace {
constexpr int BackupTokenDigits = 7;
constexpr int TokenRandomLength = 3;
constexpr int TextAsIsKeyIndex = 3;

const QString Slash = QStringLiteral("/");

QString endpoint(TServiceRequest request)
{
    return ServiceBaseURL() + ServiceEndpointPath(request);
}

QString id(int value)
{
    return QString::number(value);
}

QString padded(int value)
{
    return QString::number(value).rightJustified(BackupTokenDigits, QLatin1Char('0'));
}

// Random characters + core + tail, or + longTail when that makes the text odd in length: the
// scrambler drops the last character of an odd text, so every token text is made even.
QString evenTokenText(const QString &core, const QString &tail, const QString &longTail)
{
    const QString text = RandomChars(TokenRandomLength) + core + tail;
    if (text.size() % 2 == 0)
        return text;
    return RandomChars(TokenRandomLength) + core + longTail;
}

QString webHorseUserToken(int userID)
{
    return WebHorseServiceToken(evenTokenText(id(userID), QStringLiteral(":99"), QStringLiteral(":999")),
                                TextAsIsKeyIndex);
}
} // namespace

QString ServiceEndpointPath(TServiceRequest request)
{
    switch (request) {
    case TServiceRequest::srServerTest:
        return QStringLiteral("status/");
    case TServiceRequest::srUsageLog:
        return QStringLiteral("use_log/add/");
    case TServiceRequest::srFeedOrderList:
        return QStringLiteral("feed/userlist/");
    case TServiceRequest::srFeedGet:
        return QStringLiteral("feed/userget/");
    case TServiceRequest::srBrandList:
        return QStringLiteral("feedcompany/brandlist/");
    case TServiceRequest::srFeedEditorUpload:
        return QStringLiteral("feed/editor_upload/");
    case TServiceRequest::srOrganisations:
        return QStringLiteral("xml/organisations/");
    case TServiceRequest::srFeedOrderListAsync:
        return QStringLiteral("feed/userlist_async/");
    case TServiceRequest::srBackupCreate:
        return QStringLiteral("vandrel/create_backup_vandrel/");
    case TServiceRequest::srBackupGet:
        return QStringLiteral("vandrel/get_backup/");
    case TServiceRequest::srBackupList:
        return QStringLiteral("vandrel/backup_list/");
    case TServiceRequest::srUserFeedList:
        return QStringLiteral("feed/userfeed_list/");
    case TServiceRequest::srUserFeedGet:
        return QStringLiteral("feed/userfeed_get/");
    case TServiceRequest::srUserFeedAdd:
        return QStringLiteral("feed/userfeed_add/");
    case TServiceRequest::srUserFeedUpdate:
        return QStringLiteral("feed/userfeed_update/");
    }
    return QStringLiteral("Request %1 not implemented").arg(int(request));
}

int ServerIndexOfURL(const QString &url)
{
    if (url.isEmpty())
        return 1;
    const WebServiceSettings &settings = ActiveWebService();
    if (url.compare(settings.DevelopmentServerURL, Qt::CaseInsensitive) == 0)
        return 0;
    if (url.compare(settings.ProductionServerURL, Qt::CaseInsensitive) == 0)
        return 1;
    if (url.compare(settings.CloudServerURL, Qt::CaseInsensitive) == 0)
        return 2;
    return 3;
}

QString ServiceBaseURL()
{
    const WebServiceSettings &settings = ActiveWebService();
    switch (settings.ServiceServerIndex) {
    case 0:
        return settings.ProductionServerURL;
    case 1:
        return settings.DevelopmentServerURL;
    case 2:
        return settings.CloudServiceURL;
    default:
        return {};
    }
}

QString WebHorseBaseURL()
{
    const WebServiceSettings &settings = ActiveWebService();
    switch (settings.ServerChoice) {
    case 0:
        return settings.DevelopmentServerURL;
    case 1:
        return settings.ProductionServerURL;
    case 2:
        return settings.CloudServerURL;
    case 3:
        return settings.ChosenServerRootURL;
    default:
        return {};
    }
}

void InitializeServerChoice(const QString &serverRootURL)
{
    WebServiceSettings &settings = ActiveWebService();
    settings.ChosenServerRootURL = serverRootURL;
    settings.ServerChoice = ServerIndexOfURL(serverRootURL);
    switch (settings.ServerChoice) {
    case 0:
        settings.ServiceServerIndex = 1;
        break;
    case 1:
        settings.ServiceServerIndex = 0;
        break;
    case 2:
        settings.ServiceServerIndex = 2;
        break;
    default:
        break;
    }
}

QString BrandListURL()
{
    return endpoint(TServiceRequest::srBrandList);
}

QString UsageLogURL(int userID)
{
    return endpoint(TServiceRequest::srUsageLog) + id(userID) + Slash + ServiceToken(id(userID), 4) + Slash;
}

QString FeedOrderListURL(int userID, const QString &version)
{
    return endpoint(TServiceRequest::srFeedOrderList) + ServiceToken(id(userID), 2) + QStringLiteral("/?version=")
        + version;
}

QString FeedOrderListAsyncURL(int userID, const QString &version)
{
    return endpoint(TServiceRequest::srFeedOrderListAsync) + ServiceToken(id(userID), 2) + QStringLiteral("/?version=")
        + version;
}

QString FeedGetURL(int userID, const QString &feedID)
{
    const QString text = evenTokenText(id(userID), QStringLiteral(":") + feedID, QStringLiteral(":0") + feedID);
    return endpoint(TServiceRequest::srFeedGet) + ServiceToken(text, TextAsIsKeyIndex) + Slash;
}

QString BackupCreateURL(int userID)
{
    return endpoint(TServiceRequest::srBackupCreate) + UserToken(userID) + Slash;
}

QString BackupListURL(int userID)
{
    return endpoint(TServiceRequest::srBackupList) + UserToken(userID) + Slash;
}

QString BackupGetURL(int userID, int backupID)
{
    const QString text = RandomChars(TokenRandomLength) + padded(userID) + QStringLiteral(":") + padded(backupID);
    return endpoint(TServiceRequest::srBackupGet) + ScrambleToken(text, TokenKey(2)) + Slash;
}

QString WebHorseListURL(int userID)
{
    return WebHorseBaseURL() + QStringLiteral("api/webhorse/list/") + webHorseUserToken(userID) + Slash;
}

QString WebHorseCountURL(int userID)
{
    return WebHorseBaseURL() + QStringLiteral("api/webhorse/count/") + webHorseUserToken(userID) + Slash;
}

QString WebHorseGetURL(const QString &horseKey)
{
    return WebHorseBaseURL() + QStringLiteral("api/webhorse/get/")
        + QString::fromLatin1(QUrl::toPercentEncoding(horseKey)) + Slash;
}

QString WebHorseUpdateConsultantURL()
{
    return WebHorseBaseURL() + QStringLiteral("api/webhorse/update_consultant/");
}
