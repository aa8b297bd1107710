#include "nutrition/energy_protein_conversions.h"

#include "nutrition/energy_unit_steps.h"

#include <algorithm>
#include <array>

namespace {
// Megajoules on one basis to megajoules on another: [from][to], DE, ME, NE.
constexpr std::array<std::array<double, 3>, 3> BasisFactors = {{
    {1.0, 0.936, 0.753},
    {1.07, 1.0, 0.805},
    {1.33, 1.24, 1.0},
}};

double megajoulesOnBasis(double megajoules, TEnergyBasis from, TEnergyBasis to)
{
    return megajoules * BasisFactors[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}
} // namespace

T3EnergyObject ConvertEnergy(const T3EnergyObject &source, T3EnergyObject &target)
{
    if (source.SameSystem(target)) {
        target.EValue = source.EValue;
        return target;
    }
    const double sourceMegajoules = EnergyToMegajoules(source, source.BarleyScalingValue());
    double value = MegajoulesToUnit(megajoulesOnBasis(sourceMegajoules, source.EBasis, target.EBasis), target);
    // A factor of 0 names no system; it cannot scale a value.
    if (target.EFactor != source.EFactor && source.EFactor != 0.0)
        value = value * target.EFactor / source.EFactor;
    target.EValue = value;
    return target;
}

T3ProteinObject ConvertRequirementProtein(const T3ProteinObject &source, const T3ProteinObject &target)
{
    double value = source.ProteinValue();
    if (source.ProteinBasis() != target.ProteinBasis())
        value *= target.ProteinBasis() == TProteinCalculationSystem::CP ? 2.07 : 0.483;
    return target.WithValue(std::max(value, 0.0));
}
