#include "horses/horse_nutrient_values.h"

#include "horses/horse.h"
#include "horses/horse_requirement_pass.h"
#include "horses/horse_supply_rating.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

TNutrientSelection::TNutrientSelection(const QStringList &nutrients) : m_feeds(nutrients)
{
    const TRequirementSetInUse &set = Nutrition().HorseRequirement;
    for (const QString &nutrient : nutrients) {
        const TNutrientRequirement *factors = set.FindNutrientRequirement(nutrient);
        m_optimumFactors.push_back(factors ? factors->NutrientOptFactor() : 1.0);
        m_maxFactors.push_back(factors ? factors->NutrientMaxFactor() : DefaultSupplyMaxFactor);
        m_supplyRules.push_back(int(SupplyRuleOf(nutrient)));
    }
}

void ComputeHorseRequirements(const THorseRequirementPass &pass, const TNutrientSelection &selection,
                              std::vector<TNutrientValues> &values)
{
    values.resize(size_t(selection.Count()));
    for (int number = 0; number < selection.Count(); ++number) {
        TNutrientValues &value = values[size_t(number)];
        value.RequirementWithoutFactor = pass.RequirementWithoutFactor(selection.Name(number));
        value.Requirement = pass.RequirementWithFactor(value.RequirementWithoutFactor, selection.OptimumFactor(number));
    }
}

void ComputeHorseSupplyAndStatus(const THorse &horse, TNutrientSelection &selection,
                                 std::vector<TNutrientValues> &values)
{
    values.resize(size_t(selection.Count()));
    const TFeedList *feedList = horse.FeedList();
    TRationSupply &supply = selection.Supply();
    if (feedList)
        ComputeRationSupply(*feedList, selection.FeedValues(), supply);
    const THorseFeedPlan &plan = horse.FeedPlan();
    const TSupplyRangeFacts facts = HorseSupplyRangeFacts(horse);
    for (int number = 0; number < selection.Count(); ++number) {
        const QString &nutrient = selection.Name(number);
        TNutrientValues &value = values[size_t(number)];
        value.Supply = feedList ? supply.Total[size_t(number)] : plan.TotalAmountOfNutrientGiven(nutrient);
        value.Flag = RateHorseSupply(
            horse, nutrient, TSupplyRule(selection.SupplyRule(number)), value.RequirementWithoutFactor,
            selection.MaxFactor(number), facts, value.Supply,
            [&] {
                if (feedList)
                    return supply.VitaminAFromConcentrates + supply.VitaminAFromSupplements;
                return plan.TotalAmountOfNutrientGivenFromFeedClass(nutrient, ConcentrateFeeds)
                    + plan.TotalAmountOfNutrientGivenFromFeedClass(nutrient, SupplementFeeds);
            },
            [&] { return feedList ? supply.TrueIron : plan.GetTrueIron(); });
    }
}

std::vector<TNutrientValues> HorseNutrientValues(const THorse &horse, TNutrientSelection &selection, TDateTime today)
{
    std::vector<TNutrientValues> values;
    ComputeHorseRequirements(THorseRequirementPass(horse, today), selection, values);
    ComputeHorseSupplyAndStatus(horse, selection, values);
    return values;
}
