#include "presentation/pasture_adjustment.h"

#include "foundation/feed_enumerations.h"
#include "foundation/number_text.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"

namespace {

constexpr double ConcentrateRoomShare = 0.7;

// The ID of the first line, in list order, whose feed is a pasture; 0 when
// there is none.
int FirstPastureLineID(const TFeedList &list)
{
    for (const auto &[id, line] : list.Lines()) {
        const TFeed *feed = TFeedList::GetFeed(id);
        if (feed != nullptr && feed->FeedType == TFeedType::pasture)
            return id;
    }
    return 0;
}

} // namespace

TPastureAdjustment AdjustPasture(const TPastureRoom &room)
{
    TPastureAdjustment result{room.PastureKilos, TPastureCase::Unchanged};
    if (room.PastureDryMatter <= 0.0)
        return result;
    const double requested = room.PastureKilos * room.PastureDryMatter / 100.0;
    const double rest = room.MaxDMIntake - room.OtherRoughageDM - ConcentrateRoomShare * room.ConcentrateDM;
    const double intake = room.PastureDMIntake;
    if (rest < requested) {
        result = {TruncToDecimals(rest * 100.0 / room.PastureDryMatter, 1), TPastureCase::LimitedByRoom};
    } else if (requested < intake && intake < rest) {
        result = {TruncToDecimals(intake * 100.0 / room.PastureDryMatter, 1), TPastureCase::RaisedToIntake};
    }
    if (result.Kilos < 0.0)
        result.Kilos = 0.0;
    return result;
}

bool PastureRoomOfHorse(const THorse &horse, TPastureRoom &room)
{
    const TFeedList *list = horse.FeedList();
    if (list == nullptr)
        return false;
    const int pastureID = FirstPastureLineID(*list);
    if (pastureID == 0)
        return false;
    room = TPastureRoom{};
    room.PastureKilos = list->GetKilo(pastureID);
    room.PastureDryMatter = TFeedList::GetFeed(pastureID)->DryMatter;
    room.MaxDMIntake = horse.MaxDMIntake();
    room.PastureDMIntake = horse.PastureDMIntake();
    for (const auto &[id, line] : list->Lines()) {
        const TFeed *feed = TFeedList::GetFeed(id);
        if (id == pastureID || feed == nullptr)
            continue;
        const double dryMatter = line.Kilo() * feed->DryMatter / 100.0;
        if (RoughageFeeds.contains(feed->FeedType))
            room.OtherRoughageDM += dryMatter;
        else if (ConcentrateFeeds.contains(feed->FeedType))
            room.ConcentrateDM += dryMatter;
    }
    return true;
}

bool AdjustHorsePasture(THorse &horse)
{
    if (!horse.IsOnPasture())
        return true;
    TPastureRoom room;
    if (!PastureRoomOfHorse(horse, room))
        return false;
    TFeedList &list = *horse.FeedList();
    const int pastureID = FirstPastureLineID(list);
    list.ClearFeedSelections();
    list.SelectFeed(pastureID);
    list.GetInfo(pastureID)->SetKilo(AdjustPasture(room).Kilos);
    return true;
}
