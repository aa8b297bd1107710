// The requirement calculation of a horse: energy, protein and lysine by the fixed rules of each
// requirement system, every other nutrient by the system's equation (or the NRC2007 one), times the
// optimum factor of the requirement set in use.
#include "horses/horse_requirement_pass.h"

#include "foundation/translate_text.h"

#include "foundation/message_dialogs.h"
#include "horses/cbv_requirements.h"
#include "horses/gfe2014_requirements.h"
#include "horses/horse.h"
#include "horses/inra_requirements.h"
#include "horses/standard_requirements.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/nutrient_numbers.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/requirement_native_units.h"

#include <cmath>
#include <limits>

namespace {

const QString LysineName = QStringLiteral("Lysine");

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
// Applied by LysineRequirement to the raw value of the protein equation, before any conversion to
// the user's protein output.
constexpr double Nrc2007LysineShareOfProtein = 0.043;

// The standard energy is counted in Mcal of net energy, whatever the system's own energy unit.
const T3EnergyObject StandardEnergyObject(TEnergyBasis::NE, TEnergyUnit::MCal, 1, 0);
// The unit in which DcpRequirement is handed a young horse's energy; ProteinObject converts the
// standard energy to it first.
const T3EnergyObject YoungHorseProteinEnergyObject(TEnergyBasis::ME, TEnergyUnit::MJ, 1, 0);

// The energy of NORDIC, INRA and GfE2014: the standard energy.
T3EnergyObject StandardEnergyRequirement(const TDirectRequirementHorse &horse)
{
    return StandardEnergyObject.WithValue(StandardEnergy(horse));
}

// A value below 0 (a formula outside the range it holds for) or not finite (an overflow on its way
// through factors and unit conversions) is no requirement.
double UsableOrNaN(double value)
{
    // NaN fails the finite test and so stays NaN, while 0 passes: a requirement of nothing is a
    // valid answer and differs from having none.
    return std::isfinite(value) && value >= 0 ? value : NotANumber;
}

// The numbers of the energy and protein nutrients, whose equations the fixed rules of NRC 2007 read.
int RequirementPassEnergyNumber()
{
    // Looked up on the first call and kept for the whole run, so the number belonging to a name
    // must stay the same once calculations have begun.
    static const int number = NutrientNumberOf(EnergyName);
    return number;
}

int RequirementPassProteinNumber()
{
    static const int number = NutrientNumberOf(ProteinName);
    return number;
}

// Marks a reference value as being computed for as long as it lives.
class ReferenceComputation
{
public:
    // The destructor sets the flag to false instead of restoring its earlier value, so two of
    // these must not be nested on one flag. Er and Cp ensure that by returning early when their
    // own flag is already up.
    explicit ReferenceComputation(bool &flag) : m_flag(flag) { m_flag = true; }
    ~ReferenceComputation() { m_flag = false; }
    // A copy would lower the flag when it is destroyed, while the original computation is still
    // running.
    ReferenceComputation(const ReferenceComputation &) = delete;
    ReferenceComputation &operator=(const ReferenceComputation &) = delete;

private:
    bool &m_flag;
};

} // namespace

// The delegated constructor leaves m_today empty; filling it here means Day never reads the clock
// for this calculation.
THorseRequirementPass::THorseRequirementPass(const THorse &horse, TDateTime today) : THorseRequirementPass(horse)
{
    m_today = today;
}

// m_quantities is left unset: m_quantitiesKnown tells which of them hold a value.
THorseRequirementPass::THorseRequirementPass(const THorse &horse)
    : m_horse(horse), m_nutrition(Nutrition()), m_lastWeight(horse.GetLastBW()), m_hasWeight(m_lastWeight > 0)
{
}

TDateTime THorseRequirementPass::Day() const
{
    // The clock is read once and the day kept, so that ages and months within one calculation
    // agree even if midnight passes in between.
    if (!m_today)
        m_today = ::Today();
    return *m_today;
}

const TDirectRequirementHorse &THorseRequirementPass::DirectHorse() const
{
    // Built once for Day and then handed out by reference; the reference is valid only as long as
    // this pass lives.
    if (!m_direct)
        m_direct = m_horse.DirectRequirementHorse(Day());
    return *m_direct;
}

bool THorseRequirementPass::MonthKnown() const
{
    // Only the months of pregnancy and lactation can be unknown: the other horses need no date.
    const TAnimalCategory category = m_horse.Data.AnimalCategory;
    if (category != TAnimalCategory::acPregnant && category != TAnimalCategory::acLactating)
        return true;
    // This asks whether the answer has been worked out, not whether it is true: a stored false is
    // kept as well and not computed again.
    if (!m_monthKnown)
        m_monthKnown = m_horse.ReproductionMonthKnown(Day());
    return *m_monthKnown;
}

// Compiled equations call back here for each name they read. Fetus, Er and Cp are sent to
// functions with caches of their own, because their values depend on the nutrient or on which
// calculation is running. The other names share the array, one slot and one bit each.
double THorseRequirementPass::Quantity(TEquationName name, const QString &nutrient) const
{
    switch (name) {
    case TEquationName::Fetus:
        return Fetus(nutrient);
    case TEquationName::Er:
        return Er();
    case TEquationName::Cp:
        return Cp();
    default:
        break;
    }
    // The enumerator's value picks both the slot and the bit: value 3 gives slot 3 and bit 8. A
    // name added after Dmintake would need QuantityCount to grow with it, or it would write past
    // the array.
    const std::uint32_t bit = 1U << unsigned(name);
    double &value = m_quantities[int(name)];
    // The slot is uninitialised until its bit is set, so the bit must be tested before the value
    // is read. A computed NaN sets the bit too, and an unknown quantity is therefore not worked
    // out again.
    if (!(m_quantitiesKnown & bit)) {
        value = ComputeQuantity(name);
        m_quantitiesKnown |= bit;
    }
    return value;
}

// Computes one quantity afresh; Quantity does the caching. NaN stands for a value that is not
// known and travels through the arithmetic of a formula, so that UsableOrNaN can turn the result
// into no requirement.
double THorseRequirementPass::ComputeQuantity(TEquationName name) const
{
    const TAnimalData &data = m_horse.Data;
    // Months outside 1 to 12 become NaN, so month 11 gives 11.0 while 0 or 13 gives no value, and
    // an equation is not evaluated outside the months it can be used for.
    const auto month = [](int number) {
        return THorse::IsKnownReproductionMonth(number) ? double(number) : NotANumber;
    };
    switch (name) {
    case TEquationName::Bw:
        return m_lastWeight;
    case TEquationName::Mop:
        return month(m_horse.PregnancyMonth(Day()));
    case TEquationName::Mol:
        return month(m_horse.LactationMonth(Day()));
    case TEquationName::Moage:
        return m_horse.YoungHorseAgeInMonths(Day());
    case TEquationName::Yhtrained:
        return data.YoungHorseWorkIntensity != TYoungHorseWorkIntensity::wiYoungZeroTraining ? 1 : 0;
    case TEquationName::Ti:
        // Equations receive the enumerator's number, taken from a different enum for adult and
        // young horses. Reordering either enum would change the requirements without any compile
        // error.
        return m_horse.IsAdult() ? int(data.WorkIntensity) : int(data.YoungHorseWorkIntensity);
    case TEquationName::Adg:
        return m_horse.DailyGain(Day());
    case TEquationName::Milk:
        // Milk yield depends on the lactation month, so a lactating mare whose month is unknown
        // has no value here. Horses of other categories go straight to MilkProduction.
        return data.AnimalCategory == TAnimalCategory::acLactating && !MonthKnown() ? NotANumber
                                                                                    : m_horse.MilkProduction(Day());
    case TEquationName::Sweat:
        return m_horse.Sweatloss();
    case TEquationName::Maintlevel:
        return int(m_horse.Maintenancelevel_NRC2007());
    case TEquationName::Dmintake:
        return m_horse.DMIntake_NRC2007();
    default:
        return NotANumber;
    }
}

// The fetal demand has a value only for energy and protein; an equation of another nutrient that
// reads it gets NaN. FetalDemands is asked with 0 for energy and 1 for protein, and the two
// answers are kept apart.
double THorseRequirementPass::Fetus(const QString &nutrient) const
{
    if (!THorse::IsKnownReproductionMonth(m_horse.PregnancyMonth(Day())))
        return NotANumber;
    if (nutrient == EnergyName) {
        if (!m_fetusEnergy)
            m_fetusEnergy = m_horse.FetalDemands(0, Day());
        return *m_fetusEnergy;
    }
    if (nutrient == ProteinName) {
        if (!m_fetusProtein)
            m_fetusProtein = m_horse.FetalDemands(1, Day());
        return *m_fetusProtein;
    }
    return NotANumber;
}

// The reference energy comes from the NRC2007 requirement, whichever system is in use, and is NaN
// if the catalogue lacks it. Its equation may read er or cp in turn: er inside its own computation
// gives NaN, which ends the recursion.
double THorseRequirementPass::Er() const
{
    const T3Requirement *nrc = m_nutrition.RequirementSystem.FindRequirement(T3RequirementType::rtnrc2007);
    if (!nrc || m_computingEr)
        return NotANumber;
    // While cp is being computed a stored er is passed over and computed again. The stored one may
    // itself have used cp, and using it would make cp depend on which of the two was asked for
    // first.
    if (m_er && !m_computingCp)
        return *m_er;
    double value = NotANumber;
    {
        // The inner block lowers the flag as soon as the energy is known, and also if the
        // computation throws.
        ReferenceComputation computing(m_computingEr);
        const std::optional<T3EnergyObject> energy = EnergyObject(*nrc);
        value = energy ? energy->EValue : NotANumber;
    }
    // An er computed inside cp's calculation saw cp as NaN. Example: cp reads er, er reads cp, and
    // that inner cp has no value; storing the resulting er would hand it to later equations that
    // could have had the full one.
    if (!m_computingCp)
        m_er = value;
    return value;
}

// The mirror image of Er for the reference protein, with the two flags swapped; a change to the
// caching or recursion rules of one must be made in the other.
double THorseRequirementPass::Cp() const
{
    const T3Requirement *nrc = m_nutrition.RequirementSystem.FindRequirement(T3RequirementType::rtnrc2007);
    if (!nrc || m_computingCp)
        return NotANumber;
    if (m_cp && !m_computingEr)
        return *m_cp;
    double value = NotANumber;
    {
        ReferenceComputation computing(m_computingCp);
        const std::optional<T3ProteinObject> protein = ProteinObject(*nrc);
        value = protein ? protein->ProteinValue() : NotANumber;
    }
    if (!m_computingEr)
        m_cp = value;
    return value;
}

// The pass hands itself over as the source of quantities, so evaluation comes back through
// Quantity with the same nutrient. A null equation gives no value.
std::optional<double> THorseRequirementPass::Evaluate(const T3NutrientEquation *equation, const QString &nutrient) const
{
    return equation ? equation->Compiled().Evaluate(*this, nutrient) : std::nullopt;
}

std::optional<double> THorseRequirementPass::Requirement(const QString &nutrient) const
{
    const int number = NutrientNumberOf(nutrient);
    const double withoutFactor = NutrientRequirementWithoutFactorOrNaN(number, nutrient);
    // Without a base requirement the optimum factor is not looked up. With one, a base of 40 and a
    // factor of 1.1 give 44, and the product is checked again since multiplying can overflow.
    if (std::isnan(withoutFactor))
        return std::nullopt;
    return OrNone(RequirementWithFactorOrNaN(withoutFactor, m_nutrition.HorseRequirement.OptimumFactor(number)));
}

std::optional<double> THorseRequirementPass::RequirementWithoutFactor(const QString &nutrient) const
{
    return OrNone(NutrientRequirementWithoutFactorOrNaN(NutrientNumberOf(nutrient), nutrient));
}

// Although const, this can show a message and change the nutrition context. Callers must handle
// null, which also covers a horse without a logged weight above 0.
const T3Requirement *THorseRequirementPass::UsableRequirement() const
{
    if (m_nutrition.RequirementSystem.RequirementCount() == 0) {
        if (!m_nutrition.NoRequirementSystemTold) {
            // The flag lives in the context, not in this pass, so a page asking for many nutrients
            // through many passes tells the user once. It is set before the message appears, so a
            // calculation started meanwhile would not repeat it.
            m_nutrition.NoRequirementSystemTold = true;
            ShowClassicMessage(TranslateKey("NoRequirementSystemSelectedTxt"));
        }
        return nullptr;
    }
    const T3Requirement *requirement = RequirementInUse(m_nutrition);
    return requirement && m_hasWeight ? requirement : nullptr;
}

// The user's selected type comes first; if the catalogue does not hold it, the catalogue's active
// requirement is used. That one is tested for null by UsableRequirement.
const T3Requirement *THorseRequirementPass::RequirementInUse(const NutritionContext &nutrition)
{
    const T3RequirementSystem &catalogue = nutrition.RequirementSystem;
    const T3Requirement *selected = catalogue.FindRequirement(nutrition.UserRequirementSetup.RequirementType());
    return selected ? selected : catalogue.ActiveRequirement();
}

TRequirementRule THorseRequirementPass::RuleOf(const QString &nutrient)
{
    return RuleOf(NutrientNumberOf(nutrient));
}

TRequirementRule THorseRequirementPass::RuleOf(int nutrientNumber)
{
    // The three numbers are looked up once, on the first call, so that later calls compare
    // integers only.
    static const struct
    {
        int energy = NutrientNumberOf(EnergyName);
        int protein = NutrientNumberOf(ProteinName);
        int lysine = NutrientNumberOf(LysineName);
    } numbers;
    if (nutrientNumber == numbers.energy)
        return TRequirementRule::Energy;
    if (nutrientNumber == numbers.protein)
        return TRequirementRule::Protein;
    if (nutrientNumber == numbers.lysine)
        return TRequirementRule::Lysine;
    return TRequirementRule::Equation;
}

double THorseRequirementPass::NutrientRequirementWithoutFactorOrNaN(int nutrientNumber, const QString &nutrient) const
{
    const T3Requirement *requirement = UsableRequirement();
    if (!requirement)
        return NotANumber;
    const TRequirementRule rule = RuleOf(nutrientNumber);
    // Energy, protein and lysine get null here because their rules find their own equations.
    const T3NutrientEquation *equation = rule == TRequirementRule::Equation
        ? EquationOfEquationRule(*requirement, nutrientNumber, m_horse.Data.AnimalCategory)
        : nullptr;
    return RequirementWithoutFactorOrNaN(rule, *requirement, equation, nutrient);
}

const T3NutrientEquation *THorseRequirementPass::EquationOf(const T3Requirement &requirement, const QString &nutrient,
                                                            TAnimalCategory category)
{
    return EquationOf(requirement, NutrientNumberOf(nutrient), category);
}

const T3NutrientEquation *THorseRequirementPass::EquationOf(const T3Requirement &requirement, int nutrientNumber,
                                                            TAnimalCategory category)
{
    return RuleOf(nutrientNumber) == TRequirementRule::Equation
        ? EquationOfEquationRule(requirement, nutrientNumber, category)
        : nullptr;
}

const T3NutrientEquation *THorseRequirementPass::EquationOfEquationRule(const T3Requirement &requirement,
                                                                        int nutrientNumber, TAnimalCategory category)
{
    // The system's own equation wins; the NRC one for the same nutrient and category fills a gap,
    // and null remains if both lack it. Being static, this reads the fallback from the current
    // Nutrition() and not from m_nutrition.
    const T3NutrientEquation *equation = requirement.FindNutrientEquation(nutrientNumber, category);
    return equation ? equation : Nutrition().RequirementSystem.FindNrcFallback(nutrientNumber, category);
}

double THorseRequirementPass::RequirementWithoutFactorOrNaN(TRequirementRule rule, const T3Requirement &requirement,
                                                            const T3NutrientEquation *equation,
                                                            const QString &nutrient) const
{
    const std::optional<double> value = rule == TRequirementRule::Equation
        ? Evaluate(equation, nutrient)
        : RuleRequirement(rule, requirement, equation, nutrient);
    // Results of all four rules pass this check: -0.5 or infinity becomes NaN, 0 stays 0.
    return value ? UsableOrNaN(*value) : NotANumber;
}

double THorseRequirementPass::RequirementWithFactorOrNaN(double withoutFactor, double optimumFactor)
{
    return UsableOrNaN(withoutFactor * optimumFactor);
}

std::optional<double> THorseRequirementPass::RuleRequirement(TRequirementRule rule, const T3Requirement &requirement,
                                                             const T3NutrientEquation *equation,
                                                             const QString &nutrient) const
{
    switch (rule) {
    case TRequirementRule::Energy:
        return EnergyRequirement(requirement);
    case TRequirementRule::Protein: {
        const std::optional<T3ProteinObject> protein = ProteinObject(requirement);
        if (!protein)
            return std::nullopt;
        // Protein is computed in the system's own basis and converted only here, to the one the
        // user chose for output.
        return ConvertRequirementProtein(*protein, m_nutrition.UserRequirementSetup.ProteinOutput()).ProteinValue();
    }
    case TRequirementRule::Lysine:
        return LysineRequirement(requirement);
    case TRequirementRule::Equation:
        break;
    }
    return Evaluate(equation, nutrient);
}

// Returns energy in the user's output unit, whereas EnergyObject, from which it starts, keeps the
// unit in which the system counts.
std::optional<double> THorseRequirementPass::EnergyRequirement(const T3Requirement &requirement) const
{
    const std::optional<T3EnergyObject> energy = EnergyObject(requirement);
    if (!energy)
        return std::nullopt;
    T3EnergyObject output = m_nutrition.UserRequirementSetup.EnergyOutput();
    return ConvertEnergy(*energy, output).EValue;
}

std::optional<T3EnergyObject> THorseRequirementPass::EnergyObject(const T3Requirement &requirement) const
{
    // Checked before the rules run, since they read the weight and month from DirectHorse, which
    // does not mark an unknown month.
    if (!m_hasWeight || !MonthKnown())
        return std::nullopt;
    const T3RequirementType type = requirement.RequirementType();
    switch (type) {
    case T3RequirementType::rtnrc2007: {
        // The equation's value may be missing and is still handed on: Nrc2007Energy decides
        // whether there is an energy. The equation is taken from this requirement only, without
        // the fallback used for other nutrients.
        const std::optional<double> equationValue = Evaluate(
            requirement.FindNutrientEquation(RequirementPassEnergyNumber(), m_horse.Data.AnimalCategory), EnergyName);
        const std::optional<double> energy = Nrc2007Energy(DirectHorse(), equationValue);
        if (!energy)
            return std::nullopt;
        return RequirementEnergyObject(type).WithValue(*energy);
    }
    case T3RequirementType::rtdutch: {
        const std::optional<TCbvRequirement> cbv = CbvRequirements(DirectHorse());
        if (!cbv)
            return std::nullopt;
        return RequirementEnergyObject(type).WithValue(cbv->Energy);
    }
    default:
        return StandardEnergyRequirement(DirectHorse());
    }
}

std::optional<T3ProteinObject> THorseRequirementPass::ProteinObject(const T3Requirement &requirement) const
{
    if (!m_hasWeight || !MonthKnown())
        return std::nullopt;
    const T3RequirementType type = requirement.RequirementType();
    const T3ProteinObject basis = RequirementProteinObject(type);
    switch (type) {
    case T3RequirementType::rtnrc2007: {
        // Unlike the energy branch, a missing equation value ends the calculation here, as no
        // further rule can supply the protein.
        const std::optional<double> protein = Evaluate(
            requirement.FindNutrientEquation(RequirementPassProteinNumber(), m_horse.Data.AnimalCategory), ProteinName);
        if (!protein)
            return std::nullopt;
        return basis.WithValue(*protein);
    }
    case T3RequirementType::rtdutch: {
        const std::optional<TCbvRequirement> cbv = CbvRequirements(DirectHorse());
        if (!cbv)
            return std::nullopt;
        return basis.WithValue(cbv->Protein);
    }
    default:
        break;
    }
    // A young horse's protein follows its standard energy, in MJ ME.
    double youngHorseEnergy = 0;
    // Adults skip the conversion and DcpRequirement receives 0 as the energy.
    if (!m_horse.IsAdult()) {
        T3EnergyObject megajoulesME = YoungHorseProteinEnergyObject;
        youngHorseEnergy = ConvertEnergy(StandardEnergyRequirement(DirectHorse()), megajoulesME).EValue;
    }
    return basis.WithValue(DcpRequirement(DirectHorse(), youngHorseEnergy));
}

// Stays in the system's own protein basis, unlike the Protein rule, which converts to the user's
// output. LysineRequirement depends on this: its share is applied to the system's own protein, so
// the user's choice of output does not alter lysine.
std::optional<double> THorseRequirementPass::ProteinRequirement(const T3Requirement &requirement) const
{
    const std::optional<T3ProteinObject> protein = ProteinObject(requirement);
    if (!protein)
        return std::nullopt;
    return protein->ProteinValue();
}

std::optional<double> THorseRequirementPass::LysineRequirement(const T3Requirement &requirement) const
{
    if (requirement.RequirementType() == T3RequirementType::rtnrc2007) {
        // For NRC2007 the protein equation is taken from the requirement set in HorseRequirement,
        // not from the requirement passed in, and is evaluated directly without going through
        // ProteinObject.
        const TNutrientEquation *protein =
            m_nutrition.HorseRequirement.GetNutrientEquation(ProteinName, m_horse.Data.AnimalCategory);
        if (!protein)
            return std::nullopt;
        const std::optional<double> value = protein->Compiled().Evaluate(*this, ProteinName);
        if (!value)
            return std::nullopt;
        // A protein value of 1000 gives 43 of lysine.
        return *value * Nrc2007LysineShareOfProtein;
    }
    const std::optional<double> protein = ProteinRequirement(requirement);
    if (!protein)
        return std::nullopt;
    // In the other systems the share is worked out from the horse itself instead of being one
    // constant.
    return *protein * LysineShareOfProtein(DirectHorse());
}
