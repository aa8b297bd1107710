#include "app/program_command_line.h"
#include "shell/shell.h"

#include "foundation/program_version.h"
#include "platform/font_database_preload.h"
#include "platform/huge_page_heap.h"
#include "widgets/deferred_icon.h"
#include "widgets/deferred_standard_icons.h"

#include <QApplication>
#include <optional>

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
