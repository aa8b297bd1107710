/*
 * Compares the horse's list with the tree list and offers to fill the gaps.
 * MarkHorseFeedsInTreeList returns the missing IDs, which MissingFeedsQuestion turns into text and
 * CopyMissingFeeds into new lines; EnterFeedingPage runs them in that order.
 */
#include "presentation/feeding_entry.h"

#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"

std::vector<int> MarkHorseFeedsInTreeList(TFeedList &treeList, TFeedList &horseList)
{
    treeList.ClearFeedSelections();
    horseList.ClearFeedSelections();
    std::vector<int> missing;
    for (const auto &[ID, line] : horseList.Lines()) {
        if (treeList.HasFeed(ID)) {
            treeList.SelectFeed(ID);
        } else {
            // A mark means the opposite in the two lists: present in both for the tree list,
            // missing from the tree list here.
            horseList.SelectFeed(ID);
            missing.push_back(ID);
        }
    }
    return missing;
}

QString MissingFeedsQuestion(const std::vector<int> &missing)
{
    QString text;
    for (const int ID : missing) {
        const TFeed *feed = TFeedList::GetFeed(ID);
        text += (feed ? feed->FeedName : QString::number(ID)) + QStringLiteral("\r\n");
    }
    return text + QStringLiteral("- ") + TranslateText(QStringLiteral("FeedNotInStableTxt")) + QStringLiteral(". ")
        + TranslateText(QStringLiteral("IncludeFeedTxt")) + u'?';
}

void CopyMissingFeeds(const TFeedList &horseList, const std::vector<int> &missing, TFeedList &treeList)
{
    // An ID without a line in the horse's list yields no copy and is passed over.
    for (const int ID : missing)
        if (const std::optional<TFeedInfo> line = horseList.GetInfoCopy(ID))
            treeList.Add(ID, *line);
}

int EnterFeedingPage(TFeedList &treeList, TFeedList &horseList)
{
    const std::vector<int> missing = MarkHorseFeedsInTreeList(treeList, horseList);
    if (missing.empty())
        return 0;
    // Any answer but mrYes copies nothing, yet the marks set above remain.
    if (YesNoDialog(TranslateText(QStringLiteral("ConfirmTxt")), QString(), MissingFeedsQuestion(missing)) != mrYes)
        return 0;
    CopyMissingFeeds(horseList, missing, treeList);
    return int(missing.size());
}
