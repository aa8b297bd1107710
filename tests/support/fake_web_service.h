#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QTcpServer;
class QUrl;
class QTcpSocket;

// How the fake web service answers one endpoint.
struct FakeReply
{
    enum class Mode {
        Normal,    // status, headers and the whole body
        Delayed,   // the same, after delayMs
        Hang,      // never answers; the client has to give up
        Truncated, // a Content-Length larger than the body, the body, then the connection closes
        Garbage,   // bytes that are not HTTP at all, then the connection closes
    };

    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";
    Mode mode = Mode::Normal;
    int delayMs = 0;

    static FakeReply withBody(const QByteArray &body, const QByteArray &contentType = "text/plain; charset=utf-8");
    static FakeReply withStatus(int status, const QByteArray &body = QByteArray());
    static FakeReply delayed(int delayMs, const QByteArray &body);
    static FakeReply hanging();
    static FakeReply truncated(const QByteArray &body);
    static FakeReply garbage();
};

// One request as the fake service received it.
struct FakeRequest
{
    QByteArray method;
    QString path;                         // without the leading "/" and without the query
    QString query;                        // without the "?"
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
};

// A local stand-in for the web service and the resource host: an HTTP/1.1 server on 127.0.0.1 and
// an ephemeral port, run by the event loop of the thread that made it (the synchronous client
// runs that loop while it waits). Endpoints are answered by path prefix, the longest registered
// prefix first; a path without an endpoint gets 404. Every request is recorded.
class FakeWebService : public QObject
{
    Q_OBJECT

public:
    FakeWebService();
    ~FakeWebService() override;

    quint16 port() const;
    // "http://127.0.0.1:<port>/": the base URL to put in place of a server root or host.
    QString baseURL() const;
    QString url(const QString &path) const { return baseURL() + path; }

    // Answers every path that starts with pathPrefix (no leading "/") with reply.
    void serve(const QString &pathPrefix, const FakeReply &reply);
    // Answers pathPrefix with the content of a file below the fixtures folder.
    void serveFixture(const QString &pathPrefix, const QString &fixture, const QByteArray &contentType);
    // Answers pathPrefix + name with the file name below a fixtures folder; 404 for a missing file.
    void serveFixtureFolder(const QString &pathPrefix, const QString &fixtureFolder);
    // Answers every path that starts with pathPrefix with what responder makes of the request.
    using Responder = std::function<FakeReply(const FakeRequest &)>;
    void serveWith(const QString &pathPrefix, Responder responder);
    // The endpoints the start of the program uses, served from tests/fixtures/web/: the server
    // test ("status/"), the brand list ("feedcompany/brandlist/") and the resource host's
    // general files ("general/").
    void serveStandardEndpoints();

    // The feed endpoints, served from tests/fixtures/feeds/web/:
    // - "feedcompany/brandlist/": brandlist.xml;
    // - "feed/userlist_async/": the state of the user's feed cache (see setFeedCacheReadyAfter);
    // - "feed/userlist/": userlist.xml, the feeds the user may have;
    // - "feed/userget/": the record of the feed whose ID the request's token carries, from
    //   userget/<ID>.xml (a record whose content holds the Feed element as plain XML: the service
    //   sends it Base64-encoded), or the reply serveFeedRecord gave for the ID; 404 otherwise.
    // The tokens are decoded with the test keys of the current web-service settings.
    void serveFeedEndpoints();
    // The cache state answers 202 to the first notReady requests, then 200; -1: never 200.
    void setFeedCacheReadyAfter(int notReady) { m_cacheNotReady = notReady; }
    void serveFeedRecord(int feedID, const FakeReply &reply) { m_feedRecords[feedID] = reply; }
    // A record as the service sends it: the Feed element inside content Base64-encoded.
    static QByteArray EncodedFeedRecord(const QByteArray &recordWithPlainContent);
    // The feed ID in the token of a "feed/userget/" request; 0 when there is none.
    static int FeedIDOfRequest(const FakeRequest &request);
    // The feed ID of a "feed/userget/" address as a client sends it; 0 for another address.
    static int FeedIDOfURL(const QUrl &url);
    // The web-horse endpoints below root (such as "" or "wh/"): "api/webhorse/list/" answers the
    // overview, "api/webhorse/count/" the counts, "api/webhorse/get/<ID>/" the horse document of
    // that ID (404 for an ID without one) and "api/webhorse/update_consultant/" 200 to a POST,
    // whose multipart fields are kept in webHorseConsultantPosts(). As the service does, a post
    // marks the horse of its "HorseID" handled by the posting user (consultantName, else
    // "User <UserID>"), or unhandled for the user "0": the overview's "consultant" of the horse,
    // the count of new horses and the horse's FeedConsultant follow. An overview or counts that
    // are no JSON object are served as they are.
    void serveWebHorseEndpoints(const QString &root, const QByteArray &overview, const QByteArray &counts,
                                const std::map<QString, QByteArray> &horses, const QString &consultantName = QString());
    const std::vector<QMap<QString, QByteArray>> &webHorseConsultantPosts() const { return m_consultantPosts; }
    // The fields of a multipart/form-data body by name; empty for another body.
    static QMap<QString, QByteArray> MultipartFieldsOf(const FakeRequest &request);
    // The requests received whose path starts with the prefix.
    int requestCount(const QString &pathPrefix) const;

    const std::vector<FakeRequest> &requests() const { return m_requests; }
    // The last request received; fails the test when there was none.
    FakeRequest lastRequest() const;

    // A port on 127.0.0.1 where nothing listens: connections to it are refused.
    static quint16 unusedPort();

private:
    struct Endpoint
    {
        FakeReply reply;
        QString fixtureFolder; // when set, the rest of the path names a file in it
        Responder responder;   // when set, it makes the reply
    };

    void acceptConnections();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const FakeRequest &request);
    FakeReply replyFor(const FakeRequest &request) const;

    QTcpServer *m_server;
    std::map<QString, Endpoint> m_endpoints;
    std::map<QTcpSocket *, QByteArray> m_buffers;
    std::vector<FakeRequest> m_requests;
    int m_cacheNotReady = 0;
    std::map<int, FakeReply> m_feedRecords;
    std::vector<QMap<QString, QByteArray>> m_consultantPosts;
};
