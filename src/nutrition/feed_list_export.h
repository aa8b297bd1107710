#pragma once

class TFeedList;
class XmlLineWriter;

// The FeedListExport element of the list at indent: the list, then in a FeedCollection the feeds
// its lines name, per kg of dry matter, as the merged collection holds them (a feed no collection
// holds is left out).
void WriteFeedListExport(const TFeedList &list, XmlLineWriter &writer, int indent);

// While one lives, WriteFeedListExport builds each feed's element once and writes the same lines
// for every list that names the feed: for one export of many lists, during which no feed changes.
// Guards nest; they belong to one thread.
class FeedListExportFeedReuse
{
public:
    FeedListExportFeedReuse();
    ~FeedListExportFeedReuse();
    FeedListExportFeedReuse(const FeedListExportFeedReuse &) = delete;
    FeedListExportFeedReuse &operator=(const FeedListExportFeedReuse &) = delete;
};
