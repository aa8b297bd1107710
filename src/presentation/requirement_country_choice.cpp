/*
 * Switches the shared requirement setup to the energy and protein selection of a country, looked
 * up by its code, and gives back the name of the country now selected.
 */
#include "presentation/requirement_country_choice.h"

#include "foundation/countries.h"
#include "nutrition/nutrition_context.h"

QString ChooseRequirementCountry(const QString &countryName)
{
    NutritionContext &nutrition = Nutrition();
    nutrition.UserRequirementSetup.LoadFromCountryEPSelection(
        nutrition.CountryEPSelections.Selection(CountryCodeOfName(countryName)));
    return nutrition.UserRequirementSetup.ReportUserRequirementSetup();
}

QString ChosenRequirementCountryName()
{
    return CountryName(Nutrition().UserRequirementSetup.SelectedRequirementsCountry());
}
