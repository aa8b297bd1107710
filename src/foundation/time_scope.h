#pragma once

#include "foundation/vandrel_date.h"

// The spans of time that lists and filters offer (in this order).
enum TTimeScope : int {
    tsToDay,
    tsYesterDay,
    tsThisWeek,
    tsLastWeek,
    tsThisMonth,
    tsLastMonth,
    tsAll,
};

struct TDateRange
{
    TDateTime first = NoDate;
    TDateTime last = NoDate;
};

// The first and last date of a time scope, counted from today (the clock's date without time).
// Weeks start on Monday. The last month ends at 23:59:59.999 of its last day; every other
// scope ends at the start of its last day. A value outside the enumeration gives two NoDates.
TDateRange TimeScopeDateRange(TTimeScope scope);
