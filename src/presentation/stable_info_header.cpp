/*
 * Builds the two feed-list lines of a stable's header and finds the breed that one of them can
 * name. Both lines depend on the stable's own feed list, so without it a breed or a quick list is
 * not shown either. The breed lookup stands apart: the caller passes a breed to the update line,
 * which searches for nothing itself.
 */
#include "presentation/stable_info_header.h"

#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/breeds.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/stable_settings_rules.h"

namespace {

// "<list> (<n> FeedsTxt)".
QString ListWithCount(const QString &name, int count)
{
    return name + QStringLiteral(" (") + QString::number(count) + QLatin1Char(' ') + TranslateKey("FeedsTxt")
        + QLatin1Char(')');
}

} // namespace

QString StableFeedListUpdateText(const TStable &stable, const TBreed *preselectedBreed, int country)
{
    if (!stable.StableFeedList)
        return QString();
    QString text =
        TranslateKey("UpdatedTxt") + QStringLiteral(": ") + ShortDateText(stable.StableFeedList->LastUpdated());
    if (preselectedBreed)
        text += QStringLiteral(".   ") + TranslateKey("PreselectedBreedTxt") + QStringLiteral(": ")
            + preselectedBreed->DisplayName(country);
    return text;
}

QString StableFeedListCountText(const TStable &stable)
{
    if (!stable.StableFeedList)
        return QString();
    QString text = ListWithCount(stable.StableFeedList->FeedListName, stable.StableFeedList->Count());
    // The quick list's name comes from the stable, its count from the list itself. With 12 and 3
    // feeds the counts read "(12 FeedsTxt)" and "(3 FeedsTxt)", the key translated.
    if (const TFeedList *quick = stable.QuickFeedList())
        text += QStringLiteral(".  -  ") + TranslateKey("QuickFeedListTxt") + QStringLiteral(": ")
            + ListWithCount(stable.QuickFeedListName, quick->Count());
    return text;
}

const TBreed *StablePreselectedBreed(const TStable &stable)
{
    // User data may be absent. Both breed lists are then passed as null, which the lookup skips,
    // so the result is null.
    const StableUserData *userData = stable.Services.UserData;
    return PreselectedBreedOf(stable.PreselectedBreedName(), userData ? userData->Breeds() : nullptr,
                              userData ? userData->UserBreeds() : nullptr);
}
