// The requirement calculation of a horse: energy, protein and lysine by the fixed rules of each
// requirement system, every other nutrient by the system's equation (or the NRC2007 one), times the
// optimum factor of the requirement set in use.
#include "horses/horse.h"

#include "foundation/message_dialogs.h"
#include "horses/cbv_requirements.h"
#include "horses/formula_evaluator.h"
#include "horses/gfe2014_requirements.h"
#include "horses/inra_requirements.h"
#include "horses/standard_requirements.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/requirement_native_units.h"

#include <cmath>

namespace {

const QString EnergyName = QStringLiteral("Energy");
const QString ProteinName = QStringLiteral("Protein");
const QString LysineName = QStringLiteral("Lysine");

constexpr double Nrc2007LysineShareOfProtein = 0.043;

// The standard energy is counted in Mcal of net energy, whatever the system's own energy unit.
const T3EnergyObject StandardEnergyObject(TEnergyBasis::NE, TEnergyUnit::MCal, 1, 0);
const T3EnergyObject YoungHorseProteinEnergyObject(TEnergyBasis::ME, TEnergyUnit::MJ, 1, 0);

// The energy of NORDIC, INRA and GfE2014: the standard energy.
T3EnergyObject StandardEnergyRequirement(const TDirectRequirementHorse &horse)
{
    return StandardEnergyObject.WithValue(StandardEnergy(horse));
}

// A value below 0 (a formula outside the range it holds for) or not finite (an overflow on its way
// through factors and unit conversions) is no requirement.
std::optional<double> UsableOrNone(std::optional<double> value)
{
    if (value && !(std::isfinite(*value) && *value >= 0))
        return std::nullopt;
    return value;
}

} // namespace

TDirectRequirementHorse THorse::DirectRequirementHorse() const
{
    TDirectRequirementHorse horse;
    horse.AnimalCategory = Data.AnimalCategory;
    horse.Sex = Data.Sex;
    horse.BloodType = Breed.BloodType;
    horse.YoungHorseWorkIntensity = Data.YoungHorseWorkIntensity;
    horse.YoungHorseWeightGainRate = Data.YoungHorseWeightGainRate;
    horse.LastBW = GetLastBW();
    horse.UserDefMaintenanceEnergyFactor = Data.UserDefMaintenanceEnergyFactor;
    horse.UserDefWorkFactor = Data.UserDefWorkFactor;
    horse.IsActiveHorse = IsActiveHorse();
    horse.PregnancyMonth = PregnancyMonth();
    horse.LactationMonth = LactationMonth();
    horse.YoungHorseAgeInMonths = YoungHorseAgeInMonths();
    horse.AgeInDays = AgeInDays();
    const TDateTime today = Today();
    horse.TheoreticalBodyWeight = TheoreticalBodyWeight(today);
    horse.TheoreticalGain = TheoreticalGain(today);
    horse.AdultWeight = Breed.GetAdultWeight(Data.Sex);
    return horse;
}

std::optional<double> THorse::EvaluateRequirementFormula(const QString &equation, const QString &Nutrient) const
{
    if (equation.isEmpty())
        return std::nullopt;
    TUttrykk formula(equation, Nutrient);
    bool success = false;
    const double value = formula.CalculateHorseRequirements(*this, success, true);
    if (!success)
        return std::nullopt;
    return value;
}

const T3Requirement *THorse::RequirementInUse() const
{
    const T3RequirementSystem &catalogue = Nutrition().RequirementSystem;
    const T3Requirement *selected = catalogue.FindRequirement(Nutrition().UserRequirementSetup.RequirementType());
    return selected ? selected : catalogue.ActiveRequirement();
}

std::optional<double> THorse::GetT3Requirement(const QString &Nutrient) const
{
    const std::optional<double> value = GetT3RequirementWithoutFactor(Nutrient);
    if (!value)
        return std::nullopt;
    return UsableOrNone(*value * Nutrition().HorseRequirement.OptimumFactor(Nutrient));
}

std::optional<double> THorse::GetT3RequirementWithoutFactor(const QString &Nutrient) const
{
    return UsableOrNone(T3RequirementOfNutrient(Nutrient));
}

std::optional<double> THorse::T3RequirementOfNutrient(const QString &Nutrient) const
{
    NutritionContext &nutrition = Nutrition();
    const T3RequirementSystem &catalogue = nutrition.RequirementSystem;
    if (catalogue.RequirementCount() == 0) {
        if (!nutrition.NoRequirementSystemTold) {
            nutrition.NoRequirementSystemTold = true;
            ShowClassicMessage(QStringLiteral("No requirementsystem selected"));
        }
        return std::nullopt;
    }
    const T3Requirement *requirement = RequirementInUse();
    if (!requirement || !HasRequirementWeight())
        return std::nullopt;
    if (Nutrient == EnergyName)
        return GetT3EnergyRequirement(*requirement);
    if (Nutrient == ProteinName) {
        const std::optional<T3ProteinObject> protein = T3ProteinRequirement(*requirement);
        if (!protein)
            return std::nullopt;
        return ConvertRequirementProtein(*protein, nutrition.UserRequirementSetup.ProteinOutput()).ProteinValue();
    }
    if (Nutrient == LysineName)
        return GetT3LysineRequirement(*requirement);
    QString equation = requirement->GetNutrientEquation(Nutrient, Data.AnimalCategory);
    if (equation.isEmpty())
        equation = catalogue.GetNrcFallback(Nutrient, Data.AnimalCategory);
    return EvaluateRequirementFormula(equation, Nutrient);
}

std::optional<double> THorse::GetT3EnergyRequirement(const T3Requirement &Requirement) const
{
    const std::optional<T3EnergyObject> energy = T3EnergyRequirement(Requirement);
    if (!energy)
        return std::nullopt;
    T3EnergyObject output = Nutrition().UserRequirementSetup.EnergyOutput();
    return ConvertEnergy(*energy, output).EValue;
}

std::optional<T3EnergyObject> THorse::T3EnergyRequirement(const T3Requirement &Requirement) const
{
    if (!HasRequirementWeight() || !ReproductionMonthKnown())
        return std::nullopt;
    const T3RequirementType type = Requirement.RequirementType();
    const TDirectRequirementHorse horse = DirectRequirementHorse();
    switch (type) {
    case T3RequirementType::rtnrc2007: {
        const std::optional<double> equationValue =
            EvaluateRequirementFormula(Requirement.GetNutrientEquation(EnergyName, Data.AnimalCategory), EnergyName);
        const std::optional<double> energy = Nrc2007Energy(horse, equationValue);
        if (!energy)
            return std::nullopt;
        return RequirementEnergyObject(type).WithValue(*energy);
    }
    case T3RequirementType::rtdutch: {
        const std::optional<TCbvRequirement> cbv = CbvRequirements(horse);
        if (!cbv)
            return std::nullopt;
        return RequirementEnergyObject(type).WithValue(cbv->Energy);
    }
    default: return StandardEnergyRequirement(horse);
    }
}

std::optional<T3ProteinObject> THorse::T3ProteinRequirement(const T3Requirement &Requirement) const
{
    if (!HasRequirementWeight() || !ReproductionMonthKnown())
        return std::nullopt;
    const T3RequirementType type = Requirement.RequirementType();
    const T3ProteinObject basis = RequirementProteinObject(type);
    switch (type) {
    case T3RequirementType::rtnrc2007: {
        const std::optional<double> protein =
            EvaluateRequirementFormula(Requirement.GetNutrientEquation(ProteinName, Data.AnimalCategory), ProteinName);
        if (!protein)
            return std::nullopt;
        return basis.WithValue(*protein);
    }
    case T3RequirementType::rtdutch: {
        const std::optional<TCbvRequirement> cbv = CbvRequirements(DirectRequirementHorse());
        if (!cbv)
            return std::nullopt;
        return basis.WithValue(cbv->Protein);
    }
    default: break;
    }
    const TDirectRequirementHorse horse = DirectRequirementHorse();
    // A young horse's protein follows its standard energy, in MJ ME.
    double youngHorseEnergy = 0;
    if (!IsAdult()) {
        T3EnergyObject megajoulesME = YoungHorseProteinEnergyObject;
        youngHorseEnergy = ConvertEnergy(StandardEnergyRequirement(horse), megajoulesME).EValue;
    }
    return basis.WithValue(DcpRequirement(horse, youngHorseEnergy));
}

std::optional<double> THorse::GetT3ProteinRequirement(const T3Requirement &Requirement) const
{
    const std::optional<T3ProteinObject> protein = T3ProteinRequirement(Requirement);
    if (!protein)
        return std::nullopt;
    return protein->ProteinValue();
}

std::optional<double> THorse::GetT3LysineRequirement(const T3Requirement &Requirement) const
{
    if (Requirement.RequirementType() == T3RequirementType::rtnrc2007) {
        const TNutrientEquation *protein = Nutrition().HorseRequirement.GetNutrientEquation(ProteinName, Data.AnimalCategory);
        if (!protein)
            return std::nullopt;
        const std::optional<double> value = EvaluateRequirementFormula(protein->Equation(), ProteinName);
        if (!value)
            return std::nullopt;
        return *value * Nrc2007LysineShareOfProtein;
    }
    const std::optional<double> protein = GetT3ProteinRequirement(Requirement);
    if (!protein)
        return std::nullopt;
    return *protein * LysineShareOfProtein(DirectRequirementHorse());
}

std::optional<double> THorse::CbvRequirement(const QString &Nutrient) const
{
    return ::CbvRequirement(DirectRequirementHorse(), Nutrient);
}

std::optional<double> THorse::Gfe2014EnergyProteinLysineRequirement(const QString &Nutrient) const
{
    return ::Gfe2014EnergyProteinLysineRequirement(DirectRequirementHorse(), Nutrient);
}

std::optional<double> THorse::INRAEnergyProteinLysineRequirement(const QString &Nutrient) const
{
    return ::INRAEnergyProteinLysineRequirement(DirectRequirementHorse(), Nutrient);
}
