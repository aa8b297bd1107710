#pragma once

#include <QString>
#include <QStringList>

class THorse;

// The status of a horse: what drives its requirements at the moment (category, blood type, last
// body weight, and the facts behind the category), on the clock's today.

// Appends the status lines of the horse window: the category's name, then for a young horse its
// birth date and own gain and a line with its expected adult weight; for a training horse its
// training text; for a pregnant mare the pregnancy month and training text; for a lactating mare
// the lactation month.
void StatusInfo(const THorse &horse, QStringList &lines);
// The framed three-row table that heads the ration, requirement and body-weight reports: horse
// type (category - blood type), the last body weight with its date, and the further information.
// With TaMedGrovformelding the further information ends with the remark on the ration's roughage
// (enough, too little, too much) whenever the ration holds roughage dry matter.
QString StatusInfoAsHTML(const THorse &horse, bool TaMedGrovformelding);
