#pragma once

#include "foundation/vandrel_date.h"

class TFeedList;

// The kind of a feed list as its window treats it: the first kind that applies.
enum class TFeedListKind { Guaranty, OwnFeeds, Stable, Quick, Mix, Other };
TFeedListKind FeedListKindOf(const TFeedList &list);

// The picture of the list's kind, the one its node, its window's icon and its
// summary page show.
int FeedListKindPicture(TFeedListKind kind);

// The pages of the feed-list window in page order.
enum class TFeedListPage { Summary = 0, Copy = 1, Feed = 2, NewFeed = 3, Prices = 4, Compare = 5, Export = 6 };
inline constexpr int FeedListPageCount = 7;

// Which tabs the window shows.
struct TFeedListTabs
{
    bool Visible[FeedListPageCount] = {};
};
// The tabs of a list of the kind while the page is active. The feed tab shows
// only while a feed is open on it (feedTabShown) and never while the summary or
// compare page is active.
TFeedListTabs FeedListTabVisibility(TFeedListKind kind, TFeedListPage activePage, bool feedTabShown);
// The feed page's price field and the copy page's copy-prices box: not for the
// own-feeds list.
bool FeedListShowsPrices(TFeedListKind kind);

// The closing of a feed-list window.
enum class TFeedListCloseAnswer { Yes = 6, No = 7, Cancel = 2 };
// True when closing asks whether to keep the changes: the list changed since
// its window opened and it is no quick, stable or guaranty list (those are kept
// by their owners).
bool FeedListCloseAsks(const TFeedList &list);
// Carries out the answer to the closing question and tells whether the window
// may close.
// - Yes: the own-feeds list is refilled with an empty line per user feed; any
// other list takes LastUpdated = now and is written to its own file. A write
// that fails is told by the list, and the window stays as after Cancel.
// - No: the list is restored from its undo mirror (own feeds made meanwhile
// leave the user's feeds) and counts as unchanged.
// - Cancel: the window stays, and so does the mirror, so that a later "No" can
// still restore. After Yes and No the mirror is deleted.
bool ApplyFeedListCloseAnswer(TFeedList &list, TFeedListCloseAnswer answer, TDateTime now);
// The whole closing: asks through the prompter when it must and carries out the
// answer. Without a question the mirror is deleted and the window may close.
bool FeedListMayClose(TFeedList &list);
