// Writes the feeds shipped with the program and the brand list that names their brand:
// <folder>/GlobalFeedCollection.xml and <folder>/BrandsCollection.xml (folder: the first argument,
// resources/ of the source tree by default). Run through scripts/make-shipped-feeds.
#include "shipped_feeds.h"

#include <QDir>
#include <QLocale>

#include <cstdio>

int main(int argc, char **argv)
{
    // The files are read in every locale; they are written with "." as the decimal separator.
    QLocale::setDefault(QLocale::c());
    const QString folder =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VANDREL_RESOURCES_DIR)).absolutePath()
        + QLatin1Char('/');

    const OperationResult feeds = shipped_feeds::BuildShippedFeedCollection()->SaveToNamedFileCleartext(
        folder + QStringLiteral("GlobalFeedCollection.xml"));
    if (!feeds) {
        std::fprintf(stderr, "%s\n", qPrintable(feeds.message));
        return 1;
    }
    const std::unique_ptr<TBrands> brands = shipped_feeds::BuildShippedBrands();
    brands->SetTempDirectory(folder);
    if (const OperationResult saved = brands->SaveToXMLFile(); !saved) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.message));
        return 1;
    }
    std::printf("Written: %sGlobalFeedCollection.xml and BrandsCollection.xml\n", qPrintable(folder));
    return 0;
}
