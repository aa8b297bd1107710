// A feed-list file and the same bytes as a feed-list stream (the undo mirror and the clipboard form).
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/feed_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    TFeedList fromFile;
    if (fromFile.LoadFromFile(FuzzEnvironment::Get().Write(QStringLiteral("List.xml"), data, size)))
        (void)fromFile.FeedListAsXMLString();
    TFeedList fromStream;
    if (fromStream.LoadfromStream(FuzzBytes(data, size)))
        (void)fromStream.SaveToStream();
    return 0;
}
