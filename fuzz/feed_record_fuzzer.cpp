// One feed record as a file of its own (the feed element the program writes for a feed).
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    TFeed feed;
    if (feed.LoadFeedFromXMLFile(FuzzEnvironment::Get().Write(QStringLiteral("Feed.xml"), data, size), FuzzBrands())) {
        (void)feed.FeedAsCSV();
        (void)feed.FeedAsXMLString();
    }
    return 0;
}
