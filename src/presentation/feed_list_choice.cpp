/*
 * Builds the names offered in a list choice and fills a horse's feed list from a quick list or an
 * earlier diet. The quick-list route goes through the source's line selection; the diet route
 * copies line by line.
 */
#include "presentation/feed_list_choice.h"

#include "nutrition/feed_list.h"

namespace {
bool IsOwnTreeFeedList(const TFeedList &list)
{
    return !list.IsStableFeedList && !list.IsGuarantyFeedList && !list.IsMixFeedList && !list.IsQuickFeedList
        && !list.IsOpenSourceFeedList;
}

void AppendChoiceName(QStringList &names, const QString &name)
{
    // The comparison is case-sensitive, so "Hay" and "hay" would both show.
    if (!name.isEmpty() && !names.contains(name))
        names << name;
}
} // namespace

QStringList FeedListChoiceNames(const TFeedListChoiceSources &sources)
{
    QStringList names;
    AppendChoiceName(names, sources.GuarantyName);
    for (const QString &name : sources.QuickNames)
        AppendChoiceName(names, name);
    AppendChoiceName(names, sources.StableListName);
    for (const TFeedList *list : sources.Tree)
        if (list && IsOwnTreeFeedList(*list))
            AppendChoiceName(names, list->FeedListName);
    return names;
}

void TakeFeedsFromQuickList(TFeedList &horseList, TFeedList &quickList, bool replace)
{
    if (replace)
        horseList.Clear();
    // Must stand before SelectAllFeeds, which overwrites the selection the keeper is there to
    // preserve.
    const TFeedListSelectionKeeper keeper(quickList);
    quickList.SelectAllFeeds();
    horseList.TransferSelectedFeedInfos(quickList);
}

void TakeLastSelectedDiet(TFeedList &horseList, const TFeedList &diet)
{
    // The diet is read after this clear, so it must be a different list from horseList.
    horseList.Clear();
    for (const auto &[id, line] : diet.Lines())
        if (TFeedList::GetFeed(id))
            horseList.Add(id, TFeedInfo(line.Price(), line.Kilo()));
}
