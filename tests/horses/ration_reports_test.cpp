// The ration pages of a horse against golden files, and the rules of their tables.
#include "horses/ration_reports.h"

#include "ration_report_horse.h"

namespace {

// Adds nothing to the horse of the ration reports; it only gives these tests a suite name of their
// own.
class RationReports : public RationReportTest
{
};

TEST_F(RationReports, GoldenPages)
{
    // The message has angle brackets and a line break, so the golden files also fix how such a
    // text is turned into HTML.
    horse->AgentMessage = QStringLiteral("Give the hay <first>\nthen oats.");
    ExpectGolden(ForplanAsHTML(*horse), QStringLiteral("ration_plan.html"));
    ExpectGolden(ForplanExtendedAsHTML(*horse), QStringLiteral("ration_plan_extended.html"));
    ExpectGolden(RationSimpleAsHTML(*horse).toUtf8(), QStringLiteral("ration_simple_sheet.html"));
    ExpectGolden(RationShortAsHTML(*horse), QStringLiteral("ration_short_table.html"));
}

} // namespace

namespace {

TEST_F(RationReports, FeedTableCostAndMissingFeeds)
{
    // A line whose feed the collection lacks has no row; without prices the cost title is a blank.
    TFeedInfo lost(9.5, 1);
    // The list accepts an ID that the feed collection does not know; the gap only shows when the
    // table looks the feed up and finds nothing to print.
    ASSERT_TRUE(list().Add(424242, lost));
    // Every line must lose its price, the one without a feed included, since the title shows a
    // cost as soon as the total is not zero.
    for (const auto &[ID, line] : list().Lines())
        list().GetInfo(ID)->SetPrice(0);
    const QString table = FeedAllocationTableAsHTML(*horse);
    EXPECT_TRUE(table.contains(
        QStringLiteral("<b>RationTxt</td><td align=\"right\"><font face=\"Arial\" size=\"3\"><b> </td>")))
        << table.toStdString();
    // Counting rows proves the omission: the list has seven lines, but only the six with a known
    // feed get a row, and the salt row is added to them.
    EXPECT_EQ(table.count(QStringLiteral("<tr bgcolor=#FFFFFF>")), 6 + 1) << "six feeds and the salt row";
    EXPECT_FALSE(table.contains(QStringLiteral("9.50")));
    // The mineral mix of 0.05 kg is given in grams, so it reads 50 g in the short table, padded on
    // the left.
    EXPECT_TRUE(QString::fromUtf8(RationShortAsHTML(*horse))
                    .contains(QStringLiteral("   50</td>\n<td align=\"center\"> g </td>")));
}

TEST_F(RationReports, PercentageColumn)
{
    // The percentage takes the place of the comment column, so the heading of the one must appear
    // and that of the other must be gone.
    test.context.UserPreferences->ShowPercentageDeviationInRation = true;
    const QString table = NutrientAmountsTableAsHtml(*horse);
    EXPECT_TRUE(
        table.contains(QStringLiteral("<th width=\"17%\" align=\"center\" style=\"white-space: nowrap\">%</th>")));
    EXPECT_FALSE(table.contains(QStringLiteral("CommentTxt")));
    // Energy: 23.1 Mcal of 16.65 is 139 %, shown with two significant digits.
    EXPECT_TRUE(table.contains(QStringLiteral("<td Align=\"center\"><font color=\"red\">140</td></tr>")))
        << table.toStdString();
    // Iodine has no requirement: no percentage, and no division by it.
    const qsizetype iodine = table.indexOf(QStringLiteral("Iodine?"));
    ASSERT_GE(iodine, 0);
    // Cuts the text from the iodine name to the end of its row, so that a blank cell in another
    // nutrient's row cannot satisfy the check. The percentage is the row's last cell.
    EXPECT_TRUE(table.mid(iodine).section(QStringLiteral("</tr>"), 0, 0).endsWith(QStringLiteral("<td>&nbsp;</td>")));
}

TEST_F(RationReports, UnknownRequirementIsNeitherFineNorAFault)
{
    // With every other nutrient green the unknown iodine leaves the footnote out.
    const QStringList nutrients = RationReportNutrients();
    // Hides everything but one nutrient that is within its requirement and one whose requirement
    // is unknown, so that no red or yellow nutrient can bring in the footnote.
    for (const QString &nutrient : nutrients) {
        if (nutrient != QLatin1String("Iodine") && nutrient != QLatin1String("Lysine"))
            Nutrition().UserSettings.UserNutrients().UserNutrientInfos().Find(nutrient)->SetShowInRationReports(
                TNutrientVisibility::nvNonVisible);
    }
    // Checks that the selection took effect before the table is read; with a further nutrient left
    // in, the missing footnote would prove nothing about iodine.
    ASSERT_EQ(RationReportNutrients(), QStringList({QStringLiteral("Lysine"), QStringLiteral("Iodine")}));
    EXPECT_EQ(RationReportFlag(*horse, QStringLiteral("Iodine")), fcUnknown);
    const QString table = NutrientAmountsTableAsHtml(*horse);
    EXPECT_FALSE(table.contains(QStringLiteral("RationAsterixTxt")));
    EXPECT_FALSE(table.contains(QStringLiteral("Iodine*")));
    // An unknown requirement is marked with a question mark and grey text, in place of the
    // asterisk that refers to the footnote.
    EXPECT_TRUE(table.contains(QStringLiteral("<font color=\"gray\">Iodine?</td>")));
    EXPECT_TRUE(table.contains(QStringLiteral("<font color=\"black\">Lysine</td>")));
    // The simple sheet leaves out what the user does not report.
    const QString sheet = RationSimpleAsHTML(*horse);
    // Zinc and energy were both hidden by the loop above, so their rows must be missing from this
    // sheet as well.
    EXPECT_FALSE(sheet.contains(QStringLiteral("Zinc  (mg)")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("Energy  (MCal)")));
}

TEST_F(RationReports, ExtendedPlanLeavesOutWhatTheHorseLacks)
{
    horse->AgentMessage.clear();
    // Resetting drops the amounts per meal while the feeds stay in the ration. The temporary
    // allocations are set again afterwards, in the same order as in the fixture, so that they
    // match the emptied meals.
    list().ResetMeals(3);
    list().SetTempMealAllocations();
    ASSERT_FALSE(horse->HasMealInformation());
    const QString page = QString::fromUtf8(ForplanExtendedAsHTML(*horse));
    // Without a message its heading is left out, and without meal amounts the columns per meal are
    // too, while the nutrient part of the page stays.
    EXPECT_FALSE(page.contains(QStringLiteral("<th width=\"100%\" align=\"left\">ConsultantTxt: ")));
    EXPECT_FALSE(page.contains(QStringLiteral("perMealTxt")));
    EXPECT_TRUE(page.contains(QStringLiteral("NutrientsInRationTxt")));
    EXPECT_TRUE(ConsultantRationMessageAsHtml(QString()).isEmpty());
}

TEST_F(RationReports, AdviceKeepsItsLineBreaksAndShowsOtherMarkUpAsTyped)
{
    // A line break is kept in either letter case and written as lower-case br, while any other tag
    // is escaped and appears as the characters the consultant typed.
    const QString html = ConsultantRationMessageAsHtml(QStringLiteral("Give hay first<br><BR>Oats <b>at</b> noon<br>"));
    EXPECT_TRUE(html.contains(QStringLiteral("Give hay first<br><br>Oats &lt;b&gt;at&lt;/b&gt; noon<br></td>")))
        << html.toStdString();
}

TEST_F(RationReports, CalciumPhosphorusMark)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, double>> feeds;
        bool marked;
    };
    const int limestone = 990217;
    // The mark stands for a ratio outside the accepted range, with one exception: a ration without
    // phosphorus has no ratio, is given as 0, and must not be marked although 0 is below 1.
    const Case cases[] = {
        {"no phosphorus: ratio 0", {{limestone, 0.05}}, false},
        {"bran alone: ratio below 1", {{Bran, 2}}, true},
        {"hay: ratio between 1 and 4", {{Hay, 8}}, false},
        {"hay with much limestone: above 3.99", {{Hay, 8}, {limestone, 0.2}}, true},
    };
    for (const Case &c : cases) {
        // The list is emptied for each case, since feeds left from the case before would change
        // the ratio.
        list().Clear();
        for (const auto &[ID, kilo] : c.feeds)
            ASSERT_TRUE(list().Add(ID, TFeedInfo(0, kilo)));
        const double ratio = list().RationNutrientRatio(QStringLiteral("Calcium"), QStringLiteral("Phosphorus"));
        const QString sheet = RationSimpleAsHTML(*horse);
        const QString text = list().RationNutrientRatioText(QStringLiteral("Calcium"), QStringLiteral("Phosphorus"));
        // The asterisk is looked for directly after the ratio's own text, so an asterisk elsewhere
        // on the sheet does not count. The text itself must be there in every case, marked or not.
        EXPECT_EQ(sheet.contains(text + QStringLiteral("* - ")), c.marked) << c.name << " ratio " << ratio;
        EXPECT_TRUE(sheet.contains(text)) << c.name;
    }
}

TEST_F(RationReports, SimpleSheetHorseLine)
{
    struct Case
    {
        TAnimalCategory category;
        const char *line;
    };
    // The work factor and both dates are set for all the cases, so each category has to pick the
    // one that belongs to it and leave out the others; the maintenance line ends right after the
    // year of birth.
    horse->Data.UserDefWorkFactor = 0.5;
    horse->Data.MatingDate = EncodeDate(2022, 6, 1);
    horse->Data.PartusDate = EncodeDate(2022, 5, 2);
    // Dates follow the British locale of the fixture, day before month: 1 June is 01/06/2022. For
    // training only the label is compared, up to where the value begins.
    const Case cases[] = {
        {TAnimalCategory::acMaintenance, "Maintenance. BornTxt 2015."},
        {TAnimalCategory::acTraining, "Training. BornTxt 2015, workIntensityTxt: "},
        {TAnimalCategory::acPregnant, "Pregnant. BornTxt 2015, matingDateTxt 01/06/2022"},
        {TAnimalCategory::acLactating, "Lactating. BornTxt 2015, parturitionDateTxt 02/05/2022"},
    };
    for (const Case &c : cases) {
        horse->Data.AnimalCategory = c.category;
        EXPECT_TRUE(RationSimpleAsHTML(*horse).contains(QStringLiteral("<h5>") + QLatin1String(c.line)))
            << c.line << "\n"
            << RationSimpleAsHTML(*horse)
                   .section(QStringLiteral("<h5>"), 1, 1)
                   .section(QStringLiteral("</h5>"), 0, 0)
                   .toStdString();
    }
}

} // namespace

namespace {

// A mare on a plan of the test's own (no feed list behind it), under the fixture requirements.
class RationReportsOfAPlanWithoutList : public RequirementDataTest
{
protected:
    // Uses the small requirement set of the fixtures folder, not the shipped data of the other
    // tests here.
    RationReportsOfAPlanWithoutList() : RequirementDataTest(QStringLiteral(VANDREL_FIXTURES_DIR "/horses/requirements"))
    {
    }
};

TEST_F(RationReportsOfAPlanWithoutList, CobaltAndVitaminB12StandInForEachOther)
{
    auto mare = warmbloodMare();
    // The pointer refers to the plan the mare already uses, so what is supplied through it shows
    // in her flags at the next call. It must not be used after the mare is gone.
    FakeFeedPlan *plan = fakePlanOf(*mare);
    ASSERT_EQ(mare->GetFlag(QStringLiteral("Cobalt")), fcRed);
    EXPECT_EQ(RationReportFlag(*mare, QStringLiteral("Cobalt")), fcRed);
    plan->supply(QStringLiteral("Vitamin_B12"), 1000);
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Cobalt")), fcRed);
    // Only the report's flag lets one nutrient cover for the other; the horse's own flag for
    // cobalt stays red. Vitamin B12 is above its requirement and keeps its yellow, and calcium,
    // which has no such partner, stays red.
    EXPECT_EQ(RationReportFlag(*mare, QStringLiteral("Cobalt")), fcGreen) << "covered by vitamin B12";
    EXPECT_EQ(RationReportFlag(*mare, QStringLiteral("Vitamin_B12")), fcYellow) << "only red is replaced";
    EXPECT_EQ(RationReportFlag(*mare, QStringLiteral("Calcium")), fcRed);
}

TEST_F(RationReportsOfAPlanWithoutList, PagesWithoutFeedRows)
{
    auto mare = warmbloodMare();
    // Every page must cope with a plan that has no feed list: it leaves out the feed rows and
    // still closes its HTML.
    for (const QString &page :
         {QString::fromUtf8(ForplanAsHTML(*mare)), QString::fromUtf8(ForplanExtendedAsHTML(*mare)),
          RationSimpleAsHTML(*mare), QString::fromUtf8(RationShortAsHTML(*mare))}) {
        EXPECT_FALSE(page.contains(QStringLiteral("<tr bgcolor=#FFFFFF>\n<td>"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("class=\"ra left\"")));
        EXPECT_TRUE(page.contains(QStringLiteral("</body></html>")));
    }
}

} // namespace
