/*
 * Holds the lines of a feed list and keeps a resolved vector of pointers to them and their feeds.
 * Readers come through Resolved, which calls resolve when the stamp differs; resolve builds a new
 * vector and installs it under a lock. Every change of the set of lines first drops that vector,
 * because its pointers lead into the map.
 */
#include "nutrition/feed_list_lines.h"

#include "nutrition/feed_collection.h"

TFeedListLines &TFeedListLines::operator=(const TFeedListLines &other)
{
    if (this != &other) {
        dropResolved();
        m_lines = other.m_lines;
    }
    return *this;
}

TFeedListLines &TFeedListLines::operator=(TFeedListLines &&other) noexcept
{
    if (this != &other) {
        dropResolved();
        // The source's resolution points at map nodes that are about to move to this object, so it
        // must go too.
        other.dropResolved();
        m_lines = std::move(other.m_lines);
    }
    return *this;
}

std::pair<TFeedListLines::iterator, bool> TFeedListLines::emplace(int ID, const TFeedInfo &line)
{
    dropResolved();
    return m_lines.emplace(ID, line);
}

std::pair<TFeedListLines::iterator, bool> TFeedListLines::try_emplace(int ID, TFeedInfo &&line)
{
    dropResolved();
    return m_lines.try_emplace(ID, std::move(line));
}

size_t TFeedListLines::erase(int ID)
{
    dropResolved();
    return m_lines.erase(ID);
}

void TFeedListLines::clear()
{
    dropResolved();
    m_lines.clear();
}

// Stores nothing and asks the collection for each feed directly, bypassing the feed that FeedIn
// may keep with a line.
std::vector<TResolvedFeedLine> TFeedListLines::ResolvedAfresh(const TFeedCollection &collection) const
{
    std::vector<TResolvedFeedLine> lines;
    lines.reserve(m_lines.size());
    for (const auto &[ID, line] : m_lines) {
        if (const TFeed *feed = collection.GetFeed(ID))
            lines.push_back({&line, feed, ID});
    }
    return lines;
}

const std::vector<TResolvedFeedLine> &TFeedListLines::resolve(const TFeedCollection &collection, quint64 stamp) const
{
    auto made = std::make_unique<Resolution>();
    made->Lines.reserve(m_lines.size());
    // Each line keeps its feed while the collection stays as it was: after a change of the set of
    // lines only the new lines' feeds are looked up.
    for (const auto &[ID, line] : m_lines) {
        if (const TFeed *feed = line.FeedIn(collection, stamp, ID))
            made->Lines.push_back({&line, feed, ID});
    }
    // The vector is built before locking, so several threads may build one at once. The first to
    // get the lock installs its own; the others find the stamp already set and discard theirs.
    const std::lock_guard lock(m_resolving);
    if (m_resolvedStamp.load(std::memory_order_relaxed) == stamp)
        return m_resolved.load(std::memory_order_relaxed)->Lines; // another thread was first
    const Resolution *installed = made.release();
    const std::unique_ptr<const Resolution> earlier(m_resolved.exchange(installed, std::memory_order_relaxed));
    // Stored last and with release: a reader that sees this stamp through the acquire load in
    // Resolved also sees the finished vector.
    m_resolvedStamp.store(stamp, std::memory_order_release);
    return installed->Lines;
}

void TFeedListLines::dropResolved()
{
    m_resolvedStamp.store(0, std::memory_order_relaxed);
    delete m_resolved.exchange(nullptr, std::memory_order_relaxed);
}
