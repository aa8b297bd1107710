/*
 * Looks up, changes and checksums the lines of a feed list, held in one container keyed by feed
 * ID. Single-line reads go through GetInfo, so an absent ID yields null, no value or 0.0 instead
 * of an error. Bulk operations walk the lines and leave the work to each line. Only the checksum
 * also reads the feeds themselves. Nothing here moves the last-update time after construction.
 */
#include "nutrition/feed_list.h"

#include "nutrition/feed.h"

#include <QHashFunctions>

TFeedList::TFeedList() : FLastUpdated(Now()) {}

TFeedList::TFeedList(const QString &name) : FeedListName(name), FLastUpdated(Now()) {}

bool TFeedList::Add(int ID, const TFeedInfo &line)
{
    return FeedListFeedDict.emplace(ID, line).second;
}

TFeedInfo *TFeedList::GetInfo(int ID)
{
    // The result points at the line inside the list, so it must not be used after that line is
    // removed.
    const auto found = FeedListFeedDict.find(ID);
    return found == FeedListFeedDict.end() ? nullptr : &found->second;
}

const TFeedInfo *TFeedList::GetInfo(int ID) const
{
    const auto found = FeedListFeedDict.find(ID);
    return found == FeedListFeedDict.end() ? nullptr : &found->second;
}

std::optional<TFeedInfo> TFeedList::GetInfoCopy(int ID) const
{
    const TFeedInfo *line = GetInfo(ID);
    if (!line)
        return std::nullopt;
    return TFeedInfo(line->Price(), line->Kilo());
}

double TFeedList::GetKilo(int ID) const
{
    const TFeedInfo *line = GetInfo(ID);
    // An absent line and a line of 0 kg look the same here; HasFeed tells them apart.
    return line ? line->Kilo() : 0.0;
}

double TFeedList::GetPrice(int ID) const
{
    const TFeedInfo *line = GetInfo(ID);
    return line ? line->Price() : 0.0;
}

void TFeedList::SetPrice(int ID, double price)
{
    if (TFeedInfo *line = GetInfo(ID))
        line->SetPrice(price);
}

void TFeedList::RemoveInfo(int ID)
{
    FeedListFeedDict.erase(ID);
}

void TFeedList::Clear()
{
    FeedListFeedDict.clear();
}

void TFeedList::ClearKilos()
{
    for (auto &[ID, line] : FeedListFeedDict)
        line.SetKilo(0.0);
}

void TFeedList::ClearValues()
{
    for (auto &[ID, line] : FeedListFeedDict)
        line.ClearValues();
}

void TFeedList::CleanoutZeroFeedIds()
{
    FeedListFeedDict.erase(0);
}

int TFeedList::GetFirstFeedID() const
{
    // Own feeds have negative IDs and sort first: lines -3 and 12 give -3.
    return FeedListFeedDict.empty() ? 0 : FeedListFeedDict.begin()->first;
}

void TFeedList::ResetMeals(int numberOfMeals)
{
    for (auto &[ID, line] : FeedListFeedDict)
        line.ResetMeals(numberOfMeals);
}

void TFeedList::SetTempMealAllocations()
{
    for (auto &[ID, line] : FeedListFeedDict)
        line.SetTempMealAllocation();
}

bool TFeedList::HasAllocatedMeals() const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (line.HasAllocatedMeals())
            return true;
    }
    return false;
}

int TFeedList::CheckSumNow() const
{
    if (FeedListFeedDict.empty())
        return 0;
    // The lines in their order, each with its ID: values moved from one line to another count too.
    std::size_t hash = 0;
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        // Each hash seeds the next, so order counts. A missing feed adds 0, so the checksum can
        // also change when the merged collection gains or loses a feed.
        hash = qHashMulti(hash, ID, line.CheckSumNow(), feed ? feed->CheckSumNow() : 0);
    }
    return CheckSumOfHash(hash);
}

QString TFeedList::CheckSumsText() const
{
    return FeedListName + QStringLiteral("\r\nStartCheckSum = ") + QString::number(StartChecksum)
        + QStringLiteral("\r\nCheckSumNow = ") + QString::number(CheckSumNow());
}
