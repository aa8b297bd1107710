// Conversion of one million energy values from the systems of the countries and the requirement
// systems into the user's energy output: the work of the supply totals and requirement tables.
#include "nutrition/country_ep_selection.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/feed_energy_protein_conversions.h"
#include "nutrition/requirement_native_units.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr std::size_t ValueCount = 1'000'000;

// One million values, each in one of the systems the program meets: the countries' defaults and
// the requirement systems' own.
std::vector<T3EnergyObject> mixedEnergyValues()
{
    std::vector<T3EnergyObject> systems;
    const T3CountryEPSelections selections;
    for (int country : EPSelectionCountries)
        systems.push_back(selections.Selection(country).CountryDefaultEnergy());
    for (T3RequirementType type : AllRequirementTypes)
        systems.push_back(RequirementEnergyObject(type));

    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> pickSystem(0, systems.size() - 1);
    std::uniform_real_distribution<double> pickValue(0.5, 15.0);
    std::vector<T3EnergyObject> values;
    values.reserve(ValueCount);
    for (std::size_t index = 0; index < ValueCount; ++index)
        values.push_back(systems[pickSystem(random)].WithValue(pickValue(random)));
    return values;
}

const std::vector<T3EnergyObject> &energyValues()
{
    static const std::vector<T3EnergyObject> values = mixedEnergyValues();
    return values;
}

// Converts every value into the output through the conversion and sums the results.
template <typename Conversion>
void convertEveryValue(benchmark::State &state, Conversion convert)
{
    const std::vector<T3EnergyObject> &values = energyValues();
    for (auto _ : state) {
        double sum = 0.0;
        for (const T3EnergyObject &value : values)
            sum += convert(value).EValue;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}

void ConvertEnergyToOutput(benchmark::State &state, T3EnergyObject output)
{
    convertEveryValue(state, [&output](const T3EnergyObject &value) { return ConvertEnergy(value, output); });
}

void ConvertRoughageEnergyToOutput(benchmark::State &state, T3EnergyObject output)
{
    convertEveryValue(
        state, [&output](const T3EnergyObject &value) { return ConvertRoughageEnergy(TFeedType::hay, value, output); });
}

BENCHMARK_CAPTURE(ConvertEnergyToOutput, MillionValuesToMJ_DE, T3EnergyObject(TEnergyBasis::DE, TEnergyUnit::MJ, 1, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertEnergyToOutput, MillionValuesToFU_NE, T3EnergyObject(TEnergyBasis::NE, TEnergyUnit::fe, 1, 0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertRoughageEnergyToOutput, MillionHayValuesToFU_NE,
                  T3EnergyObject(TEnergyBasis::NE, TEnergyUnit::fe, 1, 0))
    ->Unit(benchmark::kMillisecond);

} // namespace
