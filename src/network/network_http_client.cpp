#include "network/network_http_client.h"

#include "foundation/threaded_http_response.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <optional>

namespace {
// Errors of the connection or of the HTTP exchange itself (refused, closed early, garbled),
// as opposed to the errors Qt derives from a complete reply's status code.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        || (error >= QNetworkReply::ProtocolUnknownError && error <= QNetworkReply::ProtocolFailure);
}

QNetworkRequest requestOf(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', "").replace('\n', "");
    return '"' + bytes + '"';
}

// Whether a request for url with that proxy setting goes to its host directly, so that the host
// name is looked up here rather than by a proxy.
bool threadedGetGoesDirect(const QUrl &url, const QNetworkProxy &proxy)
{
    if (proxy.type() != QNetworkProxy::DefaultProxy)
        return proxy.type() == QNetworkProxy::NoProxy;
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    return proxies.isEmpty() || proxies.first().type() == QNetworkProxy::NoProxy;
}

// Whether the name lookup of host finds an address. The lookup blocks the worker's thread until
// the system's resolver answers (off line at once); the request that follows has its whole
// time-out, as its own lookup is then quick.
bool threadedGetHostFound(const QString &host)
{
    return !QHostInfo::fromName(host).addresses().isEmpty();
}

// The answer of a GET whose host name is not found, as the network layer gives it (no status, no
// body, "Host ... not found"); nullopt when the name is found or a proxy would look it up. Off
// line this answers without setting up the network access and its encryption (loading the TLS
// library), which costs far more than the lookup and slows the start of the program beside it.
std::optional<HttpResponse> threadedGetUnfoundHost(const QUrl &url, const QNetworkProxy &proxy)
{
    const QString host = url.host();
    if (host.isEmpty() || !threadedGetGoesDirect(url, proxy) || threadedGetHostFound(host))
        return std::nullopt;
    return UnfoundHostResponse(host);
}

QHttpPart partOf(const MultipartField &field)
{
    QHttpPart part;
    QByteArray disposition = "form-data; name=" + quoted(field.name);
    if (!field.fileName.isEmpty())
        disposition += "; filename=" + quoted(field.fileName);
    part.setRawHeader("Content-Disposition", disposition);
    if (!field.contentType.isEmpty())
        part.setRawHeader("Content-Type", field.contentType);
    part.setBody(field.value);
    return part;
}
} // namespace

NetworkHttpClient::NetworkHttpClient(int timeoutMs, HttpFailureTexts texts)
    : m_timeoutMs(timeoutMs), m_texts(std::move(texts))
{
}

HttpResponse NetworkHttpClient::get(const QUrl &url)
{
    return waitForReply(m_manager.get(requestOf(url)));
}

HttpResponse NetworkHttpClient::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    QNetworkRequest request = requestOf(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return waitForReply(m_manager.post(request, body));
}

HttpResponse NetworkHttpClient::postMultipart(const QUrl &url, const std::vector<MultipartField> &fields)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const MultipartField &field : fields)
        multipart->append(partOf(field));
    QNetworkReply *reply = m_manager.post(requestOf(url), multipart);
    multipart->setParent(reply);
    return waitForReply(reply);
}

std::unique_ptr<PendingHttpResponse> NetworkHttpClient::startGet(const QUrl &url)
{
    // The client of the thread lives and ends there.
    return std::make_unique<ThreadedHttpResponse>([url, timeoutMs = m_timeoutMs, proxy = m_manager.proxy(), texts = m_texts] {
        if (std::optional<HttpResponse> unfound = threadedGetUnfoundHost(url, proxy))
            return std::move(*unfound);
        NetworkHttpClient client(timeoutMs, texts);
        if (proxy.type() != QNetworkProxy::DefaultProxy)
            client.setProxy(proxy);
        return client.get(url);
    });
}

bool ReplyBodyCutShort(const QVariant &declaredLength, const QByteArray &contentEncoding, qint64 bodySize)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (!declaredLength.isValid() || (!encoding.isEmpty() && encoding != "identity"))
        return false;
    bool known = false;
    const qint64 declared = declaredLength.toLongLong(&known);
    return known && bodySize < declared;
}

HttpResponse NetworkHttpClient::waitForReply(QNetworkReply *reply)
{
    bool timedOut = false;
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        timer.start(m_timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        QObject::disconnect(reply, nullptr, &loop, nullptr);
    }

    HttpResponse response;
    if (timedOut) {
        reply->abort();
        response.timedOut = true;
        response.error = m_texts.NoReplyWithin.arg(reply->url().toString(), QString::number(m_timeoutMs));
    } else {
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.body = reply->readAll();
        if (isTransportError(reply->error()) || (response.status == 0 && reply->error() != QNetworkReply::NoError))
            response.error = reply->errorString();
        if (response.status == 0 && response.error.isEmpty())
            response.error = m_texts.NoHttpReply.arg(reply->url().toString());
        if (response.error.isEmpty()
            && ReplyBodyCutShort(reply->header(QNetworkRequest::ContentLengthHeader),
                                 reply->rawHeader("Content-Encoding"), response.body.size()))
            response.error = m_texts.ReplyCutShort.arg(reply->url().toString());
    }
    reply->deleteLater();
    return response;
}
