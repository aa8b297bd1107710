#pragma once

#include "foundation/vandrel_date.h"

#include <vector>

class TStable;

// Keeps the model horses at the ages they had when they were made: for every active horse of a
// model-horse stable, the birth date (and the mating date of a pregnant mare, the foaling date of
// a lactating one) moves by the days between the horse's created date and today, and the created
// date becomes today. A horse without a created date, and a date that is not set, are left alone.
void KorrigerModellHester(const std::vector<TStable *> &stables, TDateTime today);
