#include "horses/horse_feed_list.h"

#include "nutrition/feed_list.h"

THorseFeedList::THorseFeedList(std::unique_ptr<TFeedList> feedList) : FFeedList(std::move(feedList))
{
    Q_ASSERT(FFeedList);
}

THorseFeedList::~THorseFeedList() = default;

qint64 THorseFeedList::CheckSum() const
{
    return FFeedList->CheckSumNow();
}

int THorseFeedList::Count() const
{
    return FFeedList->Count();
}

void THorseFeedList::Clear()
{
    FFeedList->Clear();
}

void THorseFeedList::ClearFeedSelections()
{
    FFeedList->ClearFeedSelections();
}

void THorseFeedList::RemoveFeedsNotInFeedCollection()
{
    FFeedList->RemoveFeedsNotInFeedCollection();
}

void THorseFeedList::ResetMeals(int numberOfMeals)
{
    FFeedList->ResetMeals(numberOfMeals);
}

bool THorseFeedList::HasMealInformation() const
{
    return FFeedList->HasAllocatedMeals();
}

const TFeed *THorseFeedList::GetFirstPastureFeed() const
{
    return FFeedList->GetFirstPastureFeed();
}

double THorseFeedList::TotalAmountOfNutrientGiven(const QString &Nutrient) const
{
    return FFeedList->TotalAmountOfNutrientGiven(Nutrient);
}

double THorseFeedList::TotalAmountOfNutrientGivenFromFeedClass(const QString &Nutrient,
                                                               const TFeedClass &FeedClass) const
{
    return FFeedList->TotalAmountOfNutrientGivenFromFeedClass(Nutrient, FeedClass);
}

double THorseFeedList::GetTrueIron() const
{
    return FFeedList->GetTrueIron();
}
