#pragma once

#include "foundation/enum_name_organizer.h"
#include "foundation/horse_enumerations.h"

#include <array>

// The ten translators of the horse enumerations. Every one always exists and knows the global name
// of each value, so a display name is at worst the global name.
struct TEnumTranslations
{
    TEnumTranslations();

    TEnumNameOrganizer<TAnimalCategory> AnimalCategoryNames;
    TEnumNameOrganizer<TYoungHorseWeightGainRate> WeightGainRateNames;
    TEnumNameOrganizer<TSex> SexNames;
    TEnumNameOrganizer<TBloodType> BloodTypeNames;
    TEnumNameOrganizer<TWorkIntensity> WorkIntensityNames;
    TEnumNameOrganizer<TYoungHorseWorkIntensity> YoungWorkIntensityNames;
    TEnumNameOrganizer<TBodyCondition> BodyConditionNames;
    TEnumNameOrganizer<TRoughageType> RoughageTypeNames;
    TEnumNameOrganizer<TPastureQuality> PastureQualityNames;
    TEnumNameOrganizer<TDisease> DiseaseNames;

    // All ten, in the order of their elements in the translation file.
    std::array<TEnumNameOrganizerBase *, 10> All();

    // Sets the active country of all ten.
    void SetActiveCountry(int country);
};

// The translators of the current application context (created with the global names when the
// context has none yet).
TEnumTranslations &EnumTranslations();

// Fills the ten translators from the enumeration translation file and makes country their active
// country. Each enumeration element is optional; a missing or damaged one leaves that translator
// with the global names, and so does a missing file (not reported: the shell falls back to the
// copy it has). A damaged file, another document element or a damaged element is reported to the
// user; the program goes on with the global names for what could not be read.
OperationResult LoadEnumTranslations(const QString &fileName, int country);

// Sets the active country of the ten translators and of the feed-type names together; the shell
// calls it at every change of language.
void SetEnumTranslationCountry(int country);
