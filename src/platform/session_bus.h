#pragma once

#include <QString>

// Whether a D-Bus session bus can be reached without starting one: its address is given
// (busAddress, the value of DBUS_SESSION_BUS_ADDRESS), the user's runtime folder holds its socket
// ("bus"), or the home folder keeps the address of a bus an earlier program started for this
// display (".dbus/session-bus/"). When none of these holds, asking the bus means starting one
// first, which costs a process start and yields a bus that offers no service.
bool SessionBusReachable(const QString &busAddress, const QString &runtimeFolder, const QString &homeFolder);

// A global menu bar is offered through the session bus. Without a session bus to reach, none is
// there: menu bars are drawn in their windows straight away, without starting a bus to ask first.
// Called before the first menu bar is made.
void KeepMenuBarsInWindowsWithoutSessionBus();
