/*
 * Checks what a feed prints about itself: its HTML value tables, the font colours and legend, the
 * DCAB, the nutrient ratios and the plain text summary. The fixture installs an own feed, a
 * web-service feed and one without dry matter, so each test picks the feed whose gaps or sources
 * it needs. Where a test needs another value, it writes to the installed feed through TFeedList,
 * and the next report call computes from what the feed then holds. Expected texts are partly
 * golden pages, partly strings built from the feed's own value texts.
 */
#include "report_test_support.h"

namespace {
// The user's own mash (its name full of characters HTML reserves) and a web-service barley, per
// kg dry matter. Sodium 2, potassium 20, chlor 5 and sulphur 2 g/kg DM give a DCAB of +332.6.
const FeedEntry Mash{-3,
                     "Dr. <Bob>'s \"Mash\" & Oats",
                     TFeedType::concentrate,
                     44,
                     88.0,
                     {{"Energy", 3.1},
                      {"Protein", 140.0},
                      {"Calcium", 6.0},
                      {"Phosphorus", 4.0},
                      {"Sodium", 2.0},
                      {"Potassium", 20.0},
                      {"Chlor", 5.0},
                      {"Sulphur", 2.0}},
                     TBrand::MyFeedsBrandID,
                     "MYFEED"};
// Entered so that the anions win. In meq per kg dry matter, sodium 1 and potassium 10 give about
// 43.5 + 255.8, chlor 8 and sulphur 1.84 take off about 225.4 + 115.0, which leaves -41.1.
// Changing one of these four values changes the text DcabPerKgDryMatter expects.
const FeedEntry Barley{101,
                       "Barley",
                       TFeedType::grain,
                       44,
                       86.0,
                       {{"Energy", 3.6},
                        {"Protein", 110.0},
                        {"Calcium", 0.6},
                        {"Phosphorus", 3.8},
                        {"Sodium", 1.0},
                        {"Potassium", 10.0},
                        {"Chlor", 8.0},
                        {"Sulphur", 1.84}},
                       21,
                       "Nordfor"};
// Dry matter 0 leaves nothing to divide by when a value per kg dry matter is wanted, and
// phosphorus and the DCAB minerals are absent. The tests for empty columns, "not available" and
// missing ratios rest on these gaps, so a nutrient added here can break them.
const FeedEntry WetFeed{102, "Molasses", TFeedType::concentrate, 44, 0.0, {{"Energy", 2.0}, {"Calcium", 1.0}},
                        21,  "Nordfor"};

class FeedReports : public ReportsTest
{
protected:
    // The web-service feeds go in the first list and the own feeds in the second. Only calcium and
    // phosphorus of the mash get another source here; energy keeps the one it was installed with,
    // which the colour test expects to print black.
    FeedReports()
    {
        installFeeds({Barley, WetFeed}, {Mash});
        setSource(-3, "Calcium", TNutrientSource::nsTemplated);
        setSource(-3, "Phosphorus", TNutrientSource::nsUserdefined);
    }

    // Dereferences without a check, so the ID must be one the constructor installed. The feed is
    // looked up again on each call and returned as const; tests that change a value go through
    // TFeedList::GetFeed instead.
    static const TFeed &feed(int ID) { return *TFeedList::GetFeed(ID); }
};
} // namespace

TEST_F(FeedReports, ShortAndCompleteTablesMatchTheirGoldenPages)
{
    ExpectMatchesGoldenFile((feed(-3).ReportShort_NutrientValuesAsHTML()).toUtf8(),
                            QStringLiteral("reports/feed_short.html"));
    ExpectMatchesGoldenFile((feed(-3).ReportComplete_NutrientValuesAsHTML(false)).toUtf8(),
                            QStringLiteral("reports/feed_complete.html"));
}

TEST_F(FeedReports, TheFeedNameIsEscaped)
{
    for (const QString &page :
         {feed(-3).ReportShort_NutrientValuesAsHTML(), feed(-3).ReportComplete_NutrientValuesAsHTML(false)}) {
        // The raw tag must be gone and each reserved character escaped exactly once: a second pass
        // would turn "&lt;" into "&amp;lt;" and fail the next check. The apostrophe is expected
        // unchanged.
        EXPECT_FALSE(page.contains(QStringLiteral("<Bob>")));
        EXPECT_TRUE(page.contains(QStringLiteral("Dr. &lt;Bob&gt;'s &quot;Mash&quot; &amp; Oats")));
    }
}

TEST_F(FeedReports, ValueColoursFollowTheSourceOfOwnFeedsOnly)
{
    const TFeed &mash = feed(-3);
    EXPECT_EQ(mash.GetNutrientFontReportColor(QStringLiteral("Energy")), QStringLiteral("<font color=\"black\">"));
    EXPECT_EQ(mash.GetNutrientFontReportColor(QStringLiteral("Calcium")), QStringLiteral("<font color=\"grey\">"));
    EXPECT_EQ(mash.GetNutrientFontReportColor(QStringLiteral("Phosphorus")), QStringLiteral("<font color=\"green\">"));
    // The cell is put together from the feed's own value text, so this checks that the colour
    // reaches the table without fixing the number or its decimals.
    const QString calciumCell = QStringLiteral("<td Align=\"center\"><font color=\"grey\">")
        + mash.GetNutrientValueText(QStringLiteral("Calcium")) + QStringLiteral("</td>");
    EXPECT_TRUE(mash.ReportShort_NutrientValuesAsHTML().contains(calciumCell));
    EXPECT_TRUE(mash.ReportShort_NutrientValuesAsHTML().contains(NutrientColourLegendHTML(TFeedSource::ownersource)));

    // A web-service feed: everything black, even a value marked templated, and no legend.
    setSource(101, "Calcium", TNutrientSource::nsTemplated);
    const TFeed &barley = feed(101);
    EXPECT_EQ(barley.GetNutrientFontReportColor(QStringLiteral("Calcium")), QStringLiteral("<font color=\"black\">"));
    const QString page = barley.ReportShort_NutrientValuesAsHTML();
    EXPECT_FALSE(page.contains(QStringLiteral("grey"))) << "neither a grey value nor the legend";
    EXPECT_TRUE(NutrientColourLegendHTML(TFeedSource::guaranty).isEmpty());
}

TEST_F(FeedReports, WithoutDryMatterTheDryMatterColumnStaysEmpty)
{
    const QString page = feed(102).ReportComplete_NutrientValuesAsHTML();
    // Three cells in a row: the energy value, a blank cell where the value per kg dry matter would
    // stand, and the start of the next coloured cell. Matching them together shows that the column
    // is kept but empty, so the later columns do not shift.
    const QString energyRow = QStringLiteral("<td Align=\"center\"><font color=\"black\">")
        + feed(102).GetNutrientValueText(QStringLiteral("Energy"))
        + QStringLiteral("</td>\r\n<td> </td>\r\n<td Align=\"center\"><font color=\"black\">");
    EXPECT_TRUE(page.contains(energyRow)) << page.toStdString();
    // The first 40 characters are enough: if even the start of the legend is absent, the whole
    // legend is too.
    EXPECT_FALSE(page.contains(NutrientColourLegendHTML(TFeedSource::ownersource).left(40)))
        << "the legend is left out by default";
}

// The print shows a feed's values as the feed page does, with every whole digit and the feed
// decimals (two for calcium): 12.15 g reads "12.15", 12.15 / 0.88 = 13.807 g per kg dry matter
// "13.81"; nothing is rounded to two significant digits.
TEST_F(FeedReports, PrintedValuesReadAsOnTheFeedPage)
{
    // Written straight into the stored entry, which holds the amount per kg feed; the dry matter
    // text below is derived from it at 88 %. The entry keeps its templated source, hence the grey
    // font in the cells searched for.
    TFeedList::GetFeed(-3)->GetNutrient(QStringLiteral("Calcium"))->Value = 12.15;
    const TFeed &mash = feed(-3);
    EXPECT_EQ(mash.GetNutrientValueText(QStringLiteral("Calcium")), QStringLiteral("12.15"));
    EXPECT_EQ(mash.GetNutrientDMValueText(QStringLiteral("Calcium")), QStringLiteral("13.81"));
    const QString page = mash.ReportComplete_NutrientValuesAsHTML();
    EXPECT_TRUE(page.contains(QStringLiteral("<font color=\"grey\">12.15</td>"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("<font color=\"grey\">12</td>")));
}

TEST_F(FeedReports, DcabPerKgDryMatter)
{
    EXPECT_EQ(feed(-3).DCABInFeedText(), QStringLiteral("+332.6"));
    EXPECT_EQ(feed(101).DCABInFeedText(), QStringLiteral("-41.1"));
    // The molasses has neither dry matter nor the four minerals, so there is no figure to give.
    EXPECT_EQ(feed(102).DCABInFeedText(), TranslateText(QStringLiteral("NotAvailableTxt")));
    // One mineral at 0 is enough to make the DCAB unavailable, though the other three are still
    // there: a zero counts as not known, not as a contribution of nothing.
    TFeedList::GetFeed(-3)->GetNutrient(QStringLiteral("Sulphur"))->Value = 0.0;
    EXPECT_EQ(feed(-3).DCABInFeedText(), TranslateText(QStringLiteral("NotAvailableTxt")));
    // Guards the two comparisons above: without a translation for the key they would only compare
    // the bare key with itself.
    EXPECT_NE(TranslateText(QStringLiteral("NotAvailableTxt")), QStringLiteral("NotAvailableTxt"));
}

TEST_F(FeedReports, CalciumPhosphorusAndOtherRatios)
{
    EXPECT_DOUBLE_EQ(feed(-3).CaPRatio(), 1.5);
    EXPECT_EQ(feed(102).CaPRatio(), 0.0) << "no phosphorus";
    // 6 / 4 = 1.5. Two nutrients in the same unit leave no unit to print, but the space before it
    // stays, so the text ends in a blank.
    EXPECT_EQ(feed(-3).ReportNutrientRatio(QStringLiteral("Calcium"), QStringLiteral("Phosphorus")),
              QStringLiteral("Calcium/Phosphorus = 1.5 "));
    // 140 / 3.1 = 45.16, printed with one decimal. Here the units differ, so both are shown.
    EXPECT_EQ(feed(-3).ReportNutrientRatio(QStringLiteral("Protein"), QStringLiteral("Energy")),
              QStringLiteral("Protein (CP)/Energy = 45.2 g/MCal"));
    EXPECT_EQ(feed(102).ReportNutrientRatio(QStringLiteral("Calcium"), QStringLiteral("Phosphorus")), QString());
    // A denominator that is present but 0 must act like the missing one above: empty text, and 0
    // from CaPRatio, instead of a division by zero. This comes last because it changes the feed
    // the earlier checks read.
    TFeedList::GetFeed(-3)->GetNutrient(QStringLiteral("Phosphorus"))->Value = 0.0;
    EXPECT_EQ(feed(-3).ReportNutrientRatio(QStringLiteral("Calcium"), QStringLiteral("Phosphorus")), QString());
    EXPECT_EQ(feed(-3).CaPRatio(), 0.0);
}

TEST_F(FeedReports, PlainTextSummary)
{
    const QStringList lines = feed(101).NutrientsInfoAsText().split(QStringLiteral("\r\n"));
    // Has to stop the test when it fails, since the lines are indexed up to 3 below.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], TranslateText(QStringLiteral("DryMatterTxt")) + QStringLiteral(": 86.0 %"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2],
              TranslateText(QStringLiteral("NutrientsTxt")) + QLatin1Char(' ')
                  + TranslateText(QStringLiteral("PerKgFeedTxt")) + QLatin1Char(':'));
    EXPECT_EQ(lines[3],
              QStringLiteral("Energy ") + feed(101).GetNutrientValueText(QStringLiteral("Energy"))
                  + QStringLiteral(" MCal"));
    // Three heading lines (dry matter, blank, title) and one line per nutrient, so 8 nutrients
    // make 11 lines. A line break after the last nutrient would add an empty twelfth.
    EXPECT_EQ(lines.size(), 3 + feed(101).NutrientCount());
}
