/*
 * Serves the horse window's requests by finding the horse's stable and passing the request to it
 * or to its services. The stable is looked up anew on each call and never stored, so a changed
 * owner takes effect at once. For a horse without a stable, the queries answer null or 0 and the
 * actions that need one do nothing. Selecting a tree node bypasses the stable and goes through the
 * callback given at construction.
 */
#include "presentation/stable_horse_services.h"

#include "horses/horse.h"
#include "horses/horse_windows.h"
#include "horses/stable.h"
#include "horses/stable_services.h"
#include "nutrition/feed_list_windows.h"

TStableHorseServices::TStableHorseServices(std::function<void(const THorse &)> selectHorseNode,
                                           FeedListLookups *treeFeedLists)
    : m_selectHorseNode(std::move(selectHorseNode)), m_treeFeedLists(treeFeedLists)
{
}

TFeedListCollection *TStableHorseServices::QuickFeedLists(const THorse &horse)
{
    const TStable *stable = StableOf(horse);
    // Null also when the stable has no user data service, so callers have to expect a missing
    // collection.
    return stable && stable->Services.UserData ? stable->Services.UserData->UserFeedListCollection() : nullptr;
}

const TFeedList *TStableHorseServices::LastSelectedDiet(const THorse &horse)
{
    const TStable *stable = StableOf(horse);
    return stable ? &stable->LastSelectedHorseDiet() : nullptr;
}

// The cast gives null both for a horse without an owner and for an owner that is not a TStable, so
// callers need just one test.
TStable *TStableHorseServices::StableOf(const THorse &horse)
{
    return dynamic_cast<TStable *>(horse.OwnerStablePtr);
}

int TStableHorseServices::HorseID(const THorse &horse) const
{
    const TStable *stable = StableOf(horse);
    return stable ? stable->HorseCollection.GetHorseID(&horse) : 0;
}

TFeedList *TStableHorseServices::StableFeedList(const THorse &horse)
{
    TStable *stable = StableOf(horse);
    // The stable keeps ownership of the list; the pointer is null when it has none.
    return stable ? stable->StableFeedList.get() : nullptr;
}

void TStableHorseServices::SetLastSelectedDiet(const THorse &horse, const TFeedList &feedList)
{
    if (TStable *stable = StableOf(horse))
        stable->SetLastSelectedDiet(feedList);
}

// The stable finds the horse by its name and frees it, so the reference passed in must not be used
// after this call.
void TStableHorseServices::DeleteHorse(THorse &horse)
{
    // The stable tells of the change itself.
    if (TStable *stable = StableOf(horse))
        stable->DeleteHorse(horse.HorseName);
}

void TStableHorseServices::ShowRenamedHorse(THorse &horse)
{
    TStable *stable = StableOf(horse);
    if (!stable)
        return;
    if (stable->Services.Tree && stable->Services.Tree->HasStableNode(*stable))
        stable->Services.Tree->PlaceHorseNode(*stable, horse);
    // Announced even when there is no tree or no stable node, since other listeners may show the
    // name as well.
    stable->AnnounceChanged();
}

void TStableHorseServices::ShowStableWindow(const THorse &horse)
{
    if (TStable *stable = StableOf(horse))
        stable->ShowfrmStableInfo();
}

void TStableHorseServices::SelectHorseNode(const THorse &horse)
{
    if (m_selectHorseNode)
        m_selectHorseNode(horse);
}

void TStableHorseServices::ShowStableListNewFeed(const THorse &horse)
{
    // Does nothing until SetFeedListWindows has been called, as those windows are made later than
    // this object.
    if (TFeedList *list = StableFeedList(horse); list && m_feedLists)
        m_feedLists->ShowNewFeedPage(*list);
}

void TStableHorseServices::ShowStableFeedingHours(const THorse &horse)
{
    TStable *stable = StableOf(horse);
    if (!stable)
        return;
    // Closes the open windows of all active horses, not just that of the horse passed in, before
    // the stable window appears.
    if (HorseWindows *windows = stable->Services.Horses)
        for (THorse *active : stable->ActiveHorses())
            if (windows->IsHorseWindowOpen(*active))
                windows->CloseHorseWindow(*active);
    // The window is shown first, so that the meal count field is there to receive the focus.
    stable->ShowfrmStableInfo();
    if (stable->Services.Windows)
        stable->Services.Windows->FocusStableMealCount(*stable);
}
