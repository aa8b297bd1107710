#pragma once

#include "network/network_http_client.h"

#include <QUrl>
#include <functional>
#include <vector>

// Time-outs for tests against the fake web service. A reply that must arrive gets an ample time-out,
// so that a loaded machine does not turn it into a time-out; a case that tests the time-out makes
// the service never answer (or answer far later), so a short wait is enough to see it.
constexpr int AmpleWebTimeoutMs = 10000;
constexpr int ShortWebTimeoutMs = 150;

// The program's web client for such tests: every request waits AmpleWebTimeoutMs, except those the
// test marks with timeOutQuicklyOn, which wait ShortWebTimeoutMs. So a case where one request hangs
// and the others must still arrive checks the time-out without racing the others against it.
class WebTestClient : public HttpClient
{
public:
    using UrlTest = std::function<bool(const QUrl &)>;

    // Requests whose path (without the leading "/") starts with pathPrefix.
    void timeOutQuicklyOn(const QString &pathPrefix);
    void timeOutQuicklyWhere(UrlTest test) { m_quick = std::move(test); }
    void timeOutNeverQuickly() { m_quick = nullptr; }

    // The addresses asked for, in order, whether or not the service received the request.
    const std::vector<QUrl> &requestedURLs() const { return m_requested; }

    HttpResponse get(const QUrl &url) override;
    HttpResponse post(const QUrl &url, const QByteArray &body, const QByteArray &contentType) override;
    HttpResponse postMultipart(const QUrl &url, const std::vector<MultipartField> &fields) override;

private:
    // The client for a request to url, which is noted among the requested addresses.
    NetworkHttpClient &clientFor(const QUrl &url);

    NetworkHttpClient m_client{AmpleWebTimeoutMs};
    UrlTest m_quick;
    std::vector<QUrl> m_requested;
};
