#include "nutrition/shipped_collections.h"

#include "foundation/message_dialogs.h"
#include "foundation/shipped_items.h"
#include "foundation/translate_text.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"
#include "nutrition/feed_collection.h"

#include <QFileInfo>

namespace {
QString collectionName(const QString &shippedFile)
{
    return QFileInfo(shippedFile).fileName();
}

// Writes the working copy when it took items, then the record; the record is left as it was when
// the copy could not be written, so that the next start tries again.
TShippedRefresh finish(TShippedItems &items, int taken, const std::function<OperationResult()> &saveWorking)
{
    TShippedRefresh refresh;
    if (taken > 0)
        refresh.Saved = saveWorking();
    if (refresh.Saved && !items.WriteRecord())
        refresh.Saved =
            OperationResult::failure(TranslateKey("ShippedItemsRecordNotWrittenTxt"));
    refresh.Taken = refresh.Saved ? taken : 0;
    return refresh;
}
} // namespace

QByteArray FeedFormDigest(const TFeed &feed)
{
    return TextDigest(feed.FeedAsXMLString());
}

QByteArray BrandFormDigest(const TBrand &brand)
{
    return TextDigest(brand.AsXML(0).join(QLatin1Char('\n')));
}

QString ShippedItemsRecordFile(const QString &workingFile)
{
    return workingFile + QStringLiteral(".shipped");
}

TShippedRefresh RefreshShippedFeeds(TFeedCollection &working, const QString &shippedFile, const TBrands &brands)
{
    TShippedItems items(collectionName(shippedFile), ShippedItemsRecordFile(working.CollFileName()));
    if (!items.ShippedFileIsNew(shippedFile))
        return {};
    TFeedCollection shipped;
    if (!shipped.LoadFromFileClearText(shippedFile, brands, false) || shipped.SkippedOnLoad() > 0)
        return {};
    std::map<int, QByteArray> digests;
    for (const auto &[id, feed] : shipped.Feeds())
        digests.emplace(id, FeedFormDigest(*feed));
    const QList<int> take = items.ItemsToTake(digests, [&working](int id) -> std::optional<QByteArray> {
        const TFeed *feed = working.GetFeed(id);
        return feed ? std::optional(FeedFormDigest(*feed)) : std::nullopt;
    });
    for (const int id : take) {
        TFeedCollection::FeedPtr feed = shipped.GetFeedCopy(id);
        const TDateTime updated = feed->LastUpDated;
        working.StoreUpdatedFeed(id, std::move(feed), updated);
    }
    return finish(items, int(take.size()), [&working] { return working.SaveToFileClearText(); });
}

TShippedRefresh RefreshShippedBrands(TBrands &working, const QString &shippedFile)
{
    TShippedItems items(collectionName(shippedFile), ShippedItemsRecordFile(working.CollFilePath()));
    if (!items.ShippedFileIsNew(shippedFile))
        return {};
    TBrands shipped;
    shipped.SetTempDirectory(QFileInfo(shippedFile).path() + QLatin1Char('/'));
    if (shipped.CollFilePath() != QFileInfo(shippedFile).filePath() || !shipped.LoadFromXMLFile()
        || shipped.SkippedBrands() > 0)
        return {};
    std::map<int, QByteArray> digests;
    for (const int id : shipped.BrandIDs())
        digests.emplace(id, BrandFormDigest(*shipped.GetBrand(id)));
    const QList<int> take = items.ItemsToTake(digests, [&working](int id) -> std::optional<QByteArray> {
        const TBrand *brand = std::as_const(working).GetBrand(id);
        return brand ? std::optional(BrandFormDigest(*brand)) : std::nullopt;
    });
    for (const int id : take)
        working.PutBrand(std::make_unique<TBrand>(*std::as_const(shipped).GetBrand(id)));
    return finish(items, int(take.size()), [&working] { return working.SaveToXMLFile(); });
}

void TellShippedRefresh(const TShippedRefresh &refresh, const TShippedRefreshTexts &texts)
{
    if (!refresh.Saved)
        ShowClassicMessage(TranslateKey(texts.notWrittenKey).arg(refresh.Saved.message));
    else if (refresh.Taken > 0)
        ShowClassicMessage(TranslateKey(texts.takenKey).arg(QString::number(refresh.Taken)));
}
