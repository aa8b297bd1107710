/*
 * Builds the report path and the brand logo path of the feed page, with LegalFileName applied to
 * the name before it joins a folder.
 */
#include "presentation/feed_page_files.h"

#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "nutrition/feed.h"
#include "nutrition/nutrition_context.h"

#include <QFileInfo>

QString FeedReportFileName(const TFeed &feed)
{
    return TPreferences::TempFolder() + LegalFileName(feed.FeedName, QStringLiteral(".htm"));
}

QString BrandLogoFileName(int brandID)
{
    const QString logoName = Nutrition().GBrands.GetBrandLogoName(brandID);
    if (logoName.trimmed().isEmpty())
        return QString();
    // The order decides: the .jpg wins when both files exist, and isFile() passes over a folder of
    // that name.
    for (const char *suffix : {".jpg", ".png"}) {
        const QString fileName = TPreferences::LogosFolder() + LegalFileName(logoName, QString::fromLatin1(suffix));
        if (QFileInfo(fileName).isFile())
            return fileName;
    }
    return QString();
}
