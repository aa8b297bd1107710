/*
 * Works out requirement, supply and status flag for each nutrient of a selection, for one horse at
 * a time. The selection looks up factors and rules once and can then serve many horses. Its lists
 * and the values vector share one index, the nutrient's number. Requirements have to be computed
 * before supply and status, because the rating reads RequirementWithoutFactor from the same
 * vector.
 */
#include "horses/horse_nutrient_values.h"

#include "horses/horse.h"
#include "horses/horse_requirement_pass.h"
#include "horses/horse_supply_rating.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/requirement_equations.h"

// Each list gets one entry per nutrient even when the set has no factors for it; skipping one
// would shift the numbers of those after it.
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

// Results are kept per requirement address and category. A later call for another pair may grow
// m_ways and move its entries, so use the returned reference before asking again. Filling the
// cache in a const method also means that threads must not share a selection.
const std::vector<TNutrientSelection::TRequirementWay> &
TNutrientSelection::RequirementWays(const T3Requirement &requirement, TAnimalCategory category) const
{
    for (const ResolvedWays &resolved : m_ways) {
        if (resolved.requirement == &requirement && resolved.category == category)
            return resolved.ways;
    }
    std::vector<TRequirementWay> ways;
    for (int number = 0; number < Count(); ++number) {
        const QString &nutrient = Name(number);
        ways.push_back({THorseRequirementPass::RuleOf(nutrient),
                        THorseRequirementPass::EquationOf(requirement, nutrient, category)});
    }
    m_ways.push_back({&requirement, category, std::move(ways)});
    return m_ways.back().ways;
}

void ComputeHorseRequirements(const THorseRequirementPass &pass, const TNutrientSelection &selection,
                              std::vector<TNutrientValues> &values)
{
    values.resize(size_t(selection.Count()));
    // Whether requirements can be computed is the same for every nutrient of the pass.
    const T3Requirement *requirement = pass.UsableRequirement();
    // Both fields are cleared because the vector may still hold another horse's values; Supply and
    // Flag stay as they were.
    if (!requirement) {
        for (TNutrientValues &value : values)
            value.Requirement = value.RequirementWithoutFactor = std::nullopt;
        return;
    }
    const std::vector<TNutrientSelection::TRequirementWay> &ways =
        selection.RequirementWays(*requirement, pass.Horse().Data.AnimalCategory);
    for (int number = 0; number < selection.Count(); ++number) {
        const TNutrientSelection::TRequirementWay &way = ways[size_t(number)];
        TNutrientValues &value = values[size_t(number)];
        // NaN stands for "no requirement" during the calculation; OrNone turns it into an empty
        // optional at the end.
        const double withoutFactor =
            pass.RequirementWithoutFactorOrNaN(way.Rule, *requirement, way.Equation, selection.Name(number));
        const double withFactor =
            THorseRequirementPass::RequirementWithFactorOrNaN(withoutFactor, selection.OptimumFactor(number));
        value.RequirementWithoutFactor = THorseRequirementPass::OrNone(withoutFactor);
        value.Requirement = THorseRequirementPass::OrNone(withFactor);
    }
}

void ComputeHorseSupplyAndStatus(const THorse &horse, TNutrientSelection &selection,
                                 std::vector<TNutrientValues> &values)
{
    values.resize(size_t(selection.Count()));
    const TFeedList *feedList = horse.FeedList();
    TRationSupply &supply = selection.Supply();
    // Without a feed list, supply still holds what an earlier horse left there, so each use below
    // tests feedList and turns to the plan instead.
    if (feedList)
        ComputeRationSupply(*feedList, selection.FeedValues(), supply);
    const THorseFeedPlan &plan = horse.FeedPlan();
    const TSupplyRangeFacts facts = HorseSupplyRangeFacts(horse);
    for (int number = 0; number < selection.Count(); ++number) {
        const QString &nutrient = selection.Name(number);
        TNutrientValues &value = values[size_t(number)];
        value.Supply = feedList ? supply.Total[size_t(number)] : plan.TotalAmountOfNutrientGiven(nutrient);
        // The rating takes the requirement without the optimum factor and gets the maximum factor
        // separately. The two lambdas do their work only if the rating calls them.
        value.Flag = RateHorseSupply(
            horse, SupplyRangeRuleOf(nutrient), TSupplyRule(selection.SupplyRule(number)),
            value.RequirementWithoutFactor, selection.MaxFactor(number), facts, value.Supply,
            [&] {
                // This sum is vitamin A's whatever nutrient is at hand, so the rating may ask for
                // it only when rating vitamin A.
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
    // The date affects the requirements only; the supply step takes none.
    ComputeHorseRequirements(THorseRequirementPass(horse, today), selection, values);
    ComputeHorseSupplyAndStatus(horse, selection, values);
    return values;
}
