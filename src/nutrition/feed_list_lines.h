#pragma once

#include "nutrition/feed_info.h"

#include <QtGlobal>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class TFeed;
class TFeedCollection;

// A feed list's line with its feed in a collection, for the sums over a ration: the line is read as
// it is at the time of the sum (kilograms, meals, selection), and so is the feed (its values).
struct TResolvedFeedLine
{
    const TFeedInfo *Line;
    const TFeed *Feed;
    // The line's feed ID.
    int ID;
};

// The lines of a feed list by feed ID, in ascending order of ID, together with the lines whose feed a
// collection holds, side by side in line order: the sums over a ration read those many times and
// find every line and its feed at once instead of walking the lines and looking up each feed.
//
// That resolved copy holds where each line and its feed live, not their values, so it stays good as
// long as no line is added or removed and the collection keeps its change stamp: a line's values
// and a feed's values may change at any time and are read anew by every sum. Every change of the
// set of lines goes through this class and drops the copy; the next sum (from any number of
// threads at once) makes it anew. A copy or a move of the lines starts without one.
class TFeedListLines
{
public:
    using Map = std::map<int, TFeedInfo>;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    TFeedListLines() = default;
    TFeedListLines(const TFeedListLines &other) : m_lines(other.m_lines) {}
    TFeedListLines(TFeedListLines &&other) noexcept : m_lines(std::move(other.m_lines)) { other.dropResolved(); }
    TFeedListLines &operator=(const TFeedListLines &other);
    TFeedListLines &operator=(TFeedListLines &&other) noexcept;
    ~TFeedListLines() { dropResolved(); }

    const Map &Items() const { return m_lines; }

    // Reading and changing the lines' values (never the set of lines).
    iterator begin() { return m_lines.begin(); }
    iterator end() { return m_lines.end(); }
    const_iterator begin() const { return m_lines.begin(); }
    const_iterator end() const { return m_lines.end(); }
    iterator find(int ID) { return m_lines.find(ID); }
    const_iterator find(int ID) const { return m_lines.find(ID); }
    size_t count(int ID) const { return m_lines.count(ID); }
    size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }

    // Changes of the set of lines.
    std::pair<iterator, bool> emplace(int ID, const TFeedInfo &line);
    std::pair<iterator, bool> try_emplace(int ID, TFeedInfo &&line);
    size_t erase(int ID);
    void clear();
    // Removes the lines (pairs of ID and line) for which test is true.
    template <typename Test>
    void EraseIf(Test test)
    {
        dropResolved();
        std::erase_if(m_lines, test);
    }

    // The lines whose feed the collection holds, in line order, each with that feed; stamp is the
    // collection's ChangeStamp now.
    const std::vector<TResolvedFeedLine> &Resolved(const TFeedCollection &collection, quint64 stamp) const
    {
        if (m_resolvedStamp.load(std::memory_order_acquire) == stamp)
            return m_resolved.load(std::memory_order_relaxed)->Lines;
        return resolve(collection, stamp);
    }

    // The resolution as the lines and the collection give it now, every feed looked up afresh.
    std::vector<TResolvedFeedLine> ResolvedAfresh(const TFeedCollection &collection) const;

private:
    struct Resolution
    {
        std::vector<TResolvedFeedLine> Lines;
    };

    const std::vector<TResolvedFeedLine> &resolve(const TFeedCollection &collection, quint64 stamp) const;
    // Only while no sum runs: on a change of the set of lines and at the end.
    void dropResolved();

    Map m_lines;
    // The resolution in use and the collection's change stamp it was made at (0, which is never a
    // stamp, while there is none). A sum takes the resolution only when the stamp is the
    // collection's now, so none reads one made at an earlier stamp, and that one goes when a newer
    // one takes its place: nothing changes the collection while a sum runs.
    mutable std::atomic<const Resolution *> m_resolved{nullptr};
    mutable std::atomic<quint64> m_resolvedStamp{0};
    mutable std::mutex m_resolving;
};
