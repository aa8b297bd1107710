// The web service's list of the user's feeds, from which an update makes its feed orders:
// <list><feed><varnok_id>7</varnok_id><time>1-6-2024 14:05</time><status code="200"/></feed>...
// (the ID and the time a child element or an attribute; status 404 withdraws the feed). The reply
// is read into a collection that holds two web-service feeds, one older and one newer than any
// real reply, and one of the user's own feeds. What must hold:
// - a list that does not parse makes no order and stops the update;
// - every order names a web-service feed (ID above 0) and a time of the web service, later than
//   that of the feed held; there are no more orders and withdrawals than entries;
// - only a web-service feed that an entry withdraws leaves the collection;
// - the whole update asks for each ordered feed once, in order; a feed whose download fails keeps
//   its last version, and an update that stops leaves the collection exactly as it was.
#include "fuzz_environment.h"
#include "fuzz_feeds.h"
#include "fuzz_horses.h"
#include "fuzz_web_replies.h"

#include "foundation/convert_error.h"
#include "foundation/xml_reader.h"
#include "nutrition/feed_collection.h"
#include "nutrition/server_date_time.h"

#include <QSet>

namespace {

constexpr int OrderUserID = 4711;
const QString OrderListAddress = QStringLiteral("feed/userlist/");
const QString FeedGetAddress = QStringLiteral("feed/userget/");

// The held feeds: ID and the server time of their last version.
const std::vector<std::pair<int, QString>> HeldFeeds = {
    {-1, QStringLiteral("1-1-2020 12:00")},
    {7, QStringLiteral("1-1-2020 12:00")},
    {8, QStringLiteral("31-12-2098 23:59")},
};

void FillHeldFeeds(TFeedCollection &collection)
{
    for (const auto &[id, time] : HeldFeeds) {
        auto feed = std::make_shared<TFeed>();
        feed->VarnokID = id;
        feed->FeedName = QStringLiteral("Held %1").arg(id);
        feed->LastUpDated = ParseServerDateTime(time);
        RequireFuzz(collection.AddFeed(id, feed), "a held feed could not be added");
    }
}

std::optional<TDateTime> HeldTime(int id)
{
    for (const auto &[heldID, time] : HeldFeeds)
        if (heldID == id)
            return ParseServerDateTime(time);
    return std::nullopt;
}

// The value of an entry: the child element of the name, else the attribute.
QString EntryValue(const pugi::xml_node &entry, const char *name)
{
    return entry.child(name) ? XmlChildText(entry, name) : XmlAttributeText(entry, name);
}

// What the list holds, read apart from the collection: its entries (the elements from the first
// "feed" child of the document element on) and the IDs that an entry withdraws.
struct OrderListContent
{
    bool parsed = false;
    int entries = 0;
    QSet<int> withdrawn;
};

OrderListContent ContentOf(const QByteArray &body)
{
    OrderListContent content;
    XmlDocument document;
    content.parsed = document.loadText(body) && document.documentElement();
    if (!content.parsed)
        return content;
    for (pugi::xml_node entry = document.documentElement().child("feed"); entry; entry = entry.next_sibling()) {
        if (!XmlIsElement(entry))
            continue;
        ++content.entries;
        bool isID = false;
        const int id = EntryValue(entry, "varnok_id").trimmed().toInt(&isID);
        if (isID && XmlAttributeText(entry.child("status"), "code").trimmed() == QStringLiteral("404"))
            content.withdrawn.insert(id);
    }
    return content;
}

// The IDs of the orders, each checked against the feeds held. A feed the list withdraws is no
// longer held after the withdrawal, so a later entry may order it again in any version.
QList<int> CheckedOrderIDs(const QStringList &orders, const QSet<int> &withdrawn)
{
    QList<int> ids;
    for (const QString &order : orders) {
        const qsizetype separator = order.indexOf(QLatin1Char('='));
        RequireFuzz(separator > 0, "a feed order without an ID");
        bool isID = false;
        const int id = order.left(separator).toInt(&isID);
        RequireFuzz(isID && id > 0, "a feed order for no web-service feed");
        TDateTime time = NoDate;
        try {
            time = ParseServerDateTime(order.mid(separator + 1));
        } catch (const EConvertError &) {
            RequireFuzz(false, "a feed order without a time of the web service");
        }
        if (const std::optional<TDateTime> held = HeldTime(id); held && !withdrawn.contains(id))
            RequireFuzz(time > *held, "a feed order for a feed held in the same or a newer version");
        ids << id;
    }
    return ids;
}

// Feeds that left: web-service feeds that an entry withdraws. The others are the same objects.
void RequireOnlyWithdrawnLeft(const TFeedCollection::FeedMap &before, const TFeedCollection &after,
                              const QSet<int> &withdrawn)
{
    for (const auto &[id, feed] : before) {
        const bool gone = !after.HasFeed(id);
        RequireFuzz(!gone || (id > 0 && withdrawn.contains(id)), "a feed that no entry withdraws left the collection");
        RequireFuzz(gone || after.GetFeedPtr(id) == feed, "a feed held was changed by the feed orders");
    }
    RequireFuzz(after.Count() <= int(before.size()), "the feed orders added a feed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    const QByteArray body = FuzzBytes(data, size);
    const OrderListContent content = ContentOf(body);

    FuzzWebReplies listOnly({{OrderListAddress, 200, body}});
    TFeedCollection ordered(&listOnly);
    FillHeldFeeds(ordered);
    const TFeedCollection::FeedMap before = ordered.Feeds();
    ordered.MakeFeedOrdersFromVarnok(OrderUserID);
    RequireFuzz(ordered.UpdateFailed() == !content.parsed, "a list was refused that parses, or taken that does not");
    const QList<int> orderIDs = CheckedOrderIDs(ordered.FeedOrderList, content.withdrawn);
    RequireOnlyWithdrawnLeft(before, ordered, content.withdrawn);
    RequireFuzz(orderIDs.size() + int(before.size()) - ordered.Count() <= content.entries,
                "more feed orders and withdrawals than entries");

    // The whole update: the cache is ready and no feed can be downloaded.
    FuzzWebReplies service(
        {{QStringLiteral("feed/userlist_async/"), 200, QByteArray()}, {OrderListAddress, 200, body}});
    TFeedCollection updated(&service);
    FillHeldFeeds(updated);
    const TFeedCollection::FeedMap held = updated.Feeds();
    const bool anyOrdered = updated.DownloadAuthorizedVarnokFeeds(OrderUserID, QStringLiteral("Fuzz"), FuzzBrands());
    RequireFuzz(anyOrdered == (content.parsed && !orderIDs.isEmpty()), "the update tells feeds ordered wrongly");
    RequireFuzz(updated.FailedFeedIDs() == orderIDs, "the update did not ask for each ordered feed once, in order");
    RequireFuzz(service.RequestsTo(FeedGetAddress) == orderIDs.size(), "the update asked for feeds not ordered");
    if (updated.UpdateFailed())
        RequireOnlyWithdrawnLeft(held, updated, {});
    RequireOnlyWithdrawnLeft(held, updated, content.withdrawn);
    RequireFuzz(updated.Count() == ordered.Count(), "the update kept other feeds than the feed orders");
    return 0;
}
