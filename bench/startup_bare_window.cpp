// The yardstick of the start-up benchmark: a bare Qt program that shows an empty QMainWindow and
// says "main window shown" on its error output when the window first appears.
#include <QApplication>
#include <QMainWindow>
#include <QShowEvent>
#include <cstdio>

namespace {
class BareWindow : public QMainWindow
{
protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        std::fputs("main window shown\n", stderr);
        std::fflush(stderr);
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(1024, 700);
    window.show();
    return application.exec();
}
