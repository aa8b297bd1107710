#pragma once

#include "foundation/clock.h"

#include <QByteArray>
#include <QtGlobal>
#include <ctime>
#include <optional>

// Sets the process's time zone (a zone name or a POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3")
// for the lifetime of the guard. The clock's kept offset is dropped on both changes, so that no
// read depends on the zone of a test that ran before.
class ZoneGuard
{
public:
    explicit ZoneGuard(const char *zone)
    {
        if (qEnvironmentVariableIsSet("TZ"))
            FPrevious = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        Clock::forgetLocalOffset();
    }
    ~ZoneGuard()
    {
        if (FPrevious)
            qputenv("TZ", *FPrevious);
        else
            qunsetenv("TZ");
        tzset();
        Clock::forgetLocalOffset();
    }
    ZoneGuard(const ZoneGuard &) = delete;
    ZoneGuard &operator=(const ZoneGuard &) = delete;

private:
    std::optional<QByteArray> FPrevious;
};
