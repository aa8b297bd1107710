// The feed endpoints of the fake web service.
#include "support/fake_web_service.h"

#include "foundation/base64_text.h"
#include "foundation/user_token.h"
#include "foundation/web_service_settings.h"
#include "support/test_tokens.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <pugixml.hpp>
#include <sstream>

namespace {
constexpr int TextAsIsKeyIndex = 3;
const QString FeedFixtures = QStringLiteral(VANDREL_FIXTURES_DIR "/feeds/web/");

QByteArray feedFixture(const QString &relative)
{
    QFile file(FeedFixtures + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray FakeWebService::EncodedFeedRecord(const QByteArray &recordWithPlainContent)
{
    pugi::xml_document document;
    if (!document.load_buffer(recordWithPlainContent.constData(), size_t(recordWithPlainContent.size())))
        return recordWithPlainContent;
    pugi::xml_node content = document.document_element().child("content");
    std::ostringstream feedText;
    for (const pugi::xml_node &child : content.children())
        child.print(feedText, "  ", pugi::format_default | pugi::format_no_declaration);
    while (content.first_child())
        content.remove_child(content.first_child());
    const QByteArray encoded = EncodeBase64Bytes(QByteArray::fromStdString(feedText.str()));
    content.append_child(pugi::node_pcdata).set_value(encoded.constData());
    std::ostringstream record;
    document.save(record, "  ");
    return QByteArray::fromStdString(record.str());
}

int FakeWebService::FeedIDOfRequest(const FakeRequest &request)
{
    QString token = request.path.section(QLatin1Char('/'), 2, 2);
    const WebServiceSettings &settings = ActiveWebService();
    const QByteArray text = DecodeTestToken(token, settings.ScrambleTable, TokenKey(TextAsIsKeyIndex));
    const qsizetype colon = text.lastIndexOf(':');
    return colon < 0 ? 0 : text.mid(colon + 1).toInt();
}

int FakeWebService::FeedIDOfURL(const QUrl &url)
{
    FakeRequest request;
    request.path = url.path(QUrl::FullyEncoded).mid(1); // as it goes over the wire
    return request.path.startsWith(QStringLiteral("feed/userget/")) ? FeedIDOfRequest(request) : 0;
}

int FakeWebService::requestCount(const QString &pathPrefix) const
{
    int count = 0;
    for (const FakeRequest &request : m_requests)
        count += request.path.startsWith(pathPrefix) ? 1 : 0;
    return count;
}

void FakeWebService::serveFeedEndpoints()
{
    serve(QStringLiteral("feedcompany/brandlist/"),
          FakeReply::withBody(feedFixture(QStringLiteral("brandlist.xml")), "text/xml"));
    serveWith(QStringLiteral("feed/userlist_async/"), [this](const FakeRequest &) {
        if (m_cacheNotReady < 0)
            return FakeReply::withStatus(202, "{\"state\": \"building\"}");
        if (m_cacheNotReady > 0) {
            --m_cacheNotReady;
            return FakeReply::withStatus(202, "{\"state\": \"building\"}");
        }
        return FakeReply::withBody("{\"state\": \"complete\"}", "application/json");
    });
    serve(QStringLiteral("feed/userlist/"),
          FakeReply::withBody(feedFixture(QStringLiteral("userlist.xml")), "text/xml"));
    serveWith(QStringLiteral("feed/userget/"), [this](const FakeRequest &request) {
        const int id = FeedIDOfRequest(request);
        const auto special = m_feedRecords.find(id);
        if (special != m_feedRecords.end())
            return special->second;
        const QByteArray record = feedFixture(QStringLiteral("userget/%1.xml").arg(id));
        if (record.isEmpty())
            return FakeReply::withStatus(404, "no such feed");
        return FakeReply::withBody(EncodedFeedRecord(record), "text/xml");
    });
}
