// The update of the web-service collection from the web service: the wait for the user's feed
// cache, the feed orders (new and changed feeds) with the withdrawals, and the downloads.
#include "nutrition/feed_collection.h"

#include "foundation/busy_cursor.h"
#include "foundation/convert_error.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/program_version.h"
#include "foundation/progress_reporter.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_urls.h"
#include "foundation/xml_reader.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"
#include "nutrition/server_date_time.h"

#include <QUrl>

namespace {
constexpr int CacheWaitMaximum = 75;
constexpr int CacheWaitLimit = 70;
constexpr int WithdrawnStatus = 404;
constexpr int MaxFailedFeedsInMessage = 5;
// Replies in a row that break off before the web service counts as gone for the rest of the update.
constexpr int MaxBrokenRepliesInARow = 3;

// A child element's text, or the attribute of that name when there is no such child.
QString entryValue(const pugi::xml_node &entry, const char *name)
{
    return entry.child(name) ? XmlChildText(entry, name) : XmlAttributeText(entry, name);
}
} // namespace

TFeedCollection::FeedMap TFeedCollection::TakeFeeds()
{
    FeedMap feeds;
    feeds.swap(FeedDict);
    clearIndex();
    return feeds;
}

void TFeedCollection::failUpdate(const QString &reason)
{
    if (!FUpdateFailed)
        FUpdateFailure = reason;
    FUpdateFailed = true;
}

QString TFeedCollection::FeedDownloadErrorText(int userID, int feedID) const
{
    return TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("DownloadTxt")) + QLatin1Char(' ')
        + TranslateText(QStringLiteral("FeedTxt")) + QLatin1Char(' ') + QString::number(feedID) + QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("UserTxt")) + QLatin1Char(' ') + QString::number(userID)
        + QStringLiteral("\r\n\r\n") + TranslateText(QStringLiteral("CodeTxt")) + QLatin1Char(' ')
        + (FHasResponse ? QString::number(FResponse.status) : QString()) + QStringLiteral("\r\n")
        + (FHasResponse ? FResponse.error : QString());
}

bool TFeedCollection::FeedCacheComplete(int userID)
{
    int statusCode = 0;
    return FeedCacheComplete(userID, statusCode);
}

bool TFeedCollection::FeedCacheComplete(int userID, int &statusCode)
{
    FeedOrderList.clear();
    statusCode = 0;
    if (!FNetHttpClient)
        return true;
    FResponse = FNetHttpClient->get(QUrl(FeedOrderListAsyncURL(userID, ProgramVersionText())));
    FHasResponse = true;
    statusCode = FResponse.status;
    // Without an answer the web service cannot be reached: the update stops, and its one message
    // says so; the wait ends.
    if (!FResponse.complete()) {
        failUpdate(TranslateText(QStringLiteral("NoInternetAvailableTxt"))
                   + QStringLiteral("\r\nThe program is off line: the feed centre cannot be reached."));
        return true;
    }
    return FResponse.status == 200;
}

void TFeedCollection::waitForFeedCache(int userID, const QString &userName)
{
    ProgressReporter &progress = Progress();
    int lastSeen = -1;
    progress.SetProgressTimerCount(0);
    FFeedCacheComplete = false;
    progress.SetTimerEnabled(true);
    progress.ReportLogg(TranslateText(QStringLiteral("FindingFeedsOnServerForUserTxt")) + QLatin1Char(' ')
                        + QString::number(userID) + QStringLiteral(" (") + userName + QLatin1Char(')'));
    progress.SetMax(CacheWaitMaximum);
    while (!FFeedCacheComplete) {
        const int count = progress.ProgressTimerCount();
        if (count > lastSeen) {
            FFeedCacheComplete = FeedCacheComplete(userID);
            lastSeen = count;
            if (count > CacheWaitLimit)
                FFeedCacheComplete = true;
            progress.ReportProgress(count);
            progress.ReportTaskProgress(QStringLiteral("Please Wait %1 s --> %2/%1").arg(CacheWaitMaximum).arg(count));
        }
        if (!FFeedCacheComplete)
            progress.WaitForTick();
    }
    progress.HideTesting();
    progress.SetTimerEnabled(false);
}

bool TFeedCollection::DownloadAuthorizedVarnokFeeds(int userID, const QString &userName, const TBrands &brands)
{
    BusyCursor busy;
    FUpdateFailed = false;
    FUpdateFailure.clear();
    FSkippedEntries = 0;
    FFailedFeeds.clear();
    FFailedFeedIDs.clear();
    const FeedMap before = FeedDict;

    Progress().ReportTask(TranslateText(QStringLiteral("MakingFeedOrdersFromServerTxt")));
    if (!FeedCacheComplete(userID))
        waitForFeedCache(userID, userName);
    if (!FUpdateFailed)
        MakeFeedOrdersFromVarnok(userID);
    bool result = false;
    if (!FUpdateFailed && !FeedOrderList.isEmpty()) {
        GetAndStoreVarnokFeedsForUser(userID, brands);
        FeedOrderList.clear();
        result = true;
    } else if (!FUpdateFailed) {
        const QString noUpdates = TranslateText(QStringLiteral("NoFeedUpdatesPendingTxt"));
        Progress().ReportLogg(noUpdates);
        ReportList << noUpdates;
    }
    if (FSkippedEntries > 0)
        ReportList << QStringLiteral("%1 entries of the server's feed list could not be read").arg(FSkippedEntries);
    if (FUpdateFailed) {
        FeedDict = before;
        indexFeeds();
        FeedOrderList.clear();
        ReportList << QStringLiteral("Feed update stopped; the feeds are as they were before it");
        ShowClassicMessage(FUpdateFailure + QStringLiteral("\r\n\r\n")
                           + QStringLiteral("The feed update stopped. The feeds are as they were before it."));
        return false;
    }
    tellFailedFeeds();
    return result;
}

void TFeedCollection::MakeFeedOrdersFromVarnok(int userID)
{
    FeedOrderList.clear();
    if (!FNetHttpClient) {
        failUpdate(QStringLiteral("No connection to the web service"));
        return;
    }
    FResponse = FNetHttpClient->get(QUrl(FeedOrderListURL(userID, ProgramVersionText())));
    FHasResponse = true;
    if (!FResponse.complete()) {
        failUpdate(TranslateText(QStringLiteral("NoInternetAvailableTxt")) + QStringLiteral("\r\n\r\n")
                   + TranslateText(QStringLiteral("ErrorMessageTxt"))
                   + QStringLiteral(": No feedorder received for user ") + QString::number(userID));
        return;
    }
    if (FResponse.status != 200) {
        failUpdate(QStringLiteral("No feedorder received for user %1\r\nCode %2").arg(userID).arg(FResponse.status));
        return;
    }
    XmlDocument document;
    if (!document.loadText(FResponse.body) || !document.documentElement()) {
        failUpdate(QStringLiteral("No feed document received\r\n") + document.errorMessage());
        return;
    }
    for (pugi::xml_node entry = document.documentElement().child("feed"); entry; entry = entry.next_sibling()) {
        if (entry.type() == pugi::node_element)
            processServerFeedEntry(entry);
    }
}

void TFeedCollection::processServerFeedEntry(const pugi::xml_node &entry)
{
    const QString timeText = entryValue(entry, "time");
    int id = 0;
    int code = 0;
    TDateTime serverTime = NoDate;
    try {
        id = StrictIntegerOf(entryValue(entry, "varnok_id"));
        const pugi::xml_node status = entry.child("status");
        if (!status)
            throw EConvertError(QStringLiteral("no status"));
        code = StrictIntegerOf(XmlAttributeText(status, "code"));
        if (code != WithdrawnStatus)
            serverTime = ParseServerDateTime(timeText);
    } catch (const EConvertError &error) {
        ++FSkippedEntries;
        ReportList
            << QStringLiteral("Server feed entry \"%1\" skipped: %2").arg(entryValue(entry, "name"), error.message());
        return;
    }
    // IDs from 0 down belong to the user's own feeds, which a web-service feed must never shadow.
    if (id <= 0) {
        ++FSkippedEntries;
        ReportList << QStringLiteral("Server feed entry \"%1\" skipped: feed ID %2 is not a web-service feed ID")
                          .arg(entryValue(entry, "name"))
                          .arg(id);
        return;
    }
    const TFeed *held = GetFeed(id);
    if (code == WithdrawnStatus) {
        if (held)
            Removefeed(id);
        return;
    }
    if (!held || serverTime > held->LastUpDated)
        FeedOrderList << QString::number(id) + QLatin1Char('=') + timeText;
}

void TFeedCollection::GetAndStoreVarnokFeedsForUser(int userID, const TBrands &brands)
{
    if (FeedOrderList.isEmpty())
        return;
    ProgressReporter &progress = Progress();
    const int count = int(FeedOrderList.size());
    progress.SetMax(count);
    progress.ReportTask(TranslateText(QStringLiteral("RetrievingFeedsFromServerTxt")));
    int brokenInARow = 0;
    for (int index = 0; index < count && !FUpdateFailed; ++index) {
        const QString order = FeedOrderList.at(index);
        const qsizetype separator = order.indexOf(QLatin1Char('='));
        const QString idText = order.left(separator);
        const QString timeText = order.mid(separator + 1);
        const int id = idText.toInt();
        if (brokenInARow >= MaxBrokenRepliesInARow) {
            FFailedFeeds << QStringLiteral("Feed %1 not asked for: the web service stopped answering").arg(id);
            FFailedFeedIDs << id;
            continue;
        }
        progress.ReportTaskProgress(TranslateText(QStringLiteral("DownloadingTxt"))
                                    + QStringLiteral(" %1/%2, ID = ").arg(index + 1).arg(count) + idText);
        progress.ReportProgress(index + 1);
        FeedPtr feed = DownloadOneVarnokFeed(userID, id, brands);
        brokenInARow = FHasResponse && !FResponse.complete() ? brokenInARow + 1 : 0;
        if (!feed)
            continue;
        StoreUpdatedFeed(id, std::move(feed), ParseServerDateTime(timeText));
    }
}

void TFeedCollection::StoreUpdatedFeed(int id, FeedPtr feed, TDateTime updated)
{
    feed->LastUpDated = updated;
    feed->VarnokID = id;
    Removefeed(id);
    AddFeed(id, std::move(feed));
}

TFeedCollection::FeedPtr TFeedCollection::DownloadOneVarnokFeed(int userID, int feedID, const TBrands &brands)
{
    if (!FNetHttpClient) {
        failUpdate(QStringLiteral("No connection to the web service"));
        return nullptr;
    }
    FResponse = FNetHttpClient->get(QUrl(FeedGetURL(userID, QString::number(feedID))));
    FHasResponse = true;
    if (!FResponse.complete() || FResponse.status != 200) {
        FFailedFeeds << FeedDownloadErrorText(userID, feedID);
        FFailedFeedIDs << feedID;
        return nullptr;
    }
    auto feed = std::make_shared<TFeed>();
    QStringList problems;
    if (const OperationResult read = feed->LoadfromVarnokFeed2(FResponse.body, brands, problems); !read) {
        FFailedFeeds << FeedDownloadErrorText(userID, feedID) + QStringLiteral("\r\n") + read.message;
        FFailedFeedIDs << feedID;
        return nullptr;
    }
    feed->VarnokID = feedID;
    if (!problems.isEmpty())
        ReportList << FeedLoadProblemText(*feed, problems);
    return feed;
}

void TFeedCollection::tellFailedFeeds()
{
    if (FFailedFeeds.isEmpty())
        return;
    ReportList << FFailedFeeds;
    QStringList shown = FFailedFeeds.mid(0, MaxFailedFeedsInMessage);
    if (FFailedFeeds.size() > MaxFailedFeedsInMessage)
        shown << QStringLiteral("... and %1 more").arg(FFailedFeeds.size() - MaxFailedFeedsInMessage);
    ShowClassicMessage(QStringLiteral("%1 feeds could not be downloaded; they keep their last version and are ordered "
                                      "again at the next update.\r\n\r\n")
                           .arg(FFailedFeeds.size())
                       + shown.join(QStringLiteral("\r\n\r\n")));
}
