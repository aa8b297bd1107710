// A feed record as the web service sends it (the body of a feed download).
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    TFeed feed;
    QStringList problems;
    if (feed.LoadfromVarnokFeed2(FuzzBytes(data, size), FuzzBrands(), problems))
        (void)feed.FeedAsCSV();
    return 0;
}
