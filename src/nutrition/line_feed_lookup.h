#pragma once

#include <QtGlobal>
#include <atomic>

class TFeed;
class TFeedCollection;

// The feed a ration line's ID names in a collection, kept from the line's last lookup with the
// collection's change stamp at that time, so that the many sums over a ration find each line's
// feed at once while the collection stays as it was. Safe to ask from several threads at once (all
// find the same feed). A copy starts without a kept feed: it may be put under another ID.
class TLineFeedLookup
{
public:
    TLineFeedLookup() = default;
    TLineFeedLookup(const TLineFeedLookup &) {}
    TLineFeedLookup &operator=(const TLineFeedLookup &)
    {
        m_stamp.store(0, std::memory_order_relaxed);
        return *this;
    }
    ~TLineFeedLookup() = default;

    // The feed of the ID in the collection, or none; stamp is the collection's change stamp now.
    const TFeed *FeedIn(const TFeedCollection &collection, quint64 stamp, int id) const
    {
        if (m_stamp.load(std::memory_order_acquire) == stamp)
            return m_feed.load(std::memory_order_relaxed);
        return lookUp(collection, stamp, id);
    }

private:
    const TFeed *lookUp(const TFeedCollection &collection, quint64 stamp, int id) const;

    mutable std::atomic<const TFeed *> m_feed{nullptr};
    mutable std::atomic<quint64> m_stamp{0};
};
