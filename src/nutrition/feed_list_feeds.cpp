// The lines of a feed list together with their feeds in the merged working collection.
#include "nutrition/feed_list.h"

#include "foundation/message_dialogs.h"
#include "foundation/xml_reader.h"
#include "nutrition/feed_collection.h"
#include "nutrition/name_order.h"
#include "nutrition/nutrition_context.h"

#include <QFile>
#include <climits>

TFeedCollection *TFeedList::MergedFeedCollection()
{
    return Nutrition().FeedSystem.GFeedCollection.get();
}

TFeed *TFeedList::GetFeed(int ID)
{
    const TFeedCollection *collection = MergedFeedCollection();
    return collection ? collection->GetFeed(ID) : nullptr;
}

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

void TFeedList::RemoveInfo(const QString &name)
{
    const TFeedCollection *collection = MergedFeedCollection();
    if (const TFeed *feed = collection ? collection->GetFeedNamed(name) : nullptr)
        RemoveInfo(feed->VarnokID);
}

void TFeedList::RemoveFeedsNotInFeedCollection()
{
    std::erase_if(FeedListFeedDict, [](const auto &entry) { return GetFeed(entry.first) == nullptr; });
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
    for (auto it = collection->Feeds().lower_bound(0); it != collection->Feeds().end() && list->Count() < 2; ++it)
        list->Add(it->first, TFeedInfo(it->first * 2.5, it->first));
    return list;
}

void TFeedList::ReloadMirrorXML()
{
    const QString mirror = MirrorFileName();
    if (!QFile::exists(mirror))
        return;
    // A mirror that does not parse, or holds no feed list, would empty the list: it is refused.
    XmlDocument document;
    if (!document.loadFile(mirror) || !document.hasDocumentElement("FeedList")) {
        ShowClassicMessage(QStringLiteral("Error: No backup file\r\n") + mirror);
        return;
    }
    TFeedList saved;
    saved.LoadFromXMLNode(document.documentElement());
    TFeedSystem &feeds = Nutrition().FeedSystem;
    bool removed = false;
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (ID < 0 && !saved.HasFeed(ID) && feeds.GUserFeedCollection && feeds.GUserFeedCollection->HasFeed(ID)) {
            feeds.GUserFeedCollection->Removefeed(ID);
            removed = true;
        }
    }
    if (removed)
        (void)feeds.SaveUserFeedsAndRefresh();
    Clear();
    LoadFromXMLNode(document.documentElement());
}
