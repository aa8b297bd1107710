/*
 * Finds and opens the guide page for a nutrient that is under- or oversupplied. The flag becomes a
 * sign, the sign becomes part of a file name, and FindNutrientGuide looks that file up on line or
 * on disk.
 */
#include "presentation/nutrient_guides.h"

#include "foundation/link_opening.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <QFileInfo>
#include <QUrl>

QString NutrientGuideSign(TFlag flag, bool hasRequirement)
{
    if (!hasRequirement)
        return QStringLiteral("0");
    switch (flag) {
    case fcRed:
        return QStringLiteral("-");
    case fcYellow:
        return QStringLiteral("+");
    case fcGreen:
    case fcUnknown:
        break;
    }
    return QStringLiteral("0");
}

QString NutrientGuideFileName(int country, const QString &nutrient, const QString &sign)
{
    return QString::number(country) + nutrient.toLower() + sign + QStringLiteral(".html");
}

QString FindNutrientGuide(const QString &nutrient, const QString &sign, int country, bool online, const UrlProbe &probe)
{
    if (sign != QLatin1String("-") && sign != QLatin1String("+"))
        return {};
    if (online) {
        // The user's country is tried before 44, and the first address the probe accepts wins. The
        // break keeps country 44 from being probed twice. Without a probe function nothing is
        // found.
        for (int code : {country, 44}) {
            const QString url =
                TPreferences::VarnokGuidesResourceURL(nutrient, NutrientGuideFileName(code, nutrient, sign));
            if (!url.isEmpty() && url != QLatin1String("0") && probe && probe(url))
                return url;
            if (code == 44)
                break;
        }
        return {};
    }
    // Off line only the user's own country is looked up; there is no second try with 44.
    const QString file = TPreferences::GuidesFolder(nutrient) + NutrientGuideFileName(country, nutrient, sign);
    if (QFileInfo(file).isFile())
        return QUrl::fromLocalFile(file).toString();
    return {};
}

QString MissingGuideText(const QString &displayName)
{
    return TranslateText(QStringLiteral("ReadMoreTxt")) + ": " + displayName + " - "
        + TranslateTextLowerFirst(QStringLiteral("NotFoundTxt"));
}

// An empty address, as FindNutrientGuide gives when it finds nothing, returns false without
// starting the browser.
bool OpenNutrientGuide(const QString &url)
{
    return !url.isEmpty() && TOpenDefaultBrowser::Open(url);
}
