// THorse's calls of one nutrient at a time (GetRequirement; GetIntake and GetFlag), for every
// nutrient of "AllNutrients" of 1,000 mixed horses under each requirement system: what the windows
// and reports pay when they ask nutrient by nutrient (bench_nutrient_pass times the all-nutrient
// calculation). The time is that of 1,000 horses: its milliseconds are microseconds per horse.
#include "bench_horses.h"

#include "horses/stable.h"

#include <benchmark/benchmark.h>

namespace {

void RequirementCalls(benchmark::State &state, T3RequirementType type)
{
    const auto &all = bench::horses();
    const QStringList &nutrients = bench::allNutrients();
    Nutrition().UserRequirementSetup.SetRequirementType(type);
    for (auto _ : state) {
        double sum = 0;
        for (const auto &horse : all) {
            for (const QString &nutrient : nutrients)
                sum += horse->GetRequirement(nutrient).value_or(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size()));
}

void SupplyAndStatusCalls(benchmark::State &state, T3RequirementType type)
{
    const auto &all = bench::horses();
    const QStringList &nutrients = bench::allNutrients();
    Nutrition().UserRequirementSetup.SetRequirementType(type);
    for (auto _ : state) {
        double sum = 0;
        for (const auto &horse : all) {
            for (const QString &nutrient : nutrients)
                sum += horse->GetIntake(nutrient) + int(horse->GetFlag(nutrient));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size()));
}

// The stable's nutrient overview of 200 horses, as its file gets it.
void StableNutrientOverview(benchmark::State &state)
{
    (void)bench::horses();
    Nutrition().UserRequirementSetup.SetRequirementType(T3RequirementType::rtnrc2007);
    TStable stable(QStringLiteral("Overview"));
    std::mt19937 random(11);
    for (int index = 0; index < 200; ++index) {
        auto horse = bench::makeHorse(random);
        horse->HorseName = QStringLiteral("Horse %1").arg(index);
        stable.AddHorse(std::move(horse));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(stable.NutrientOverviewLines().size());
}

BENCHMARK(StableNutrientOverview)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementCalls, NRC2007, T3RequirementType::rtnrc2007)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementCalls, NORDIC, T3RequirementType::rtnordic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementCalls, INRA, T3RequirementType::rtinra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementCalls, CBV, T3RequirementType::rtdutch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementCalls, GfE2014, T3RequirementType::rtgfe2014)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SupplyAndStatusCalls, NRC2007, T3RequirementType::rtnrc2007)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SupplyAndStatusCalls, NORDIC, T3RequirementType::rtnordic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SupplyAndStatusCalls, INRA, T3RequirementType::rtinra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SupplyAndStatusCalls, CBV, T3RequirementType::rtdutch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SupplyAndStatusCalls, GfE2014, T3RequirementType::rtgfe2014)->Unit(benchmark::kMillisecond);

} // namespace
