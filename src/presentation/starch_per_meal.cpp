/*
 * Renders starch and sugar per meal by passing both nutrient names to NutrientIntakePerMealAsHtml.
 */
#include "presentation/starch_per_meal.h"

#include "horses/meal_chart.h"

QString StarchPerMealHtml(const THorse &horse)
{
    return NutrientIntakePerMealAsHtml(horse, {QStringLiteral("Starch"), QStringLiteral("Sugar")}, NonMedicalFeeds,
                                       true, true);
}
