// A feed-list exchange file (a list with its feeds, as one user sends it to another), imported
// both into a collection of its own and twice against the user's feeds.
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Exchange.xml"), data, size);
    TFeedList withFeeds;
    TFeedCollection feeds;
    (void)withFeeds.ImportFromXMLExportFile(file, feeds);
    // The second import against the user's feeds compares the received feeds with those the first
    // one made.
    for (int import = 0; import < 2; ++import) {
        TFeedList matched;
        (void)matched.ImportFromXMLExportFile(file);
    }
    return 0;
}
