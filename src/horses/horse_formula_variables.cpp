// The horse as the source of the names of its requirement formulas.
#include "horses/horse.h"

#include "nutrition/nutrition_context.h"

#include <limits>

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// Marks the horse as computing one of its NRC2007 reference values for as long as it lives.
class ReferenceComputation
{
public:
    explicit ReferenceComputation(bool &flag) : m_flag(flag) { m_flag = true; }
    ~ReferenceComputation() { m_flag = false; }
    ReferenceComputation(const ReferenceComputation &) = delete;
    ReferenceComputation &operator=(const ReferenceComputation &) = delete;

private:
    bool &m_flag;
};

} // namespace

double THorse::FormulaMop() const
{
    const int month = PregnancyMonth();
    return IsKnownReproductionMonth(month) ? month : NotANumber;
}

double THorse::FormulaMol() const
{
    const int month = LactationMonth();
    return IsKnownReproductionMonth(month) ? month : NotANumber;
}

double THorse::FormulaMilk() const
{
    if (Data.AnimalCategory == TAnimalCategory::acLactating && !ReproductionMonthKnown())
        return NotANumber;
    return MilkProduction();
}

double THorse::FormulaFetus(const QString &nutrient) const
{
    return IsKnownReproductionMonth(PregnancyMonth()) ? FetalDemands(nutrient) : NotANumber;
}

bool THorse::FormulaYhtrained() const
{
    return Data.YoungHorseWorkIntensity != TYoungHorseWorkIntensity::wiYoungZeroTraining;
}

int THorse::FormulaTi() const
{
    return IsAdult() ? int(Data.WorkIntensity) : int(Data.YoungHorseWorkIntensity);
}

double THorse::FormulaAdg() const
{
    if (Data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgAdvanced)
        return Data.UserDefWeightGain;
    return TheoreticalGain(Today());
}

double THorse::FormulaEr() const
{
    const T3Requirement *nrc = Nutrition().RequirementSystem.FindRequirement(T3RequirementType::rtnrc2007);
    if (!nrc || FComputingEr)
        return NotANumber;
    ReferenceComputation computing(FComputingEr);
    const std::optional<T3EnergyObject> energy = T3EnergyRequirement(*nrc);
    return energy ? energy->EValue : NotANumber;
}

double THorse::FormulaCp() const
{
    const T3Requirement *nrc = Nutrition().RequirementSystem.FindRequirement(T3RequirementType::rtnrc2007);
    if (!nrc || FComputingCp)
        return NotANumber;
    ReferenceComputation computing(FComputingCp);
    return GetT3ProteinRequirement(*nrc).value_or(NotANumber);
}
