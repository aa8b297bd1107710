/*
 * Decides how a feed-list window looks and how it closes. A list's flags are reduced to one kind,
 * from which the picture, the visible tabs and the price display follow. Closing compares the
 * list's present checksum with StartChecksum, asks when needed, and then saves, restores or stays.
 * The undo mirror is deleted when the window may close and kept when it may not.
 */
#include "presentation/feed_list_window_rules.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

// The order of the tests settles lists with several flags: one that is both a guaranty and a user
// list counts as Guaranty.
TFeedListKind FeedListKindOf(const TFeedList &list)
{
    if (list.IsGuarantyFeedList)
        return TFeedListKind::Guaranty;
    if (list.IsUserFeedList)
        return TFeedListKind::OwnFeeds;
    if (list.IsStableFeedList)
        return TFeedListKind::Stable;
    if (list.IsQuickFeedList)
        return TFeedListKind::Quick;
    if (list.IsMixFeedList)
        return TFeedListKind::Mix;
    return TFeedListKind::Other;
}

int FeedListKindPicture(TFeedListKind kind)
{
    switch (kind) {
    case TFeedListKind::Guaranty:
        return 32;
    case TFeedListKind::OwnFeeds:
        return 91;
    case TFeedListKind::Stable:
        return 33;
    case TFeedListKind::Quick:
        return 85;
    case TFeedListKind::Mix:
        return 34;
    case TFeedListKind::Other:
        break;
    }
    return 30;
}

TFeedListTabs FeedListTabVisibility(TFeedListKind kind, TFeedListPage activePage, bool feedTabShown)
{
    TFeedListTabs tabs;
    // The tabs start hidden, so they are all shown first and the exceptions set afterwards. A
    // quick list on the Copy page without an open feed shows six tabs, all but Feed.
    for (bool &visible : tabs.Visible)
        visible = true;
    const bool guaranty = kind == TFeedListKind::Guaranty;
    const bool ownFeeds = kind == TFeedListKind::OwnFeeds;
    tabs.Visible[int(TFeedListPage::Copy)] = !guaranty && !ownFeeds;
    tabs.Visible[int(TFeedListPage::Export)] = !guaranty && !ownFeeds;
    tabs.Visible[int(TFeedListPage::NewFeed)] = !guaranty;
    tabs.Visible[int(TFeedListPage::Prices)] = !guaranty;
    tabs.Visible[int(TFeedListPage::Feed)] =
        feedTabShown && activePage != TFeedListPage::Summary && activePage != TFeedListPage::Compare;
    return tabs;
}

bool FeedListShowsPrices(TFeedListKind kind)
{
    return kind != TFeedListKind::OwnFeeds;
}

bool FeedListCloseAsks(const TFeedList &list)
{
    if (list.IsQuickFeedList || list.IsStableFeedList || list.IsGuarantyFeedList)
        return false;
    // An edit that is undone by hand gives the starting checksum again, and then nothing is asked.
    return list.CheckSumNow() != list.StartChecksum;
}

bool ApplyFeedListCloseAnswer(TFeedList &list, TFeedListCloseAnswer answer, TDateTime now)
{
    switch (answer) {
    case TFeedListCloseAnswer::Cancel:
        return false;
    case TFeedListCloseAnswer::Yes:
        if (list.IsUserFeedList) {
            list.RepresentFeedsInFeedCollection(Nutrition().FeedSystem.GUserFeedCollection.get());
        } else {
            // Set before the write so that the saved list carries the new date.
            list.SetLastUpdated(now);
            // A failed write is told by the list and keeps the old file; the window
            // and the mirror stay, so that the user can try again or go back.
            if (!list.SaveToFile(list.FeedListFileName()))
                return false;
        }
        break;
    case TFeedListCloseAnswer::No:
        list.ReloadMirrorXML();
        // Makes the restored state the new starting point, so that FeedListCloseAsks finds no
        // change afterwards.
        list.StartChecksum = list.CheckSumNow();
        break;
    }
    // Reached after No and after a Yes that did not fail. It must follow ReloadMirrorXML, which
    // still needs the mirror.
    list.DeleteMirrorXMLFile();
    return true;
}

bool FeedListMayClose(TFeedList &list)
{
    if (!FeedListCloseAsks(list)) {
        list.DeleteMirrorXMLFile();
        return true;
    }
    const int answer = YesNoCancelDialog(QStringLiteral("FeedListTxt"), list.FeedListName,
                                         TranslateText(QStringLiteral("SaveChangedDataTxt")) + QLatin1Char('?'));
    // Any result other than Yes or No is taken as Cancel, so the cast below receives 6 or 7 and
    // never a number without an enumerator.
    if (answer != int(TFeedListCloseAnswer::Yes) && answer != int(TFeedListCloseAnswer::No))
        return ApplyFeedListCloseAnswer(list, TFeedListCloseAnswer::Cancel, Now());
    return ApplyFeedListCloseAnswer(list, TFeedListCloseAnswer(answer), Now());
}
