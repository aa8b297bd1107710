#pragma once

#include "horses/horse_feed_plan.h"

#include <memory>

// The feeding plan of a horse over the feed list the horse owns: every question the horse asks is
// answered by the feed list's own operation.
class THorseFeedList : public THorseFeedPlan
{
public:
    // The plan over the list (it must exist: the plan owns it).
    explicit THorseFeedList(std::unique_ptr<TFeedList> feedList);
    ~THorseFeedList() override;

    TFeedList *FeedList() override { return FFeedList.get(); }
    const TFeedList *FeedList() const override { return FFeedList.get(); }

    qint64 CheckSum() const override;
    int Count() const override;
    void Clear() override;
    void ClearFeedSelections() override;
    void RemoveFeedsNotInFeedCollection() override;
    void ResetMeals(int numberOfMeals) override;
    // The list's HasAllocatedMeals: meal slots left behind by meal texts cleared since do not count.
    bool HasMealInformation() const override;
    const TFeed *GetFirstPastureFeed() const override;
    double TotalAmountOfNutrientGiven(const QString &Nutrient) const override;
    double TotalAmountOfNutrientGivenFromFeedClass(const QString &Nutrient, const TFeedClass &FeedClass) const override;
    double GetTrueIron() const override;

private:
    std::unique_ptr<TFeedList> FFeedList;
};
