#include "nutrition/unused_user_feeds.h"

#include "foundation/progress_reporter.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"

#include <QStringList>

QString TUnusedUserFeed::Line() const
{
    return QString::number(ID) + QLatin1Char(' ') + Name;
}

std::vector<TUnusedUserFeed> UnusedUserFeeds(const TFeedCollection &userFeeds,
                                             const std::function<bool(int feedID)> &isInUse, ProgressReporter *progress)
{
    QStringList ids;
    userFeeds.GetFeedIDList(ids);
    const QString feedWord = TranslateKey("FeedTxt");
    if (progress) {
        progress->Init(TranslateKey("CheckingTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("UserDefinedFeedsTxt"));
        progress->SetMax(int(ids.size()));
    }
    std::vector<TUnusedUserFeed> unused;
    int position = 0;
    for (const QString &idText : ids) {
        const int id = idText.toInt();
        const auto feed = userFeeds.GetFeedPtr(id);
        const QString name = feed ? feed->FeedName : QString();
        if (progress) {
            progress->ReportProgress(++position);
            progress->ReportTask(feedWord + QStringLiteral(": ") + name);
            progress->ReportTaskProgress(feedWord + QLatin1Char(' ') + QString::number(position) + QLatin1Char('/')
                                         + QString::number(ids.size()));
        }
        if (!isInUse(id))
            unused.push_back({id, name});
    }
    if (progress) {
        progress->JobDone();
        progress->Hide();
    }
    return unused;
}

QString UnusedUserFeedsTitle(const std::vector<TUnusedUserFeed> &unused)
{
    return QString::number(unused.size()) + QLatin1Char(' ') + TranslateKey("FeedsNotInUseTxt");
}

QString UnusedUserFeedsText(const std::vector<TUnusedUserFeed> &unused)
{
    QString text = TranslateKey("DeleteFeedsTxt") + QStringLiteral("?\r\n");
    if (unused.size() > size_t(MaxListedUnusedFeeds))
        return text;
    QStringList lines;
    for (const TUnusedUserFeed &feed : unused)
        lines << feed.Line();
    return text + lines.join(QStringLiteral("\r\n"));
}
