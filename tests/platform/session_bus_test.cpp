// Whether the session bus can be reached without starting one: the address in the environment, the
// socket in the runtime folder, or an address kept in the home folder.

#include "platform/session_bus.h"
#include "support/temp_data_root.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// One state of the computer and the expected answer. An empty address stands for an unset one, and
// runtimeFolderGiven false hands over an empty folder name even though the folder exists.
struct SessionBusCase
{
    const char *name;
    const char *address;
    bool runtimeFolderGiven;
    bool socketInRuntimeFolder;
    bool addressFileInHome;
    bool reachable;
};

// Each of the first three rows has just one sign of a bus, so each sign must be enough alone. The
// last two have none and must answer false.
const SessionBusCase sessionBusCases[] = {
    {"address given", "unix:path=/run/user/1000/bus", true, false, false, true},
    {"socket in the runtime folder", "", true, true, false, true},
    {"address kept by an earlier start", "", true, false, true, true},
    {"nothing: the bus would have to be started", "", true, false, false, false},
    {"no runtime folder and nothing kept", "", false, false, false, false},
};

TEST(SessionBus, ReachableOnlyWhereABusIsThere)
{
    for (const SessionBusCase &test : sessionBusCases) {
        SCOPED_TRACE(test.name);
        TempDataRoot root;
        const QString runtime = root.filePath(QStringLiteral("run"));
        const QString home = root.filePath(QStringLiteral("home"));
        // Both folders are made in each case, so an empty folder by itself must not count as a
        // bus. Only the file inside it makes the difference.
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.dbus/session-bus")));
        // An empty ordinary file takes the place of the socket, as its presence is what counts
        // here.
        if (test.socketInRuntimeFolder)
            root.write(QStringLiteral("run/bus"), "");
        if (test.addressFileInHome)
            root.write(QStringLiteral("home/.dbus/session-bus/0123456789abcdef-0"), "DBUS_SESSION_BUS_ADDRESS=x\n");
        EXPECT_EQ(
            SessionBusReachable(QString::fromLatin1(test.address), test.runtimeFolderGiven ? runtime : QString(), home),
            test.reachable);
    }
}

// Sets an environment variable for the test's length and puts back what was there.
class SessionBusEnvironmentValue
{
public:
    // The members are set in the order they are declared, before the body changes the variable, so
    // they hold the earlier state. The flag is needed because qgetenv gives an empty array both
    // for an unset variable and for an empty one.
    SessionBusEnvironmentValue(const char *name, const QByteArray &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~SessionBusEnvironmentValue()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

TEST(SessionBus, MenuBarsStayInTheirWindowsOnlyWithoutABus)
{
    TempDataRoot root;
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("run"))));
    // Both variables point into the empty temporary folder, so a bus that really runs on the
    // computer cannot change the outcome.
    SessionBusEnvironmentValue runtime("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toLocal8Bit());
    SessionBusEnvironmentValue home("HOME", root.path().toLocal8Bit());
    const bool before = QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar);
    {
        // Nothing listens at this path: a given address counts as a bus without being tried.
        SessionBusEnvironmentValue address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere/bus");
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
        KeepMenuBarsInWindowsWithoutSessionBus();
        EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    }
    // The earlier object has already put back the computer's own address, so it is replaced again,
    // now by an empty one. With no socket and no kept address either, no bus is left to reach.
    SessionBusEnvironmentValue address("DBUS_SESSION_BUS_ADDRESS", "");
    KeepMenuBarsInWindowsWithoutSessionBus();
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    // The attribute belongs to the whole application, so the earlier value is put back for the
    // tests that follow.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, before);
}

} // namespace
