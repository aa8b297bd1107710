#include "foundation/time_scope.h"

#include "foundation/clock.h"

namespace {
constexpr TDateTime LastMillisecondOfDay = (MSecsPerDay - 1.0) / MSecsPerDay;

QDate mondayOfWeek(const QDate &day)
{
    return day.addDays(1 - day.dayOfWeek());
}

QDate firstOfMonth(const QDate &day)
{
    return QDate(day.year(), day.month(), 1);
}
} // namespace

TDateRange TimeScopeDateRange(TTimeScope scope)
{
    const QDate today = Clock::today();
    const TDateTime todayValue = QDateToDateTime(today);
    switch (scope) {
    case tsToDay:
        return {todayValue, todayValue};
    case tsYesterDay:
        return {todayValue - 1, todayValue - 1};
    case tsThisWeek:
        return {QDateToDateTime(mondayOfWeek(today)), todayValue};
    case tsLastWeek: {
        const TDateTime monday = QDateToDateTime(mondayOfWeek(today));
        return {monday - 7, monday - 1};
    }
    case tsThisMonth:
        return {QDateToDateTime(firstOfMonth(today)), todayValue};
    case tsLastMonth: {
        const TDateTime firstOfThisMonth = QDateToDateTime(firstOfMonth(today));
        return {QDateToDateTime(firstOfMonth(today.addMonths(-1))), firstOfThisMonth - 1 + LastMillisecondOfDay};
    }
    case tsAll:
        return {todayValue - 365, todayValue};
    }
    return {};
}
