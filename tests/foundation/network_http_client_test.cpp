/*
 * Runs NetworkHttpClient against a FakeWebService on the local machine, which plays back prepared
 * replies and records the requests it receives. The tests check both ends: the status, body, error
 * and time-out flag the client reports, and the method, path, headers and body that arrived. A GET
 * can be made in one call or started with startGet and collected later with take, and both ways
 * must give the same outcome. Further tests cover unknown hosts, a proxy, refused connections,
 * posts and bodies cut short.
 */
#include "network/network_http_client.h"
#include "support/fake_web_service.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
// Used where the reply is meant to miss the time-out, so each such case costs only this wait.
constexpr int ShortTimeoutMs = 150;
// Used where the time-out must not decide the result, even on a slow machine.
constexpr int AmpleTimeoutMs = 5000;

// One prepared reply and what the client must make of it. A reply with an error status, such as
// 404, is not ok but has no error text either; error and timedOut describe requests that failed to
// bring a usable reply.
struct GetCase
{
    const char *name;
    FakeReply reply;
    int timeoutMs;
    // 0 means that no HTTP status was received; a negative value leaves the status unchecked, as
    // for the truncated body, where only the failure matters.
    int status;
    bool ok;
    bool error;
    bool timedOut;
    QByteArray body; // checked when ok
};
} // namespace

TEST(NetworkHttpClient, GetAgainstTheFakeService)
{
    const GetCase table[] = {
        {"200", FakeReply::withBody("hello"), AmpleTimeoutMs, 200, true, false, false, "hello"},
        {"malformed body arrives as sent", FakeReply::withBody("{ \"horses\": [ 1, ", "application/json"),
         AmpleTimeoutMs, 200, true, false, false, "{ \"horses\": [ 1, "},
        {"slow but within the time-out", FakeReply::delayed(30, "late"), AmpleTimeoutMs, 200, true, false, false,
         "late"},
        {"404", FakeReply::withStatus(404, "gone"), AmpleTimeoutMs, 404, false, false, false, {}},
        {"500", FakeReply::withStatus(500), AmpleTimeoutMs, 500, false, false, false, {}},
        {"delay past the time-out", FakeReply::delayed(5000, "too late"), ShortTimeoutMs, 0, false, true, true, {}},
        {"no answer at all", FakeReply::hanging(), ShortTimeoutMs, 0, false, true, true, {}},
        {"truncated body", FakeReply::truncated("<Horse><Name>"), AmpleTimeoutMs, -1, false, true, false, {}},
        {"not HTTP", FakeReply::garbage(), AmpleTimeoutMs, 0, false, true, false, {}},
    };
    // Each case at once and started to be read later.
    for (const auto &[c, started] : [&table] {
             // Puts every case into the list twice, first for get and then for startGet. The cases
             // are copied into the returned vector, which the range-for keeps alive for the whole
             // loop.
             std::vector<std::pair<GetCase, bool>> runs;
             for (const GetCase &c : table) {
                 runs.emplace_back(c, false);
                 runs.emplace_back(c, true);
             }
             return runs;
         }()) {
        SCOPED_TRACE(std::string(c.name) + (started ? ", started" : ""));
        // A new service for each run keeps the record of requests free of those from earlier runs.
        FakeWebService service;
        service.serve(QStringLiteral("data/"), c.reply);
        NetworkHttpClient client(c.timeoutMs);

        const QUrl url(service.url(QStringLiteral("data/file.xml")));
        // The pending response returned by startGet is a temporary that lives until the end of
        // this statement, long enough for take to wait for the reply and hand it over.
        const HttpResponse response = started ? client.startGet(url)->take() : client.get(url);

        if (c.status >= 0) {
            EXPECT_EQ(response.status, c.status);
        }
        EXPECT_EQ(response.ok(), c.ok);
        // Only the presence of an error text is compared, because its wording comes from the
        // network layer for most cases.
        EXPECT_EQ(!response.error.isEmpty(), c.error) << response.error.toStdString();
        EXPECT_EQ(response.timedOut, c.timedOut);
        if (c.ok) {
            EXPECT_EQ(response.body, c.body);
        }
        // On a busy machine a short time-out may end the wait before the request went out.
        if (c.timedOut && service.requests().empty())
            continue;
        // Qt sends the request again when the connection closes without a usable reply.
        ASSERT_FALSE(service.requests().empty());
        // Looks at the last request, since a repeated one may have been recorded before it.
        EXPECT_EQ(service.lastRequest().method, "GET");
        EXPECT_EQ(service.lastRequest().path, QStringLiteral("data/file.xml"));
    }
}

TEST(NetworkHttpClient, AStartedGetRunsBesideTheCallerAndIsGivenUpWhenDropped)
{
    FakeWebService service;
    // With a reply that never comes, the time-out alone ends the request, which makes the elapsed
    // times below meaningful.
    service.serve(QStringLiteral("data/"), FakeReply::hanging());
    constexpr int timeoutMs = 2000;
    NetworkHttpClient client(timeoutMs);
    const QUrl url(service.url(QStringLiteral("data/file.xml")));

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<PendingHttpResponse> pending = client.startGet(url);
    // A startGet that waited for the reply would use the full 2000 ms; staying under half of that
    // shows that it returned early.
    EXPECT_LT(timer.elapsed(), timeoutMs / 2) << "the caller goes on while the request is under way";
    const HttpResponse response = pending->take();
    EXPECT_TRUE(response.timedOut);
    // The wait counts from the start of the request. The 100 ms of slack allow for timers that
    // fire slightly early.
    EXPECT_GE(timer.elapsed(), timeoutMs - 100);

    timer.restart();
    // Destroys the pending response without calling take. Its destructor must abandon the request;
    // waiting for it would take the whole 2000 ms.
    client.startGet(url).reset();
    EXPECT_LT(timer.elapsed(), timeoutMs / 2) << "a request nobody reads does not hold up its owner";
}

// A host name that no resolver finds (the ".invalid" top-level domain is reserved for that).
TEST(NetworkHttpClient, AStartedGetToAHostNotFoundAnswersAsTheGetDoes)
{
    NetworkHttpClient client(AmpleTimeoutMs);
    const QUrl url(QStringLiteral("https://vandrel-check.invalid/general/brands.xml"));
    const HttpResponse direct = client.get(url);
    const HttpResponse started = client.startGet(url)->take();
    EXPECT_EQ(started.error, direct.error);
    // Comparing the two errors alone would also pass if both were wrong in the same way, so the
    // text itself is fixed here.
    EXPECT_EQ(started.error, QStringLiteral("Host vandrel-check.invalid not found"));
    for (const HttpResponse *response : {&direct, &started}) {
        EXPECT_EQ(response->status, 0);
        EXPECT_TRUE(response->body.isEmpty());
        // An unknown host must be reported as such, not as a time-out, although both leave the
        // status at 0.
        EXPECT_FALSE(response->timedOut);
        EXPECT_FALSE(response->complete());
    }
}

// Through a proxy the proxy looks the name up: the request reaches it although the name is not
// found here.
TEST(NetworkHttpClient, AStartedGetThroughAProxyLeavesTheLookupToIt)
{
    FakeWebService proxy;
    proxy.serve(QString(), FakeReply::withBody("via the proxy"));
    NetworkHttpClient client(AmpleTimeoutMs);
    // The fake service plays the proxy: it listens on the local port and receives the request
    // meant for the unknown host.
    client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    const HttpResponse response =
        client.startGet(QUrl(QStringLiteral("http://vandrel-check.invalid/general/brands.xml")))->take();
    EXPECT_FALSE(proxy.requests().empty());
    // The error checked in the test before must not appear here: a lookup made on this machine
    // before sending would fail for this name and keep the request from the proxy.
    EXPECT_NE(response.error, QStringLiteral("Host vandrel-check.invalid not found"));
}

TEST(NetworkHttpClient, RefusedConnectionIsNoReply)
{
    NetworkHttpClient client(AmpleTimeoutMs);
    const HttpResponse response =
        client.get(QUrl(QStringLiteral("http://127.0.0.1:%1/status/").arg(FakeWebService::unusedPort())));
    // A refused connection shares status 0 with a time-out; timedOut and the error text tell them
    // apart.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.ok());
    EXPECT_FALSE(response.timedOut);
    EXPECT_FALSE(response.error.isEmpty());
}

TEST(NetworkHttpClient, UnknownPathGets404FromTheFake)
{
    FakeWebService service;
    service.serveStandardEndpoints();
    NetworkHttpClient client(AmpleTimeoutMs);
    EXPECT_EQ(client.get(QUrl(service.url(QStringLiteral("no/such/endpoint/")))).status, 404);
    // A missing file below a known folder gets 404 just like an unknown endpoint.
    EXPECT_EQ(client.get(QUrl(service.url(QStringLiteral("general/missing.xml")))).status, 404);
    const HttpResponse status = client.get(QUrl(service.url(QStringLiteral("status/"))));
    EXPECT_TRUE(status.ok());
    EXPECT_TRUE(status.body.contains("ok"));
}

TEST(NetworkHttpClient, PostSendsBodyAndContentType)
{
    FakeWebService service;
    // The fake matches by the beginning of the path: this entry also answers
    // "use_log/add/7/abcd/", where the request carries further parts.
    service.serve(QStringLiteral("use_log/add/"), FakeReply::withBody("logged"));
    NetworkHttpClient client(AmpleTimeoutMs);
    const QByteArray body = R"({"version" : 3.33,"StableCount" : 2})";

    const HttpResponse response =
        client.post(QUrl(service.url(QStringLiteral("use_log/add/7/abcd/"))), body, "application/json");

    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "logged");
    const FakeRequest request = service.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
}

TEST(NetworkHttpClient, MultipartCarriesFieldsAndFiles)
{
    FakeWebService service;
    service.serve(QStringLiteral("vandrel/create_backup_vandrel/"), FakeReply::withBody("stored"));
    NetworkHttpClient client(AmpleTimeoutMs);
    // The non-ASCII characters are written as UTF-8 bytes, so the last check of the test shows
    // that the content arrives byte for byte, without conversion.
    const QByteArray export_ = "<VandrelUserDataExport>\xc3\xa6\xc3\xb8</VandrelUserDataExport>";

    const HttpResponse response = client.postMultipart(
        QUrl(service.url(QStringLiteral("vandrel/create_backup_vandrel/token/"))),
        {MultipartField{QStringLiteral("user_id"), "1234", QString(), QByteArray()},
         MultipartField{QStringLiteral("content"), export_, QStringLiteral("backup.xml"), "text/xml"}});

    EXPECT_TRUE(response.ok());
    const FakeRequest request = service.lastRequest();
    // Only the beginning is compared, because the boundary that follows is chosen when the request
    // is built.
    EXPECT_TRUE(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    // The blank line directly after the name shows that a plain field gets neither a file name nor
    // a Content-Type line.
    EXPECT_TRUE(request.body.contains("Content-Disposition: form-data; name=\"user_id\"\r\n\r\n1234\r\n"));
    EXPECT_TRUE(request.body.contains("name=\"content\"; filename=\"backup.xml\""));
    EXPECT_TRUE(request.body.contains("Content-Type: text/xml"));
    EXPECT_TRUE(request.body.contains(export_));
}

// A body shorter than its declared length is cut short, whatever the network layer reported; an
// encoded body or an unknown length is not judged.
TEST(NetworkHttpClient, ABodyShorterThanItsDeclaredLengthIsCutShort)
{
    const struct
    {
        const char *name;
        // An invalid QVariant stands for a reply that declared no length, which differs from a
        // declared length of 0.
        QVariant declared;
        // Empty and "identity" both mean that the body was sent unencoded, so its size can be
        // compared with the declared length. With "gzip", 25 declared bytes may rightly unpack to
        // 5.
        QByteArray encoding;
        qint64 body;
        bool cutShort;
    } table[] = {
        {"whole", QVariant(qint64(5)), "", 5, false},
        {"1000 bytes missing", QVariant(qint64(1021)), "", 21, true},
        {"one byte missing", QVariant(qint64(6)), "identity", 5, true},
        {"no length declared", QVariant(), "", 5, false},
        {"gzip: the length is that of the encoded bytes", QVariant(qint64(25)), "gzip", 5, false},
        {"empty body declared empty", QVariant(qint64(0)), "", 0, false},
    };
    for (const auto &c : table)
        EXPECT_EQ(ReplyBodyCutShort(c.declared, c.encoding, c.body), c.cutShort) << c.name;
}
