#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/prompter.h"

#include <QDate>
#include <QString>

// The questions of a change of a horse's animal category on its properties page.

// An adult horse is not made young: a notice from its category to young, with one Continue button,
// which suggests creating a new horse instead.
PromptQuestion AdultNotMadeYoungNotice(TAnimalCategory adultCategory);
// A young horse turned adult gets the birth date of a five-year-old: the horse's name as caption,
// the new birth date in the text; Yes or Cancel, closing it answers neither.
PromptQuestion YoungTurnsAdultQuestion(const QString &horseName, const QDate &fiveYearsAgo);
