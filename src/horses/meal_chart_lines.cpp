#include "horses/meal_chart_lines.h"

#include "foundation/number_text.h"
#include "horses/ration_lines.h"
#include "nutrition/feed.h"
#include "nutrition/feed_info.h"

std::vector<TMealChartLine> MealChartLines(const THorse &horse)
{
    std::vector<TMealChartLine> lines;
    for (const TRationLine &ration : RationLines(horse)) {
        TFeedInfo slots = *ration.Info;
        slots.SetTempMealAllocation();
        TMealChartLine line{ration.FeedID, ration.Feed, {}};
        for (int meal = 0; meal < TFeedInfo::MaxMeals; ++meal)
            line.Meals[meal] = slots.MealAllocation(meal);
        lines.push_back(line);
    }
    return lines;
}

QString MealAmountText(const TFeed &feed, double kilos, TMealAmountForm form)
{
    if (kilos == 0)
        return QString();
    if (IsGivenInGrams(feed)) {
        const QString grams = FormatFloatPadded(kilos * 1000, 5, 0);
        return (form == TMealAmountForm::Padded ? grams : grams.trimmed()) + QLatin1Char('g');
    }
    const int decimals = RoughageFeeds.contains(feed.FeedType) ? 1 : 2;
    return FloatToFixedText(kilos, 15, decimals).trimmed();
}
