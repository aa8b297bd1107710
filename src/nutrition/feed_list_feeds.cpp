// The lines of a feed list together with their feeds in the merged working collection.
#include "nutrition/feed_list.h"

#include "nutrition/feed_collection.h"
#include "nutrition/name_order.h"
#include "nutrition/nutrition_context.h"

#include <climits>

// The feed system keeps ownership. The result is null while there is no merged collection, so each
// caller has to test it.
TFeedCollection *TFeedList::MergedFeedCollection()
{
    return Nutrition().FeedSystem.GFeedCollection.get();
}

// Null means either that there is no merged collection or that it lacks this ID; callers treat
// both as a line without a feed.
TFeed *TFeedList::GetFeed(int ID)
{
    const TFeedCollection *collection = MergedFeedCollection();
    return collection ? collection->GetFeed(ID) : nullptr;
}

const std::vector<TResolvedFeedLine> &TFeedList::LinesWithFeeds() const
{
    // The method returns a reference, so the empty result has to outlive the call. The other
    // result belongs to the list's lines and lasts until the set of lines changes or a resolution
    // at a newer stamp replaces it, so callers should not store it.
    static const std::vector<TResolvedFeedLine> none;
    const TFeedCollection *collection = MergedFeedCollection();
    return collection ? FeedListFeedDict.Resolved(*collection, collection->ChangeStamp()) : none;
}

// The loop does not stop at the first match: of several feeds with this name the one with the
// highest ID wins. With IDs -3 and 12 sharing a name, 12 is returned.
TFeed *TFeedList::GetFeed(const QString &name) const
{
    TFeed *found = nullptr;
    for (const auto &[ID, line] : FeedListFeedDict) {
        TFeed *feed = GetFeed(ID);
        if (feed && feed->FeedName == name)
            found = feed;
    }
    return found;
}

// Takes the last match as GetFeed by name does, so both speak of the same line. The pointer leads
// into the list and is good only while that line exists.
TFeedInfo *TFeedList::GetInfoByName(const QString &name)
{
    TFeedInfo *found = nullptr;
    for (auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feed->FeedName == name)
            found = &line;
    }
    return found;
}

// The name is resolved in the whole merged collection, not among this list's lines. A name it does
// not know changes nothing.
void TFeedList::RemoveInfo(const QString &name)
{
    const TFeedCollection *collection = MergedFeedCollection();
    if (const TFeed *feed = collection ? collection->GetFeedNamed(name) : nullptr)
        RemoveInfo(feed->VarnokID);
}

// Needs a merged collection: without one GetFeed finds nothing, and every line would go.
void TFeedList::RemoveFeedsNotInFeedCollection()
{
    FeedListFeedDict.EraseIf([](const auto &entry) { return GetFeed(entry.first) == nullptr; });
}

void TFeedList::ReportFeedsNotInFeedCollection(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (!GetFeed(ID))
            texts << QString::number(ID);
    }
    SortNames(texts, false);
}

void TFeedList::RepresentFeedsInFeedCollection(const TFeedCollection *collection)
{
    if (!collection)
        return;
    // Cleared only after the null test, so a missing collection leaves the list as it was.
    // Otherwise each line starts with default values, and earlier prices and kilograms are not
    // carried over.
    Clear();
    for (const auto &[ID, feed] : collection->Feeds())
        Add(ID, TFeedInfo());
}

void TFeedList::RepresentUserFeedsInFeedCollection(const TFeedCollection *collection)
{
    if (!collection)
        return;
    Clear();
    for (const auto &[ID, feed] : collection->Feeds()) {
        if (ID < 0)
            Add(ID, TFeedInfo());
    }
}

bool TFeedList::IsFeedNameDuplicated(const QString &name) const
{
    return GetFeed(name) != nullptr;
}

// Lines run by ascending ID, so first means the lowest ID, and a user feed with its negative ID
// comes before the others.
TFeed *TFeedList::GetFirstPastureFeed() const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        TFeed *feed = GetFeed(ID);
        if (feed && feed->FeedType == TFeedType::pasture)
            return feed;
    }
    return nullptr;
}

bool TFeedList::HasPastureFeed() const
{
    return GetFirstPastureFeed() != nullptr;
}

int TFeedList::GetFirstRoughageFeedID() const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && RoughageFeeds.contains(feed->FeedType))
            return ID;
    }
    // Negative IDs belong to real user feeds, so -1 could not mean "none"; this value lies far
    // below them.
    return -INT_MAX;
}

QString TFeedList::InfoStreng()
{
    return Nutrition().UserRequirementSetup.ReportUserRequirementSetup();
}

std::unique_ptr<TFeedList> TFeedList::CreateTest()
{
    auto list = std::make_unique<TFeedList>(QStringLiteral("FeedListTest"));
    const TFeedCollection *collection = MergedFeedCollection();
    if (!collection)
        return list;
    // lower_bound(0) skips the user feeds. With feed IDs -2, 4 and 7 the list gets 4, made with
    // the arguments 10 and 4, and 7, made with 17.5 and 7.
    for (auto it = collection->Feeds().lower_bound(0); it != collection->Feeds().end() && list->Count() < 2; ++it)
        list->Add(it->first, TFeedInfo(it->first * 2.5, it->first));
    return list;
}
