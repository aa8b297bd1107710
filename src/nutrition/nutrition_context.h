#pragma once

#include "nutrition/brands.h"
#include "nutrition/country_ep_selection.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/requirement_set_in_use.h"
#include "nutrition/requirement_system.h"
#include "nutrition/user_requirement_setup.h"
#include "nutrition/user_settings.h"
#include "nutrition/vandrel_utilities.h"

// The program-wide instances of the nutrition layer. The application context owns one
// (AppContext::Nutrition; the foundation layer cannot name these classes, so it holds the context
// without knowing its type) and Nutrition() reaches it. A test that builds a fresh AppContext
// (TestContext) gets a fresh nutrition context with it on first use.
//
// Every member exists as long as the context, empty until its start-up step fills it
// (nutrition/nutrition_boot.h). The windows change them in place, never replace them, so a reference handed
// out stays valid for the whole run.
class NutritionContext
{
public:
    NutritionContext() = default;
    NutritionContext(const NutritionContext &) = delete;
    NutritionContext &operator=(const NutritionContext &) = delete;

    // The defaults of every country, fixed from the start (GCountryEPSelections).
    const T3CountryEPSelections CountryEPSelections;
    // The user's requirement system and energy and protein outputs (GUserRequirementSetup).
    T3UserRequirementSetup UserRequirementSetup;
    // Names, units, decimals and order of the nutrients (GNutrientOrganizer).
    TNutrientOrganizer NutrientOrganizer{&UserRequirementSetup};
    // The requirement sets with their factors (GVandrelUtilities) and the set in use
    // (GHorseRequirement), which points into them.
    TVandrelUtilities VandrelUtilities;
    TRequirementSetInUse HorseRequirement;
    // The equations of every requirement system (GRequirementSystem).
    T3RequirementSystem RequirementSystem;
    // The user's choice of nutrients in reports and graphs (GUserSettings).
    TUserSettings UserSettings;
    // The brand catalogue (GBrands).
    TBrands GBrands;
    // The three feed collections (GGlobalFeedCollection, GUserFeedCollection, GFeedCollection).
    TFeedSystem FeedSystem{GBrands};
    // The user has been told that requirements cannot be computed without a requirement catalogue;
    // the message is shown once per run, not at every requirement asked for.
    bool NoRequirementSystemTold = false;
};

// The nutrition context of the current application context, made on first use. Without any
// application context (command-line tools) one context of the process answers.
NutritionContext &Nutrition();
