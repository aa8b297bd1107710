/*
 * Stores a composed mix as one user feed and spreads it to feed lists. CheckName comes first and
 * sorts the wanted name; the refusal and overwrite texts serve its two kinds of clash.
 * SaveMixAsFeed does not check the name again, so the caller must have settled a clash and passed
 * the ID to replace in the request. Its outcome then feeds SavedMessage, and its feed ID can go to
 * AddToHorseFeedList.
 */
#include "presentation/mix_feed_saver.h"

#include "foundation/line_end.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"

namespace MixFeedSaver {

namespace {
QString MixSaverQuoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}
} // namespace

TNameCheck CheckName(const QString &name)
{
    // A name of blanks alone counts as empty.
    if (name.trimmed().isEmpty())
        return {TNameKind::Empty, 0};
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    const TFeed *existing = merged ? merged->GetFeedNamed(name) : nullptr;
    if (!existing)
        return {TNameKind::New, 0};
    // The sign of the ID tells the origin: above 0 is a web-service feed, while 0 or below is the
    // user's own.
    return {existing->VarnokID > 0 ? TNameKind::WebFeed : TNameKind::UserFeed, existing->VarnokID};
}

QString WebFeedNameRefusal(const QString &name, int feedID)
{
    return TranslateKey("FeedNameTxt") + QLatin1Char(' ') + MixSaverQuoted(name) + QStringLiteral(" - ")
        + TranslateKeyLowerFirst("ExistsTxt") + QStringLiteral(" [ID=") + QString::number(feedID) + QLatin1Char(']')
        + CRLF + TranslateKey("EditNameTxt") + QLatin1Char(' ') + MixSaverQuoted(name);
}

QString OverwriteCaption()
{
    return TranslateKey("FeedNameTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("ExistsTxt");
}

QString OverwriteTitle(const QString &name, int feedID)
{
    return MixSaverQuoted(name) + QStringLiteral(" [ID=") + QString::number(feedID) + QLatin1Char(']');
}

QString OverwriteText()
{
    return TranslateKey("OverWriteExistingFeedTxt") + QLatin1Char('?');
}

TOutcome SaveMixAsFeed(TFeedList &mix, const TRequest &request)
{
    TOutcome outcome;
    TFeedSystem &feeds = Nutrition().FeedSystem;
    TFeedCollection *merged = TFeedList::MergedFeedCollection();
    // The early returns here and after the combining leave Saved false and Failure empty, so the
    // caller must look at Saved and not just at Failure.
    if (!feeds.GUserFeedCollection || !merged)
        return outcome;
    // The combined feed counts the supply and the dry matter of the same lines: all of them.
    mix.SelectAllFeeds();
    std::shared_ptr<TFeed> feed = mix.CombineFeedListFeedsToOneFeed();
    if (!feed)
        return outcome;
    feed->FeedName = request.Name;
    feed->FeedType = request.Type;
    feed->UserText = request.UserText;
    // A replaced feed hands its ID on, so lists that name that ID now mean the new feed.
    feed->VarnokID = request.OverwriteID.value_or(merged->GetFirstFreeUserFeedID());
    if (request.OverwriteID) {
        // The old feed leaves both collections before the new one is added under the same ID.
        merged->Removefeed(feed->VarnokID);
        feeds.GUserFeedCollection->Removefeed(feed->VarnokID);
    }
    feeds.GUserFeedCollection->AddFeed(feed->VarnokID, feed);
    // Set before the write to disk: if that write fails, the outcome has Saved true together with
    // a Failure text, and the targets are untouched.
    outcome.Saved = true;
    outcome.FeedID = feed->VarnokID;
    // The rebuild gives the merged collection its copy per kg feed.
    if (const OperationResult saved = feeds.SaveUserFeedsAndRefresh(); !saved) {
        outcome.Failure = saved.message;
        return outcome;
    }
    for (TFeedList *list : request.Targets) {
        if (!list)
            continue;
        // The line goes in before SetPrice, which finds it by feed ID.
        list->Add(outcome.FeedID, TFeedInfo(0.0, 0.0));
        if (request.IncludePrice)
            list->SetPrice(outcome.FeedID, request.SalePrice);
        // A list whose file could not be written has been told, and is not reported as saved.
        if (!list->IsStableFeedList && !list->SaveToFile(list->FeedListFileName()))
            continue;
        // A stable's list gets here without a file write, because the && above stops before
        // SaveToFile.
        outcome.AddedTo << list->FeedListName;
    }
    return outcome;
}

QString SavedMessage(const QString &feedName, const QString &myFeedsListName, const QStringList &addedTo)
{
    QString message =
        MixSaverQuoted(feedName) + QLatin1Char(' ') + TranslateKey("SavedToTxt") + QLatin1Char(' ') + myFeedsListName;
    // Without target lists the message ends after its first line, with no empty heading.
    if (!addedTo.isEmpty())
        message += CRLF + TranslateKey("AddedToTxt") + QLatin1Char(':') + CRLF + addedTo.join(CRLF);
    return message;
}

bool AddToHorseFeedList(TFeedList &horseFeeds, int feedID, bool includePrice, double salePrice)
{
    // 0 is the FeedID of an outcome that saved nothing, so such an outcome adds no line.
    if (feedID == 0)
        return false;
    horseFeeds.Add(feedID, TFeedInfo(0.0, 0.0));
    if (includePrice)
        horseFeeds.SetPrice(feedID, salePrice);
    return horseFeeds.HasFeed(feedID);
}

} // namespace MixFeedSaver
