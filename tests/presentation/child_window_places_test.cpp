// Where Tile and Cascade put the child windows: inside the room, never below a window's least
// size, side by side where the room allows, stepped where it does not.
#include "shell/child_window_places.h"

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

TEST(TiledPlaces, LayTheWindowsSideBySideWhereTheirLeastSizesAllow)
{
    const struct
    {
        const char *what;
        std::vector<QSize> least;
        bool sideBySide;
    } cases[] = {
        {"three small windows", {{200, 150}, {200, 150}, {200, 150}}, true},
        {"two rows of two fit, the square grid does", {{500, 300}, {500, 300}, {500, 300}, {500, 300}}, true},
        {"too tall for two rows: one row of three", {{350, 500}, {350, 500}, {350, 500}}, true},
        {"too wide for two columns: three rows", {{700, 200}, {700, 200}, {700, 200}}, true},
        {"one window wider than its share", {{200, 150}, {900, 150}, {200, 150}}, true},
        {"no grid holds them: inside the room all the same", {{650, 600}, {1015, 615}, {900, 600}}, false},
        {"one window", {{300, 200}}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QRect> places = TiledPlaces(Room, c.least);
        EXPECT_TRUE(InsideAndAtLeast(places, c.least));
        EXPECT_EQ(AnyTwoOverlap(places), !c.sideBySide);
    }
    EXPECT_TRUE(TiledPlaces(Room, {}).empty());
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
