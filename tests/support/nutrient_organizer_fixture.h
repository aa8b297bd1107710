#pragma once

// The nutrient organizer of a test's nutrition context, for the test programs that link the
// nutrition library (header only: the support library itself does not link it).
#include "foundation/language_organizer.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QString>
#include <memory>

// Loads the organizer of the current context from the file and shows every nutrient (the
// "AllNutrients" schema); false, with nothing shown, when the file does not load.
[[nodiscard]] inline bool LoadAllNutrientsOrganizer(const QString &fileName)
{
    TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    if (!organizer.LoadfromXMLFile(fileName))
        return false;
    organizer.NutrientSchemas.SetActiveSchema(TNutrientSchemas::AllNutrientsName);
    return true;
}

// The user's energy and protein outputs.
inline void UseOutputs(const T3EnergyObject &energy, const T3ProteinObject &protein)
{
    Nutrition().UserRequirementSetup.SetEnergyOutput(energy);
    Nutrition().UserRequirementSetup.SetProteinOutput(protein);
}

// A fresh application context and data root with the nutrition context reached from it, whose
// organizer a test starts as the program does (InitializeNutrientOrganizer), the data root standing
// in for the user-data folder.
struct NutrientOrganizerInstallation
{
    // Starts the organizer from the NutrientOrganizer.xml in folder.
    void startOrganizer(const QString &folder) { InitializeNutrientOrganizer(nutrition, folder, root.path()); }

    // The interface country (the active country of the translations) and the user's requirement
    // setup taken from that country's defaults.
    void useInterfaceCountry(int country)
    {
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        (void)test.context.LanguageOrganizer->AddCountry(country);
        test.context.LanguageOrganizer->SetActiveCountry(country);
        nutrition.UserRequirementSetup.LoadFromCountryEPSelection(nutrition.CountryEPSelections.Selection(country));
        nutrition.UserRequirementSetup.SetSelectedRequirementsCountry(country);
    }

    TestContext test;
    TempDataRoot root;
    NutritionContext &nutrition = Nutrition();
};
