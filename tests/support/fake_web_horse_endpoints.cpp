#include "support/fake_web_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <memory>

namespace {
// What the web-horse endpoints serve, as the handled-by posts change it: the overview's entries
// (when the overview is a JSON object with the array "horses"), the counts (when they are a JSON
// object) and the horse documents.
struct FakeWebHorseState
{
    QByteArray overviewBytes; // as given, served until a post changes the overview
    QJsonObject overview;
    bool overviewKnown = false;
    bool overviewChanged = false;
    QByteArray countsBytes; // as given, served until a post changes the counts
    QJsonObject counts;
    bool countsKnown = false;
    bool countsChanged = false;
    std::map<QString, QByteArray> documents;
    QString consultantName;

    QByteArray overviewReply() const
    {
        return overviewChanged ? QJsonDocument(overview).toJson(QJsonDocument::Compact) : overviewBytes;
    }
    QByteArray countsReply() const
    {
        return countsChanged ? QJsonDocument(counts).toJson(QJsonDocument::Compact) : countsBytes;
    }

    // The handled-by post: the horse of the ID is handled by the user (its consultant is the
    // user's name), or by nobody for the user "0"; the count of new horses follows.
    void setConsultant(const QString &horseID, const QByteArray &userID)
    {
        const bool unhandled = userID.trimmed() == "0";
        const QString name = unhandled ? QString()
            : consultantName.isEmpty() ? QStringLiteral("User ") + QString::fromUtf8(userID.trimmed())
                                       : consultantName;
        if (overviewKnown) {
            QJsonArray horses = overview.value(QStringLiteral("horses")).toArray();
            for (qsizetype i = 0; i < horses.size(); ++i) {
                QJsonObject entry = horses[i].toObject();
                if (FakeWebHorseIDText(entry.value(QStringLiteral("horse_id"))) != horseID)
                    continue;
                const bool wasNew = entry.value(QStringLiteral("consultant")).toString().isEmpty();
                if (unhandled)
                    entry.remove(QStringLiteral("consultant"));
                else
                    entry.insert(QStringLiteral("consultant"), name);
                horses[i] = entry;
                overviewChanged = true;
                if (countsKnown && wasNew != unhandled) {
                    counts.insert(QStringLiteral("num_new_horses"),
                                  counts.value(QStringLiteral("num_new_horses")).toInt() + (unhandled ? 1 : -1));
                    countsChanged = true;
                }
            }
            overview.insert(QStringLiteral("horses"), horses);
        }
        if (const auto found = documents.find(horseID); found != documents.end())
            found->second = FakeWebHorseDocumentWithConsultant(found->second, name, userID.trimmed());
    }

    // "horse_id" as the client reads it: a text, or a number's digits.
    static QString FakeWebHorseIDText(const QJsonValue &value)
    {
        return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
    }

    // The document with its FeedConsultant element naming the consultant, or without one.
    static QByteArray FakeWebHorseDocumentWithConsultant(QByteArray document, const QString &name,
                                                         const QByteArray &userID)
    {
        static const QRegularExpression consultant(QStringLiteral("<FeedConsultant\\b[^>]*/>"));
        QString text = QString::fromUtf8(document).remove(consultant);
        if (!name.isEmpty()) {
            const QString element = QStringLiteral("<FeedConsultant Name=\"%1\" id=\"%2\"/>")
                                        .arg(name.toHtmlEscaped(), QString::fromUtf8(userID).toHtmlEscaped());
            const qsizetype at = text.indexOf(QStringLiteral("<UserFiles"));
            const qsizetype end = text.lastIndexOf(QStringLiteral("</Horse>"));
            if (at >= 0 || end >= 0)
                text.insert(at >= 0 ? at : end, element);
        }
        return text.toUtf8();
    }
};
} // namespace

void FakeWebService::serveWebHorseEndpoints(const QString &root, const QByteArray &overview, const QByteArray &counts,
                                            const std::map<QString, QByteArray> &horses, const QString &consultantName)
{
    auto state = std::make_shared<FakeWebHorseState>();
    state->overviewBytes = overview;
    const QJsonDocument overviewDocument = QJsonDocument::fromJson(overview);
    state->overviewKnown =
        overviewDocument.isObject() && overviewDocument.object().value(QStringLiteral("horses")).isArray();
    state->overview = overviewDocument.object();
    state->countsBytes = counts;
    const QJsonDocument countsDocument = QJsonDocument::fromJson(counts);
    state->countsKnown = countsDocument.isObject();
    state->counts = countsDocument.object();
    state->documents = horses;
    state->consultantName = consultantName;

    serveWith(root + QStringLiteral("api/webhorse/list/"),
              [state](const FakeRequest &) { return FakeReply::withBody(state->overviewReply(), "application/json"); });
    serveWith(root + QStringLiteral("api/webhorse/count/"),
              [state](const FakeRequest &) { return FakeReply::withBody(state->countsReply(), "application/json"); });
    const QString getPrefix = root + QStringLiteral("api/webhorse/get/");
    serveWith(getPrefix, [getPrefix, state](const FakeRequest &request) {
        QString ID = request.path.mid(getPrefix.size());
        if (ID.endsWith(QLatin1Char('/')))
            ID.chop(1);
        const auto found = state->documents.find(QUrl::fromPercentEncoding(ID.toUtf8()));
        if (found == state->documents.end())
            return FakeReply::withStatus(404, "no such horse");
        return FakeReply::withBody(found->second, "application/xml; charset=utf-8");
    });
    serveWith(root + QStringLiteral("api/webhorse/update_consultant/"), [this, state](const FakeRequest &request) {
        if (request.method != "POST")
            return FakeReply::withStatus(405);
        const QMap<QString, QByteArray> fields = MultipartFieldsOf(request);
        m_consultantPosts.push_back(fields);
        state->setConsultant(QString::fromUtf8(fields.value(QStringLiteral("HorseID")).trimmed()),
                             fields.value(QStringLiteral("UserID")));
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
