// The program's answers to --help, --version and to arguments it does not know: on the terminal,
// before any window. The program runs without a display, where making its application would end it
// with an error.
#include "foundation/program_version.h"
#include "support/temp_data_root.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
    bool ended = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun RunWithoutDisplay(const QStringList &arguments, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANDREL_PROGRAM), arguments);
    ProgramRun run;
    // A bound for a program that would not end, not a wait for something to happen.
    run.ended = program.waitForFinished(60000);
    if (!run.ended) {
        program.kill();
        program.waitForFinished();
    }
    run.exitStatus = program.exitStatus();
    run.exitCode = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

} // namespace

TEST(ProgramCommandLine, HelpAndVersionAnswerOnTheTerminalAndEndWithoutAWindow)
{
    const TempDataRoot home;
    const QString version = QStringLiteral("Vandrel ") + ProgramVersionText() + QLatin1Char('\n');
    const struct
    {
        QStringList arguments;
        bool help;
    } cases[] = {
        {{QStringLiteral("--help")}, true},
        {{QStringLiteral("-h")}, true},
        {{QStringLiteral("--version")}, false},
        {{QStringLiteral("-v")}, false},
        // Qt's own options may come with them, with one dash or two, their values too.
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")}, false},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("-reverse"), QStringLiteral("-v")}, false},
        {{QStringLiteral("--qwindowtitle"), QStringLiteral("--bogus"), QStringLiteral("-stylesheet=a.qss"),
          QStringLiteral("-widgetcount"), QStringLiteral("--help")},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunWithoutDisplay(c.arguments, home.path());
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        if (c.help) {
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: ") + QStringLiteral(VANDREL_PROGRAM)))
                << run.out.toStdString();
            for (const char *option : {"-h, --help", "-v, --version", "feeding of horses", "-platform"})
                EXPECT_TRUE(run.out.contains(QLatin1String(option))) << option << '\n' << run.out.toStdString();
        } else {
            EXPECT_EQ(run.out, version);
        }
    }
}

// A mistyped option, one the program does not have or a file name is refused with one line that
// names it as typed and points to --help, with status 2 and no window.
TEST(ProgramCommandLine, AnArgumentTheProgramDoesNotKnowIsRefusedOnTheTerminal)
{
    const TempDataRoot home;
    const struct
    {
        QStringList arguments;
        const char *refusal;
    } cases[] = {
        {{QStringLiteral("--verison")}, "unknown option '--verison'"},
        {{QStringLiteral("--bogus")}, "unknown option '--bogus'"},
        {{QStringLiteral("-bogus"), QStringLiteral("--version")}, "unknown option '-bogus'"},
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, "unknown option '--bogus'"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help=all")},
         "unknown option '--help=all'"},
        {{QStringLiteral("Stables.xml")}, "unexpected argument 'Stables.xml'"},
        // A Qt option that ends the line without its value.
        {{QStringLiteral("-style")}, "option '-style' needs a value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunWithoutDisplay(c.arguments, home.path());
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_EQ(run.err,
                  QStringLiteral("vandrel: ") + QLatin1String(c.refusal)
                      + QStringLiteral("\nTry 'vandrel --help' for the options it knows.\n"));
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}
