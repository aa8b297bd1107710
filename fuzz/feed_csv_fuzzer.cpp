// A feed as a line of the feed CSV file, under the header line that names its columns: the first
// line of the input is the header, the rest the feed's line; values per kg dry matter and per kg
// feed as stored.
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "nutrition/feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    const QString text = FuzzText(data, size);
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString header = lineEnd < 0 ? text : text.left(lineEnd);
    const QString line = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
    for (bool dryMatter : {true, false}) {
        TFeed feed;
        (void)feed.LoadFromStandardCSV(header, line, dryMatter, FuzzBrands());
        (void)feed.FeedAsCSV();
    }
    return 0;
}
