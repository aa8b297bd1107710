#pragma once

#include "foundation/vandrel_date.h"

#include <QDate>

// The fixed "today" of the horse tests that read the calendar.
inline const QDate TodayDate(2021, 6, 10);

// A calendar day as the program's date number.
inline TDateTime day(int y, int m, int d)
{
    return QDateToDateTime(QDate(y, m, d));
}
