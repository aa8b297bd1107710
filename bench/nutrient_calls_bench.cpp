// THorse's calls of one nutrient at a time, for every nutrient of "AllNutrients" of 1,000 mixed
// horses under each requirement system: what the windows and reports pay when they ask nutrient by
// nutrient (bench_nutrient_pass times the all-nutrient calculation).
//   supply + status: GetIntake and GetFlag of every nutrient, against the limit of a dense
//     feed-value table: the requirements computed directly and the supply and status summed over
//     feed values resolved beforehand (goal: within 3x);
//   requirement: GetRequirement of every nutrient, against the requirements computed directly.
// The two sides run in turns, round after round, so that the load of the machine falls on both
// alike; each figure is the minimum and the median of the rounds, in microseconds per horse.
#include "interleaved_rounds.h"
#include "nutrient_limits.h"

#include <cstdio>

namespace {

constexpr int CallRounds = 9;
constexpr double SupplyAndStatusGoal = 3.0;

volatile double CallSink = 0;

void printCallLine(const char *system, const char *what, bench::RoundFigures calls, bench::RoundFigures limit,
                   double goal)
{
    std::printf("%-8s %-16s %9.3f %9.3f %9.3f %9.3f %7.2f %7.2f", system, what, calls.minimum, calls.median,
                limit.minimum, limit.median, calls.minimum / limit.minimum, calls.median / limit.median);
    if (goal > 0)
        std::printf("   %.0fx\n", goal);
    else
        std::printf("   -\n");
}

void RunCalls()
{
    const auto &all = bench::horses();
    const QStringList &nutrients = bench::allNutrients();
    const double horseCount = double(all.size());
    std::printf("%lld horses x %lld nutrients of AllNutrients, one nutrient at a time; %d interleaved rounds; "
                "microseconds per horse\n",
                static_cast<long long>(all.size()), static_cast<long long>(nutrients.size()), CallRounds);
    std::printf("%-8s %-16s %9s %9s %9s %9s %7s %7s   %s\n", "system", "calls", "min", "median", "limit min",
                "limit med", "ratio", "ratio m", "goal");
    for (T3RequirementType type : {T3RequirementType::rtnrc2007, T3RequirementType::rtnordic, T3RequirementType::rtinra,
                                   T3RequirementType::rtdutch, T3RequirementType::rtgfe2014}) {
        Nutrition().UserRequirementSetup.SetRequirementType(type);
        const T3Requirement *system = Nutrition().RequirementSystem.FindRequirement(type);
        const bench::ResolvedEquations resolved = bench::resolveEquations(*system);
        TNutrientSelection selection(nutrients);
        // The limit's rations and the requirements its ratings read, resolved beforehand.
        std::vector<std::vector<bench::ResolvedLine>> rations;
        std::vector<std::vector<TNutrientValues>> requirements(all.size());
        for (size_t index = 0; index < all.size(); ++index) {
            rations.push_back(bench::resolvedRation(*all[index], selection));
            ComputeHorseRequirements(THorseRequirementPass(*all[index], Today()), selection, requirements[index]);
        }

        const auto supplyCalls = [&] {
            double sum = 0;
            for (const auto &horse : all) {
                for (const QString &nutrient : nutrients)
                    sum += horse->GetIntake(nutrient) + int(horse->GetFlag(nutrient));
            }
            return sum;
        };
        std::vector<double> direct;
        std::vector<double> totals;
        const auto supplyLimit = [&] {
            double sum = 0;
            const TDateTime today = Today();
            for (size_t index = 0; index < all.size(); ++index) {
                sum += bench::directRequirements(*all[index], *system, resolved, today, direct);
                sum +=
                    bench::directSupplyAndStatus(*all[index], rations[index], selection, requirements[index], totals);
            }
            return sum;
        };
        const auto requirementCalls = [&] {
            double sum = 0;
            for (const auto &horse : all) {
                for (const QString &nutrient : nutrients)
                    sum += horse->GetRequirement(nutrient).value_or(0);
            }
            return sum;
        };
        const auto requirementLimit = [&] {
            double sum = 0;
            const TDateTime today = Today();
            for (const auto &horse : all)
                sum += bench::directRequirements(*horse, *system, resolved, today, direct);
            return sum;
        };
        const std::vector<bench::RoundFigures> figures = bench::interleavedFigures(
            {supplyCalls, supplyLimit, requirementCalls, requirementLimit}, CallRounds, horseCount, CallSink);
        const QByteArray name = RequirementTypeName(type).toUtf8();
        printCallLine(name.constData(), "supply+status", figures[0], figures[1], SupplyAndStatusGoal);
        printCallLine(name.constData(), "requirement", figures[2], figures[3], 0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    RunCalls();
    return 0;
}
