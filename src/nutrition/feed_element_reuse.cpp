#include "nutrition/feed_element_reuse.h"

#include "foundation/xml_content.h"
#include "nutrition/feed.h"

#include <unordered_map>
#include <utility>

namespace {

// The feeds read while guards live, by the content hash of their element.
thread_local std::unordered_multimap<size_t, std::pair<pugi::xml_node, std::shared_ptr<const TFeed>>>
    FeedElementReuseRead;
thread_local int FeedElementReuseGuards = 0;

} // namespace

FeedElementReuse::FeedElementReuse()
{
    ++FeedElementReuseGuards;
}

FeedElementReuse::~FeedElementReuse()
{
    if (--FeedElementReuseGuards == 0)
        FeedElementReuseRead.clear();
}

std::shared_ptr<TFeed> FeedElementReuse::ReadBefore(const pugi::xml_node &node)
{
    if (FeedElementReuseGuards == 0)
        return nullptr;
    const auto [first, last] = FeedElementReuseRead.equal_range(XmlContentHash(node));
    for (auto it = first; it != last; ++it)
        if (XmlContentEqual(it->second.first, node))
            return std::make_shared<TFeed>(*it->second.second);
    return nullptr;
}

void FeedElementReuse::Keep(const pugi::xml_node &node, const TFeed &feed)
{
    if (FeedElementReuseGuards > 0)
        FeedElementReuseRead.emplace(XmlContentHash(node), std::pair(node, std::make_shared<const TFeed>(feed)));
}
