#pragma once

#include "foundation/vandrel_date.h"
#include "horses/direct_requirement_horse.h"
#include "nutrition/compiled_equation.h"
#include "nutrition/energy_protein_units.h"

#include <QString>
#include <optional>

class THorse;
class T3Requirement;
class T3NutrientEquation;

// One requirement calculation of one horse: the date read once and handed down, the quantities
// the requirement rules and equations read computed once, and the compiled equations of the
// requirement catalogue evaluated against them. It answers what THorse's requirement calls answer
// (they are made of it), for as many nutrients as it is asked. It serves one calculation: the
// horse, its data and the requirement data must not change while it lives.
class THorseRequirementPass final : public TEquationQuantities
{
public:
    THorseRequirementPass(const THorse &horse, TDateTime today);
    THorseRequirementPass(const THorseRequirementPass &) = delete;
    THorseRequirementPass &operator=(const THorseRequirementPass &) = delete;

    TDateTime Today() const { return m_today; }
    const TDirectRequirementHorse &DirectHorse() const { return m_direct; }

    // As THorse::GetT3Requirement, GetT3RequirementWithoutFactor and the energy, protein and lysine
    // calls of the same names.
    std::optional<double> Requirement(const QString &nutrient) const;
    std::optional<double> RequirementWithoutFactor(const QString &nutrient) const;
    // The requirement times the given optimum factor, checked to be a usable number.
    std::optional<double> RequirementWithFactor(std::optional<double> withoutFactor, double optimumFactor) const;
    std::optional<double> EnergyRequirement(const T3Requirement &requirement) const;
    std::optional<double> ProteinRequirement(const T3Requirement &requirement) const;
    std::optional<double> LysineRequirement(const T3Requirement &requirement) const;
    std::optional<T3EnergyObject> EnergyObject(const T3Requirement &requirement) const;
    std::optional<T3ProteinObject> ProteinObject(const T3Requirement &requirement) const;

    // The values of the equation names.
    double Quantity(TEquationName name, const QString &nutrient) const override;

private:
    std::optional<double> RequirementOfNutrient(const QString &nutrient) const;
    std::optional<double> Evaluate(const T3NutrientEquation *equation, const QString &nutrient) const;
    double Er() const;
    double Cp() const;
    double Fetus(const QString &nutrient) const;

    const THorse &m_horse;
    const TDateTime m_today;
    const TDirectRequirementHorse m_direct;
    const bool m_monthKnown;
    const bool m_hasWeight;
    // The quantities read by name.
    double m_mop = 0;
    double m_mol = 0;
    double m_adg = 0;
    double m_milk = 0;
    double m_sweat = 0;
    double m_dmintake = 0;
    int m_ti = 0;
    int m_maintlevel = 0;
    bool m_yhtrained = false;
    // er and cp as they are outside one another's calculation; while one is computed, a formula
    // that reads it has no value, and the other is computed afresh.
    mutable bool m_computingEr = false;
    mutable bool m_computingCp = false;
    mutable std::optional<double> m_er;
    mutable std::optional<double> m_cp;
    mutable std::optional<double> m_fetusEnergy;
    mutable std::optional<double> m_fetusProtein;
};
