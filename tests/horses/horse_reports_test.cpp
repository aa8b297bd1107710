// The rules of the status report, the requirement reports and the ration component assessment,
// case by case, on horses whose supplies a fake feeding plan gives (or, for the roughage remark,
// a feed list of the fixture feeds).
#include "foundation/language_organizer.h"
#include "horses/ration_assessment.h"
#include "horses/requirement_report.h"
#include "horses/status_report.h"
#include "nutrition/feed_list.h"
#include "support/scoped_locale.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include "horse_builders.h"
#include "horse_feeds.h"
#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {
using enum TAnimalCategory;

// Holds what each case needs: a test context, a fixed clock, a Norwegian locale and a temporary
// data root. Untranslated keys such as GainTxt stand for their texts, so the expected strings pin
// the layout, the numbers and the choice of text rather than the wording.
class HorseReports : public ::testing::Test
{
protected:
    // The body runs after all members are built, so both the context's folders and the temporary
    // root exist when they are tied together.
    HorseReports() { UseTempKnownFolders(test.context.folders, root); }

    // The further-information cell of the status table.
    static QString furtherInformation(const THorse &horse, bool roughageRemark = false)
    {
        // The cell runs from the end of its label to the next "</td></tr>". Line breaks inside it
        // are "<br>" tags and stay in the result, so a test also sees a leading or a missing
        // "<br>".
        const QString table = StatusInfoAsHTML(horse, roughageRemark);
        const QString start = QStringLiteral("<td>FurtherInfoTxt</td><td>");
        const qsizetype from = table.indexOf(start) + start.size();
        return table.mid(from, table.indexOf(QStringLiteral("</td></tr>"), from) - from);
    }

    // Declared first, so it is built before the clock, the locale and the root, and destroyed
    // after them.
    TestContext test;
    // Pins today, so dates made with daysAgo and the ages and months counted from them stay the
    // same on every run: a foal of 100 days is born on 21.11.2022.
    FixedClock clock{FixedToday};
    // Gives the decimal comma in the expected texts, as in "1,50" and "0,98".
    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    TempDataRoot root;
};

TEST_F(HorseReports, StatusFurtherInformationByCategory)
{
    // Each case changes the data of a mare built for its category and states the whole cell. An
    // empty cell is a result too: training with no work factor shows nothing.
    const struct
    {
        const char *name;
        TAnimalCategory category;
        // Applied after the builder has filled the data, so it overrides the category's defaults.
        std::function<void(TAnimalData &)> change;
        QString cell;
    } cases[] = {
        {"maintenance, nothing special", acMaintenance, [](TAnimalData &) {}, ""},
        {"training without work factor", acTraining, [](TAnimalData &) {}, ""},
        {"training with work", acTraining,
         [](TAnimalData &d) {
             // The factor is shown on top of maintenance: 0.5 gives 1,50*Maintenance. The word
             // Moderate comes from the intensity set on the next line.
             d.UserDefWorkFactor = 0.5;
             d.WorkIntensity = TWorkIntensity::wiModerate;
         },
         "WorkIntensityTxt: Moderate (1,50*Maintenance)"},
        {"lactating, mated 9 days after foaling", acLactating, [](TAnimalData &d) { d.MatingDate = daysAgo(31); },
         "Lactating  2. MonthTxt. - 2 pregnancyMonthTxt"},
        {"lactating, mated 8 days after foaling", acLactating, [](TAnimalData &d) { d.MatingDate = daysAgo(32); },
         "Lactating  2. MonthTxt."},
        {"pregnant, active, working", acPregnant,
         [](TAnimalData &d) {
             // With both set, the cell names the roaming bonus but not the work, unlike the text
             // lines in StatusLines, where a pregnant mare with the same factor shows her work
             // intensity.
             d.UserDefWorkFactor = 0.25;
             d.FreeToRoam = true;
         },
         "Pregnant  4. MonthTxt<br>ActiveHorseTxt, increasedEnergyRequirement10pctTxt"},
        {"pregnant on pasture", acPregnant, [](TAnimalData &d) { d.HoursOnPasture = 10; },
         "Pregnant  4. MonthTxt - 10 HoursOnPastureTxt"},
        {"active maintenance horse", acMaintenance, [](TAnimalData &d) { d.FreeToRoam = true; },
         "ActiveHorseTxt, increasedEnergyRequirement10pctTxt"},
        {"active breeding male", acBreedingMale, [](TAnimalData &d) { d.FreeToRoam = true; },
         "<br>ActiveHorseTxt, increasedEnergyRequirement10pctTxt"},
        {"slimming", acMaintenance, [](TAnimalData &d) { d.UserDefMaintenanceEnergyFactor = -0.1; },
         "<br>HorseSlimmingTxt   10%"},
        {"fattening", acMaintenance, [](TAnimalData &d) { d.UserDefMaintenanceEnergyFactor = 0.15; },
         "<br>HorseFatteningTxt   15%"},
    };
    // The expected cells rest on a foaling 40 days ago for the lactating mare: mated 31 days ago
    // is 9 days after it and counts as a new pregnancy, 32 days ago is 8 days after it and does
    // not. For slimming and fattening the sign of the factor picks the text and the percentage is
    // shown without it, -0.1 as 10%.
    for (const auto &c : cases) {
        auto horse = mareOf(c.category);
        c.change(horse->Data);
        EXPECT_EQ(furtherInformation(*horse), c.cell) << c.name;
    }

    // A foal that follows its curve shows the curve's gain of today (0.98 kg), the one its
    // requirements use, whatever gain an earlier day stored (0.85 kg).
    auto foal = youngWarmblood(100);
    foal->Data.UserDefWeightGain = 0.85;
    // A rate other than wgAdvanced makes the gain come from the curve; StatusLines shows the
    // stored gain winning under wgAdvanced.
    foal->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
    // Adds the increased energy line at the end of the foal's cell.
    foal->Data.FreeToRoam = true;
    EXPECT_EQ(furtherInformation(*foal),
              "BirthDateTxt 21.11.2022<br>No<br>GainTxt   0,98 kgPerDayTxt<br>AdultWeightExpectedTxt  550 "
              "kg<br>RapidRaisingRegimeTxt<br>IncreasedEnergyRequirement10pctTxt");
}

// Checks the heading, made of category and breed, and the weight row, whose number is padded to
// five characters: "  500" and "    0".
TEST_F(HorseReports, StatusTableRows)
{
    auto horse = mareOf(acPregnant);
    const QString table = StatusInfoAsHTML(*horse, false);
    EXPECT_TRUE(table.contains(QStringLiteral("<th width=\"70%\" align=\"left\">Pregnant - Warmblood</th></tr>")));
    EXPECT_TRUE(table.contains(
        QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>BodyWeightTxt 30.01.2023</td><td>  500 kg</td></tr>")));
    // Takes away the last weighing, so the row has neither a date nor a weight to take from it.
    horse->BodyWeights.Clear();
    EXPECT_TRUE(
        StatusInfoAsHTML(*horse, false).contains(QStringLiteral("<td>BodyWeightTxt </td><td>    0 kg</td></tr>")))
        << "no weight: no date and 0 kg";
}

TEST_F(HorseReports, StatusRoughageRemark)
{
    // Puts the fixture feeds under the root, where feed 103, the hay added below, is found.
    InstallFixtureFeeds(root);
    const struct
    {
        // Traced for the cases: 3 kg hold 2.58 kg dry matter, below 5; 8 kg hold 6.88, within the
        // range; 16 kg hold 13.76, above 12.5.
        double hayKg; // meadow hay, 86 % dry matter; a 500 kg mare eats 5 to 12.5 kg dry matter
        QString remark;
    } cases[] = {{0, ""}, {3, "RoughageInsufficientTxt"}, {8, "RoughageAmountsOKTxt"}, {16, "RoughageTooHighTxt"}};
    for (const auto &c : cases) {
        auto horse = THorse::Create();
        makeWarmbloodMare(*horse, 500);
        // For 0 kg the hay is left out of the list altogether, so this case is a ration without
        // roughage, which gets no remark rather than the one for too little.
        if (c.hayKg > 0)
            horse->FeedList()->Add(103, TFeedInfo(1, c.hayKg));
        EXPECT_EQ(furtherInformation(*horse, true), c.remark) << c.hayKg;
        // The same ration without the flag: the remark appears on request alone.
        EXPECT_EQ(furtherInformation(*horse, false), "") << c.hayKg;
        // Gives the cell a line before the remark, to check that the two are joined by one "<br>"
        // and that no "<br>" is left at the end when there is no remark.
        horse->Data.UserDefMaintenanceEnergyFactor = -0.1;
        EXPECT_EQ(furtherInformation(*horse, true),
                  QStringLiteral("<br>HorseSlimmingTxt   10%")
                      + (c.remark.isEmpty() ? QString() : QStringLiteral("<br>") + c.remark))
            << c.hayKg;
    }
}

TEST_F(HorseReports, StatusLines)
{
    // StatusInfo appends to the list it is given, so each call starts with a fresh one.
    const auto lines = [](const THorse &horse) {
        QStringList result;
        StatusInfo(horse, result);
        return result;
    };
    auto foal = youngWarmblood(100);
    foal->Data.UserDefWeightGain = 0.85; // stored on an earlier day: the curve's gain of today shows
    // These lines write the date with slashes, 21/11/2022, where the status table writes
    // 21.11.2022; the decimal comma is the same in both.
    EXPECT_EQ(lines(*foal),
              (QStringList{"Young", "BornTxt 21/11/2022, GainTxt 0,98 KgPerDayTxt", "AdultWeightExpectedTxt 550kg"}));
    foal->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgAdvanced; // a gain of the user's own
    EXPECT_EQ(lines(*foal)[1], "BornTxt 21/11/2022, GainTxt 0,85 KgPerDayTxt");
    // A training horse without a work factor still gets its second line, left empty, while
    // maintenance and stallion below have one line.
    EXPECT_EQ(lines(*mareOf(acTraining)), (QStringList{"Training", ""}));
    auto pregnant = mareOf(acPregnant);
    pregnant->Data.UserDefWorkFactor = 0.25;
    EXPECT_EQ(lines(*pregnant), (QStringList{"Pregnant", "4 MonthTxt WorkIntensityTxt: Light (1,25*Maintenance)"}));
    EXPECT_EQ(lines(*mareOf(acLactating)), (QStringList{"Lactating", "2. MonthTxt"}));
    EXPECT_EQ(lines(*mareOf(acMaintenance)), QStringList{"Maintenance"});
    EXPECT_EQ(lines(*mareOf(acBreedingMale)), QStringList{"Stallion"});
}

// Rows of the left table for n requirements: half of n rounded down, plus one, and 0 for none. 11
// split into 6 and 5, 22 into 12 and 10, and with 2 the right table stays empty.
TEST_F(HorseReports, RequirementListSplit)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {10, 6}, {11, 6}, {22, 12}};
    for (const auto &[n, left] : cases)
        EXPECT_EQ(RequirementListLeftRows(n), left) << n;
}

// Without the display schema and without a requirement catalogue: the user is told, the pages
// still come, and no requirement is shown as a number.
TEST_F(HorseReports, RequirementPagesWithoutSchemaOrRequirements)
{
    // Loads the real texts of the two messages, so that the checks below can look for their
    // wording; the other keys stay as they are.
    ASSERT_TRUE(UseShippedTexts(test.context,
                                {"RequirementListSchemaMissingRestartOnlineTxt", "NoRequirementSystemSelectedTxt"}));
    const auto horse = warmbloodMare();
    const QString list = QString::fromUtf8(RequirementsAsHTML(*horse));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Error: NutrientSchema \"Reqirementlist\" is missing")));
    EXPECT_FALSE(list.contains(QLatin1String("<td Align=\"left\">"))) << "no nutrient rows";
    // Both halves of the split list keep their table head although neither has a row.
    EXPECT_EQ(list.count(QLatin1String("<td width=\"60%\" align=\"left\">")), 2) << "two empty tables";
    EXPECT_TRUE(list.endsWith(QLatin1String("</body></html>")));

    const QString shortTable = QString::fromUtf8(RequirementsShortAsHTML(*horse));
    // All five requirements of the short table read UnknownTxt, and the next check makes sure that
    // no bare -1 reaches the page instead.
    EXPECT_EQ(shortTable.count(QLatin1String("<td Align=\"center\"><font color=\"black\">UnknownTxt</td></tr>")), 5);
    EXPECT_FALSE(shortTable.contains(QLatin1String(">-1<")));
    // Looked up after both pages are built, so it does not settle which of them told the user.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("No requirementsystem selected")));
}

// Adds to the base the shipped nutrient definitions, a set of reported components and a warning
// text with numbers in it. The tests feed amounts through a fake plan and read single cells of the
// assessment page.
class RationAssessment : public HorseReports
{
protected:
    RationAssessment()
    {
        // EXPECT rather than ASSERT, since googletest's fatal assertions cannot stand in a
        // constructor. A failed load is recorded and the set-up goes on.
        EXPECT_TRUE(Nutrition().NutrientOrganizer.LoadfromXMLFile(
            QStringLiteral(VANDREL_RESOURCES_DIR "/NutrientOrganizer.xml")));
        // A component gets a row when it is marked visible, so each nutrient the tests look up
        // must be listed here.
        for (const char *nutrient : {"Fibre", "Starch", "Sugar", "Fat", "Biotin", "Vitamin_C"})
            report(nutrient);
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        // The text holds a 4 twice, alone and inside 14. When the limit is 3.5 the first must
        // change and "not 14" must stay, which the Fibre cases check. Both countries get it, so
        // switching between them does not lose it.
        for (const int country : {44, 49}) {
            EXPECT_TRUE(test.context.LanguageOrganizer->AddCountry(country));
            test.context.LanguageOrganizer->SetTranslationForCountry(
                QStringLiteral("FiberTotalWarningTxt"), QStringLiteral("Give 4 g per kg, not 14"), country);
        }
        // The country most cases run under; it writes nouns such as bodyWeightTxt with a small
        // letter. A test that needs the other one switches after this.
        test.context.LanguageOrganizer->SetActiveCountry(44);
    }

    // Adds the nutrient to the user's list and makes it visible in the ration reports.
    // OnlyReportedComponentsAndNoDivisionByZero empties that list and calls this again for Fat
    // alone.
    static void report(const char *nutrient)
    {
        Nutrition()
            .UserSettings.UserNutrients()
            .UserNutrientInfos()
            .Add(QLatin1String(nutrient))
            ->SetShowInRationReports(TNutrientVisibility::nvVisible);
    }

    // The rows carry the organizer's name for a nutrient, not its key, so lookups go through this.
    static QString name(const char *nutrient) { return Nutrition().NutrientOrganizer.GetName(QLatin1String(nutrient)); }

    // The comment cell of the component's row, from its opening tag to "</td>".
    static QString comment(const THorse &horse, const QString &component)
    {
        // Builds the page anew on each call, so a change to the horse between two calls shows.
        const QString page = RationIngredientsInfoAsHTML(horse);
        // The name is escaped to match literally, and the amount cell may hold no tag. The dot
        // does not cross a line break, so the greedy capture ends at the last "</tr>" of the row's
        // line and takes in anything after "</td>", such as the font tag in some expected texts.
        const QRegularExpression row(QStringLiteral("<tr bgcolor=#FFFFFF><td[^>]*>")
                                     + QRegularExpression::escape(component)
                                     + QStringLiteral("</td><td align=\"center\">[^<]*</td>(.*)</tr>"));
        const QRegularExpressionMatch match = row.match(page);
        // The marker sets a missing row apart from a row whose comment is empty.
        return match.hasMatch() ? match.captured(1) : QStringLiteral("<no row>");
    }
    static QString amount(const THorse &horse, const QString &component)
    {
        // Takes the cell with its padding, which is why the expected biotin amount starts with
        // spaces.
        const QRegularExpression row(QRegularExpression::escape(component)
                                     + QStringLiteral("</td><td align=\"center\">([^<]*)</td>"));
        return row.match(RationIngredientsInfoAsHTML(horse)).captured(1);
    }

    // Built after the base's Norwegian locale and so the one in force here: numbers read 3.4 where
    // HorseReports has 0,98.
    ScopedLocale cLocale{QLocale::c()};
};

TEST_F(RationAssessment, Fibre)
{
    const struct
    {
        const char *name;
        TAnimalCategory category;
        int matedDaysAgo;
        double roughage;
        double concentrate;
        QString comment;
    } cases[] = {
        {"maintenance, too little in total: the limit 3.5 in the warning", acMaintenance, 0, 1600, 100,
         "<td align=\"left\" ><font color=\"black\">FiberTooLittleTotalTxt (3.4 g/kg bodyWeightTxt)<BR>Give 3.5 g per "
         "kg, not "
         "14</td><font color=\"black\">"},
        {"training: the limit 4, the warning as it stands", acTraining, 0, 1600, 100,
         "<td align=\"left\" ><font color=\"black\">FiberTooLittleTotalTxt (3.4 g/kg bodyWeightTxt)<BR>Give 4 g per "
         "kg, not "
         "14</td><font color=\"black\">"},
        {"pregnant in month 8: 3.5", acPregnant, 220, 1600, 100,
         "<td align=\"left\" ><font color=\"black\">FiberTooLittleTotalTxt (3.4 "
         "g/kg bodyWeightTxt)<BR>Give 3.5 g per kg, not 14</td><font color=\"black\">"},
        {"pregnant in month 9: 4", acPregnant, 250, 1600, 100,
         "<td align=\"left\" ><font color=\"black\">FiberTooLittleTotalTxt (3.4 "
         "g/kg bodyWeightTxt)<BR>Give 4 g per kg, not 14</td><font color=\"black\">"},
        {"too little from roughage, whatever the total", acMaintenance, 0, 1450, 2000,
         "<td align=\"left\" ><font color=\"black\">TooLittleFiberFromRoughageTxt: 2.9 g/kg "
         "bodyWeightTxt<BR>FiberRoughageWarningTxt</td><font color=\"black\">"},
        {"enough", acMaintenance, 0, 1600, 200,
         "<td align=\"left\">FiberTotalOKTxt 3.2 g/kg bodyWeightTxt. TotalTxt fibre  3.60 g/kg "
         "bodyWeightTxt<BR>ForageFeedingAdviceTxt</td>"},
    };
    for (const auto &c : cases) {
        auto horse = mareOf(c.category);
        // Set for every case, but it matters for the pregnant ones, where 220 and 250 days fall in
        // months 8 and 9.
        horse->Data.MatingDate = daysAgo(c.matedDaysAgo);
        // The feed type decides the share: hay counts as roughage, grain goes into the total
        // alone.
        fakePlanOf(*horse)->supply(QStringLiteral("Fibre"), c.roughage, TFeedType::hay);
        fakePlanOf(*horse)->supply(QStringLiteral("Fibre"), c.concentrate, TFeedType::grain);
        EXPECT_EQ(comment(*horse, name("Fibre")), c.comment) << c.name;
    }
}

TEST_F(RationAssessment, StarchFatBiotinAndVitaminC)
{
    const struct
    {
        const char *nutrient;
        double supply;
        QString comment;
    } cases[] = {
        {"Starch", 700, "<td align=\"left\">StarchOKTxt  1.40 g/kg bodyWeightTxt. StarchFeedingAdviceTxt</td>"},
        {"Starch", 750, "<td align=\"left\">StarchOKTxt  1.50 g/kg bodyWeightTxt. StarchFeedingAdviceTxt</td>"},
        {"Starch", 900,
         "<td align=\"left\">StarchOKHighRangeTxt  1.80 g/kg bodyWeightTxt. StarchFeedingAdviceTxt</td>"},
        {"Starch", 1000,
         "<td align=\"left\" ><font color=\"red\">VeryHighAmountOfTxt starch:  2.00 g/kg "
         "bodyWeightTxt<br>StarchWarningTxt "
         "<br>DistributeConcentrateOnAtLeastTxt 2 FeedingsTxt.</td><font color=\"black\">"},
        {"Starch", 1600,
         "<td align=\"left\" ><font color=\"red\">VeryHighAmountOfTxt starch:  3.20 g/kg "
         "bodyWeightTxt<br>StarchWarningTxt "
         "<br>DistributeConcentrateOnAtLeastTxt 3 FeedingsTxt.</td><font color=\"black\">"},
        {"Fat", 499, "<td align=\"left\">FatOKTxt  1.00 g/kg bodyWeightTxt<br>FatFeedingAdviceTxt</td>"},
        {"Fat", 500,
         "<td align=\"left\" ><font color=\"red\">FatContentOfRationTxt  1.00 g/kg "
         "bodyWeightTxt<br>FatWarningTxt</td>"},
        {"Biotin", 0, "<td align=\"left\">NutrientNotAccountedForTxt<br>BiotinFeedingAdviceTxt</td>"},
        {"Biotin", 20, "<td align=\"left\" >Biotin IntakeOKTxt<br>BiotinFeedingAdviceTxt</td>"},
        {"Vitamin_C", 0, "<td align=\"left\">NutrientNotAccountedForTxt</td>"},
        {"Vitamin_C", 300, "<td align=\"left\" >Vitamin_C IntakeOKTxt</td><font color=\"black\">"},
    };
    for (const auto &c : cases) {
        auto horse = mareOf(acMaintenance);
        fakePlanOf(*horse)->supply(QLatin1String(c.nutrient), c.supply, TFeedType::grain);
        EXPECT_EQ(comment(*horse, name(c.nutrient)), c.comment) << c.nutrient << ' ' << c.supply;
    }
}

TEST_F(RationAssessment, AmountsAndRounding)
{
    // Halves go to the even ten: 1235 becomes 1240 but 1225 becomes 1220, and 5 becomes 0 while 15
    // becomes 20.
    const std::pair<double, int> tens[] = {{1234, 1230}, {1235, 1240}, {1225, 1220}, {5, 0}, {15, 20}, {0, 0}};
    for (const auto &[value, rounded] : tens)
        EXPECT_EQ(Tens(value), rounded) << value;
    // Takes grams of starch and body weight, and agrees with the feedings named in the starch
    // warnings: 3 for 1600 g and 2 for 1000 g. Without a weight the answer is 0 instead of a
    // division by zero.
    EXPECT_EQ(ConcentrateFeedings(1600, 500), 3);
    EXPECT_EQ(ConcentrateFeedings(1000, 500), 2);
    EXPECT_EQ(ConcentrateFeedings(1000, 0), 0);

    // Fibre in grams goes through the rounding to tens, 1225 to 1220. Biotin in milligrams is
    // rounded to a whole number, 19.6 to 20, and padded to five characters.
    auto horse = mareOf(acMaintenance);
    fakePlanOf(*horse)->supply(QStringLiteral("Fibre"), 1225, TFeedType::hay);
    fakePlanOf(*horse)->supply(QStringLiteral("Biotin"), 19.6, TFeedType::vitminmix);
    EXPECT_EQ(amount(*horse, name("Fibre")), "1220 g");
    EXPECT_EQ(amount(*horse, name("Biotin")), "   20 mg");
}

TEST_F(RationAssessment, OnlyReportedComponentsAndNoDivisionByZero)
{
    // Undoes the list the constructor filled, so that Fat is the one component left to report.
    Nutrition().UserSettings.UserNutrients().UserNutrientInfos().Clear();
    report("Fat");
    auto horse = mareOf(acMaintenance);
    fakePlanOf(*horse)->supply(QStringLiteral("Fat"), 200, TFeedType::grain);
    const QString page = RationIngredientsInfoAsHTML(*horse);
    EXPECT_EQ(page.count(QLatin1String("<tr bgcolor=#FFFFFF>")), 2) << "the fat row and the ratio row";
    EXPECT_TRUE(
        page.endsWith(QLatin1String("<tr bgcolor=#FFFFFF><td colSpan=3><br><br><br></td></tr></table></tr></table>")))
        << "a plan without feed list has no ratios";

    // Without a body weight no amount per kg exists: the row stays and its comment is a dash.
    horse->BodyWeights.Clear();
    EXPECT_EQ(comment(*horse, name("Fat")), "<td align=\"left\">-</td>");
}

TEST_F(RationAssessment, NounsOfTheCountryThatCapitalisesThem)
{
    // The same key now starts with a capital, BodyWeightTxt instead of bodyWeightTxt, in the
    // middle of the comment. The amount is 500 g on 500 kg, 1.00 per kg.
    test.context.LanguageOrganizer->SetActiveCountry(49);
    auto horse = mareOf(acMaintenance);
    fakePlanOf(*horse)->supply(QStringLiteral("Sugar"), 500, TFeedType::hay);
    EXPECT_EQ(comment(*horse, name("Sugar")),
              "<td align=\"left\">SugarOKTxt:  1.00 g/kg BodyWeightTxt<BR>SugarFeedingAdviceTxt</td>");
}
} // namespace
