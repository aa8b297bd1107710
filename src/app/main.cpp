#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrel"));
    QApplication::setApplicationVersion(QStringLiteral("3.33"));

    QMainWindow window;
    window.setObjectName(QStringLiteral("mainform"));
    window.setWindowTitle(QStringLiteral("Vandrel 3.33"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
