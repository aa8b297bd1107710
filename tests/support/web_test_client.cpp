#include "support/web_test_client.h"

void WebTestClient::timeOutQuicklyOn(const QString &pathPrefix)
{
    m_quick = [pathPrefix](const QUrl &url) { return url.path(QUrl::FullyEncoded).mid(1).startsWith(pathPrefix); };
}

HttpResponse WebTestClient::get(const QUrl &url)
{
    return clientFor(url).get(url);
}

HttpResponse WebTestClient::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    return clientFor(url).post(url, body, contentType);
}

HttpResponse WebTestClient::postMultipart(const QUrl &url, const std::vector<MultipartField> &fields)
{
    return clientFor(url).postMultipart(url, fields);
}

NetworkHttpClient &WebTestClient::clientFor(const QUrl &url)
{
    m_requested.push_back(url);
    m_client.setTimeoutMs(m_quick && m_quick(url) ? ShortWebTimeoutMs : AmpleWebTimeoutMs);
    return m_client;
}
