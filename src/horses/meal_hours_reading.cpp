#include "horses/meal_hours_reading.h"

#include "foundation/outside_numbers.h"
#include "foundation/xml_text.h"

#include <optional>

QStringList ReadMealHours(const pugi::xml_node &node, QStringList *problems)
{
    QStringList hours;
    XMLChildTexts(node, &hours);
    for (qsizetype meal = 0; meal < hours.size(); ++meal) {
        QString &hour = hours[meal];
        const std::optional<int> seconds = CheckedWholeNumber(hour, OutsideRange::MealSecondOfDay);
        if (!seconds && problems)
            *problems << RefusedWholeNumberText(QStringLiteral("Item %1").arg(meal + 1), hour,
                                                OutsideRange::MealSecondOfDay);
        // Every reader of a meal time takes the plain digits the program writes.
        const QString plain = QString::number(seconds.value_or(0));
        if (hour != plain)
            hour = plain;
    }
    return hours;
}
