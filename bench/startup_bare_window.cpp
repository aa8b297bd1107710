// The yardsticks of the start-up benchmark: a bare Qt program that shows an empty QMainWindow and
// says "main window shown" on its error output when the window first appears. With "--one-label"
// the window holds a single label, whose text is laid out when the window is shown: what the first
// text of any window costs (the font list read, a font opened, the text shaped).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QShowEvent>
#include <cstdio>
#include <cstring>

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
    if (argc > 1 && std::strcmp(argv[1], "--one-label") == 0)
        window.setCentralWidget(new QLabel(QStringLiteral("Start to main window"), &window));
    window.resize(1024, 700);
    window.show();
    return application.exec();
}
