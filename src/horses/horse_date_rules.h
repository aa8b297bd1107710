#pragma once

#include "foundation/vandrel_date.h"

// The date rules the horse window checks its entries with. "Today" is the calendar day, "now" the
// current moment, both from the program's clock.

// Today - 1095 days: a horse born after it is young. Every rule that tells a young horse from an
// adult by its birth date counts from here.
TDateTime YoungHorseBirthDateLimit();
TDateTime YoungHorseBirthDateLimit(TDateTime today);
// The day is on or before the limit, or not in the past.
bool IsInvalidYoungHorseBirthDate(TDateTime date);
bool IsYoungHorseBirthDate(TDateTime date);
// Mating dates are plausible from 375 days before now on.
TDateTime EarliestPlausibleMatingDate();
// More than a day ahead, or before the earliest plausible mating date (mating) or more than 500
// days ago (foaling).
bool IsImplausibleMatingDate(TDateTime date);
bool IsImplausibleFoalingDate(TDateTime date);
// A mating within 7 days after the foaling.
bool IsMatingTooSoonAfterFoaling(TDateTime mating, TDateTime foaling);
// The foaling + 8 days.
TDateTime EarliestNewMatingDate(TDateTime foaling);
// The month number of today counted from the date: whole months of 30.4375 days (the horse's
// month) elapsed, cut toward zero, plus one, so that a date up to a month ahead still gives 1.
// Every month of pregnancy, lactation or age, and every window that shows one, counts with it.
int MonthNumberSince(TDateTime date, TDateTime today);
// A before B, or both unset.
bool IsDateOrderValid(TDateTime a, TDateTime b);
// start <= today < end
bool IsDateWithinPeriod(TDateTime start, TDateTime end);
