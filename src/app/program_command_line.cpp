#include "app/program_command_line.h"

#include "foundation/program_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

// The options the application itself takes from the command line (QGuiApplication, QApplication and
// the X11 platform), each written with one dash or two: those followed by a value, those that stand
// alone, and those that carry their value after "=".
constexpr const char *QtOptionsWithValue[] = {"platform",
                                              "platformpluginpath",
                                              "platformtheme",
                                              "plugin",
                                              "qwindowgeometry",
                                              "qwindowtitle",
                                              "qwindowicon",
                                              "session",
                                              "style",
                                              "stylesheet",
                                              "qmljsdebugger",
                                              "display",
                                              "geometry",
                                              "title",
                                              "icon",
                                              "name",
                                              "visual"};
constexpr const char *QtOptionsAlone[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};
constexpr const char *QtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two dashes; empty for an argument that is no option.
QString OptionName(const QString &argument)
{
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return {};
    return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
}

template <std::size_t N>
bool OneOf(const char *const (&names)[N], const QString &name)
{
    return std::any_of(std::begin(names), std::end(names),
                       [&name](const char *known) { return name == QLatin1String(known); });
}

template <std::size_t N>
bool StartsWithOneOf(const char *const (&prefixes)[N], const QString &name)
{
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&name](const char *prefix) { return name.startsWith(QLatin1String(prefix)); });
}

constexpr const char *ProgramOptions[] = {"h", "help", "v", "version"};

struct TProgramArguments
{
    QStringList Own;      // the program's own arguments, its name first
    QString MissingValue; // a Qt option that ends the line without its value
};

// The arguments with Qt's options and their values taken out.
TProgramArguments WithoutQtOptions(const QStringList &arguments)
{
    TProgramArguments program;
    program.Own << arguments.value(0);
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        const QString name = OptionName(argument);
        if (OneOf(QtOptionsWithValue, name)) {
            if (++index == arguments.size())
                program.MissingValue = argument;
        } else if (!OneOf(QtOptionsAlone, name) && !StartsWithOneOf(QtOptionsWithEquals, name)) {
            program.Own << argument;
        }
    }
    return program;
}

// Why the program cannot start on these arguments, naming the first argument it does not know as it
// was typed; empty when it can.
QString Refusal(const TProgramArguments &arguments)
{
    if (!arguments.MissingValue.isEmpty())
        return QStringLiteral("option '%1' needs a value").arg(arguments.MissingValue);
    for (qsizetype index = 1; index < arguments.Own.size(); ++index) {
        const QString &argument = arguments.Own.at(index);
        const QString name = OptionName(argument);
        if (name.isEmpty())
            return QStringLiteral("unexpected argument '%1'").arg(argument);
        if (!OneOf(ProgramOptions, name))
            return QStringLiteral("unknown option '%1'").arg(argument);
    }
    return {};
}

void PrintTo(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text), stream);
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt;
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const QString program = QFileInfo(arguments.first()).fileName();
    const TProgramArguments own = WithoutQtOptions(arguments);

    QCommandLineParser parser;
    // "-help" and "-version" are read as their long forms, so a single dash never makes "-reverse"
    // a version request.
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
    (void)parser.parse(own.Own);

    const QString refusal = Refusal(own);
    if (!refusal.isEmpty()) {
        PrintTo(stderr,
                program + QStringLiteral(": ") + refusal + QStringLiteral("\nTry '") + program
                    + QStringLiteral(" --help' for the options it knows.\n"));
        return 2;
    }
    if (parser.isSet(help)) {
        // The help's usage line names the program as it was called.
        int coreArgc = argc;
        const QCoreApplication core(coreArgc, argv);
        PrintTo(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        PrintTo(stdout, QStringLiteral("Vandrel ") + ProgramVersionText() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}
