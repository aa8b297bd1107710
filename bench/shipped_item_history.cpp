// Prints the digest of every feed and brand of the shipped collection files given, one
// "<digest>  <collection name>#<ID>" line each, as the program knows its shipped items by them
// (FeedFormDigest, BrandFormDigest). Each argument is a GlobalFeedCollection.xml or a
// BrandsCollection.xml, of any version. Run through scripts/shipped-history.
#include "nutrition/brands.h"
#include "nutrition/feed_collection.h"
#include "nutrition/shipped_collections.h"

#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {
void print(const QByteArray &digest, const QString &collection, int id)
{
    std::printf("%s  %s#%d\n", digest.constData(), qPrintable(collection), id);
}

bool printFeeds(const QString &file)
{
    TFeedCollection feeds;
    const TBrands brands;
    if (!feeds.LoadFromFileClearText(file, brands, false) || feeds.SkippedOnLoad() > 0)
        return false;
    for (const auto &[id, feed] : feeds.Feeds())
        print(FeedFormDigest(*feed), QFileInfo(file).fileName(), id);
    return true;
}

bool printBrands(const QString &file)
{
    TBrands brands;
    brands.SetTempDirectory(QFileInfo(file).path() + QLatin1Char('/'));
    if (brands.CollFilePath() != file || !brands.LoadFromXMLFile() || brands.SkippedBrands() > 0)
        return false;
    for (const int id : brands.BrandIDs())
        print(BrandFormDigest(*brands.GetBrand(id)), QFileInfo(file).fileName(), id);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale::c());
    for (int index = 1; index < argc; ++index) {
        const QString file = QFileInfo(QString::fromLocal8Bit(argv[index])).filePath();
        const bool read =
            QFileInfo(file).fileName() == QStringLiteral("BrandsCollection.xml") ? printBrands(file) : printFeeds(file);
        if (!read) {
            std::fprintf(stderr, "Could not read %s in full\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
