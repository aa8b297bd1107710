#include "support/fake_web_service.h"

#include <QRegularExpression>

void FakeWebService::serveWebHorseEndpoints(const QString &root, const QByteArray &overview, const QByteArray &counts,
                                            const std::map<QString, QByteArray> &horses)
{
    serve(root + QStringLiteral("api/webhorse/list/"), FakeReply::withBody(overview, "application/json"));
    serve(root + QStringLiteral("api/webhorse/count/"), FakeReply::withBody(counts, "application/json"));
    const QString getPrefix = root + QStringLiteral("api/webhorse/get/");
    serveWith(getPrefix, [getPrefix, horses](const FakeRequest &request) {
        QString ID = request.path.mid(getPrefix.size());
        if (ID.endsWith(QLatin1Char('/')))
            ID.chop(1);
        const auto found = horses.find(QUrl::fromPercentEncoding(ID.toUtf8()));
        if (found == horses.end())
            return FakeReply::withStatus(404, "no such horse");
        return FakeReply::withBody(found->second, "application/xml; charset=utf-8");
    });
    serveWith(root + QStringLiteral("api/webhorse/update_consultant/"), [this](const FakeRequest &request) {
        if (request.method != "POST")
            return FakeReply::withStatus(405);
        m_consultantPosts.push_back(MultipartFieldsOf(request));
        return FakeReply::withBody("{\"updated\": true}", "application/json");
    });
}

QMap<QString, QByteArray> FakeWebService::MultipartFieldsOf(const FakeRequest &request)
{
    QMap<QString, QByteArray> fields;
    const QByteArray type = request.header("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return fields;
    QByteArray boundary = type.mid(at + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    static const QRegularExpression nameOfPart(QStringLiteral("name=\"([^\"]*)\""));
    qsizetype from = request.body.indexOf(delimiter);
    while (from >= 0) {
        from += delimiter.size();
        const qsizetype next = request.body.indexOf(delimiter, from);
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(from, next - from);
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            const QRegularExpressionMatch name = nameOfPart.match(QString::fromUtf8(part.left(headEnd)));
            QByteArray value = part.mid(headEnd + 4);
            if (value.endsWith("\r\n"))
                value.chop(2);
            if (name.hasMatch())
                fields.insert(name.captured(1), value);
        }
        from = next;
    }
    return fields;
}
