// The meal chart as HTML, the nutrients per meal and the drawn chart, checked by its geometry.
#include "horses/meal_chart.h"

#include "foundation/html_fragments.h"
#include "nutrition/feed.h"

#include "ration_report_horse.h"

#include <QImage>
#include <cmath>

namespace {

class MealChart : public RationReportTest
{
protected:
    // Joins the lines with line feeds, so a test can search for neighbouring cells in one string.
    QString chartHTML() const
    {
        QStringList lines;
        MealChartAsHTML(*horse, lines);
        return lines.join(QLatin1Char('\n'));
    }
};

TEST_F(MealChart, GoldenPage)
{
    // The line already in the list must stay first. It is removed before the comparison, so the
    // golden file holds the chart alone.
    QStringList lines{QStringLiteral("<!-- before -->")};
    MealChartAsHTML(*horse, lines);
    EXPECT_EQ(lines.first(), QStringLiteral("<!-- before -->")) << "appends";
    lines.removeFirst();
    ExpectGolden(lines.join(QLatin1Char('\n')).toUtf8(), QStringLiteral("meal_chart.html"));
}

TEST_F(MealChart, HeadingsAndRows)
{
    // This string is taken while the horse is on pasture and is not refreshed when HoursOnPasture
    // changes below, so the later checks on it still see the first chart. The second meal is
    // headed by its number instead of a time.
    const QString html = chartHTML();
    EXPECT_TRUE(html.contains(QStringLiteral("<th>0700</th>\n<th align=\"center\">#2</th>\n<th>1800</th>")));
    // On pasture: no pasture row. Off pasture it is there, without amounts.
    EXPECT_FALSE(html.contains(QStringLiteral("Pasture, spring")));
    horse->Data.HoursOnPasture = 0;
    EXPECT_TRUE(chartHTML().contains(
        QStringLiteral("<td class=\"For\">Pasture, spring</td>\n<td  align=\"center\">&nbsp;</td>")));
    // Grams padded, kilos of roughage with one decimal, of other feeds with two.
    EXPECT_TRUE(html.contains(QStringLiteral("<td  align=\"center\">   25g</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td  align=\"center\">1.5</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td  align=\"center\">0.75</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td colspan=4 class=\"Head18\">AmountsInKgTxt</td>")));
}

TEST_F(MealChart, LongNamesAreCutAndEscaped)
{
    // The name is cut to 36 characters before it is escaped. The ampersand therefore counts as one
    // character, although it takes five in the HTML.
    TFeed *hay = TFeedList::GetFeed(Hay);
    hay->FeedName = QStringLiteral("Hay & clover from the upper field, cut late in July");
    EXPECT_TRUE(
        chartHTML().contains(QStringLiteral("<td class=\"For\">Hay &amp; clover from the upper field, c</td>")));
}

TEST_F(MealChart, MealTimes)
{
    // Meal hours are seconds since midnight, held as text: 27000 / 3600 = 7.5, which gives "0730".
    // Zero, text that is no number and a full day of 86400 all give an empty time, and so does the
    // fifth meal, which has no entry at all.
    horse->MealHours = {QStringLiteral("0"), QStringLiteral("27000"), QStringLiteral("x"), QStringLiteral("86400")};
    horse->NumberOfMeals = 5;
    const char *expected[] = {"", "0730", "", "", ""};
    for (int meal = 0; meal < 5; ++meal)
        EXPECT_EQ(MealTimeText(*horse, meal), QLatin1String(expected[meal])) << meal;
    // The chart shows at most ten meals, however many the horse has.
    horse->NumberOfMeals = 12;
    EXPECT_EQ(MealChartMealCount(*horse), 10);
}

TEST_F(MealChart, NutrientsPerMeal)
{
    horse->NumberOfMeals = 4;
    // The added entry is the fourth meal's time, 20:00. The last two arguments of the call below
    // switch the title and the surrounding HTML page; the three calls in this test cover both on,
    // title only, and both off.
    horse->MealHours << QStringLiteral("72000");
    const QString all = NutrientIntakePerMealAsHtml(*horse, {QStringLiteral("Starch")}, AllFeedTypes, true, true);
    EXPECT_EQ(all.count(QStringLiteral("<th width=\"12%\" align=\"center\">")), 5) << "four meals and the total";
    EXPECT_TRUE(all.startsWith(HTMLHeadText));
    EXPECT_TRUE(all.endsWith(QStringLiteral("</body></html>")));
    EXPECT_FALSE(all.contains(QStringLiteral("BucketFeedTxt")));
    const QString bucket = NutrientIntakePerMealAsHtml(*horse, {QStringLiteral("Starch")}, BucketFeeds, true, false);
    EXPECT_TRUE(bucket.contains(QStringLiteral("IntakeTxt perMealTxt - BucketFeedTxt")));
    EXPECT_FALSE(bucket.contains(QStringLiteral("<html>")));
    // The second meal has only hay: its starch counts for all feeds, not for the bucket feeds.
    const auto secondMeal = [](const QString &table) {
        // Splitting at the opening tag of a black cell puts the text before the first cell in
        // section 0, so section 2 starts with the second meal. The inner cut keeps only its
        // number. This works only while the cells before it are black too, as another colour would
        // not match the separator.
        return table.section(QStringLiteral("<td Align=\"center\"><font color=\"black\"/>"), 2, 2)
            .section(QLatin1Char('<'), 0, 0);
    };
    EXPECT_NE(secondMeal(all), QStringLiteral("0"));
    EXPECT_EQ(secondMeal(bucket), QStringLiteral("0"));
    const QString untitled =
        NutrientIntakePerMealAsHtml(*horse, {QStringLiteral("Starch")}, AllFeedTypes, false, false);
    EXPECT_FALSE(untitled.contains(QStringLiteral("perMealTxt")));
}

TEST(MealChartColours, StarchPerKgOfBodyWeight)
{
    struct Case
    {
        const char *nutrient;
        double supply;
        double weight;
        const char *meal;
        const char *day;
    };
    // The colour depends on supply divided by weight. For a meal, 500 / 500 = 1.0 is still black,
    // 750 / 500 = 1.5 still green, and 800 / 500 = 1.6 red. For a day, 1.6 is black and 2500 / 500
    // = 5 red. Sugar stays black at a ratio where starch is red, and a weight of zero gives black
    // instead of a division by zero.
    const Case cases[] = {
        {"Starch", 400, 500, "black", "black"}, {"Starch", 500, 500, "black", "black"},
        {"Starch", 600, 500, "green", "black"}, {"Starch", 750, 500, "green", "black"},
        {"Starch", 800, 500, "red", "black"},   {"Sugar", 800, 500, "black", "black"},
        {"Starch", 2500, 500, "red", "red"},    {"Starch", 800, 0, "black", "black"},
        {"Starch", 0, 0, "black", "black"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MealNutrientColour(QLatin1String(c.nutrient), c.supply, c.weight), QLatin1String(c.meal))
            << c.nutrient << " " << c.supply << " " << c.weight;
        EXPECT_EQ(DailyNutrientColour(c.supply, c.weight), QLatin1String(c.day)) << c.supply << " " << c.weight;
    }
}

// The drawn chart, 800 x 600: the grid starts at a quarter of the height, its rows are 0.65 / max(rows, 6)
// of the height and its columns 0.08125 of the width.
class DrawnMealChart : public MealChart
{
protected:
    static constexpr int W = 800;
    static constexpr int H = 600;
    // Both turn a fraction of the image into the nearest pixel. Y counts from the top of the grid,
    // so Y(0) is 150, while X counts from the left edge.
    static int X(double f) { return int(std::lround(W * f)); }
    static int Y(double f) { return int(std::lround(H * (0.25 + f))); }
    // The width of one meal column as a fraction: 65 of the 800 pixels.
    static constexpr double s = 0.65 / 8;

    // Black allows for smoothed edges, white must be exact, so a grey pixel can be neither.
    static bool isBlack(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 80; }
    static bool isWhite(const QImage &image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }
    // The pixels of the rectangle that are not white.
    static int inked(const QImage &image, const QRect &rect)
    {
        // QRect's right() and bottom() are the last pixels inside, hence the <= in both loops. The
        // rectangle must lie within the image.
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += isWhite(image, x, y) ? 0 : 1;
        return count;
    }
};

TEST_F(DrawnMealChart, GridOfSixFeeds)
{
    const QImage image = DrawMealchart(*horse, QSize(W, H), QImage());
    ASSERT_EQ(image.size(), QSize(W, H));
    image.save(QStringLiteral("/tmp/vandrel_meal_chart_drawn.png"));
    // Six feeds and the heading make seven rows, each about 55.7 pixels high. Row line i is the
    // lower edge of row i, counting the heading as the first.
    const double r = 0.65 / 7;
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(isBlack(image, W - 2, Y(i * r))) << "row line " << i;
        EXPECT_TRUE(isWhite(image, W - 2, Y(i * r) + 3)) << "below row line " << i;
    }
    // Three meals need four column lines. They start after a half-width column for the unit, and
    // the two offsets are rounded separately, which can differ by a pixel from rounding their sum.
    for (int j = 0; j <= 3; ++j)
        EXPECT_TRUE(isBlack(image, X(s / 2) + X(j * s), Y(r / 2) + 1)) << "column line " << j;
    EXPECT_TRUE(isWhite(image, X(s / 2) + X(4 * s), Y(r / 2) + 1)) << "no fourth meal";
    EXPECT_TRUE(isWhite(image, W - 2, Y(7 * r) + 20)) << "nothing below the grid";
    // Row 1 is the pasture: name and unit, no amounts. Row 2 (haylage) has amounts in meals 1 and 3.
    const auto cell = [&](int row, int meal) {
        // The cell is drawn in by two pixels from its lines, so that the grid itself is not
        // counted as ink.
        return QRect(X(s / 2) + X(meal * s) + 2, Y(row * r) + 2, X(s) - 4, int(H * r) - 4);
    };
    EXPECT_EQ(inked(image, cell(1, 0)), 0);
    EXPECT_GT(inked(image, cell(2, 0)), 0);
    EXPECT_EQ(inked(image, cell(2, 1)), 0);
    EXPECT_GT(inked(image, cell(2, 2)), 0);
    const QRect unitColumn(1, Y(r) + 2, X(s / 2) - 2, int(H * r) - 4);
    EXPECT_GT(inked(image, unitColumn), 0) << "the pasture's unit";
    // Names stand to the right of the last meal column, so the start depends on the number of
    // meals.
    const QRect names(X(s / 2) + X(3 * s) + 2, Y(r) + 2, 300, int(H * r) - 4);
    EXPECT_GT(inked(image, names), 0) << "the pasture's name";
}

TEST_F(DrawnMealChart, SmallRationKeepsRowHeight)
{
    // Two feeds and the heading make only three rows, but the height is still divided by six: 65
    // pixels a row, with lines at 215, 280 and 345. Without the minimum, each row would be 130
    // high.
    list().Clear();
    addFeed(Hay, 7.5, 0, {"3", "1.5", "3"});
    addFeed(Oats, 1.5, 0, {"0.75", "0", "0.75"});
    const QImage image = DrawMealchart(*horse, QSize(W, H), QImage());
    const double r = 0.65 / 6;
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(isBlack(image, W - 2, Y(i * r))) << i;
    EXPECT_TRUE(isWhite(image, W - 2, Y(4 * r)));
    EXPECT_TRUE(isWhite(image, X(s / 2), Y(3 * r) + 3)) << "column lines end at the grid";
}

TEST_F(DrawnMealChart, PictureAtTheTopRight)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 30));
    const QImage image = DrawMealchart(*horse, QSize(W, H), picture);
    // The picture is 0.18 of the image height, and its width follows from its own 2:1 shape. With
    // these sizes it covers 576 to 792 across and 7 to 115 down. A picture of another shape needs
    // another factor in the line for the left edge.
    const int top = int(std::lround(H * 0.011));
    const int right = int(std::lround(W - W * 0.01));
    const int bottom = int(std::lround(H * 0.18 + top));
    const int left = int(std::lround(right - 2.0 * (bottom - top)));
    EXPECT_EQ(image.pixel((left + right) / 2, (top + bottom) / 2), qRgb(200, 30, 30));
    EXPECT_EQ(image.pixel(left + 2, top + 2), qRgb(200, 30, 30));
    EXPECT_TRUE(isWhite(image, left - 3, (top + bottom) / 2));
    EXPECT_TRUE(isWhite(image, (left + right) / 2, bottom + 3));
    // Without a picture the area stays empty.
    const QImage bare = DrawMealchart(*horse, QSize(W, H), QImage());
    EXPECT_EQ(inked(bare, QRect(left, top, right - left, bottom - top)), 0);
}

TEST_F(DrawnMealChart, TinyAndEmpty)
{
    // With no feeds and no meals the heading row is still drawn, with its line at 215. A size of
    // zero is raised to one pixel each way, so the result is a real image.
    list().Clear();
    horse->NumberOfMeals = 0;
    const QImage image = DrawMealchart(*horse, QSize(W, H), QImage());
    EXPECT_TRUE(isBlack(image, W - 2, Y(0.65 / 6)));
    EXPECT_EQ(DrawMealchart(*horse, QSize(0, 0), QImage()).size(), QSize(1, 1));
}

TEST(MealChartPicture, ActiveFileElseTheCaveHorse)
{
    QTemporaryDir folder;
    // The closing slash is needed, because the file name is appended directly to the folder.
    const QString breedImages = folder.filePath(QStringLiteral("breedimages/"));
    ASSERT_TRUE(QDir().mkpath(breedImages));
    QImage cave(40, 20, QImage::Format_RGB32);
    cave.fill(Qt::blue);
    ASSERT_TRUE(cave.save(breedImages + QStringLiteral("cavehorse.jpg")));
    QImage own(30, 30, QImage::Format_RGB32);
    own.fill(Qt::green);
    const QString ownFile = folder.filePath(QStringLiteral("own.png"));
    ASSERT_TRUE(own.save(ownFile));
    // The two files differ in size, so the size tells which one was loaded. A missing file and an
    // empty name both fall back to cavehorse.jpg, and without that file the result is a null
    // image.
    EXPECT_EQ(MealChartPicture(ownFile, breedImages).size(), QSize(30, 30));
    EXPECT_EQ(MealChartPicture(folder.filePath(QStringLiteral("gone.png")), breedImages).size(), QSize(40, 20));
    EXPECT_EQ(MealChartPicture(QString(), breedImages).size(), QSize(40, 20));
    EXPECT_TRUE(MealChartPicture(QString(), folder.filePath(QStringLiteral("none/"))).isNull());
}

} // namespace
