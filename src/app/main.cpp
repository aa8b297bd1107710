#include "shell/shell.h"

#include "foundation/program_version.h"
#include "platform/font_database_preload.h"
#include "platform/huge_page_heap.h"
#include "widgets/deferred_icon.h"
#include "widgets/deferred_standard_icons.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

// Answers --help and --version on the terminal, before the start makes the application or needs a
// display; the status to end with, or none when the program starts. Every other argument is left to
// the start: Qt takes its own options (-platform, -style, ...), which are read here as unknown long
// options, so that a single dash never makes "-reverse" a version request. The terminal's texts are
// English: the user's language is known only once the data folders are read.
std::optional<int> AnswerCommandLine(int &argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt;
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Vandrel plans the feeding of horses: stables, horses, feed lists and rations, each "
                       "horse's nutrient requirements and its ration's supply.\n"
                       "The options every Qt program accepts, such as -platform, are accepted too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's name and version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    (void)parser.parse(arguments);
    if (parser.isSet(help)) {
        // The help's usage line names the program as it was called.
        const QCoreApplication core(argc, argv);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(qPrintable(QStringLiteral("Vandrel ") + ProgramVersionText() + QLatin1Char('\n')), stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    // The fonts are read while the start makes the application and builds its windows, up to
    // their first text.
    FontDatabasePreload fonts;
    // The memory that the start takes till its main window is shown comes in large pages: fewer
    // traps into the system.
    BackHeapWithHugePages(4 << 20);
    QApplication application(argc, argv);
    fonts.ApplicationMade();
    InstallDeferredStandardIconStyle();
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QApplication::setApplicationVersion(ProgramVersionText());
    // Read when a window first needs it: the vector picture's reader is loaded then.
    QApplication::setWindowIcon(DeferredFileIcon(QStringLiteral(":/vandrel.svg")));
    // The desktop entry the session shows for the program's windows (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Vandrel"));
    const int status = RunVandrel(application, &fonts);
    // The reading uses the application: it ends first, also on a run that stopped early.
    fonts.Finish();
    return status;
}
