/*
 * Holds the decisions of the feed-mix window apart from its widgets: which pages a mix opens, how
 * a copy is named and what closing does. A TFeedListSnapshot taken beforehand supplies the state
 * to put back when the closing step is RestoreAndClose.
 */
#include "presentation/mix_window_rules.h"

#include "foundation/prompter.h"
#include "nutrition/feed_list.h"

TMixPages UpdateMixPages(int lineCount, double totalKilo)
{
    TMixPages pages;
    if (lineCount <= 0) {
        pages.BackToSelection = true;
        return pages;
    }
    pages.MixingTab = lineCount > 1;
    // One line of 5 kg allows printing but neither tab; two lines of 0 kg open the mixing tab
    // only.
    pages.SaveTab = lineCount >= 2 && totalKilo > 0.0;
    pages.SelectionOkVisible = pages.MixingTab;
    pages.PrintAndSaveListEnabled = totalKilo > 0.0;
    return pages;
}

QString MixCopyName(const QString &mixName, const QStringList &names)
{
    const QString base = mixName + QStringLiteral("_copy");
    for (int n = 1;; ++n) {
        // With "Hay_copy1" taken, a copy of "Hay" becomes "Hay_copy2".
        const QString name = base + QString::number(n);
        if (!TFeedList::FeedListNameTaken(name, names))
            return name;
    }
}

TMixClosing MixClosingStep(bool changed, std::optional<int> answer)
{
    if (!changed)
        return TMixClosing::Close;
    // A missing answer counts as Cancel, so changes are not dropped unasked.
    switch (answer.value_or(mrCancel)) {
    case mrYes:
        return TMixClosing::SaveAndClose;
    case mrNo:
        return TMixClosing::RestoreAndClose;
    default:
        return TMixClosing::Stay;
    }
}

TFeedListSnapshot::TFeedListSnapshot(const TFeedList &list)
    : FLines(list.Lines()), FLastUpdated(list.LastUpdated()), FFeedMixFeedType(list.FeedMixFeedType),
      FIsMixFeedList(list.IsMixFeedList)
{
}

void TFeedListSnapshot::RestoreTo(TFeedList &list) const
{
    // Clearing first removes lines added since the snapshot. The date and flags follow the lines,
    // so they overwrite whatever Clear and Add did to them.
    list.Clear();
    for (const auto &[ID, line] : FLines)
        list.Add(ID, line);
    list.SetLastUpdated(FLastUpdated);
    list.FeedMixFeedType = FFeedMixFeedType;
    list.IsMixFeedList = FIsMixFeedList;
}
