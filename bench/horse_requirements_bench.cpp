// Requirements and ratings of every nutrient of the requirement list for 1,000 horses of every
// category, each with a 20-line ration in its own feed list over a merged collection of 5,000
// generated feeds: the work of the requirement pages and the stable reports.
#include "bench_horses.h"

#include <benchmark/benchmark.h>

namespace {

using bench::horses;
using bench::requirementList;

// Each horse's requirement and rating of every nutrient of the requirement list, as a requirement
// page shows them. The counters show how many of them per pass could not be computed, so that the
// time is known to be that of real requirements.
void RequirementsAndRatings(benchmark::State &state, T3RequirementType type)
{
    const QStringList &nutrients = requirementList();
    const auto &all = horses();
    Nutrition().UserRequirementSetup.SetRequirementType(type);
    int unavailable = 0;
    int unknown = 0;
    for (auto _ : state) {
        double sum = 0;
        unavailable = 0;
        unknown = 0;
        for (const auto &horse : all) {
            for (const QString &nutrient : nutrients) {
                const std::optional<double> requirement = horse->GetRequirement(nutrient);
                sum += requirement.value_or(0);
                unavailable += requirement ? 0 : 1;
                unknown += horse->GetFlag(nutrient) == fcUnknown ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size() * nutrients.size()));
    state.counters["requirements"] = double(all.size() * nutrients.size());
    state.counters["unavailable"] = unavailable;
    state.counters["unknown"] = unknown;
}

// Each horse's intake of every nutrient of the requirement list: the feed lists' share of the work
// above (a rating reads the intake once more, and vitamin A and iron their parts).
void Intakes(benchmark::State &state)
{
    const QStringList &nutrients = requirementList();
    const auto &all = horses();
    for (auto _ : state) {
        double sum = 0;
        for (const auto &horse : all) {
            for (const QString &nutrient : nutrients)
                sum += horse->GetIntake(nutrient);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size() * nutrients.size()));
}

BENCHMARK(Intakes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, NRC2007, T3RequirementType::rtnrc2007)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, NORDIC, T3RequirementType::rtnordic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, INRA, T3RequirementType::rtinra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, CBV, T3RequirementType::rtdutch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, GfE2014, T3RequirementType::rtgfe2014)->Unit(benchmark::kMillisecond);

} // namespace
