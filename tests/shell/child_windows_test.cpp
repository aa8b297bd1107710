#include "shell/child_windows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// A child whose contents ask for more room than the area has, but can do with less.
class WideChild : public QLabel
{
public:
    QSize sizeHint() const override { return {1000, 700}; }
    QSize minimumSizeHint() const override { return {100, 80}; }
};

} // namespace

TEST(ChildWindows, CascadedWindowsStayInsideTheAreaWhereTheirContentsAllow)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    for (int i = 0; i < 3; ++i)
        area.addSubWindow(new WideChild)->show();
    CascadeChildWindows(area);
    const QRect room(QPoint(0, 0), area.viewport()->size());
    const QList<QMdiSubWindow *> windows = area.subWindowList();
    ASSERT_EQ(windows.size(), 3);
    for (QMdiSubWindow *window : windows)
        EXPECT_TRUE(room.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y() << " "
                                                       << window->width() << "x" << window->height();
    // Still cascaded: each window starts below and right of the one before.
    EXPECT_LT(windows[0]->geometry().topLeft().x(), windows[2]->geometry().topLeft().x());
}

// Windows that need more than their share of the area keep their least size and stay inside it;
// those that fit lie side by side.
TEST(ChildWindows, TiledWindowsStayInsideTheArea)
{
    struct Case
    {
        QSize minimum;
        bool sideBySide;
    } cases[] = {{{100, 80}, true}, {{400, 300}, false}};
    for (const Case &c : cases) {
        QMdiArea area;
        area.resize(600, 400);
        area.show();
        for (int i = 0; i < 3; ++i) {
            auto *child = new QLabel;
            child->setMinimumSize(c.minimum);
            area.addSubWindow(child)->show();
        }
        const QRect room(QPoint(0, 0), area.viewport()->size());
        TileChildWindows(area);
        EXPECT_EQ(area.size(), QSize(600, 400)) << "the area keeps its size";
        const QList<QMdiSubWindow *> windows = area.subWindowList(QMdiArea::CreationOrder);
        for (QMdiSubWindow *window : windows)
            EXPECT_TRUE(room.contains(window->geometry()))
                << c.minimum.width() << ": " << window->geometry().x() << "," << window->geometry().y() << " "
                << window->width() << "x" << window->height();
        EXPECT_EQ(!windows[0]->geometry().intersects(windows[1]->geometry()), c.sideBySide);
    }
}
