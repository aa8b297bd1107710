#include "shell/child_windows.h"

#include "support/painted_pixels.h"
#include "widgets/scrolling_body.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A child whose contents ask for more room than the area has, but can do with less.
class WideChild : public QLabel
{
public:
    QSize sizeHint() const override { return {1000, 700}; }
    QSize minimumSizeHint() const override { return {100, 80}; }
};

// A child whose layout needs that much room: a part of that least size in it.
QWidget *ChildNeeding(QSize needed)
{
    auto *child = new QWidget;
    auto *part = new QWidget(child);
    part->setMinimumSize(needed);
    (new QVBoxLayout(child))->addWidget(part);
    return child;
}

// An area of 600 x 400 with three child windows made by make.
struct ThreeChildren
{
    explicit ThreeChildren(const std::function<QWidget *()> &make)
    {
        area.resize(600, 400);
        area.show();
        for (int i = 0; i < 3; ++i)
            area.addSubWindow(make())->show();
    }
    QRect room() const { return {QPoint(0, 0), area.viewport()->size()}; }
    QList<QMdiSubWindow *> windows() const { return area.subWindowList(QMdiArea::CreationOrder); }

    QMdiArea area;
};

std::string Place(const QMdiSubWindow *window)
{
    const QRect place = window->geometry();
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x"
        + std::to_string(place.height());
}

// Turns the event loop that many times, without waiting.
void Turn(int turns)
{
    for (int turn = 0; turn < turns; ++turn)
        QCoreApplication::processEvents();
}

// Cascades the area's windows and lets the windows behind the front one take their places, each
// in turns of its own.
void CascadeWhole(QMdiArea &area)
{
    CascadeChildWindows(area);
    Turn(10 * int(area.subWindowList().size()));
}

// A child whose pages, of that least size, scroll inside it.
QWidget *ChildScrolling(QSize needed)
{
    auto *child = new QWidget;
    auto *pages = new QWidget;
    pages->setMinimumSize(needed);
    (new QVBoxLayout(child))->addWidget(ScrollingBody(pages, child));
    return child;
}

} // namespace

// Each window starts a step below and right of the one behind it, inside the area, also when the
// windows were given a least size of nearly all of the area: it gives way to what their layout
// needs.
TEST(ChildWindows, CascadedWindowsStepDownAndRightInsideTheArea)
{
    const struct
    {
        const char *what;
        std::function<QWidget *()> make;
    } cases[] = {
        {"contents that can do with less", [] { return new WideChild; }},
        {"contents given a least size of nearly all of the area",
         [] {
             QWidget *child = ChildNeeding({100, 80});
             child->setMinimumSize(570, 350);
             return child;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ThreeChildren children(c.make);
        CascadeWhole(children.area);
        const QList<QMdiSubWindow *> windows = children.windows();
        ASSERT_EQ(windows.size(), 3);
        const int titleBar = windows[0]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows[0]);
        for (int i = 0; i < windows.size(); ++i) {
            EXPECT_TRUE(children.room().contains(windows[i]->geometry())) << Place(windows[i]);
            // A step of a title bar's height at least, so that the title of each window shows.
            if (i > 0) {
                EXPECT_GE(windows[i]->x() - windows[i - 1]->x(), titleBar) << Place(windows[i]);
                EXPECT_GE(windows[i]->y() - windows[i - 1]->y(), titleBar) << Place(windows[i]);
            }
        }
        EXPECT_EQ(children.area.activeSubWindow(), windows.back()) << "the window in front stays in front";
    }
}

// A window given a new size lays out its contents again: the window in front takes its place at
// once, the ones behind it one a turn, front to back. A window minimised or maximised meanwhile
// stays so, and a later cascade or a tiling replaces the waiting part of an earlier cascade.
TEST(ChildWindows, TheWindowsBehindTheFrontOneTakeTheirPlacesOneATurn)
{
    ThreeChildren children([] { return new WideChild; });
    QMdiArea &area = children.area;
    const QList<QMdiSubWindow *> stacked = area.subWindowList(QMdiArea::StackingOrder);
    CascadeWhole(area);
    std::vector<QRect> cascaded;
    for (QMdiSubWindow *window : stacked)
        cascaded.push_back(window->geometry());
    const auto placedCount = [&] {
        int placed = 0;
        for (int i = 0; i < stacked.size(); ++i)
            placed += stacked[i]->geometry() == cascaded[std::size_t(i)];
        return placed;
    };
    const auto unplaceAll = [&] {
        for (QMdiSubWindow *window : stacked)
            window->setGeometry(0, 0, 150, 120);
    };
    unplaceAll();
    CascadeChildWindows(area);
    EXPECT_EQ(stacked.back()->geometry(), cascaded.back()) << "the front window at once";
    EXPECT_EQ(placedCount(), 1);
    int turns = 0;
    for (int placed = 1; placed < 3 && turns < 30; ++turns) {
        QCoreApplication::processEvents();
        EXPECT_LE(placedCount(), placed + 1) << "two windows in one turn";
        placed = placedCount();
        if (placed == 2) {
            EXPECT_EQ(stacked[1]->geometry(), cascaded[1]) << "the one behind the front window first";
        }
    }
    EXPECT_EQ(placedCount(), 3) << "after " << turns << " turns";

    // A window the user minimises or maximises while it waits keeps that state.
    const struct
    {
        const char *what;
        void (QWidget::*show)();
        bool (QWidget::*shown)() const;
    } states[] = {{"minimised", &QWidget::showMinimized, &QWidget::isMinimized},
                  {"maximised", &QWidget::showMaximized, &QWidget::isMaximized}};
    for (const auto &state : states) {
        SCOPED_TRACE(state.what);
        unplaceAll();
        CascadeChildWindows(area);
        (stacked[0]->*state.show)();
        const QRect held = stacked[0]->geometry();
        Turn(30);
        EXPECT_TRUE((stacked[0]->*state.shown)());
        EXPECT_EQ(stacked[0]->geometry(), held);
        stacked[0]->showNormal();
    }

    unplaceAll();
    CascadeChildWindows(area);
    area.setActiveSubWindow(stacked[0]);
    area.resize(500, 300);
    CascadeChildWindows(area);
    const QRect front = stacked[0]->geometry();
    CascadeWhole(area);
    EXPECT_EQ(stacked[0]->geometry(), front) << "the earlier cascade's waiting place is dropped";
    for (QMdiSubWindow *window : stacked)
        EXPECT_TRUE(children.room().contains(window->geometry())) << Place(window);

    unplaceAll();
    CascadeChildWindows(area);
    TileChildWindows(area);
    std::vector<QRect> tiled;
    for (QMdiSubWindow *window : stacked)
        tiled.push_back(window->geometry());
    Turn(30);
    for (int i = 0; i < stacked.size(); ++i)
        EXPECT_EQ(stacked[i]->geometry(), tiled[std::size_t(i)]) << "a tiling after the cascade stays";
}

// A window of its own colour with a framed caption, whose stale pixels would show.
QWidget *ColouredChild(int number)
{
    auto *child = new QLabel(QStringLiteral("Window %1").arg(number));
    child->setFrameStyle(QFrame::Box);
    child->setAutoFillBackground(true);
    QPalette colours = child->palette();
    colours.setColor(QPalette::Window, QColor::fromHsv(number * 70 % 360, 120, 230));
    child->setPalette(colours);
    return child;
}

// A window that opens among others makes the cascade give the ones behind it smaller places. The
// windows in front of one that takes its place are not drawn again, but in the strips it gave up;
// and once all have their places, the area shows what drawing it anew shows.
TEST(ChildWindows, AWindowBehindTakesItsPlaceWithoutDrawingTheWindowsInFrontAgain)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    for (int i = 0; i < 3; ++i)
        area.addSubWindow(ColouredChild(i))->show();
    CascadeWhole(area);
    area.addSubWindow(ColouredChild(3))->show();
    const QList<QMdiSubWindow *> stacked = area.subWindowList(QMdiArea::StackingOrder);
    CascadeChildWindows(area);
    QCoreApplication::processEvents(); // the front window takes its place and is drawn
    PaintedPixels front(*stacked.back());
    CascadeWhole(area);
    // Drawn again wherever the former places of the windows behind it lay, the window and its
    // caption count well over its size; the strips given up, well under.
    const QRect frontPlace = stacked.back()->rect();
    EXPECT_LT(front.count, qint64(frontPlace.width()) * frontPlace.height())
        << "of " << frontPlace.width() << "x" << frontPlace.height();

    const QImage shown = area.screen()->grabWindow(area.winId()).toImage();
    const QImage drawnAnew = area.grab().toImage();
    ASSERT_EQ(shown.size(), drawnAnew.size());
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == drawnAnew.convertToFormat(QImage::Format_RGB32));
}

// Windows lie side by side where their contents' layouts allow: a least size given beyond what the
// layout needs gives way, a fixed size does not; windows that need more than their share keep
// their least size and stay inside the area.
TEST(ChildWindows, TiledWindowsLieSideBySideWhereTheirContentsAllow)
{
    const struct
    {
        const char *what;
        std::function<QWidget *()> make;
        bool sideBySide;
        bool keepsItsSize = false;
    } cases[] = {
        {"contents that need little",
         [] {
             auto *child = new QLabel;
             child->setMinimumSize(100, 80);
             return child;
         },
         true},
        {"a least size beyond what the contents' layout needs",
         [] {
             QWidget *child = ChildNeeding({100, 80});
             child->setMinimumSize(400, 300);
             return child;
         },
         true},
        {"contents whose layout needs more than their share",
         [] {
             return ChildNeeding({400, 300});
         },
         false},
        {"a fixed size",
         [] {
             auto *child = new QLabel;
             child->setFixedSize(400, 300);
             return child;
         },
         false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ThreeChildren children(c.make);
        const QSize contentSize = children.windows().front()->widget()->size();
        TileChildWindows(children.area);
        EXPECT_EQ(children.area.size(), QSize(600, 400)) << "the area keeps its size";
        const QList<QMdiSubWindow *> windows = children.windows();
        for (QMdiSubWindow *window : windows)
            EXPECT_TRUE(children.room().contains(window->geometry())) << Place(window);
        bool overlap = false;
        for (int a = 0; a < windows.size(); ++a)
            for (int b = a + 1; b < windows.size(); ++b)
                overlap = overlap || windows[a]->geometry().intersects(windows[b]->geometry());
        EXPECT_EQ(!overlap, c.sideBySide);
        if (c.keepsItsSize) {
            EXPECT_EQ(windows.front()->widget()->size(), contentSize);
        }
    }
}

// Windows whose pages scroll take cells smaller than their pages, side by side; the grid is the one
// in which they scroll least: pages wide and short lie one below the other, each as wide as the area.
TEST(ChildWindows, TiledWindowsWhosePagesScrollLieInTheGridThatShowsMostOfThem)
{
    ThreeChildren children([] { return ChildScrolling({560, 60}); });
    TileChildWindows(children.area);
    const QList<QMdiSubWindow *> windows = children.windows();
    for (int a = 0; a < windows.size(); ++a) {
        EXPECT_TRUE(children.room().contains(windows[a]->geometry())) << Place(windows[a]);
        EXPECT_EQ(windows[a]->width(), children.room().width()) << Place(windows[a]);
        for (int b = a + 1; b < windows.size(); ++b)
            EXPECT_FALSE(windows[a]->geometry().intersects(windows[b]->geometry()));
    }
}
