// The file of a collection of feed lists (the stable's lists and the mix lists).
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/feed_list_collection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    TFeedListCollection collection;
    if (collection.LoadFromFile(FuzzEnvironment::Get().Write(QStringLiteral("Lists.xml"), data, size))) {
        QStringList names;
        collection.GetFeedListNameList(names);
        for (const QString &name : names)
            (void)collection.GetFeedList(name);
    }
    return 0;
}
