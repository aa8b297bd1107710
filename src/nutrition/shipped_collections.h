#pragma once

#include "foundation/operation_result.h"

#include <QByteArray>
#include <QString>

class TBrand;
class TBrands;
class TFeed;
class TFeedCollection;

// The working copies of the shipped feed collection and brand list, brought up to date when a newer
// program ships newer feeds or brands: each shipped feed (brand) that nobody changed takes its
// shipped form, as an update from the web service brings a feed; the user's own feeds, the
// feeds and brands the web service brought and every changed one stay as they are (see
// TShippedItems). The comparison runs only when the shipped file differs from the one the working
// copy was last compared with.

// The digests by which a shipped item is known: of the form the program writes it in, so that equal
// values give equal digests whatever file layout they were read from.
QByteArray FeedFormDigest(const TFeed &feed);
QByteArray BrandFormDigest(const TBrand &brand);

// The record beside a working copy.
QString ShippedItemsRecordFile(const QString &workingFile);

struct TShippedRefresh
{
    int Taken = 0;                                      // items refreshed or added
    OperationResult Saved = OperationResult::success(); // the working copy's and the record's write
};

// working: the collection read in full from its file (CollFileName); shippedFile: the shipped
// collection. The working file is written only when it took feeds.
TShippedRefresh RefreshShippedFeeds(TFeedCollection &working, const QString &shippedFile, const TBrands &brands);
// The same for the brand list read in full from its file (CollFilePath).
TShippedRefresh RefreshShippedBrands(TBrands &working, const QString &shippedFile);

// The messages of a refresh of one kind of shipped items: the one of items not written (%1 the
// reason), the one of items taken (%1 their count).
struct TShippedRefreshTexts
{
    const char *notWrittenKey;
    const char *takenKey;
};

// Tells the user how many shipped items the working copy took, or why they could not be written;
// nothing when it took none.
void TellShippedRefresh(const TShippedRefresh &refresh, const TShippedRefreshTexts &texts);
