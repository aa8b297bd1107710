#pragma once

#include <QString>

class THorse;

// The starch and sugar each meal of the horse gives, from every feed but digestive and medical
// ones, as the meal sheet shows it and puts on the clipboard: a whole page with its title.
QString StarchPerMealHtml(const THorse &horse);
