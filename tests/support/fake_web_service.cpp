#include "support/fake_web_service.h"

#include "support/fixture_files.h"

#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
const QByteArray HeaderEnd = "\r\n\r\n";

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray statusAndHeaders(const FakeReply &reply, qsizetype contentLength)
{
    return "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status)
        + "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " + QByteArray::number(contentLength)
        + "\r\nConnection: close\r\n\r\n";
}

// Parses the request line and headers; false while they are incomplete.
bool parseHead(const QByteArray &head, FakeRequest &request)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() < 2)
        return false;
    request.method = requestLine.at(0);
    const QString target = QString::fromUtf8(requestLine.at(1));
    const qsizetype question = target.indexOf(QLatin1Char('?'));
    request.path = (question < 0 ? target : target.left(question)).mid(1);
    request.query = question < 0 ? QString() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return true;
}

void closeAfterWriting(QTcpSocket *socket)
{
    socket->flush();
    socket->disconnectFromHost();
}
} // namespace

FakeReply FakeReply::withBody(const QByteArray &body, const QByteArray &contentType)
{
    FakeReply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

FakeReply FakeReply::withStatus(int status, const QByteArray &body)
{
    FakeReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

FakeReply FakeReply::delayed(int delayMs, const QByteArray &body)
{
    FakeReply reply = withBody(body);
    reply.mode = Mode::Delayed;
    reply.delayMs = delayMs;
    return reply;
}

FakeReply FakeReply::hanging()
{
    FakeReply reply;
    reply.mode = Mode::Hang;
    return reply;
}

FakeReply FakeReply::truncated(const QByteArray &body)
{
    FakeReply reply = withBody(body);
    reply.mode = Mode::Truncated;
    return reply;
}

FakeReply FakeReply::garbage()
{
    FakeReply reply;
    reply.mode = Mode::Garbage;
    return reply;
}

FakeWebService::FakeWebService() : m_server(new QTcpServer(this))
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        ADD_FAILURE() << "the fake web service cannot listen: " << m_server->errorString().toStdString();
    connect(m_server, &QTcpServer::newConnection, this, &FakeWebService::acceptConnections);
}

FakeWebService::~FakeWebService()
{
    // Sockets still open must not call back into the half-destroyed service.
    for (const auto &[socket, buffer] : m_buffers)
        socket->disconnect(this);
    delete m_server;
}

quint16 FakeWebService::port() const
{
    return m_server->serverPort();
}

QString FakeWebService::baseURL() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void FakeWebService::serve(const QString &pathPrefix, const FakeReply &reply)
{
    m_endpoints[pathPrefix] = Endpoint{reply, QString(), nullptr};
}

void FakeWebService::serveFixture(const QString &pathPrefix, const QString &fixture, const QByteArray &contentType)
{
    serve(pathPrefix, FakeReply::withBody(FixtureBytes(fixture), contentType));
}

void FakeWebService::serveFixtureFolder(const QString &pathPrefix, const QString &fixtureFolder)
{
    m_endpoints[pathPrefix] = Endpoint{FakeReply(), fixtureFolder, nullptr};
}

void FakeWebService::serveWith(const QString &pathPrefix, Responder responder)
{
    m_endpoints[pathPrefix] = Endpoint{FakeReply(), QString(), std::move(responder)};
}

void FakeWebService::serveStandardEndpoints()
{
    serveFixture(QStringLiteral("status/"), QStringLiteral("web/status.json"), "application/json");
    serveFixture(QStringLiteral("feedcompany/brandlist/"), QStringLiteral("web/brandlist.xml"), "text/xml");
    serveFixtureFolder(QStringLiteral("general/"), QStringLiteral("web/general"));
}

FakeRequest FakeWebService::lastRequest() const
{
    if (m_requests.empty()) {
        ADD_FAILURE() << "the fake web service received no request";
        return {};
    }
    return m_requests.back();
}

quint16 FakeWebService::unusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        ADD_FAILURE() << "cannot find a free port";
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void FakeWebService::acceptConnections()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers[socket];
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.erase(socket);
            socket->deleteLater();
        });
    }
}

void FakeWebService::readRequest(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf(HeaderEnd);
    if (headEnd < 0)
        return;
    FakeRequest request;
    if (!parseHead(buffer.left(headEnd), request))
        return;
    const qsizetype length = request.header("content-length").toLongLong();
    const qsizetype bodyStart = headEnd + HeaderEnd.size();
    if (buffer.size() - bodyStart < length)
        return;
    request.body = buffer.mid(bodyStart, length);
    buffer.clear();
    m_requests.push_back(request);
    answer(socket, request);
}

void FakeWebService::answer(QTcpSocket *socket, const FakeRequest &request)
{
    const FakeReply reply = replyFor(request);
    switch (reply.mode) {
    case FakeReply::Mode::Normal:
        socket->write(statusAndHeaders(reply, reply.body.size()) + reply.body);
        closeAfterWriting(socket);
        break;
    case FakeReply::Mode::Delayed: {
        QPointer<QTcpSocket> later(socket);
        QTimer::singleShot(reply.delayMs, this, [later, reply] {
            if (!later)
                return;
            later->write(statusAndHeaders(reply, reply.body.size()) + reply.body);
            closeAfterWriting(later);
        });
        break;
    }
    case FakeReply::Mode::Hang:
        break;
    case FakeReply::Mode::Truncated:
        socket->write(statusAndHeaders(reply, reply.body.size() + 1000) + reply.body);
        closeAfterWriting(socket);
        break;
    case FakeReply::Mode::Garbage:
        socket->write("this is not an HTTP reply\r\n\r\n");
        closeAfterWriting(socket);
        break;
    }
}

FakeReply FakeWebService::replyFor(const FakeRequest &request) const
{
    const Endpoint *best = nullptr;
    QString bestPrefix;
    for (const auto &[prefix, endpoint] : m_endpoints) {
        if (request.path.startsWith(prefix) && (!best || prefix.size() > bestPrefix.size())) {
            best = &endpoint;
            bestPrefix = prefix;
        }
    }
    if (!best)
        return FakeReply::withStatus(404, "no such endpoint");
    if (best->responder)
        return best->responder(request);
    if (best->fixtureFolder.isEmpty())
        return best->reply;

    const QString name = request.path.mid(bestPrefix.size());
    QFile file(FixturePath(best->fixtureFolder + QLatin1Char('/') + name));
    if (name.isEmpty() || name.contains(QLatin1String("..")) || !file.open(QIODevice::ReadOnly))
        return FakeReply::withStatus(404, "no such file");
    return FakeReply::withBody(file.readAll(), "application/octet-stream");
}
