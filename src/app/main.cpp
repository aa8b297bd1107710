#include "shell/shell.h"

#include "foundation/program_version.h"
#include "platform/font_database_preload.h"
#include "widgets/deferred_standard_icons.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The font list is read while the start builds its windows, up to their first text.
    const FontDatabasePreload fonts;
    InstallDeferredStandardIconStyle();
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QApplication::setApplicationVersion(ProgramVersionText());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vandrel.svg")));
    // The desktop entry the session shows for the program's windows (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.vandrel.Vandrel"));
    return RunVandrel(application);
}
