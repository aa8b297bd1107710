#include "platform/session_bus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool SessionBusReachable(const QString &busAddress, const QString &runtimeFolder, const QString &homeFolder)
{
    if (!busAddress.isEmpty())
        return true;
    if (!runtimeFolder.isEmpty() && QFileInfo::exists(QDir(runtimeFolder).filePath(QStringLiteral("bus"))))
        return true;
    if (homeFolder.isEmpty())
        return false;
    const QDir addresses(QDir(homeFolder).filePath(QStringLiteral(".dbus/session-bus")));
    return addresses.exists() && !addresses.isEmpty(QDir::Files | QDir::NoDotAndDotDot);
}

void KeepMenuBarsInWindowsWithoutSessionBus()
{
    const bool reachable = SessionBusReachable(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                               qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::homePath());
    if (!reachable)
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}
