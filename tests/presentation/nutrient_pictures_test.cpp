/*
 * These tests check the nutrient pictures by drawing into an image in memory and reading single
 * pixels back. The positions to read come from the same layout functions as the drawing, so they
 * move along with the font and the length of the names. The arithmetic behind the pictures, such
 * as coverage, column ends, segments and legend boxes, is tested separately with plain numbers.
 */
#include "presentation/nutrient_pictures.h"

#include <gtest/gtest.h>

namespace {
const QStringList Legend{"Below", "Optimal", "Above"};

QImage columnsImage(const QList<TNutrientColumn> &rows)
{
    // A format without transparency, so a pixel read back compares equal to an opaque colour.
    QImage image(700, 300, QImage::Format_RGB32);
    DrawNutrientColumns(image, "Columns: Bella", Legend, rows);
    return image;
}

// Half the text height below the top of the row, which lies inside the bar.
int rowMiddle(const TNutrientColumnsLayout &layout, int row)
{
    return layout.FirstRowY + row * layout.RowStep + layout.TextHeight / 2;
}

// Whether any pixel of the name column of the row is drawn in a strong red.
bool nameDrawnRed(const QImage &image, const TNutrientColumnsLayout &layout, int row)
{
    const int top = layout.FirstRowY + row * layout.RowStep;
    for (int y = top; y < top + layout.TextHeight; ++y)
        for (int x = 0; x < layout.NameWidth; ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Thresholds instead of one exact colour, because smoothed letters blend red with the
            // white background.
            if (colour.red() > 200 && colour.green() < 90 && colour.blue() < 90)
                return true;
        }
    return false;
}
} // namespace

TEST(NutrientCoverage, RoundsAndGuardsTheRequirement)
{
    // 30 of 40 is 75 %, and 2 of 3 is 66.7, rounded to 67. A requirement of zero or less gives 0
    // and is never divided by. There is no upper limit here; 2500 % is cut only when drawn.
    EXPECT_EQ(NutrientCoverage(30, 40), 75);
    EXPECT_EQ(NutrientCoverage(1, 3), 33);
    EXPECT_EQ(NutrientCoverage(2, 3), 67);
    EXPECT_EQ(NutrientCoverage(5, 0), 0);
    EXPECT_EQ(NutrientCoverage(5, -1), 0);
    EXPECT_EQ(NutrientCoverage(25, 1), 2500);
}

TEST(NutrientColumnEnd, LinearThenLogarithmicAndCapped)
{
    const struct
    {
        int coverage;
        // With the start at 10, each percent takes 2 px up to 100 %, which ends at 210. Beyond
        // that a tenfold coverage takes another 200 px: 200 % adds 200 x log10(2) = 60 and ends at
        // 270. From 1000 % on the end stays at 410, and a negative coverage stays at the start.
        int end;
    } cases[] = {{0, 10}, {50, 110}, {99, 208}, {100, 210}, {200, 270}, {500, 350}, {1000, 410}, {2500, 410}, {-5, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(NutrientColumnEnd(c.coverage, 10), c.end) << c.coverage;
}

TEST(NutrientColumnsPicture, BarsEndAtTheirMarksInTheirFlagColours)
{
    const QList<TNutrientColumn> rows{{"Calcium", 75, fcRed}, {"Energy", 100, fcGreen}, {"Iron", 2500, fcYellow}};
    const QImage image = columnsImage(rows);
    // Needs the same names as the rows, since the width of the name column and with it X0 depend
    // on them.
    const TNutrientColumnsLayout layout = NutrientColumnsLayout({"Calcium", "Energy", "Iron"});
    // calcium: red up to 0 % + 150 px, white beyond
    EXPECT_EQ(image.pixelColor(layout.X0 + 149, rowMiddle(layout, 0)), NutrientPictures::Red);
    EXPECT_EQ(image.pixelColor(layout.X0 + 152, rowMiddle(layout, 0)), QColor(Qt::white));
    // energy at 100 % ends on the red line
    EXPECT_EQ(image.pixelColor(layout.X100 - 1, rowMiddle(layout, 1)), NutrientPictures::Green);
    // The line of 100 % covers this one column, so the green bar is visible only up to the pixel
    // before it.
    EXPECT_EQ(image.pixelColor(layout.X100, rowMiddle(layout, 1)), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(layout.X100 + 2, rowMiddle(layout, 1)), QColor(Qt::white));
    // 2500 % stops at the 1000 % mark
    const int mark1000 = NutrientColumnEnd(1000, layout.X0);
    // Read 2 px to either side of the mark, which keeps the check clear of the edge itself.
    EXPECT_EQ(image.pixelColor(mark1000 - 2, rowMiddle(layout, 2)), NutrientPictures::Yellow);
    EXPECT_EQ(image.pixelColor(mark1000 + 2, rowMiddle(layout, 2)), QColor(Qt::white));
}

TEST(NutrientColumnsPicture, NoSupplyIsMarkedRedWhereNoDataStaysBlank)
{
    // Chloride and sodium both have coverage 0 and differ only in their flag: red means no supply
    // and is marked, unknown means no data and is left blank. Calcium shows that a red name
    // follows the flag, also where there is a bar.
    const QList<TNutrientColumn> rows{
        {"Chloride", 0, fcRed}, {"Sodium", 0, fcUnknown}, {"Calcium", 75, fcRed}, {"Energy", 100, fcGreen}};
    const QImage image = columnsImage(rows);
    const TNutrientColumnsLayout layout = NutrientColumnsLayout({"Chloride", "Sodium", "Calcium", "Energy"});
    const struct
    {
        int row;
        bool redName;
        QColor atZero; // just right of the 0 % line
    } cases[] = {{0, true, NutrientPictures::Red},
                 {1, false, Qt::white},
                 {2, true, NutrientPictures::Red},
                 {3, false, NutrientPictures::Green}};
    for (const auto &c : cases) {
        EXPECT_EQ(nameDrawnRed(image, layout, c.row), c.redName) << c.row;
        EXPECT_EQ(image.pixelColor(layout.X0 + 1, rowMiddle(layout, c.row)), c.atZero) << c.row;
    }
    // The mark of no supply stays a short stub.
    EXPECT_EQ(image.pixelColor(layout.X0 + 8, rowMiddle(layout, 0)), QColor(Qt::white));
}

TEST(NutrientColumnsPicture, LegendBoxesStandAtTheirPlaces)
{
    const QImage image = columnsImage({{"Calcium", 75, fcRed}});
    const TNutrientColumnsLayout layout = NutrientColumnsLayout({"Calcium"});
    // Two pixels down, to be inside the boxes and off their upper edge.
    const int y = layout.LegendBoxY + 2;
    const int L = layout.NameWidth;
    // The red box is read near both its ends, at 11 and 89, and the gap behind it at 100; green
    // and yellow follow 150 px apart.
    EXPECT_EQ(image.pixelColor(L + 11, y), NutrientPictures::Red);
    EXPECT_EQ(image.pixelColor(L + 89, y), NutrientPictures::Red);
    EXPECT_EQ(image.pixelColor(L + 161, y), NutrientPictures::Green);
    EXPECT_EQ(image.pixelColor(L + 311, y), NutrientPictures::Yellow);
    EXPECT_EQ(image.pixelColor(L + 100, y), QColor(Qt::white));
}

TEST(NutrientPictures, FeedColoursFollowTheOrderAndRepeatOliveFrom14On)
{
    // The feeds 0 to 13 have their own places in the order; later ones share olive, so an index
    // past the end is allowed.
    EXPECT_EQ(NutrientPictures::FeedColour(0), QColor(0x008000));
    EXPECT_EQ(NutrientPictures::FeedColour(13), QColor(0x20B2AA));
    EXPECT_EQ(NutrientPictures::FeedColour(14), QColor(0x808000));
    EXPECT_EQ(NutrientPictures::FeedColour(15), QColor(0x808000));
}

TEST(ContributionSegments, SplitTheBarByShareAndGuardAZeroIntake)
{
    // Shares of 1 and 3 split 300 px into 75 and 225, so the first segment runs from 100 to 175
    // and the second from there to 400. Each starts where the one before ends, so no gap appears.
    const QList<QPair<int, int>> segments = ContributionSegments({1, 3}, 100, 300);
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0], qMakePair(100, 175));
    EXPECT_EQ(segments[1], qMakePair(175, 400));
    // A total of zero would be a division by zero, so there are no segments at all.
    EXPECT_TRUE(ContributionSegments({0, 0}, 100, 300).isEmpty());
    EXPECT_TRUE(ContributionSegments({}, 100, 300).isEmpty());
}

TEST(FeedLegend, WrapsWhenTheNextEntryWouldPassTheWidth)
{
    const QFont font = NutrientPictures::Font();
    const QStringList texts{"  2.0 kg Hay", "  1.5 kg Oats", "  0.050 kg Mineral mix"};
    const QList<QRect> wide = FeedLegendRects(texts, 2000, font);
    ASSERT_EQ(wide.size(), 3);
    EXPECT_EQ(wide[2].top(), 20);
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the width. The
    // further 20 px are too few for the third entry.
    const int width = wide[1].right() + 1 + 20; // room for two entries only
    const QList<QRect> narrow = FeedLegendRects(texts, width, font);
    EXPECT_EQ(narrow[1].top(), 20);
    // The third goes to the next line, under the first two, from the left.
    EXPECT_GT(narrow[2].top(), narrow[0].bottom());
    EXPECT_GT(narrow[2].top(), narrow[1].bottom());
    EXPECT_EQ(narrow[2].left(), 5);
}

TEST(NutrientContributionPicture, SegmentsAndLegendBoxesTakeTheFeedColours)
{
    QImage image(600, 300, QImage::Format_RGB32);
    const QStringList legend{"  2.0 kg Hay", "  1.0 kg Oats"};
    // Calcium's 10 and 20 split the bar one to two, so the pixel at +50 belongs to the first feed
    // and the one at +250 to the second.
    const QList<TContributionRow> rows{{"Calcium", fcRed, "75%", "30.0 g", {10, 20}},
                                       {"Zinc", fcGreen, "0%", "0.0 mg", {0, 0}}};
    DrawNutrientContributions(image, "Contribution", legend, rows);
    const int B = ContributionBarStart({"Calcium", "Zinc"});
    // The first row starts below the legend, whose height depends on how the entries wrap at the
    // image width of 600.
    const int y = ContributionFirstRowY(legend, 600) + 5;
    EXPECT_EQ(image.pixelColor(B + 50, y), NutrientPictures::FeedColour(0));
    EXPECT_EQ(image.pixelColor(B + 250, y), NutrientPictures::FeedColour(1));
    // Zero intake: no bar below the first row's, and no crash.
    int belowFirstBar = y;
    // Walks down to the end of the first bar, stopping at the image border at the latest. Below it
    // neither feed colour may appear in these two columns, which shows that the zinc row drew no
    // bar.
    while (belowFirstBar < image.height() && image.pixelColor(B + 50, belowFirstBar) == NutrientPictures::FeedColour(0))
        ++belowFirstBar;
    for (int row = belowFirstBar; row < image.height(); ++row) {
        ASSERT_NE(image.pixelColor(B + 50, row), NutrientPictures::FeedColour(0)) << row;
        ASSERT_NE(image.pixelColor(B + 250, row), NutrientPictures::FeedColour(1)) << row;
    }
    // The same texts, width and font as in the drawing, so the rectangles match the picture.
    const QList<QRect> boxes = FeedLegendRects(legend, 600, NutrientPictures::Font());
    EXPECT_EQ(image.pixelColor(boxes[1].left() + 3, boxes[1].top() + 3), NutrientPictures::FeedColour(1));
}
