#include "foundation/clock.h"

namespace {
QDateTime fixedInstant;
}

QDateTime Clock::now()
{
    return fixedInstant.isValid() ? fixedInstant : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setFixed(const QDateTime &instant)
{
    fixedInstant = instant;
}

void Clock::reset()
{
    fixedInstant = QDateTime();
}
