#include "foundation/horse_enumerations.h"

#include <algorithm>
#include <array>

TAnimalCategory AnimalCategoryOfName(const QString &name)
{
    return EnumOfName(AnimalCategoryGlobalNames, name, TAnimalCategory::acYoung);
}

TSex SexOfName(const QString &name)
{
    return EnumOfName(SexGlobalNames, name, TSex::seMale);
}

TBloodType BloodTypeOfName(const QString &name)
{
    return EnumOfName(BloodTypeGlobalNames, name, TBloodType::btColdBlood);
}

TWorkIntensity WorkIntensityOfName(const QString &name)
{
    return EnumOfName(WorkIntensityGlobalNames, name, TWorkIntensity::wiLigth);
}

TYoungHorseWorkIntensity YoungWorkIntensityOfName(const QString &name)
{
    return EnumOfName(YoungWorkIntensityGlobalNames, name, TYoungHorseWorkIntensity::wiYoungZeroTraining);
}

TYoungHorseWeightGainRate WeightGainRateOfName(const QString &name)
{
    return EnumOfName(WeightGainRateGlobalNames, name, TYoungHorseWeightGainRate::wgNormal);
}

TBodyCondition BodyConditionOfName(const QString &name)
{
    return EnumOfName(BodyConditionGlobalNames, name, TBodyCondition::bcAverage);
}

TPastureQuality PastureQualityOfName(const QString &name)
{
    return EnumOfName(PastureQualityGlobalNames, name, TPastureQuality::pqAverage);
}

THorseImageSource HorseImageSourceOfName(const QString &name)
{
    return EnumOfName(HorseImageSourceGlobalNames, name, THorseImageSource::hiCaveHorse);
}

QString HorseImageSourceName(THorseImageSource source)
{
    return EnumName(HorseImageSourceGlobalNames, source);
}

double FactorForBodyCondition(TBodyCondition condition)
{
    static constexpr std::array<double, 3> factors = {1.05, 1.0, 0.95};
    const auto index = static_cast<std::size_t>(condition);
    return index < factors.size() ? factors[index] : 1.0;
}

double FactorForPastureQuality(TPastureQuality quality)
{
    static constexpr std::array<double, 3> factors = {0.5, 0.7, 1.0};
    const auto index = static_cast<std::size_t>(quality);
    return index < factors.size() ? factors[index] : 0.7;
}

TPastureQuality PastureQualityOfFactor(double factor)
{
    if (factor == 0.5)
        return TPastureQuality::pqLittle;
    if (factor == 1.0)
        return TPastureQuality::pqPlenty;
    return TPastureQuality::pqAverage;
}

TWorkIntensity WorkIntensityFromLevel(TAnimalCategory category, double level)
{
    if (category != TAnimalCategory::acTraining && category != TAnimalCategory::acPregnant)
        return TWorkIntensity::wiLigth;
    // A training horse always does some work, even with the slider at its start.
    if (category == TAnimalCategory::acTraining && level == 0)
        level = 0.01;
    if (level > 0 && level < 0.26)
        return TWorkIntensity::wiLigth;
    if (level < 0.625)
        return TWorkIntensity::wiModerate;
    if (level < 0.9)
        return TWorkIntensity::wiHard;
    return TWorkIntensity::wiIntense;
}

double EffectivePastureHours(int hours)
{
    struct Band
    {
        int lastHour;
        double weight;
    };
    static constexpr std::array<Band, 5> bands = {{{3, 1.0}, {6, 0.9}, {9, 0.8}, {15, 0.7}, {22, 0.5}}};
    double sum = 0;
    int firstHour = 1;
    for (const Band &band : bands) {
        const int last = std::min(hours, band.lastHour);
        if (last >= firstHour)
            sum += (last - firstHour + 1) * band.weight;
        firstHour = band.lastHour + 1;
    }
    return sum;
}
