// Where Tile and Cascade put the child windows: inside the room; tiled side by side, each in a cell
// of its own; cascaded, never below a window's least size, stepped where the room allows.
#include "presentation/child_window_places.h"

#include <gtest/gtest.h>

namespace {

const QSize Room(1100, 640);

::testing::AssertionResult InsideAndAtLeast(const std::vector<QRect> &places, const std::vector<QSize> &least)
{
    if (places.size() != least.size())
        return ::testing::AssertionFailure() << places.size() << " places for " << least.size() << " windows";
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QRect &place = places[i];
        if (!QRect(QPoint(0, 0), Room).contains(place) || place.width() < least[i].width()
            || place.height() < least[i].height())
            return ::testing::AssertionFailure() << "window " << i << " at " << place.x() << "," << place.y() << " "
                                                 << place.width() << "x" << place.height();
    }
    return ::testing::AssertionSuccess();
}

bool AnyTwoOverlap(const std::vector<QRect> &places)
{
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b)
            if (places[a].intersects(places[b]))
                return true;
    return false;
}

// Each window has a cell of its own: the cells never overlap and fill the room. Where the room
// holds the windows' least sizes, every cell holds its window's; where it does not, a window scrolls
// inside a smaller cell.
TEST(TiledPlaces, GiveEachWindowACellOfItsOwnThatFillsTheRoom)
{
    const struct
    {
        const char *what;
        std::vector<QSize> least;
        bool allFit;
    } cases[] = {
        {"three small windows", {{200, 150}, {200, 150}, {200, 150}}, true},
        {"two rows of two fit, the square grid does", {{500, 300}, {500, 300}, {500, 300}, {500, 300}}, true},
        {"too tall for two rows: one row of three", {{350, 500}, {350, 500}, {350, 500}}, true},
        {"too wide for two columns: three rows", {{700, 200}, {700, 200}, {700, 200}}, true},
        {"one window wider than its share", {{200, 150}, {900, 150}, {200, 150}}, true},
        {"no grid holds them", {{650, 600}, {1015, 615}, {900, 600}}, false},
        {"a large stable window, a feed list and a small horse window", {{900, 560}, {700, 500}, {450, 300}}, false},
        {"four that need most of the room", {{800, 500}, {700, 450}, {600, 400}, {500, 300}}, false},
        {"one window", {{300, 200}}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QRect> places = TiledPlaces(Room, c.least);
        ASSERT_EQ(places.size(), c.least.size());
        EXPECT_FALSE(AnyTwoOverlap(places));
        long long area = 0;
        for (const QRect &place : places) {
            EXPECT_TRUE(QRect(QPoint(0, 0), Room).contains(place));
            area += (long long)(place.width()) * place.height();
        }
        EXPECT_EQ(area, (long long)(Room.width()) * Room.height()) << "the cells fill the room";
        if (c.allFit)
            EXPECT_TRUE(InsideAndAtLeast(places, c.least));
    }
    EXPECT_TRUE(TiledPlaces(Room, {}).empty());
}

// A window that needs more than an even share keeps its least width; the others share the rest.
TEST(TiledPlaces, AWindowWiderThanItsShareKeepsItsLeastWidth)
{
    EXPECT_EQ(TiledPlaces(Room, {{200, 150}, {900, 150}, {200, 150}}),
              (std::vector<QRect>{QRect(0, 0, 200, 320), QRect(200, 0, 900, 320), QRect(0, 320, 1100, 320)}));
}

// Where no grid holds the windows, the one that leaves out least of them is taken, and the windows
// of a row too wide for them share it in proportion to their least widths.
TEST(TiledPlaces, WindowsTooLargeForTheRoomShareItByTheirLeastSizes)
{
    EXPECT_EQ(TiledPlaces(Room, {{900, 300}, {300, 300}, {1100, 300}}),
              (std::vector<QRect>{QRect(0, 0, 825, 320), QRect(825, 0, 275, 320), QRect(0, 320, 1100, 320)}));
}

// Three windows of a grid of two columns: two share the top row, the third fills the bottom row.
TEST(TiledPlaces, ALastRowWithFewerWindowsSharesItsWidthAmongThem)
{
    EXPECT_EQ(TiledPlaces(Room, {{100, 100}, {100, 100}, {100, 100}}),
              (std::vector<QRect>{QRect(0, 0, 550, 320), QRect(550, 0, 550, 320), QRect(0, 320, 1100, 320)}));
}

TEST(CascadedPlaces, StepEachWindowDownAndRightInsideTheRoom)
{
    const struct
    {
        const char *what;
        std::vector<QSize> least;
        QPoint step;
    } cases[] = {
        {"small windows take whole steps", {{200, 150}, {200, 150}, {200, 150}}, {24, 24}},
        {"windows of nearly the room's size take smaller steps", {{1000, 600}, {1000, 600}, {1060, 610}}, {20, 15}},
        {"a window as large as the room leaves no step", {{300, 200}, {1100, 640}}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QRect> places = CascadedPlaces(Room, c.least, 24);
        ASSERT_TRUE(InsideAndAtLeast(places, c.least));
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_EQ(places[i].topLeft(), c.step * int(i));
        // All of one size: the room less the steps of the windows after the first.
        EXPECT_EQ(places.back().bottomRight(), QPoint(Room.width() - 1, Room.height() - 1));
    }
}

} // namespace
