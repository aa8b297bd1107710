#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

// The reply of one web request. status is the HTTP status, 0 when no reply came
// (refused connection, time-out, host not found). error is empty when the reply arrived whole;
// otherwise it says why (no reply at all, or a reply cut short or garbled: then status may hold
// the status of the headers that did arrive, and body what came of the content).
struct HttpResponse
{
    int status = 0;
    QByteArray body;
    QString error;
    bool timedOut = false;
    // No request was made: the program's web client could not be set up (its network part is
    // missing), so no web function works in this run.
    bool clientMissing = false;

    // The reply arrived whole, whatever its status.
    bool complete() const { return status != 0 && error.isEmpty(); }
    // A complete reply with status 200.
    bool ok() const { return status == 200 && error.isEmpty(); }
};

// The frames of the texts a web client gives of a request without a whole reply, the address as %1
// (and the time-out in milliseconds as %2). The loader of the network module hands the module the
// program's translated texts (TranslatedHttpFailureTexts); a client given none shows the keys, as
// an untranslated text does.
struct HttpFailureTexts
{
    QString NoReplyWithin = QStringLiteral("NoReplyFromHostWithinMsTxt");
    QString NoHttpReply = QStringLiteral("NoHttpReplyFromHostTxt");
    QString ReplyCutShort = QStringLiteral("ReplyFromHostWasCutShortTxt");
};
// The texts of HttpFailureTexts in the active country's language.
HttpFailureTexts TranslatedHttpFailureTexts();

// The response to a request whose host name is not found, in the network layer's own words.
inline HttpResponse UnfoundHostResponse(const QString &host)
{
    HttpResponse response;
    response.error = QCoreApplication::translate("QHttp", "Host %1 not found").arg(host);
    return response;
}

// One field of a multipart form: a plain field when fileName is empty, a file otherwise.
struct MultipartField
{
    QString name;
    QByteArray value;
    QString fileName;
    QByteArray contentType;
};

// A request under way whose response the caller reads when it needs it.
class PendingHttpResponse
{
public:
    virtual ~PendingHttpResponse() = default;
    // Waits for the response, keeping the windows painting but holding back user input; read once.
    virtual HttpResponse take() = 0;
};

// Synchronous web requests. The call returns when the reply is complete or the time-out has passed;
// the program's windows keep painting meanwhile.
class HttpClient
{
public:
    virtual ~HttpClient() = default;

    virtual HttpResponse get(const QUrl &url) = 0;
    virtual HttpResponse post(const QUrl &url, const QByteArray &body, const QByteArray &contentType) = 0;
    virtual HttpResponse postMultipart(const QUrl &url, const std::vector<MultipartField> &fields) = 0;
    // A GET read later through take(), so the caller can do other work while it is under way. This
    // client makes the request at once; a client that can sends it beside the caller's work.
    virtual std::unique_ptr<PendingHttpResponse> startGet(const QUrl &url);
};

// A response that is already there.
class ReadyHttpResponse : public PendingHttpResponse
{
public:
    explicit ReadyHttpResponse(HttpResponse response) : m_response(std::move(response)) {}
    HttpResponse take() override { return std::move(m_response); }

private:
    HttpResponse m_response;
};

inline std::unique_ptr<PendingHttpResponse> HttpClient::startGet(const QUrl &url)
{
    return std::make_unique<ReadyHttpResponse>(get(url));
}
