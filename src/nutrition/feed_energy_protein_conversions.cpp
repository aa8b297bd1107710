#include "nutrition/feed_energy_protein_conversions.h"

#include "nutrition/energy_protein_conversions.h"
#include "nutrition/energy_unit_steps.h"

#include <algorithm>

namespace {
// Megajoules of one feed unit of roughage, whatever its basis.
constexpr double RoughageFeedUnitMegajoules = 11.7;

double roughageToME(double x, TEnergyBasis basis, bool haylage)
{
    switch (basis) {
    case TEnergyBasis::DE:
        return haylage ? 0.8636 * x - 0.5889 : 0.8569 * x - 0.1757;
    case TEnergyBasis::NE:
        return 1.542 * x + 0.328 - 0.024 * x * x;
    case TEnergyBasis::ME:
        break;
    }
    return x;
}

double roughageFromME(double x, TEnergyBasis basis, bool haylage)
{
    switch (basis) {
    case TEnergyBasis::DE:
        return haylage ? 1.158 * x + 0.682 : 1.167 * x + 0.205;
    case TEnergyBasis::NE:
        return 0.59 * x - 0.051 + 0.00121 * x * x;
    case TEnergyBasis::ME:
        break;
    }
    return x;
}

double proteinRegression(bool roughage, TProteinCalculationSystem to, double value)
{
    if (to == TProteinCalculationSystem::CP)
        return roughage ? 1.047 * value + 38.41 : 1.0526 * value + 27.021;
    return roughage ? 0.955 * value - 36.69 : 0.95 * value - 25.67;
}
} // namespace

T3EnergyObject ConvertRoughageEnergy(TFeedType feedType, const T3EnergyObject &source, const T3EnergyObject &target)
{
    if (source.SameSystem(target))
        return target.WithValue(source.EValue);
    const bool haylage = feedType == TFeedType::haylage;
    const double megajoules = EnergyToMegajoules(source, RoughageFeedUnitMegajoules);
    const double metabolisable = roughageToME(megajoules, source.EBasis, haylage);
    const double onTargetBasis = roughageFromME(metabolisable, target.EBasis, haylage);
    // The regressions hold for the energies of feeds: their constants and square term turn a value
    // far outside them negative, which no feed holds.
    return target.WithValue(std::max(MegajoulesToUnit(onTargetBasis, target), 0.0));
}

T3EnergyObject ConvertFeedEnergy(TFeedType feedType, const T3EnergyObject &source, const T3EnergyObject &target)
{
    T3EnergyObject converted = target;
    if (RoughageFeeds.contains(feedType))
        converted = ConvertRoughageEnergy(feedType, source, target);
    else
        ConvertEnergy(source, converted);
    converted.EValue = std::max(converted.EValue, 0.0);
    return converted;
}

T3ProteinObject ConvertFeedProtein(TFeedType feedType, const T3ProteinObject &source, const T3ProteinObject &target)
{
    double value = source.ProteinValue();
    if (source.ProteinBasis() != target.ProteinBasis())
        value = proteinRegression(RoughageFeeds.contains(feedType), target.ProteinBasis(), value);
    return target.WithValue(std::max(value, 0.0));
}
