#include "foundation/enum_translations.h"

#include "foundation/app_context.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/xml_reader.h"

TEnumTranslations::TEnumTranslations()
    : AnimalCategoryNames(QStringLiteral("AnimalCategory"), AnimalCategoryGlobalNames),
      WeightGainRateNames(QStringLiteral("YoungHorseWeightGain"), WeightGainRateGlobalNames),
      SexNames(QStringLiteral("Sex"), SexGlobalNames),
      BloodTypeNames(QStringLiteral("BloodType"), BloodTypeGlobalNames),
      WorkIntensityNames(QStringLiteral("WorkIntensity"), WorkIntensityGlobalNames),
      YoungWorkIntensityNames(QStringLiteral("YoungHorseWorkIntensity"), YoungWorkIntensityGlobalNames),
      BodyConditionNames(QStringLiteral("BodyCondition"), BodyConditionGlobalNames),
      RoughageTypeNames(QStringLiteral("RoughageType"), RoughageTypeGlobalNames),
      PastureQualityNames(QStringLiteral("PastureQuality"), PastureQualityGlobalNames),
      // The file's element is "Diseases"; the type itself is called "Disease".
      DiseaseNames(QStringLiteral("Disease"), DiseaseGlobalNames, QStringLiteral("Diseases"))
{
}

std::array<TEnumNameOrganizerBase *, 10> TEnumTranslations::All()
{
    return {&AnimalCategoryNames, &WeightGainRateNames, &SexNames,          &BloodTypeNames,
            &WorkIntensityNames,  &YoungWorkIntensityNames, &BodyConditionNames, &RoughageTypeNames,
            &PastureQualityNames, &DiseaseNames};
}

void TEnumTranslations::SetActiveCountry(int country)
{
    for (TEnumNameOrganizerBase *translator : All())
        translator->SetActiveCountry(country);
}

TEnumTranslations &EnumTranslations()
{
    static TEnumTranslations withoutContext;
    AppContext *context = AppContext::current();
    if (!context)
        return withoutContext;
    if (!context->enumTranslations)
        context->enumTranslations = std::make_unique<TEnumTranslations>();
    return *context->enumTranslations;
}

void SetEnumTranslationCountry(int country)
{
    EnumTranslations().SetActiveCountry(country);
    FeedTypeNames().SetActiveCountry(country);
}
