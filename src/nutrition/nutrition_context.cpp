#include "nutrition/nutrition_context.h"

#include "foundation/app_context.h"

NutritionContext &Nutrition()
{
    static NutritionContext withoutContext;
    AppContext *context = AppContext::current();
    if (!context)
        return withoutContext;
    if (!context->Nutrition)
        context->Nutrition = std::make_shared<NutritionContext>();
    return *context->Nutrition;
}
