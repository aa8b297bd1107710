// The requests about the user's own feeds kept on the web service: the list of them, one of them,
// and the upload of a feed of this collection.
#include "foundation/line_end.h"
#include "nutrition/feed_collection.h"

#include "foundation/json_object_members.h"
#include "foundation/message_dialogs.h"
#include "foundation/web_service_urls.h"

#include <QUrl>

#include <climits>
#include <cmath>

namespace {

// A JSON member value that is a whole number in the int range, bare (12, 12.0, 1.2e1) or quoted
// ("12", "\u0031\u0032"): the value as the JSON reader reads it, not its text.
std::optional<int> feedIDOf(const QByteArray &value)
{
    const QJsonValue read = JsonValueOfText(value);
    if (read.isString()) {
        bool ok = false;
        const int id = read.toString().toInt(&ok);
        return ok ? std::optional<int>(id) : std::nullopt;
    }
    const double number = read.toDouble();
    if (!read.isDouble() || !(number >= INT_MIN && number <= INT_MAX) || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

HttpResponse noClientResponse()
{
    HttpResponse response;
    response.error = QStringLiteral("No connection to the web service");
    return response;
}

HttpResponse getWith(HttpClient *client, const QString &url)
{
    return client ? client->get(QUrl(url)) : noClientResponse();
}
} // namespace

QString TFeedCollection::userFeedReplyText(const QString &statusLabel, const QString &failureText)
{
    if (!FResponse.complete()) {
        ShowClassicMessage(failureText + CRLF + QStringLiteral("StatusCode: ") + QString::number(FResponse.status)
                           + CRLF + FResponse.error);
        return QString();
    }
    const QString reply = QString::fromUtf8(FResponse.body);
    ShowClassicMessage(statusLabel + QString::number(FResponse.status) + CRLF + reply);
    return reply;
}

QString TFeedCollection::DownloadUserFeedList(int userID)
{
    const QString url = UserFeedListURL(userID);
    FResponse = getWith(FNetHttpClient, url);
    FHasResponse = true;
    return userFeedReplyText(QStringLiteral("Status code:"),
                             QStringLiteral("Could not get UserFeedList from server\r\nURL ") + url);
}

QString TFeedCollection::GetUserFeedFromServer(int userID, int feedID)
{
    const QString url = UserFeedGetURL(userID, feedID);
    FResponse = getWith(FNetHttpClient, url);
    FHasResponse = true;
    return userFeedReplyText(QStringLiteral("Status code: "),
                             QStringLiteral("Could not get UserFeed from server:  ID = ") + QString::number(feedID)
                                 + CRLF + QStringLiteral("URL ") + url);
}

QString TFeedCollection::AddUserFeedOnServer(int userID, int feedID)
{
    const TFeed *feed = GetFeed(feedID);
    if (!feed) {
        ShowClassicMessage(QStringLiteral("No feed defined"));
        return QString();
    }
    const QString url = UserFeedAddURL(userID);
    ShowClassicMessage(QStringLiteral("Add 1 feedURL = \r\n") + url);
    const std::vector<MultipartField> fields{
        {QStringLiteral("name"), feed->FeedName.toUtf8(), QString(), QByteArray()},
        {QStringLiteral("content"), feed->FeedAsXMLString().toUtf8(), QString(), QByteArray()},
    };
    FResponse = FNetHttpClient ? FNetHttpClient->postMultipart(QUrl(url), fields) : noClientResponse();
    FHasResponse = true;
    return userFeedReplyText(QStringLiteral("Status code:"),
                             QStringLiteral("Error during POST of ") + feed->FeedName + CRLF + QStringLiteral("URL ")
                                 + url);
}

void TFeedCollection::UpdateUserFeedOnServer()
{
    ShowClassicMessage(QStringLiteral("UpdateUserFeedOnServer not implemented"));
}

void TFeedCollection::PopulateUserFeedNamesDictionary(int userID)
{
    const QString reply = DownloadUserFeedList(userID);
    if (const auto members = JsonObjectMembers(reply.toUtf8())) {
        for (const JsonObjectMember &member : *members) {
            if (const std::optional<int> id = feedIDOf(member.value))
                FUserFeedNamesDictionary.emplace(*id, member.name);
        }
    }
    QString text = QStringLiteral("Finished PopulateUserFeedNamesDictionary");
    for (const auto &[id, name] : FUserFeedNamesDictionary)
        text += CRLF + QString::number(id) + QLatin1Char(' ') + name;
    ShowClassicMessage(text);
}
