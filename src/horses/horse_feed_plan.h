#pragma once

#include "foundation/feed_enumerations.h"

#include <QString>
#include <QtGlobal>

class TFeed;
class TFeedList;

// A horse's feeding plan as the horse itself uses it: the feed list of its ration (feed ID to
// daily amount and meal amounts), seen through the operations the horse needs. Every horse of the
// program has its own feed list behind it (THorseFeedList); a test that looks at the horse alone
// gives it a plan of its own.
class THorseFeedPlan
{
public:
    virtual ~THorseFeedPlan() = default;

    // The feed list behind the plan, for the windows that edit it; none for a plan without one.
    virtual TFeedList *FeedList() { return nullptr; }
    virtual const TFeedList *FeedList() const { return nullptr; }

    // The feed list's change checksum.
    virtual qint64 CheckSum() const = 0;
    // The number of feed lines.
    virtual int Count() const = 0;
    // Removes every line.
    virtual void Clear() = 0;
    // Clears the feed selection of every line.
    virtual void ClearFeedSelections() = 0;
    // Removes every line whose feed the merged feed collection does not hold.
    virtual void RemoveFeedsNotInFeedCollection() = 0;
    // For every line: the meal texts become `numberOfMeals` texts "0", what is not yet fed becomes
    // the daily amount, and all ten temporary meal allocations 0.
    virtual void ResetMeals(int numberOfMeals) = 0;
    // Some line has meal texts and a temporary meal allocation above 0 in any of its ten meals.
    virtual bool HasMealInformation() const = 0;
    // The first feed of the list (in the list's key order) whose feed type is pasture; lines whose
    // feed is missing are skipped; none when there is no such feed.
    virtual const TFeed *GetFirstPastureFeed() const = 0;

    // The ration's daily supply of the nutrient (by its global name): the sum over the lines of the
    // feed's value per kg times the kilograms per day, energy and protein in the user's outputs,
    // every other nutrient in its own unit. Lines whose feed is missing or has no value of the
    // nutrient add nothing.
    virtual double TotalAmountOfNutrientGiven(const QString &Nutrient) const = 0;
    // The same sum over the lines whose feed type is in the class.
    virtual double TotalAmountOfNutrientGivenFromFeedClass(const QString &Nutrient,
                                                           const TFeedClass &FeedClass) const = 0;
    // The daily iron supply with the iron of roughage-class feeds counted at half.
    virtual double GetTrueIron() const = 0;
};
