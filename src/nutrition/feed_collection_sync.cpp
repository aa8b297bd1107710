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
// The scale of the progress bar and the total in its text. It does not end the wait;
// CacheWaitLimit does.
constexpr int CacheWaitMaximum = 75;
constexpr int CacheWaitLimit = 70;
// Compared with the status code inside a feed entry, not with the status of the web reply.
constexpr int WithdrawnStatus = 404;
constexpr int MaxFailedFeedsInMessage = 5;
// Replies in a row that break off before the web service counts as gone for the rest of the update.
constexpr int MaxBrokenRepliesInARow = 3;

// A child element's text, or the attribute of that name when there is no such child.
QString entryValue(const pugi::xml_node &entry, const char *name)
{
    // The test is for the presence of the child, not its content, so an empty child element still
    // goes before the attribute.
    return entry.child(name) ? XmlChildText(entry, name) : XmlAttributeText(entry, name);
}
} // namespace

// Hands all feeds to the caller and leaves the collection empty. The index is cleared with them,
// as it would otherwise describe feeds that are no longer held.
TFeedCollection::FeedMap TFeedCollection::TakeFeeds()
{
    FeedMap feeds;
    feeds.swap(FeedDict);
    clearIndex();
    return feeds;
}

// Keeps the first reason only, so a later failure cannot cover up the one that stopped the update.
void TFeedCollection::failUpdate(const QString &reason)
{
    if (!FUpdateFailed)
        FUpdateFailure = reason;
    FUpdateFailed = true;
}

// Takes the code and error from the latest response, so it must be called before the next request
// replaces FResponse.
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

// True means that there is no reason to wait longer, not always that the cache is ready. It is
// also returned without a client and when no answer came, so the caller must look at FUpdateFailed
// before going on. Each call empties FeedOrderList.
bool TFeedCollection::FeedCacheComplete(int userID, int &statusCode)
{
    FeedOrderList.clear();
    statusCode = 0;
    // No failure is set here; MakeFeedOrdersFromVarnok, which comes next in the update, finds the
    // client missing and stops it.
    if (!FNetHttpClient)
        return true;
    FResponse = FNetHttpClient->get(QUrl(FeedOrderListAsyncURL(userID, ProgramVersionText())));
    FHasResponse = true;
    statusCode = FResponse.status;
    // Without an answer the web service cannot be reached: the update stops, and its one message
    // says so; the wait ends.
    if (!FResponse.complete()) {
        failUpdate(TranslateText(QStringLiteral("NoInternetAvailableTxt"))
                   + QStringLiteral("\r\n") + TranslateKey("FeedCentreOffLineTxt"));
        return true;
    }
    return FResponse.status == 200;
}

// Asks the web service again each time the timer count has risen, until the cache is ready, the
// service cannot be reached or the limit is passed. The method returns nothing, so after the limit
// the update simply goes on to ask for the feed list.
void TFeedCollection::waitForFeedCache(int userID, const QString &userName)
{
    ProgressReporter &progress = Progress();
    // Starts below the first count, so that count 0 already leads to a question.
    int lastSeen = -1;
    progress.SetProgressTimerCount(0);
    FFeedCacheComplete = false;
    progress.SetTimerEnabled(true);
    progress.ReportLogg(TranslateText(QStringLiteral("FindingFeedsOnServerForUserTxt")) + QLatin1Char(' ')
                        + QString::number(userID) + QStringLiteral(" (") + userName + QLatin1Char(')'));
    progress.SetMax(CacheWaitMaximum);
    while (!FFeedCacheComplete) {
        const int count = progress.ProgressTimerCount();
        // A wake-up without a higher count sends no new request.
        if (count > lastSeen) {
            FFeedCacheComplete = FeedCacheComplete(userID);
            lastSeen = count;
            // At count 70 the wait still goes on; at 71 the service is asked once more and the
            // loop then ends whatever it answered.
            if (count > CacheWaitLimit)
                FFeedCacheComplete = true;
            progress.ReportProgress(count);
            progress.ReportTaskProgress(TranslateKey("FeedCacheWaitProgressTxt").arg(QString::number(CacheWaitMaximum), QString::number(count)));
        }
        if (!FFeedCacheComplete)
            progress.WaitForTick();
    }
    progress.HideTesting();
    progress.SetTimerEnabled(false);
}

// Runs the update in fixed order: cache, feed orders with withdrawals, downloads. Returns true
// when there were orders and the update was not stopped, even if single feeds failed; those are
// told at the end. False means that nothing was ordered or that the update stopped.
bool TFeedCollection::DownloadAuthorizedVarnokFeeds(int userID, const QString &userName, const TBrands &brands)
{
    BusyCursor busy;
    FUpdateFailed = false;
    FUpdateFailure.clear();
    FSkippedEntries = 0;
    FFailedFeeds.clear();
    FFailedFeedIDs.clear();
    // The copy shares the feed objects and does not clone them. Going back to it works because an
    // update puts new feeds in place of old ones; changing a held feed directly during the update
    // would also change it here.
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
        ReportList << TranslateKey("ServerFeedListEntriesNotReadTxt").arg(QString::number(FSkippedEntries));
    // Brings back feeds that were withdrawn or replaced before the stop, and rebuilds the index to
    // match the restored map.
    if (FUpdateFailed) {
        FeedDict = before;
        indexFeeds();
        FeedOrderList.clear();
        ReportList << TranslateKey("FeedUpdateStoppedFeedsAsBeforeTxt");
        ShowClassicMessage(FUpdateFailure + QStringLiteral("\r\n\r\n")
                           + TranslateKey("TheFeedUpdateStoppedFeedsAsBeforeTxt"));
        return false;
    }
    tellFailedFeeds();
    return result;
}

// Turns the server's list into FeedOrderList. A missing client, a broken reply, a status other
// than 200 or an unreadable document stops the whole update, while a bad single entry is only
// skipped.
void TFeedCollection::MakeFeedOrdersFromVarnok(int userID)
{
    FeedOrderList.clear();
    if (!FNetHttpClient) {
        failUpdate(TranslateKey("NoConnectionToTheWebServiceTxt"));
        return;
    }
    FResponse = FNetHttpClient->get(QUrl(FeedOrderListURL(userID, ProgramVersionText())));
    FHasResponse = true;
    if (!FResponse.complete()) {
        failUpdate(TranslateText(QStringLiteral("NoInternetAvailableTxt")) + QStringLiteral("\r\n\r\n")
                   + TranslateText(QStringLiteral("ErrorMessageTxt"))
                   + QStringLiteral(": ") + TranslateKey("NoFeedOrderReceivedForUserTxt").arg(QString::number(userID)));
        return;
    }
    if (FResponse.status != 200) {
        failUpdate(TranslateKey("NoFeedOrderReceivedForUserCodeTxt").arg(QString::number(userID), QString::number(FResponse.status)));
        return;
    }
    XmlDocument document;
    if (!document.loadText(FResponse.body) || !document.documentElement()) {
        failUpdate(TranslateKey("NoFeedDocumentReceivedTxt").arg(document.errorMessage()));
        return;
    }
    for (pugi::xml_node entry = document.documentElement().child("feed"); entry; entry = entry.next_sibling()) {
        if (entry.type() == pugi::node_element)
            processServerFeedEntry(entry);
    }
}

// Handles one entry: a withdrawn feed is removed at once, a new or newer one is added to the
// orders, and an unreadable one is counted and reported. All values are converted before anything
// is changed, so a skipped entry has no effect on the feeds.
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
            throw EConvertError(TranslateKey("ServerFeedEntryWithoutStatusTxt"));
        code = StrictIntegerOf(XmlAttributeText(status, "code"));
        // A withdrawal needs no time, so its time text is not read and cannot cause the entry to
        // be skipped.
        if (code != WithdrawnStatus)
            serverTime = ParseServerDateTime(timeText);
    } catch (const EConvertError &error) {
        ++FSkippedEntries;
        ReportList
            << TranslateKey("ServerFeedEntrySkippedTxt").arg(entryValue(entry, "name"), error.message());
        return;
    }
    // IDs from 0 down belong to the user's own feeds, which a web-service feed must never shadow.
    if (id <= 0) {
        ++FSkippedEntries;
        ReportList << TranslateKey("ServerFeedEntrySkippedNotWebFeedIDTxt")
                          .arg(entryValue(entry, "name"), QString::number(id));
        return;
    }
    const TFeed *held = GetFeed(id);
    if (code == WithdrawnStatus) {
        if (held)
            Removefeed(id);
        return;
    }
    // Only a strictly later server time leads to an order; with equal times the held feed is
    // current. The time is stored as text, as in 123=time, and has already passed
    // ParseServerDateTime above, which the later download relies on.
    if (!held || serverTime > held->LastUpDated)
        FeedOrderList << QString::number(id) + QLatin1Char('=') + timeText;
}

// Works through the orders one by one. A feed that cannot be fetched is passed over and the one
// already held stays in place.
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
        // Splits at the first equals sign. The ID before it is a plain number, so the time text
        // comes back unchanged.
        const qsizetype separator = order.indexOf(QLatin1Char('='));
        const QString idText = order.left(separator);
        const QString timeText = order.mid(separator + 1);
        const int id = idText.toInt();
        // The counter is not changed on this path, so once the limit is reached all remaining
        // orders are listed as failed without a request. If replies 4, 5 and 6 of 10 break off,
        // orders 7 to 10 are not asked for, and feeds stored earlier remain.
        if (brokenInARow >= MaxBrokenRepliesInARow) {
            FFailedFeeds << TranslateKey("FeedNotAskedForServiceStoppedTxt").arg(QString::number(id));
            FFailedFeedIDs << id;
            continue;
        }
        progress.ReportTaskProgress(TranslateText(QStringLiteral("DownloadingTxt"))
                                    + QLatin1Char(' ') + TranslateKey("FeedDownloadProgressTxt").arg(QString::number(index + 1), QString::number(count), idText));
        progress.ReportProgress(index + 1);
        FeedPtr feed = DownloadOneVarnokFeed(userID, id, brands);
        // Any complete reply sets the count back to 0, even one with an error status or an
        // unreadable feed, because it shows that the service still answers.
        brokenInARow = FHasResponse && !FResponse.complete() ? brokenInARow + 1 : 0;
        if (!feed)
            continue;
        StoreUpdatedFeed(id, std::move(feed), ParseServerDateTime(timeText));
    }
}

// Stores the time from the server's list, not the time of the download, because the next update
// compares against it. The old feed is removed first so that the new one can take its ID.
void TFeedCollection::StoreUpdatedFeed(int id, FeedPtr feed, TDateTime updated)
{
    feed->LastUpDated = updated;
    feed->VarnokID = id;
    Removefeed(id);
    AddFeed(id, std::move(feed));
}

// Returns nullptr on failure. A missing client stops the whole update; a bad reply or unreadable
// feed only adds an entry to both FFailedFeeds and FFailedFeedIDs, which are filled in step.
TFeedCollection::FeedPtr TFeedCollection::DownloadOneVarnokFeed(int userID, int feedID, const TBrands &brands)
{
    if (!FNetHttpClient) {
        failUpdate(TranslateKey("NoConnectionToTheWebServiceTxt"));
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
    // The ID asked for replaces whatever the reply contained, and is set before the feed is passed
    // on for the problem text. Damaged fields are reported but do not make the download fail.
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
    // With 8 failures the message gives the total 8, the first five texts and a line for the other
    // 3. ReportList has all of them.
    QStringList shown = FFailedFeeds.mid(0, MaxFailedFeedsInMessage);
    if (FFailedFeeds.size() > MaxFailedFeedsInMessage)
        shown << TranslateKey("AndMoreFailedFeedsTxt").arg(QString::number(FFailedFeeds.size() - MaxFailedFeedsInMessage));
    ShowClassicMessage(TranslateKey("FeedsNotDownloadedTxt")
                           .arg(QString::number(FFailedFeeds.size()), shown.join(QStringLiteral("\r\n\r\n"))));
}
