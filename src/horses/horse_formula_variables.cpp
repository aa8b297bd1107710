// The horse as the source of the names of its requirement formulas: each value as one requirement
// calculation on today's date gives it.
#include "horses/horse.h"

#include "horses/horse_requirement_pass.h"

namespace {
double QuantityToday(const THorse &horse, TEquationName name, const QString &nutrient = QString())
{
    return THorseRequirementPass(horse).Quantity(name, nutrient);
}
} // namespace

double THorse::FormulaMop() const
{
    return QuantityToday(*this, TEquationName::Mop);
}

double THorse::FormulaMol() const
{
    return QuantityToday(*this, TEquationName::Mol);
}

double THorse::FormulaMilk() const
{
    return QuantityToday(*this, TEquationName::Milk);
}

double THorse::FormulaFetus(const QString &nutrient) const
{
    return QuantityToday(*this, TEquationName::Fetus, nutrient);
}

bool THorse::FormulaYhtrained() const
{
    return QuantityToday(*this, TEquationName::Yhtrained) != 0;
}

int THorse::FormulaTi() const
{
    return int(QuantityToday(*this, TEquationName::Ti));
}

double THorse::FormulaAdg() const
{
    return QuantityToday(*this, TEquationName::Adg);
}

double THorse::FormulaEr() const
{
    return QuantityToday(*this, TEquationName::Er);
}

double THorse::FormulaCp() const
{
    return QuantityToday(*this, TEquationName::Cp);
}
