/*
 * Builds the texts of the quick feed-list box and passes a user's quick list on to the horses of a
 * stable. The hand-over works through selections on the shared quick list: lines are marked there,
 * and the active horses' feed lists then take over the marked ones.
 */
#include "presentation/web_horse_quick_lists.h"

#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "horses/stable_services.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"

namespace {

// The feed classes of TFeedList's class selections.
constexpr int WebQuickListConcentrateClass = 1;
constexpr int WebQuickListSupplementClass = 2;

} // namespace

QString NoWebHorseQuickListText()
{
    return QString(15, QLatin1Char('-'));
}

QString WebHorseQuickListInfo(const QStringList &names, const QString &chosen, const TFeedList *chosenList)
{
    const QString lineBreak = QStringLiteral("\r\n");
    if (chosen.isEmpty())
        return QString::number(names.size()) + QLatin1Char(' ') + TranslateKey("FeedListsTxt") + lineBreak
            + names.join(lineBreak);
    if (!chosenList)
        return {};
    QStringList feeds;
    chosenList->GetFeedNamesTypeSortedAsStringList(feeds);
    return TranslateKey("FeedListTxt") + QLatin1Char(' ') + chosen + lineBreak + feeds.join(lineBreak);
}

bool GiveWebStableQuickFeedList(TStable &stable, const QString &name, bool addRoughage)
{
    StableUserData *userData = stable.Services.UserData;
    TFeedListCollection *quickLists = userData ? userData->UserFeedListCollection() : nullptr;
    // Checked before the name is set, so an unknown name or missing user data leaves the active
    // quick list as it was.
    if (!quickLists || !quickLists->HasFeedList(name))
        return false;
    stable.SetActiveQuickFeedList(name);
    TFeedList *quick = stable.QuickFeedList();
    if (!quick)
        return false;
    // Marks left from earlier use would otherwise be transferred as well.
    quick->ClearFeedSelections();
    if (addRoughage) {
        quick->SelectAllFeedClassIdenticalFeeds(WebQuickListConcentrateClass);
        quick->AddSelectionOfFeedClassIdenticalFeeds(WebQuickListSupplementClass);
    } else {
        quick->SelectAllFeeds();
    }
    for (THorse *horse : stable.ActiveHorses())
        if (horse->FeedList())
            horse->FeedList()->TransferSelectedFeedInfos(*quick);
    // The marks may go only after the loop, since each horse's transfer relies on them.
    quick->ClearFeedSelections();
    return true;
}
