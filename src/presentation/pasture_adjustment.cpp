/*
 * Fits the amount of pasture in a horse's ration to the dry matter it can still take in.
 * PastureRoomOfHorse collects the figures from the feed list, AdjustPasture calculates new kilos
 * from them without touching the horse, and AdjustHorsePasture writes the result to the pasture
 * line. The change it reports can then be handed to PastureChangeNotice for the user's text.
 * Amounts in the list are fresh kilos, while the comparisons are made in dry matter, so values are
 * converted both ways.
 */
#include "presentation/pasture_adjustment.h"

#include "foundation/feed_enumerations.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"

#include <algorithm>
#include <cmath>

namespace {

// The part of the concentrate dry matter that counts against the room: 2 kg takes up 1.4 kg.
constexpr double ConcentrateRoomShare = 0.7;

// Fresh kilos of pasture cut to one decimal. The kilos come out of a few
// multiplications and divisions, which can land a hair below a whole tenth
// (45.99999999999999 for 46.0); a result less than a billionth of its size
// below the next tenth counts as that tenth, anything further below is cut.
double PastureKilosCutToTenths(double kilos)
{
    constexpr double ArithmeticTolerance = 1e-9;
    // The tolerance grows with the size of the kilos but never drops below a billionth, so it also
    // works near 0.
    return TruncToDecimals(kilos + ArithmeticTolerance * std::max(1.0, std::abs(kilos)), 1);
}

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
    // Example: 40 kg at 20 % requests 8 kg of dry matter. With a maximum of 10, other roughage 3
    // and concentrate 2, the rest is 10 - 3 - 1.4 = 5.6, which gives 28.0 fresh kilos.
    if (rest < requested) {
        result = {PastureKilosCutToTenths(rest * 100.0 / room.PastureDryMatter), TPastureCase::LimitedByRoom};
    } else if (requested < intake && intake < rest) {
        // With a request of 8, an intake of 9 and a rest of 10, the pasture at 20 % rises to 45.0
        // kg. An intake equal to or above the rest leaves the kilos as they were.
        result = {PastureKilosCutToTenths(intake * 100.0 / room.PastureDryMatter), TPastureCase::RaisedToIntake};
    }
    // The rest is negative when the other lines already exceed the maximum; the pasture then
    // becomes 0 and the case stays LimitedByRoom.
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
    // Clears what the caller passed in, since the loop below adds to the sums. When there is no
    // pasture line, the caller's room is left as it was.
    room = TPastureRoom{};
    room.PastureKilos = list->GetKilo(pastureID);
    room.PastureDryMatter = TFeedList::GetFeed(pastureID)->DryMatter;
    room.MaxDMIntake = horse.MaxDMIntake();
    room.PastureDMIntake = horse.PastureDMIntake();
    for (const auto &[id, line] : list->Lines()) {
        const TFeed *feed = TFeedList::GetFeed(id);
        // The pasture being adjusted must not reduce its own room. Lines without a known feed are
        // left out, and a feed in neither class below adds nothing.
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

bool TPastureLineChange::Changed() const
{
    return std::abs(After - Before) >= 0.005;
}

bool AdjustHorsePasture(THorse &horse, TPastureLineChange *change)
{
    if (!horse.IsOnPasture())
        return true;
    TPastureRoom room;
    // This must come before the selection is cleared, so that a failure leaves the list as it was.
    if (!PastureRoomOfHorse(horse, room))
        return false;
    TFeedList &list = *horse.FeedList();
    const int pastureID = FirstPastureLineID(list);
    list.ClearFeedSelections();
    list.SelectFeed(pastureID);
    const TPastureAdjustment adjusted = AdjustPasture(room);
    list.GetInfo(pastureID)->SetKilo(adjusted.Kilos);
    if (change)
        *change = TPastureLineChange{pastureID, room.PastureKilos, adjusted.Kilos, adjusted.Case};
    return true;
}

QString PastureChangeNotice(const QString &feedName, const TPastureLineChange &change)
{
    if (!change.Changed())
        return {};
    const char *notice = change.Case == TPastureCase::LimitedByRoom ? "PastureChangedToRoomLeftByOtherFeedsTxt"
                                                                    : "PastureChangedToGrazingIntakeOfHoursTxt";
    // The three texts are filled in by one call, so a feed name that contains something like "%2"
    // is not itself replaced.
    return TranslateKey(notice).arg(feedName, FloatToFixedText(change.Before, 15, 2),
                                    FloatToFixedText(change.After, 15, 2));
}

QString NoPastureSelectedMessage()
{
    return TranslateKey("NoPastureSelectedSelectPastureAndContinueTxt");
}
