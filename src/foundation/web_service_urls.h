#pragma once

#include <QString>

// The addresses of the web-service requests: a base URL (which server), an endpoint path (which
// service) and, where the service must know the user, a scrambled user token and "/". The server
// choice and the hosts come from the active web-service settings.

// The kinds of web-service request that have an endpoint path.
enum class TServiceRequest : int {
    srServerTest,
    srUsageLog,
    srFeedOrderList,
    srFeedGet,
    srBrandList,
    srFeedEditorUpload,
    srOrganisations,
    srFeedOrderListAsync,
    srBackupCreate,
    srBackupGet,
    srBackupList,
    srUserFeedList,
    srUserFeedGet,
    srUserFeedAdd,
    srUserFeedUpdate,
};

// The endpoint path of a request kind, for example "status/". A kind without a path gives a text
// ending in " not implemented", which never forms a usable URL.
QString ServiceEndpointPath(TServiceRequest request);

// The class of a server root: empty 1; the development root 0, the production root 1, the cloud
// root 2 (compared ignoring case); any other root 3 (custom).
int ServerIndexOfURL(const QString &url);
// The address of the endpoint requests by ServiceServerIndex: 0 production, 1 development,
// 2 the cloud service; empty for any other index.
QString ServiceBaseURL();
// The address of the web-horse requests by ServerChoice: 0 development, 1 production, 2 cloud,
// 3 the chosen root as stored; empty for any other choice.
QString WebHorseBaseURL();
// Sets the server choice from the root the user preferences hold: ChosenServerRootURL := root,
// ServerChoice := ServerIndexOfURL(root), and for a development, production or cloud root the
// matching ServiceServerIndex (1, 0, 2). A custom root keeps ServiceServerIndex, so the endpoint
// requests go on to the fixed address while the web-horse requests go to the custom root.
void InitializeServerChoice(const QString &serverRootURL);

// Endpoint URLs. userID is the user's numeric ID on the web service; version is the program
// version text ("3.33").
QString BrandListURL();
QString UsageLogURL(int userID);
QString FeedOrderListURL(int userID, const QString &version);
QString FeedOrderListAsyncURL(int userID, const QString &version);
QString FeedGetURL(int userID, const QString &feedID);
QString BackupCreateURL(int userID);
QString BackupListURL(int userID);
QString BackupGetURL(int userID, int backupID);

// Web-horse URLs, on WebHorseBaseURL with the web-horse tokens.
QString WebHorseListURL(int userID);
QString WebHorseCountURL(int userID);
// horseKey is the key the web-horse list gave; it is percent-encoded as one path segment.
QString WebHorseGetURL(const QString &horseKey);
QString WebHorseUpdateConsultantURL();
