#pragma once

#include "foundation/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

class QNetworkReply;
class QVariant;

// True when a reply's body is shorter than the length its header declared: the connection closed
// before the whole body came, which the network layer does not always report as an error. A body
// sent with a content encoding is not judged (its declared length is that of the encoded bytes).
bool ReplyBodyCutShort(const QVariant &declaredLength, const QByteArray &contentEncoding, qint64 bodySize);

// Synchronous web requests on QNetworkAccessManager. Each call waits in a local event loop that
// keeps the windows painting but holds back user input, so that no command can start while a
// request is under way; the request is aborted when the time-out passes first.
class NetworkHttpClient : public HttpClient
{
public:
    static constexpr int DefaultTimeoutMs = 30000;

    explicit NetworkHttpClient(int timeoutMs = DefaultTimeoutMs, HttpFailureTexts texts = {});

    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // The proxy every later request goes through; without one, the system's proxy settings apply.
    QNetworkProxy proxy() const { return m_manager.proxy(); }
    void setProxy(const QNetworkProxy &proxy) { m_manager.setProxy(proxy); }

    HttpResponse get(const QUrl &url) override;
    HttpResponse post(const QUrl &url, const QByteArray &body, const QByteArray &contentType) override;
    HttpResponse postMultipart(const QUrl &url, const std::vector<MultipartField> &fields) override;
    // Sent on a thread of its own by a client of its own with this one's time-out and proxy: the
    // setting up of the network, the name lookup and the wait for the reply all run beside the
    // caller's work.
    std::unique_ptr<PendingHttpResponse> startGet(const QUrl &url) override;

private:
    HttpResponse waitForReply(QNetworkReply *reply);

    QNetworkAccessManager m_manager;
    int m_timeoutMs;
    HttpFailureTexts m_texts;
};
