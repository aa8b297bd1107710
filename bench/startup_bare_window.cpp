// The yardsticks of the start-up benchmark: a bare Qt program that shows an empty QMainWindow and
// says "main window painted" on its error output once the window has first been drawn, as the
// program says it. With "--one-label"
// the window holds a single label, whose text is laid out when the window is shown: what the first
// text of any window costs (the font list read, a font opened, the text shaped).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {
// Says so from the event loop once the window's first paint, its children's with it, has ended.
class BareWindow : public QMainWindow
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMainWindow::paintEvent(event);
        if (std::exchange(m_painted, true))
            return;
        QTimer::singleShot(0, this, [] {
            std::fputs("main window painted\n", stderr);
            std::fflush(stderr);
        });
    }

private:
    bool m_painted = false;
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
