#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/nutrient_flag.h"
#include "foundation/vandrel_date.h"
#include "horses/horse_requirement_pass.h"
#include "nutrition/feed_value_table.h"

#include <QStringList>
#include <optional>
#include <vector>

class THorse;
class T3NutrientEquation;
class T3Requirement;

// The nutrients of one calculation over one horse or many (a horse window's refresh, a stable's
// overview), resolved once: each nutrient's optimum and maximum factor in the requirement set in
// use, and the values of the feeds the rations hold (TFeedValueTable). It serves one calculation:
// the requirement set, the feeds and the user's outputs must not change while it lives.
class TNutrientSelection
{
public:
    explicit TNutrientSelection(const QStringList &nutrients);

    int Count() const { return m_feeds.Count(); }
    const QString &Name(int number) const { return m_feeds.Nutrients()[number]; }
    // 1 without the nutrient in the set in use.
    double OptimumFactor(int number) const { return m_optimumFactors[size_t(number)]; }
    // 2 without the nutrient in the set in use.
    double MaxFactor(int number) const { return m_maxFactors[size_t(number)]; }
    // Which of the rating's further rules the nutrient follows (TSupplyRule).
    int SupplyRule(int number) const { return m_supplyRules[size_t(number)]; }
    TFeedValueTable &FeedValues() { return m_feeds; }
    // The supply of the horse at hand, kept from horse to horse so that its room is made once.
    TRationSupply &Supply() { return m_supply; }
    // How the requirement of a nutrient is computed under a requirement for a category: its rule and,
    // for the Equation rule, its equation there (THorseRequirementPass::EquationOf).
    struct TRequirementWay
    {
        TRequirementRule Rule;
        const T3NutrientEquation *Equation;
    };
    // By number, the way of each nutrient under the requirement for the category; found the first
    // time they are asked for.
    const std::vector<TRequirementWay> &RequirementWays(const T3Requirement &requirement,
                                                        TAnimalCategory category) const;

private:
    struct ResolvedWays
    {
        const T3Requirement *requirement;
        TAnimalCategory category;
        std::vector<TRequirementWay> ways;
    };
    mutable std::vector<ResolvedWays> m_ways;
    TFeedValueTable m_feeds;
    TRationSupply m_supply;
    std::vector<double> m_optimumFactors;
    std::vector<double> m_maxFactors;
    std::vector<int> m_supplyRules;
};

// What a horse window and a stable overview show of a nutrient, each value as THorse's call of
// the name gives it: GetRequirement, GetT3RequirementWithoutFactor, GetIntake and GetFlag.
struct TNutrientValues
{
    std::optional<double> Requirement;
    std::optional<double> RequirementWithoutFactor;
    double Supply = 0;
    TFlag Flag = fcUnknown;
};

// The requirements of every nutrient of the selection, in its order, in one calculation.
void ComputeHorseRequirements(const THorseRequirementPass &pass, const TNutrientSelection &selection,
                              std::vector<TNutrientValues> &values);
// The supplies of every nutrient of the selection in one pass over the ration, and their status,
// rated against the requirements already in values.
void ComputeHorseSupplyAndStatus(const THorse &horse, TNutrientSelection &selection,
                                 std::vector<TNutrientValues> &values);
// Both, on the date given (today's, read once, unless given).
std::vector<TNutrientValues> HorseNutrientValues(const THorse &horse, TNutrientSelection &selection,
                                                 TDateTime today = Today());
