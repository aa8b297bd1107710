#include "nutrition/requirement_native_units.h"

namespace {
struct NativeUnits
{
    TEnergyBasis basis;
    TEnergyUnit unit;
    TProteinCalculationSystem protein;
};

// Indexed by T3RequirementType.
constexpr std::array<NativeUnits, 5> NativeUnitsOfSystems = {{
    {TEnergyBasis::DE, TEnergyUnit::MCal, TProteinCalculationSystem::CP},  // NRC2007
    {TEnergyBasis::NE, TEnergyUnit::MCal, TProteinCalculationSystem::DCP}, // NORDIC
    {TEnergyBasis::NE, TEnergyUnit::fe, TProteinCalculationSystem::DCP},   // INRA
    {TEnergyBasis::NE, TEnergyUnit::fe, TProteinCalculationSystem::DCP},   // CBV
    {TEnergyBasis::ME, TEnergyUnit::MJ, TProteinCalculationSystem::DCP},   // GfE2014
}};

const NativeUnits &unitsOf(T3RequirementType type)
{
    const auto index = static_cast<std::size_t>(type);
    return NativeUnitsOfSystems[index < NativeUnitsOfSystems.size() ? index : 0];
}
} // namespace

T3EnergyObject RequirementEnergyObject(T3RequirementType type)
{
    const NativeUnits &units = unitsOf(type);
    return T3EnergyObject(units.basis, units.unit, 1.0, 0.0);
}

T3ProteinObject RequirementProteinObject(T3RequirementType type)
{
    return T3ProteinObject(unitsOf(type).protein, 0.0);
}
