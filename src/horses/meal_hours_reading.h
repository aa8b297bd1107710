#pragma once

#include <QStringList>
#include <pugixml.hpp>

// The meal times of a MealHours element (a stable's or a horse's), one per child element, each in
// whole seconds after midnight. A time that is no whole number of a day's seconds
// (OutsideRange::MealSecondOfDay) keeps its meal, at midnight ("0"), and is added to the problems
// (when given) as "Item <n>: <reason>", n counting the meals from 1.
QStringList ReadMealHours(const pugi::xml_node &node, QStringList *problems);
