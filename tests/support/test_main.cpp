// The entry point of every test program: a widget application on the offscreen platform,
// with a fixed locale so that numbers and dates format the same on every machine. The standard
// folders are those of Qt's test mode, so that no test can reach the user's own files.
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The leak check at exit scans the dynamic thread-local blocks of the loaded libraries; with this
// glibc it can read a stale block range and crash in its tracer ("Tracer caught signal 11"), after
// every test passed, depending on the memory layout. Those blocks are left unscanned (a leak is
// still found; a block held only there would be reported, never hidden). Options given in
// ASAN_OPTIONS still apply over this one.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
