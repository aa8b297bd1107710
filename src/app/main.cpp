#include "shell/shell.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QApplication::setApplicationVersion(QStringLiteral("3.33"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vandrel.svg")));
    return RunVandrel(application);
}
