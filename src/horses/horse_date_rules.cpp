#include "horses/horse_date_rules.h"

#include "horses/horse.h"

#include <cmath>

TDateTime YoungHorseBirthDateLimit()
{
    return YoungHorseBirthDateLimit(Today());
}

TDateTime YoungHorseBirthDateLimit(TDateTime today)
{
    return today - 1095;
}

bool IsInvalidYoungHorseBirthDate(TDateTime date)
{
    return date <= YoungHorseBirthDateLimit() || date >= Now();
}

bool IsYoungHorseBirthDate(TDateTime date)
{
    return date > YoungHorseBirthDateLimit();
}

TDateTime EarliestPlausibleMatingDate()
{
    return Now() - 375;
}

bool IsImplausibleMatingDate(TDateTime date)
{
    return date > Now() + 1 || date < EarliestPlausibleMatingDate();
}

bool IsImplausibleFoalingDate(TDateTime date)
{
    return date > Now() + 1 || date < Now() - 500;
}

bool IsMatingTooSoonAfterFoaling(TDateTime mating, TDateTime foaling)
{
    return mating <= foaling + 7;
}

TDateTime EarliestNewMatingDate(TDateTime foaling)
{
    return foaling + 8;
}

int MonthNumberSince(TDateTime date, TDateTime today)
{
    return int(std::trunc((today - date) / THorse::DaysPerMonth)) + 1;
}

bool IsDateOrderValid(TDateTime a, TDateTime b)
{
    return a < b || (a == NoDate && b == NoDate);
}

bool IsDateWithinPeriod(TDateTime start, TDateTime end)
{
    const TDateTime today = Today();
    return start <= today && today < end;
}
