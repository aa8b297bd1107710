#include "nutrition/energy_unit_steps.h"

double EnergyToMegajoules(const T3EnergyObject &energy, double feedUnitMegajoules)
{
    switch (energy.EUnit) {
    case TEnergyUnit::MCal:
        return energy.EValue * MegajoulesPerMegacalorie;
    case TEnergyUnit::MJ:
        return energy.EValue;
    case TEnergyUnit::fe:
        return energy.EValue * feedUnitMegajoules;
    }
    return energy.EValue;
}

double MegajoulesToUnit(double megajoules, const T3EnergyObject &target)
{
    switch (target.EUnit) {
    case TEnergyUnit::MCal:
        return megajoules * MegacaloriesPerMegajoule;
    case TEnergyUnit::MJ:
        return megajoules;
    case TEnergyUnit::fe:
        return megajoules / target.BarleyScalingValue();
    }
    return megajoules;
}
