#pragma once

#include <memory>
#include <pugixml.hpp>

class TFeed;

// While one lives, TFeedCollection::LoadFromXMLNode reads each distinct Feed element once: an
// element equal node for node to one read before without a problem gives a copy of that feed. For
// the reading of one parsed document that outlives the guard and during which the brands do not
// change (a restore, whose horses each carry the same feeds). Guards nest; they belong to one
// thread.
class FeedElementReuse
{
public:
    FeedElementReuse();
    ~FeedElementReuse();
    FeedElementReuse(const FeedElementReuse &) = delete;
    FeedElementReuse &operator=(const FeedElementReuse &) = delete;

    // A copy of the feed read before from an element equal to node; none without a guard or
    // without such an element.
    static std::shared_ptr<TFeed> ReadBefore(const pugi::xml_node &node);
    // Keeps a copy of the feed read from node while a guard lives.
    static void Keep(const pugi::xml_node &node, const TFeed &feed);
};
