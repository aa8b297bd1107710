#pragma once

#include "foundation/vandrel_date.h"
#include "horses/direct_requirement_horse.h"
#include "nutrition/compiled_equation.h"
#include "nutrition/energy_protein_units.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

class THorse;
class T3Requirement;
class T3NutrientEquation;
class NutritionContext;

// How the requirement of a nutrient is computed: energy, protein and lysine by rules of their own,
// every other nutrient by its equation.
enum class TRequirementRule : std::uint8_t { Equation, Energy, Protein, Lysine };

// One requirement calculation of one horse: the date handed down (or today's, read when first
// needed and then kept), each quantity the requirement rules and equations read computed once, when
// first needed, and the compiled equations of the requirement catalogue evaluated against them. It
// answers what THorse's requirement calls answer (they are made of it), for as many nutrients as it
// is asked. It serves one calculation: the horse, its data and the requirement data must not change
// while it lives.
class THorseRequirementPass final : public TEquationQuantities
{
public:
    // A calculation on the date given.
    THorseRequirementPass(const THorse &horse, TDateTime today);
    // A calculation on today's date, read from the clock the first time a quantity needs it.
    explicit THorseRequirementPass(const THorse &horse);
    THorseRequirementPass(const THorseRequirementPass &) = delete;
    THorseRequirementPass &operator=(const THorseRequirementPass &) = delete;

    // The calculation's date.
    TDateTime Day() const;
    // What the fixed requirement rules read of the horse, on that date.
    const TDirectRequirementHorse &DirectHorse() const;

    // As THorse::GetT3Requirement, GetT3RequirementWithoutFactor and the energy, protein and lysine
    // calls of the same names.
    std::optional<double> Requirement(const QString &nutrient) const;
    std::optional<double> RequirementWithoutFactor(const QString &nutrient) const;
    std::optional<double> EnergyRequirement(const T3Requirement &requirement) const;
    std::optional<double> ProteinRequirement(const T3Requirement &requirement) const;
    std::optional<double> LysineRequirement(const T3Requirement &requirement) const;
    std::optional<T3EnergyObject> EnergyObject(const T3Requirement &requirement) const;
    std::optional<T3ProteinObject> ProteinObject(const T3Requirement &requirement) const;

    // The requirement in use when requirements can be computed at all: a requirement system is
    // loaded (the user is told once when none is), one is in use and the horse has a weight. None
    // otherwise, and then every requirement is none.
    const T3Requirement *UsableRequirement() const;
    // The system the requirements are computed under (THorse::RequirementInUse).
    static const T3Requirement *RequirementInUse(const NutritionContext &nutrition);
    // The rule the requirement of the nutrient follows; by name or by the name's number
    // (NutrientNumberOf).
    static TRequirementRule RuleOf(const QString &nutrient);
    static TRequirementRule RuleOf(int nutrientNumber);
    // The equation of a nutrient of the Equation rule in the requirement for the category, the NRC
    // 2007 one where the requirement lacks it; none for a nutrient of a rule of its own.
    static const T3NutrientEquation *EquationOf(const T3Requirement &requirement, const QString &nutrient,
                                                TAnimalCategory category);
    static const T3NutrientEquation *EquationOf(const T3Requirement &requirement, int nutrientNumber,
                                                TAnimalCategory category);
    // As RequirementWithoutFactor of a nutrient that follows the rule, under the usable requirement,
    // with NaN for none (a calculation of many nutrients keeps its numbers out of optionals until it
    // stores them); equation is, for a nutrient of the Equation rule, its equation in that
    // requirement (EquationOf), or none.
    double RequirementWithoutFactorOrNaN(TRequirementRule rule, const T3Requirement &requirement,
                                         const T3NutrientEquation *equation, const QString &nutrient) const;
    // The requirement times the optimum factor when it is a usable number (UsableOrNaN), else NaN.
    static double RequirementWithFactorOrNaN(double withoutFactor, double optimumFactor);
    // As RequirementWithoutFactor of the nutrient of the number (NutrientNumberOf of its name), with
    // NaN for none: the requirement found, ruled and computed for one nutrient, with nothing but
    // numbers on the way.
    double NutrientRequirementWithoutFactorOrNaN(int nutrientNumber, const QString &nutrient) const;
    // NaN as none.
    static std::optional<double> OrNone(double valueOrNaN)
    {
        return std::isnan(valueOrNaN) ? std::nullopt : std::optional<double>(valueOrNaN);
    }
    const THorse &Horse() const { return m_horse; }

    // The values of the equation names.
    double Quantity(TEquationName name, const QString &nutrient) const override;

private:
    // The equation of a nutrient of the Equation rule (as EquationOf, the rule already known).
    static const T3NutrientEquation *EquationOfEquationRule(const T3Requirement &requirement, int nutrientNumber,
                                                            TAnimalCategory category);
    // The requirement of a nutrient of the rule before it is checked to be usable.
    std::optional<double> RuleRequirement(TRequirementRule rule, const T3Requirement &requirement,
                                          const T3NutrientEquation *equation, const QString &nutrient) const;
    std::optional<double> Evaluate(const T3NutrientEquation *equation, const QString &nutrient) const;
    double Er() const;
    double Cp() const;
    double Fetus(const QString &nutrient) const;

    bool MonthKnown() const;
    double ComputeQuantity(TEquationName name) const;

    const THorse &m_horse;
    NutritionContext &m_nutrition; // the context the calculation was made in
    const double m_lastWeight;     // the last logged weight, read once
    const bool m_hasWeight;
    mutable std::optional<TDateTime> m_today;
    mutable std::optional<TDirectRequirementHorse> m_direct;
    mutable std::optional<bool> m_monthKnown;
    // The quantities read by name, by TEquationName (Fetus apart: it depends on the nutrient); a
    // value counts only once its bit in m_quantitiesKnown is set, so that a calculation of one
    // nutrient starts without clearing them all.
    static constexpr int QuantityCount = int(TEquationName::Dmintake) + 1;
    mutable double m_quantities[QuantityCount];
    mutable std::uint32_t m_quantitiesKnown = 0;
    static_assert(QuantityCount <= 32, "one bit of m_quantitiesKnown per quantity");
    // er and cp as they are outside one another's calculation; while one is computed, a formula
    // that reads it has no value, and the other is computed afresh.
    mutable bool m_computingEr = false;
    mutable bool m_computingCp = false;
    mutable std::optional<double> m_er;
    mutable std::optional<double> m_cp;
    mutable std::optional<double> m_fetusEnergy;
    mutable std::optional<double> m_fetusProtein;
};
