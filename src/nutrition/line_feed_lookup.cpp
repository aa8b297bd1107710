#include "nutrition/line_feed_lookup.h"

#include "nutrition/feed_collection.h"

const TFeed *TLineFeedLookup::lookUp(const TFeedCollection &collection, quint64 stamp, int id) const
{
    const TFeed *feed = collection.GetFeed(id);
    m_feed.store(feed, std::memory_order_relaxed);
    m_stamp.store(stamp, std::memory_order_release);
    return feed;
}
