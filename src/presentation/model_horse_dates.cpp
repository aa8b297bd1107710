/*
 * Moves the dates of model horses along with the calendar so that their ages stand still. Each run
 * measures from FCreatedDate and then sets it to today, so a second run on the same day moves
 * nothing by a day.
 */
#include "presentation/model_horse_dates.h"

#include "horses/horse.h"
#include "horses/stable.h"

#include <cmath>

namespace {

// The date as many whole days before today as it lay before the created date.
void Shift(TDateTime &date, TDateTime created, TDateTime today)
{
    // A birth date 100 days before the created date ends up 100 days before today.
    if (date != NoDate)
        date = today - std::round(created - DateOf(date));
}

} // namespace

void KorrigerModellHester(const std::vector<TStable *> &stables, TDateTime today)
{
    today = DateOf(today);
    for (TStable *stable : stables) {
        if (!stable || !stable->IsModelHorseStable())
            continue;
        for (const auto &[key, horse] : stable->HorseCollection.Horses()) {
            if (horse->IsArchived() || horse->FCreatedDate == NoDate)
                continue;
            const TDateTime created = DateOf(horse->FCreatedDate);
            TAnimalData &data = horse->Data;
            Shift(data.BirthDate, created, today);
            if (data.AnimalCategory == TAnimalCategory::acPregnant)
                Shift(data.MatingDate, created, today);
            if (data.AnimalCategory == TAnimalCategory::acLactating)
                Shift(data.PartusDate, created, today);
            // Must go with the shifts: with the old created date kept, the next run would measure
            // the moved dates against it and make the horse too young.
            horse->FCreatedDate = today;
        }
    }
}
