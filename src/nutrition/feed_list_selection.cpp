/*
 * Handles the selection mark on the lines of a feed list and the operations that work on marked
 * lines. Callers mark lines first, then remove, list or transfer them; the marks live in the
 * lines, so every user of the list shares them. Code that needs a selection of its own wraps its
 * work in a TFeedListSelectionKeeper, which notes the marked IDs and restores them when it goes.
 */
#include "nutrition/feed_list.h"

void TFeedList::SelectAllFeeds()
{
    for (auto &[ID, line] : FeedListFeedDict)
        line.SetSelected(true);
}

void TFeedList::ClearFeedSelections()
{
    for (auto &[ID, line] : FeedListFeedDict)
        line.SetSelected(false);
}

void TFeedList::SelectFeed(int ID)
{
    if (TFeedInfo *line = GetInfo(ID))
        line->SetSelected(true);
}

// Only adds to the selection: lines already selected stay so even when source lacks them.
void TFeedList::SelectFeedsPresentInFeedList(const TFeedList &source)
{
    for (auto &[ID, line] : FeedListFeedDict) {
        if (source.HasFeed(ID))
            line.SetSelected(true);
    }
}

int TFeedList::SelectedCount() const
{
    int count = 0;
    for (const auto &[ID, line] : FeedListFeedDict)
        count += line.Selected() ? 1 : 0;
    return count;
}

void TFeedList::RemoveSelectedFeeds()
{
    FeedListFeedDict.EraseIf([](const auto &entry) { return entry.second.Selected(); });
}

void TFeedList::RemoveNonSelectedFeedInfos()
{
    FeedListFeedDict.EraseIf([](const auto &entry) { return !entry.second.Selected(); });
}

void TFeedList::GetIDsOfSelectedFeedsAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (line.Selected())
            texts << QString::number(ID);
    }
}

void TFeedList::GetFeedInfoIDsRawAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict)
        texts << QString::number(ID);
}

// Prices only lines this list already has. With omitZeroPrices a donor price of 0 leaves the old
// price standing; without it the price becomes 0.
void TFeedList::TransferFeedPricesFrom(const TFeedList &donor, bool omitZeroPrices)
{
    for (auto &[ID, line] : FeedListFeedDict) {
        const TFeedInfo *donorLine = donor.GetInfo(ID);
        if (!donorLine || (omitZeroPrices && donorLine->Price() == 0.0))
            continue;
        line.SetPrice(donorLine->Price());
    }
}

void TFeedList::TransferSelectedFeedInfos(const TFeedList &source)
{
    for (const auto &[ID, sourceLine] : source.Lines()) {
        if (!sourceLine.Selected())
            continue;
        // A line already here takes only the price: 2 kg at 3 meeting 5 kg at 4 becomes 2 kg at 4.
        // A new line brings its kilos too.
        if (TFeedInfo *line = GetInfo(ID))
            line->SetPrice(sourceLine.Price());
        else
            Add(ID, TFeedInfo(sourceLine.Price(), sourceLine.Kilo()));
    }
}

TFeedListSelectionKeeper::TFeedListSelectionKeeper(TFeedList &list) : m_list(list)
{
    for (const auto &[ID, line] : list.Lines()) {
        if (line.Selected())
            m_selected.push_back(ID);
    }
}

// Lines removed meanwhile are passed over by SelectFeed; lines added meanwhile end unselected.
TFeedListSelectionKeeper::~TFeedListSelectionKeeper()
{
    m_list.ClearFeedSelections();
    for (int ID : m_selected)
        m_list.SelectFeed(ID);
}
