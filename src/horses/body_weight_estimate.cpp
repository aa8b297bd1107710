#include "horses/body_weight_estimate.h"

namespace {

constexpr double AdultAgeInMonths = 19;
constexpr double DaysPerEstimateMonth = 30;
constexpr int FirstGirth = 65;
constexpr int LastGirth = 360;

double AdultFormula(int girth)
{
    return (4.5 * girth - 370 + 6.25 * girth - 625) / 2;
}

double WarmbloodTypeFormula(int girth, double months)
{
    return 16.47 * months - 122.4 - 0.321 * months * months + 1.848 * girth;
}

double ColdbloodTypeFormula(int girth, double months)
{
    return 20.85 * months + 38.4 - 0.378 * months * months + 0.598 * girth;
}

double AgeInEstimateMonths(TAnimalCategory category, TDateTime birthDate)
{
    if (category != TAnimalCategory::acYoung)
        return AdultAgeInMonths;
    return (Today() - birthDate) / DaysPerEstimateMonth;
}

} // namespace

double BodyWeightForAge(bool adult, TBloodType bloodType, int girth, double months)
{
    if (adult || months >= 18)
        return AdultFormula(girth);
    if (months < 15) {
        return bloodType == TBloodType::btColdBlood ? ColdbloodTypeFormula(girth, months)
                                                    : WarmbloodTypeFormula(girth, months);
    }
    const double young = bloodType == TBloodType::btWarmBlood ? WarmbloodTypeFormula(girth, months)
                                                              : ColdbloodTypeFormula(girth, months);
    return (AdultFormula(girth) + young) / 2;
}

double EstimatedBodyWeight(TAnimalCategory category, TBloodType bloodType, int girth, double conditionFactor,
                           TDateTime birthDate)
{
    const bool adult = category != TAnimalCategory::acYoung;
    return BodyWeightForAge(adult, bloodType, girth, AgeInEstimateMonths(category, birthDate)) * conditionFactor;
}

int ChestGirthForWeight(double weight, TAnimalCategory category, TBloodType bloodType, double conditionFactor,
                        TDateTime birthDate)
{
    const bool adult = category != TAnimalCategory::acYoung;
    const double months = AgeInEstimateMonths(category, birthDate);
    for (int girth = FirstGirth; girth < LastGirth; ++girth) {
        if (BodyWeightForAge(adult, bloodType, girth, months) * conditionFactor > weight)
            return girth - 1;
    }
    return LastGirth - 2;
}
