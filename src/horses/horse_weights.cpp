// The horse's body weights and growth: the answers that rest on its body-weight log, its breed and
// the growth curves.
#include "horses/horse.h"

#include "foundation/translate_text.h"

#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/round_half_even.h"
#include "horses/body_weight_estimate.h"
#include "horses/growth_curves.h"
#include "nutrition/nutrition_context.h"

namespace {

// Stands in for the adult weight where the breed is undefined or gives none.
constexpr double DefaultAdultWeight = 500;
// A tenth of DefaultAdultWeight; used where no expected adult weight is known.
constexpr double DefaultBirthWeight = 50;
// An expected adult weight above this is taken as unusable and replaced by the breed's.
constexpr double HeaviestExpectedAdultWeight = 1600;

// Asks the setup on every call, so birth weights and growth curves follow a changed requirement
// choice at once.
T3RequirementType UserRequirementType()
{
    return Nutrition().UserRequirementSetup.RequirementType();
}

} // namespace

// 0 means an empty log, not a weight; callers must tell the two apart.
double THorse::GetLastBW() const
{
    const TWeight *last = BodyWeights.GetLast();
    return last ? last->Weight : 0;
}

const TWeight *THorse::LastRegisteredBodyWeight() const
{
    return BodyWeights.GetLastRegisteredWeight();
}

double THorse::BodyWeightNow() const
{
    // A horse still growing is weighed by its curve, whatever the log says.
    if (!IsAdult())
        return TheoreticalBodyWeight(Today());
    // Without this an adult with an empty log would weigh 0.
    if (BodyWeights.Count() == 0)
        return HorseBreedAdultBodyWeight();
    return GetLastBW();
}

// True only when an entry was added, so a caller can tell whether the log changed.
bool THorse::LogBreedAdultWeightWhenEmpty()
{
    if (!IsAdult() || BodyWeights.Count() > 0)
        return false;
    BodyWeights.Add(TWeight::Registered, HorseBreedAdultBodyWeight(), Today());
    return true;
}

double THorse::BirthWeight() const
{
    const double adultWeight = Data.ExpectedAdultWeight;
    if (adultWeight <= 0)
        return DefaultBirthWeight;
    // With 600 kg expected this gives 58.2 kg under rtnrc2007 and 60 kg otherwise.
    return adultWeight * (UserRequirementType() == T3RequirementType::rtnrc2007 ? 0.097 : 0.1);
}

double THorse::HorseBreedAdultBodyWeight() const
{
    const double weight = Breed.GetAdultWeight(Data.Sex);
    // Falls back silently to 500 kg for a breed without GlobalName and for one with no weight
    // above 0 for this sex.
    return Breed.GlobalName.isEmpty() || weight <= 0 ? DefaultAdultWeight : weight;
}

QString THorse::HorseBreedAdultBodyWeightText() const
{
    return FloatToFixedText(HorseBreedAdultBodyWeight(), 4, 0);
}

// Unlike HorseBreedAdultBodyWeight, this tells the user about a missing breed, and passes a known
// breed's figure on unchecked.
double THorse::BreedAdultWeightForSex(const TBreed *breed, TSex sex)
{
    if (!breed) {
        ShowClassicMessage(TranslateKey("BreedUndefinedAdultWeightSetTo500KgTxt"));
        return DefaultAdultWeight;
    }
    return breed->GetAdultWeight(sex);
}

double THorse::BreedAdultWeight() const
{
    return BreedAdultWeightForSex(Breed.GlobalName.isEmpty() ? nullptr : &Breed, Data.Sex);
}

double THorse::BreedBirthWeight() const
{
    return Breed.GetAdultWeight(Data.Sex) / 10;
}

double THorse::TheoreticalBodyWeight(TDateTime date) const
{
    // The date counts only for a growing horse; an adult gets the last logged weight, or 0 from an
    // empty log.
    if (IsAdult())
        return GetLastBW();
    return GrowthCurveWeight(date, Data.BirthDate, Data.ExpectedAdultWeight, UserRequirementType());
}

double THorse::TheoreticalGain(TDateTime date) const
{
    if (IsAdult())
        return 0;
    return GrowthCurveDailyGain(date, Data.BirthDate, Data.ExpectedAdultWeight, UserRequirementType());
}

double THorse::DailyGain(TDateTime date) const
{
    // The user's own gain applies whatever the date; any other setting follows the curve.
    return Data.YoungHorseWeightGainRate == TYoungHorseWeightGainRate::wgAdvanced ? Data.UserDefWeightGain
                                                                                  : TheoreticalGain(date);
}

void THorse::InitializeYoungHorseBodyWeights()
{
    // Written as a negated range so that NaN, which fails both comparisons, is replaced too. 1600
    // is kept; 0 and 1601 give way to the breed's weight.
    if (!(Data.ExpectedAdultWeight > 0 && Data.ExpectedAdultWeight <= HeaviestExpectedAdultWeight))
        Data.ExpectedAdultWeight = BreedAdultWeight();
    const TDateTime today = Today();
    BodyWeights.Clear();
    // The birth entry goes in first, dated at birth, which is how FitBodyWeightsToGrowthCurve
    // recognises it later.
    BodyWeights.Add(TWeight::Registered, BreedBirthWeight(), Data.BirthDate);
    BodyWeights.Add(TWeight::Estimated,
                    GrowthCurveWeight(today, Data.BirthDate, Data.ExpectedAdultWeight, UserRequirementType()), today);
}

void THorse::FitBodyWeightsToGrowthCurve()
{
    TWeight *first = BodyWeights.GetWeight(0);
    // Compares days only, so a time of day cannot keep an entry made on the birth day from
    // counting as the birth weight.
    const bool firstIsBirth = first && DateOf(first->Date) <= DateOf(Data.BirthDate);
    if (firstIsBirth)
        first->Weight = BirthWeight();
    const int lastIndex = BodyWeights.Count() - 1;
    TWeight *last = BodyWeights.GetWeight(lastIndex);
    // A registered weight is a fact and stays. A lone birth entry stays as well, or today's
    // estimate would replace it.
    if (!last || last->IsRegistered() || (lastIndex == 0 && firstIsBirth))
        return;
    const TDateTime today = Today();
    *last = TWeight(TWeight::Estimated, TheoreticalBodyWeight(today), today);
}

void THorse::SetInitialBodyweights(const TBreed *breed, TSex sex, TAnimalCategory category)
{
    // A null breed is replaced here, before the call that would show a message about it.
    const double weight = breed ? BreedAdultWeightForSex(breed, sex) : DefaultAdultWeight;
    BodyWeights.Clear();
    if (category != TAnimalCategory::acYoung)
        BodyWeights.Add(TWeight::Estimated, weight, Today());
    else
        InitializeYoungHorseBodyWeights();
}

double THorse::CalculateBodyWeight() const
{
    return EstimatedBodyWeight(Data.AnimalCategory, Breed.BloodType, int(RoundHalfEven(Data.ChestGirth)),
                               Data.BodyConditionFactor, Data.BirthDate);
}

int THorse::CalculateChestGirth(double weight) const
{
    return ChestGirthForWeight(weight, Data.AnimalCategory, Breed.BloodType, Data.BodyConditionFactor, Data.BirthDate);
}
