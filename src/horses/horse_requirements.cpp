// The requirement calls of a horse: each is one requirement calculation (THorseRequirementPass) on
// today's date, read at most once, and only when a quantity needs it.
#include "horses/horse.h"

#include "horses/cbv_requirements.h"
#include "horses/gfe2014_requirements.h"
#include "horses/horse_requirement_pass.h"
#include "horses/inra_requirements.h"
#include "nutrition/nutrition_context.h"

TDirectRequirementHorse THorse::DirectRequirementHorse() const
{
    return DirectRequirementHorse(Today());
}

// Takes a snapshot of what the fixed rules need, so they can run without THorse; later changes to
// the horse do not reach it. Months, ages and theoretical weights are all taken on the one date
// passed in, which keeps them consistent with each other.
TDirectRequirementHorse THorse::DirectRequirementHorse(TDateTime today) const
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
    horse.PregnancyMonth = PregnancyMonth(today);
    horse.LactationMonth = LactationMonth(today);
    horse.YoungHorseAgeInMonths = YoungHorseAgeInMonths(today);
    horse.AgeInDays = AgeInDays(today);
    horse.TheoreticalBodyWeight = TheoreticalBodyWeight(today);
    horse.TheoreticalGain = TheoreticalGain(today);
    horse.AdultWeight = Breed.GetAdultWeight(Data.Sex);
    return horse;
}

std::optional<double> THorse::EvaluateRequirementFormula(const QString &equation, const QString &Nutrient) const
{
    // The formula is compiled anew on each call. The temporary pass lives until the end of the
    // full expression, long enough for the evaluation that reads from it.
    return TCompiledEquation(equation).Evaluate(THorseRequirementPass(*this), Nutrient);
}

const T3Requirement *THorse::RequirementInUse() const
{
    return THorseRequirementPass::RequirementInUse(Nutrition());
}

std::optional<double> THorse::GetT3Requirement(const QString &Nutrient) const
{
    // Quantities cached in this pass are gone when the call returns, so asking for several
    // nutrients this way computes shared quantities again; one pass held by the caller computes
    // them once.
    return THorseRequirementPass(*this).Requirement(Nutrient);
}

std::optional<double> THorse::GetT3RequirementWithoutFactor(const QString &Nutrient) const
{
    return THorseRequirementPass(*this).RequirementWithoutFactor(Nutrient);
}

std::optional<T3EnergyObject> THorse::T3EnergyRequirement(const T3Requirement &Requirement) const
{
    // The energy keeps the unit of the requirement's system and is not converted to the user's
    // output.
    return THorseRequirementPass(*this).EnergyObject(Requirement);
}

std::optional<T3ProteinObject> THorse::T3ProteinRequirement(const T3Requirement &Requirement) const
{
    return THorseRequirementPass(*this).ProteinObject(Requirement);
}

std::optional<double> THorse::GetT3ProteinRequirement(const T3Requirement &Requirement) const
{
    return THorseRequirementPass(*this).ProteinRequirement(Requirement);
}

std::optional<double> THorse::CbvRequirement(const QString &Nutrient) const
{
    // The leading :: selects the free function, as the member of the same name would otherwise
    // hide it. This call and the two below go directly to one system's rules, whichever system is
    // in use, without a requirement pass or optimum factor.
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
