#include "foundation/horse_enumeration_display.h"

#include "foundation/enum_translations.h"
#include "foundation/translate_text.h"

QString AnimalCategoryDisplayName(TAnimalCategory category)
{
    return EnumTranslations().AnimalCategoryNames.DisplayName(category);
}

QString SexDisplayName(TSex sex)
{
    return EnumTranslations().SexNames.DisplayName(sex);
}

QString BloodTypeDisplayName(TBloodType bloodType)
{
    return EnumTranslations().BloodTypeNames.DisplayName(bloodType);
}

QString WorkIntensityDisplayName(TWorkIntensity intensity)
{
    return EnumTranslations().WorkIntensityNames.DisplayName(intensity);
}

QString YoungWorkIntensityDisplayName(TYoungHorseWorkIntensity intensity)
{
    return EnumTranslations().YoungWorkIntensityNames.DisplayName(intensity);
}

QString WeightGainRateDisplayName(TYoungHorseWeightGainRate rate)
{
    return EnumTranslations().WeightGainRateNames.DisplayName(rate);
}

QString BodyConditionDisplayName(TBodyCondition condition)
{
    return EnumTranslations().BodyConditionNames.DisplayName(condition);
}

QString PastureQualityDisplayName(TPastureQuality quality)
{
    return EnumTranslations().PastureQualityNames.DisplayName(quality);
}

QString WorkIntensityLevelDisplayName(TWorkIntensity intensity, double level)
{
    return level > 0.05 ? WorkIntensityDisplayName(intensity) : TranslateText(QStringLiteral("MinimalTxt"));
}
