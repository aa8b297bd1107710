// A feed-collection file (the web-service, user and merged collections share the form), read by
// the collection scanner; the loaded collection is then used as the program uses it. The scanner
// checks as strictly as a parse of the whole document: a file it takes must parse as XML.
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "foundation/xml_reader.h"
#include "nutrition/feed_collection.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseFeedSetUp();
    TFeedCollection collection;
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Feeds.xml"), data, size);
    if (collection.LoadFromFileClearText(file, FuzzBrands(), false)) {
        for (int id : {1, 101, -1})
            (void)collection.GetFeed(id);
        QStringList lines;
        collection.AsXML(lines, 0);
        (void)collection.ReportInfo();
        XmlDocument whole;
        if (!whole.loadText(FuzzBytes(data, size))) {
            std::fprintf(stderr, "the collection loaded from a file that does not parse: %s\n",
                         qPrintable(whole.errorMessage()));
            std::abort();
        }
    }
    return 0;
}
