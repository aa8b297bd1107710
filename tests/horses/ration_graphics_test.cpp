// The ration bar chart checked by its geometry (bar ends, colours at probe pixels, legend wrap),
// and the body-weight page.
#include "horses/ration_graphics.h"

#include "foundation/language_organizer.h"
#include "horses/ration_reports.h"
#include "nutrition/nutrition_context.h"

#include "ration_report_horse.h"

#include <cmath>

namespace {

// The supply is expressed as whole percent of the requirement, rounded and held within 0 to 1000,
// so that the bar scale never gets a value beyond its right edge.
TEST(RationGraphicScale, Percentages)
{
    const double NaN = std::nan("");
    struct Case
    {
        double supply;
        double requirement;
        int percentage;
    };
    // 99.6 of 100 rounds up to 100 %, and 2000 of 100 is cut to the top of the scale at 1000. A
    // requirement of zero or less, a negative supply and a NaN on either side all give 0 instead
    // of an undefined conversion to int.
    const Case cases[] = {
        {50, 100, 50}, {99.6, 100, 100}, {316, 100, 316}, {2000, 100, 1000}, {10, 1, 1000}, {0, 100, 0},
        {5, 0, 0},     {0, 0, 0},        {5, -3, 0},      {-5, 10, 0},       {NaN, 10, 0},  {10, NaN, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RationGraphicPercentage(c.supply, c.requirement), c.percentage)
            << c.supply << " of " << c.requirement;
}

TEST(RationGraphicScale, BarEnds)
{
    // A plot of 400 pixels from 60: linear to the middle, logarithmic from there to the right edge.
    struct Case
    {
        int percentage;
        int end;
    };
    // Up to 100 % each percent takes 2 of the 400 pixels: 50 % ends at 60 + 100 = 160 and 99 % at
    // 60 + 198 = 258. Above that the decade from 100 to 1000 shares the other 200 pixels by its
    // logarithm: 316 % has log10(3.16), about 0.5, so it ends at 260 + 100 = 360, and 1000 % ends
    // at 460.
    const Case cases[] = {{0, 60}, {50, 160}, {99, 258}, {100, 260}, {316, 360}, {1000, 460}};
    for (const Case &c : cases)
        EXPECT_EQ(RationGraphicBarEnd(c.percentage, 60, 400), c.end) << c.percentage;
    // A nutrient below its requirement shows red even where its bar would be too short to see.
    struct Shown
    {
        int percentage;
        TFlag flag;
        int end;
    };
    // The stub is a minimum length for red alone. At 0 % an unknown or green nutrient keeps a bar
    // of no length, and a red one at 50 % already ends at 160, past the stub, so it is not moved.
    const Shown shown[] = {{0, fcRed, 60 + RationGraphicRedStub},
                           {1, fcRed, 60 + RationGraphicRedStub},
                           {50, fcRed, 160},
                           {0, fcUnknown, 60},
                           {0, fcGreen, 60},
                           {316, fcYellow, 360}};
    for (const Shown &c : shown)
        EXPECT_EQ(RationGraphicShownBarEnd(c.percentage, c.flag, 60, 400), c.end) << c.percentage << " " << c.flag;
}

// Takes its probe positions from the layout function instead of fixed numbers, so that they follow
// the font, the nutrient selection and the language. A test draws the image and then asks for
// single pixels at places the layout names.
class RationGraphicImage : public RationReportTest
{
protected:
    static QColor at(const QImage &image, int x, int y) { return QColor(image.pixel(x, y)); }
    // Worked out anew at each call from the current nutrients and legend texts. A test that
    // changes either must call it after the change, or its probes belong to the earlier picture.
    TRationGraphicLayout layout() const
    {
        QStringList names;
        for (const QString &nutrient : RationGraphNutrients())
            names << Nutrition().NutrientOrganizer.GetName(nutrient);
        return RationGraphicLayout(names, RationGraphicLegendTexts());
    }
    // The row of the bar of the nutrient.
    int barTop(const QString &nutrient) const
    {
        // The bars stand in the order of RationGraphNutrients, so the index gives the row. A
        // nutrient that is not shown has index -1, which would point one step above the first bar;
        // the check reports that, but the function still returns.
        const int index = int(RationGraphNutrients().indexOf(nutrient));
        EXPECT_GE(index, 0) << nutrient.toStdString();
        return layout().FirstBarTop + index * layout().BarStep;
    }
    // The last x of the bar's row, left of the 100 % line and the dotted lines, that is not white.
    static int barEnd(const QImage &image, int y, int from)
    {
        int end = from;
        for (int x = from; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                end = x;
            else
                break;
        }
        return end;
    }
};

TEST_F(RationGraphicImage, BarsAgainstTheRequirements)
{
    const QImage image = DrawGraphicRationImage(*horse);
    image.save(QStringLiteral("/tmp/vandrel_ration_graphic.png"));
    // The picture is also left in the horse, and its size is fixed here for the default nutrients
    // and a legend without wrapping (LegendShift is 0).
    EXPECT_EQ(horse->bmpNutrientGraphics.size(), QSize(481, 458));
    const TRationGraphicLayout l = layout();
    const int L = l.PlotLeft;
    EXPECT_EQ(l.PlotRight, 462);
    EXPECT_EQ(l.LegendShift, 0);
    struct Case
    {
        const char *nutrient;
        QColor colour;
    };
    // Lysine is within (green), sodium below (red), energy above (yellow), iodine unknown: no bar.
    for (const Case &c : {Case{"Lysine", Qt::green}, Case{"Sodium", Qt::red}, Case{"Energy", Qt::yellow}}) {
        const QString nutrient = QLatin1String(c.nutrient);
        const int y = barTop(nutrient) + l.TextHeight / 2;
        // The requirement is dereferenced without a check, so only nutrients with a known
        // requirement may be listed in this loop; iodine has none and is probed separately below.
        const int p = RationGraphicPercentage(horse->GetIntake(nutrient), *horse->GetRequirement(nutrient));
        const int end = RationGraphicBarEnd(p, L, l.PlotWidth);
        // The probes go through one bar from left to right: the axis painted over its left edge,
        // the black outline, the fill just inside it, then the fill and the outline at the right
        // end. Past the end only the bar's own colour is ruled out, since a line of the scale may
        // stand there.
        EXPECT_EQ(at(image, L, y), QColor(Qt::blue)) << c.nutrient << ": the 0 % line over the bar";
        EXPECT_EQ(at(image, L + 1, barTop(nutrient)), QColor(Qt::black)) << c.nutrient << ": the outline";
        EXPECT_EQ(at(image, L + 3, y), c.colour) << c.nutrient;
        EXPECT_EQ(at(image, end - 1, y), QColor(Qt::black)) << c.nutrient << " ends at " << end;
        EXPECT_EQ(at(image, end - 3, y), c.colour) << c.nutrient;
        EXPECT_NE(at(image, end + 1, y), c.colour) << c.nutrient;
    }
    const int iodine = barTop(QStringLiteral("Iodine")) + l.TextHeight / 2;
    EXPECT_EQ(at(image, L + 3, iodine), QColor(Qt::white)) << "unknown: no bar";
    // The darkest pixel of a name's row: grey for the unknown nutrient, black for the others.
    const auto darkest = [&](const char *nutrient) {
        const int top = barTop(QLatin1String(nutrient));
        int lightness = 255;
        for (int y = top; y < top + l.TextHeight; ++y)
            for (int x = 0; x < L - 5; ++x)
                lightness = std::min(lightness, at(image, x, y).lightness());
        return lightness;
    };
    // Letters have softened edges, so the test compares lightness with limits and not with exact
    // colours. The upper limit of 200 for iodine matters too: a row without any text would give
    // 255 and still pass as lighter than 120.
    EXPECT_LT(darkest("Zinc"), 60);
    EXPECT_GT(darkest("Iodine"), 120) << "the unknown nutrient's name is grey";
    EXPECT_LT(darkest("Iodine"), 200) << "but it is there";
    // The 100 % line in red, the 0 % line and the axis in blue.
    EXPECT_EQ(at(image, L + int(std::lround(l.PlotWidth * 0.5)), l.Bottom - 2), QColor(Qt::red));
    EXPECT_EQ(at(image, L, l.Bottom - 2), QColor(Qt::blue));
    EXPECT_EQ(at(image, (L + l.PlotRight) / 2 + 7, l.Axis - 20), QColor(Qt::blue));
    EXPECT_EQ(at(image, L + 20, l.Bottom), QColor(Qt::blue));
    // The legend's swatches.
    EXPECT_EQ(at(image, L + 3, l.SwatchTop + 3), QColor(Qt::red));
    // The swatches start at the left edge, at one third and at 0.67 of the plot's width; each
    // probe lies 3 pixels in from the swatch's corner.
    EXPECT_EQ(at(image, L + l.PlotWidth / 3 + 3, l.SwatchTop + 3), QColor(Qt::green));
    EXPECT_EQ(at(image, L + int(std::lround(l.PlotWidth * 0.67)) + 3, l.SwatchTop + 3), QColor(Qt::yellow));
}

TEST_F(RationGraphicImage, ZeroIntakeAndEmptySelection)
{
    // Without feeds every intake is zero, which leaves the percentage at 0 and the length of the
    // bar to the flag alone.
    list().Clear();
    const QImage image = GraphicRationImage(*horse);
    const TRationGraphicLayout l = layout();
    const int y = barTop(QStringLiteral("Calcium")) + l.TextHeight / 2;
    // Asserted first because the stub is drawn for red only; with another flag the pixel checks
    // below would fail for a reason that has nothing to do with the drawing.
    ASSERT_EQ(RationReportFlag(*horse, QStringLiteral("Calcium")), fcRed);
    EXPECT_EQ(at(image, l.PlotLeft + 3, y), QColor(Qt::red)) << "no supply: a red stub, as on the ration sheet";
    EXPECT_EQ(at(image, l.PlotLeft + RationGraphicRedStub + 2, y), QColor(Qt::white)) << "only a stub";

    // Hiding every nutrient empties the list that both the drawing and layout() read, so the next
    // image has a scale and a legend but no rows.
    for (const QString &nutrient : RationGraphNutrients())
        Nutrition().UserSettings.UserNutrients().UserNutrientInfos().Find(nutrient)->SetShowInRationGraphs(
            TNutrientVisibility::nvNonVisible);
    ASSERT_TRUE(RationGraphNutrients().isEmpty());
    const TRationGraphicLayout bare = RationGraphicLayout({}, RationGraphicLegendTexts());
    // With no bars the height comes from the text alone: a text height of 15 would put the bottom
    // at 4 * 15 + 3 = 63. With no names to make room for, the plot begins at 7.
    EXPECT_EQ(bare.Bottom, int(std::lround(4 * bare.TextHeight + 3)));
    EXPECT_EQ(bare.PlotLeft, 7);
    const QImage empty = GraphicRationImage(*horse);
    EXPECT_EQ(at(empty, bare.PlotLeft + 20, bare.Bottom), QColor(Qt::blue)) << "scale without bars";
    EXPECT_EQ(at(empty, bare.PlotLeft + 3, bare.SwatchTop + 3), QColor(Qt::red)) << "legend without bars";
}

TEST_F(RationGraphicImage, LongNamesShrinkThePlot)
{
    const TRationGraphicLayout shortNames = RationGraphicLayout({QStringLiteral("Zn")}, RationGraphicLegendTexts());
    const TRationGraphicLayout longNames = RationGraphicLayout(
        {QStringLiteral("Zn"), QStringLiteral("A rather long nutrient name")}, RationGraphicLegendTexts());
    EXPECT_GT(longNames.PlotLeft, shortNames.PlotLeft);
    // The right edge stays where it is, so the room for a longer name is taken from the plot's
    // width.
    EXPECT_EQ(longNames.PlotRight, shortNames.PlotRight);
    EXPECT_LT(longNames.PlotWidth, shortNames.PlotWidth);
    // The second layout is taller by one bar for its second name. The narrower plot may also make
    // the legend wrap onto more lines, so the difference in legend shift has to be counted in.
    EXPECT_EQ(longNames.Bottom - shortNames.Bottom, longNames.BarStep + longNames.LegendShift - shortNames.LegendShift);
}

TEST_F(RationGraphicImage, LegendWrapsWithinItsThird)
{
    // A language with a long text for the first legend entry forces the wrap. It must be active
    // before layout() is called, because the legend texts are read at that moment.
    test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    (void)test.context.LanguageOrganizer->AddCountry(44);
    test.context.LanguageOrganizer->SetActiveCountry(44);
    test.context.LanguageOrganizer->SetTranslation(QStringLiteral("BelowRequirementTxt"),
                                                   QStringLiteral("Below the requirement of the horse"));
    const TRationGraphicLayout l = layout();
    EXPECT_GE(l.LegendShift, l.TextHeight - 1) << "the text takes two lines or more";
    const QImage image = GraphicRationImage(*horse);
    image.save(QStringLiteral("/tmp/vandrel_ration_graphic_wrapped.png"));
    // Nothing of the first text runs into the second third; the swatches moved down with the text.
    const int secondThird = l.PlotLeft + l.PlotWidth / 3;
    // The last 4 columns before the second third are searched over the whole height of the legend
    // text; one coloured pixel there means a line was not broken in time.
    for (int y = 3; y < l.SwatchTop; ++y) {
        for (int x = secondThird - 4; x < secondThird; ++x)
            EXPECT_EQ(at(image, x, y), QColor(Qt::white)) << x << "," << y;
    }
    EXPECT_EQ(at(image, l.PlotLeft + 3, l.SwatchTop + 3), QColor(Qt::red));
    // 18 is the top of the swatches when the legend is not shifted. Together with the line above,
    // this shows that the swatch was moved and not drawn twice.
    EXPECT_NE(at(image, l.PlotLeft + 3, 18 + 3), QColor(Qt::red)) << "not where an unwrapped legend has it";
    const int y = barTop(QStringLiteral("Lysine")) + l.TextHeight / 2;
    EXPECT_EQ(at(image, l.PlotLeft + 3, y), QColor(Qt::green)) << "the bars moved down too";
}

TEST_F(RationGraphicImage, WeightPage)
{
    horse->BodyWeights.Clear();
    // The two entries differ in kind, in decimals and in having a time of day, so the golden file
    // covers how each is written. The history is cleared first so that the page holds these two
    // only.
    horse->BodyWeights.Add(TWeight::Registered, 512.4, EncodeDate(2023, 1, 5));
    horse->BodyWeights.Add(TWeight::Estimated, 498, EncodeDateTime(2023, 2, 5, 8, 0, 0, 0));
    ExpectGolden(WeightDevelopmentGraphicAsHTML(*horse), QStringLiteral("body_weight_page.html"));
    horse->BodyWeights.Clear();
    const QString empty = QString::fromUtf8(WeightDevelopmentGraphicAsHTML(*horse));
    EXPECT_TRUE(empty.contains(QStringLiteral("BodyWeightTxt</th>\n</tr>\n</table></tr></table>"))) << "headings only";
}

} // namespace
