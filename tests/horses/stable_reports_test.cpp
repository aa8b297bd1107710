/*
 * Checks a stable's six reports from three sides: how their files are named, counted, renamed and
 * deleted, what the pages say, and whether they print. A kind from 0 to 5 selects the page and
 * also gives the second digit of the file name, from "30" to "35". Report files share the stable's
 * folder with the horses' reports and with unrelated files, so the tests on counting, renaming and
 * deleting place such files beside them and compare the folder's contents afterwards. The page
 * tests work from a fixed day, 10.06.2021, from which day counts and the forward period run.
 */
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "foundation/text_file.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "support/file_fault_injection.h"
#include "support/golden_file.h"

#include "filled_stable.h"
#include "report_folder_files.h"
#include "stable_fakes.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

namespace {

class StableReportsTest : public StableTestBase
{
protected:
    StableReportsTest()
    {
        test.context.UserPreferences = std::make_unique<TUserPreferences>();
        // Counted from the report day 10.06.2021 this reaches to 24.06.2021, the date
        // PagesWithoutContentSaySo expects on the treatments page.
        test.context.UserPreferences->ForwardReportingDays = 14;
    }

    // The filled stable with meals given out and treatments planned.
    std::unique_ptr<TStable> reportStable()
    {
        auto stable = FilledStable();
        // Neither the horse nor the feed is checked for null, so both must already be in the
        // filled stable. The list replaces the old one; its entries are text with a decimal comma.
        const auto meals = [&](const QString &horse, int feed, QStringList amounts) {
            stable->GetHorse(horse)->FeedList()->GetInfo(feed)->Meals = amounts;
        };
        meals(QStringLiteral("Ann"), 101, {"1", "0,5", "1"});
        meals(QStringLiteral("Ann"), 103, {"3", "3", "3"});
        meals(QStringLiteral("Anna"), 102, {"0", "0,1", "0"});
        meals(QStringLiteral("Anna"), -1, {"2", "2", "2"});
        auto worming = std::make_unique<TTreatment>();
        worming->TreatmentType = TTreatmentType::ttWorm;
        worming->TreatmentName = QStringLiteral("Equest");
        worming->PlannedDate = StableDay(2021, 6, 15);
        worming->DoneDate = TTreatment::InitialDonedate();
        TTreatmentList &annTreatments = stable->GetHorse(QStringLiteral("Ann"))->TreatmentList();
        annTreatments.AddTreatment(std::move(worming));
        // Ten days after the report day, while Anna's date below lies nine days before it, so the
        // pages are made with a date on either side.
        annTreatments.HorseOKToStartDate = StableDay(2021, 6, 20);
        stable->GetHorse(QStringLiteral("Anna"))->TreatmentList().HorseOKToStartDate = StableDay(2021, 6, 1);
        return stable;
    }
};

TEST_F(StableReportsTest, ReportFilesAreNamedByKindStableAndDate)
{
    // The dot is replaced by "_" and the mark "~a8176ca1" added; the stable "New" further down,
    // whose name needs no change, gets no mark.
    TStable stable(QStringLiteral("St.Olav"));
    // A name that is no legal file name is told apart from the legal name it would become.
    EXPECT_EQ(stable.StableInfoFileName(0), QStringLiteral("30Info_ShortTxt_St_Olav~a8176ca1_10062021.htm"));
    EXPECT_EQ(stable.StableInfoFileName(5), QStringLiteral("35ParturitionDateTxt_St_Olav~a8176ca1_10062021.htm"));
    // 7 has no page of its own: the file is named "Other" and holds the byte order mark alone.
    EXPECT_EQ(stable.StableInfoFileName(7), QStringLiteral("37Other_St_Olav~a8176ca1_10062021.htm"));
    const QString folder = TPreferences::UserReportsFolder() + QStringLiteral("St_Olav~a8176ca1/");
    EXPECT_EQ(stable.ReportFolder(), folder);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(stable.PathStableInfoFileName(3), folder + stable.StableInfoFileName(3));

    ASSERT_TRUE(stable.Store_StallInfoFileAsHTML(7));
    EXPECT_EQ(LoadFileBytes(stable.PathStableInfoFileName(7)).value_or(QByteArray("x")), QByteArray("\xEF\xBB\xBF"));
    for (int kind = 0; kind < 6; ++kind)
        ASSERT_TRUE(stable.Store_StallInfoFileAsHTML(kind)) << kind;
    EXPECT_EQ(stable.ReportFileCount(), 7); // the meal chart of a stable without horses is empty, but written
    EXPECT_EQ(stable.StableReportFileCount(), 7);
}

TEST_F(StableReportsTest, CountingAndDeletingTellAnnFromAnnaAndFromTheStablesReports)
{
    TStable stable(QStringLiteral("Ann"));
    ASSERT_TRUE(stable.Store_StallInfoFileAsHTML(0));
    const QString folder = stable.ReportFolder();
    for (const char *name :
         {"05Ration_Ann_10062021_00.htm", "05Ration_Anna_10062021_00.htm", "13WeightGraph_Anna_10062021_00.png",
          "09Ration_Ext_Bella_10062021_00.htm", "02Graphic_Ann_09062021_01.png", "notes.txt"})
        touch(folder + QString::fromLatin1(name));
    EXPECT_EQ(stable.ReportFileCount(), 7);
    EXPECT_EQ(stable.StableReportFileCount(), 1);
    // The stable is called Ann as well, but its own report "30Info_ShortTxt_Ann_10062021.htm" is
    // not counted for the horse, which has the ration and the graphic.
    EXPECT_EQ(stable.HorseReportFileCount(QStringLiteral("Ann")), 2);
    EXPECT_EQ(stable.HorseReportFileCount(QStringLiteral("Anna")), 2);
    // "Ext" in "09Ration_Ext_Bella" belongs to the report kind and the part after the horse is the
    // date, so neither may pass for a horse's name, though both stand between underscores.
    EXPECT_EQ(stable.HorseReportFileCount(QStringLiteral("Ext")), 0);
    EXPECT_EQ(stable.HorseReportFileCount(QStringLiteral("Bella")), 1);
    EXPECT_EQ(stable.HorseReportFileCount(QStringLiteral("10062021")), 0);

    stable.DeleteHorseReportFiles(QStringLiteral("Ann"));
    EXPECT_EQ(filesIn(folder),
              (QStringList{"05Ration_Anna_10062021_00.htm", "09Ration_Ext_Bella_10062021_00.htm",
                           "13WeightGraph_Anna_10062021_00.png", stable.StableInfoFileName(0), "notes.txt"}));
    // false removes the stable's own reports and leaves the rest; true, at the end of the test,
    // removes the folder with all that is in it, "notes.txt" included.
    stable.DeleteReportFiles(false);
    EXPECT_EQ(filesIn(folder),
              (QStringList{"05Ration_Anna_10062021_00.htm", "09Ration_Ext_Bella_10062021_00.htm",
                           "13WeightGraph_Anna_10062021_00.png", "notes.txt"}));

    // Deleting a horse takes its reports with it, and only its own.
    stable.AddHorse(THorse::Create(QStringLiteral("Anna")));
    stable.AddHorse(THorse::Create(QStringLiteral("Bella")));
    ASSERT_TRUE(stable.DeleteHorse(QStringLiteral("Anna")));
    EXPECT_EQ(filesIn(folder), (QStringList{"09Ration_Ext_Bella_10062021_00.htm", "notes.txt"}));

    stable.DeleteReportFiles(true);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(QDir(TPreferences::UserReportsFolder()).exists());
}

TEST_F(StableReportsTest, RenamingMovesTheReportsAndTheirTags)
{
    TStable stable(QStringLiteral("Old"));
    ASSERT_TRUE(stable.Store_StallInfoFileAsHTML(0));
    ASSERT_TRUE(stable.Store_StallInfoFileAsHTML(1));
    touch(stable.ReportFolder() + QStringLiteral("05Ration_Ann_10062021_00.htm"));
    touch(stable.ReportFolder() + QStringLiteral("05Ration_Old_10062021_00.htm")); // a horse named like the stable
    const QString reports = TPreferences::UserReportsFolder();

    stable.RegisterNewStableName(QStringLiteral("New"));
    EXPECT_FALSE(QDir(reports + QStringLiteral("Old")).exists());
    // The ration of the horse called Old keeps its name, as does Ann's; the two stable reports get
    // the new tag as they move.
    EXPECT_EQ(filesIn(reports + QStringLiteral("New")),
              (QStringList{"05Ration_Ann_10062021_00.htm", "05Ration_Old_10062021_00.htm",
                           "30Info_ShortTxt_New_10062021.htm", "31FeedUseStableTxt_New_10062021.htm"}));
    // Both parts read "Old", but just the first is the stable's tag and is replaced. A name
    // without the old tag, as in the next check, comes back unchanged.
    EXPECT_EQ(stable.UpdateReportFileName(QStringLiteral("Old"), QStringLiteral("30Info_Old_Old_10062021.htm")),
              QStringLiteral("30Info_New_Old_10062021.htm"));
    EXPECT_EQ(stable.UpdateReportFileName(QStringLiteral("Old"), QStringLiteral("30Info_Other_10062021.htm")),
              QStringLiteral("30Info_Other_10062021.htm"));
}

TEST_F(StableReportsTest, RenamingOntoAnotherStablesFolderLosesNoReport)
{
    TStable other(QStringLiteral("Dale"));
    ASSERT_TRUE(other.Store_StallInfoFileAsHTML(0));
    touch(other.ReportFolder() + QStringLiteral("05Ration_Ann_10062021_00.htm"));
    TStable stable(QStringLiteral("Hill"));
    ASSERT_TRUE(stable.Store_StallInfoFileAsHTML(0));
    touch(stable.ReportFolder() + QStringLiteral("05Ration_Ann_10062021_00.htm"));

    stable.RegisterNewStableName(QStringLiteral("Dale"));
    const QString folder = TPreferences::UserReportsFolder() + QStringLiteral("Dale/");
    // Hill's report becomes "30Info_ShortTxt_Dale_10062021.htm" through the change of tag and so
    // meets the one already there, while the two rations had the same name from the start. Each
    // pair is kept apart by " (2)" before the extension, and all four files remain.
    EXPECT_EQ(filesIn(folder),
              (QStringList{"05Ration_Ann_10062021_00 (2).htm", "05Ration_Ann_10062021_00.htm",
                           "30Info_ShortTxt_Dale_10062021 (2).htm", "30Info_ShortTxt_Dale_10062021.htm"}));
    EXPECT_EQ(stable.StableReportFileCount(), 2);
    EXPECT_FALSE(QDir(TPreferences::UserReportsFolder() + QStringLiteral("Hill")).exists());
}

TEST_F(StableReportsTest, ReportsThatCannotAllJoinAnotherStablesFolderAllStayWhereTheyWere)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TStable other(QStringLiteral("Dale"));
    touch(other.ReportFolder() + QStringLiteral("05Ration_Ann_10062021_00.htm"));
    TStable stable(QStringLiteral("Hill"));
    touch(stable.ReportFolder() + QStringLiteral("05Ration_Ann_10062021_00.htm"));
    touch(stable.ReportFolder() + QStringLiteral("05Ration_Bo_10062021_00.htm"));
    const QString hill = TPreferences::UserReportsFolder() + QStringLiteral("Hill/");
    const QString dale = TPreferences::UserReportsFolder() + QStringLiteral("Dale/");
    const QStringList hillBefore = filesIn(hill);
    {
        // The second report's step fails, as on a full disk.
        FileFaultInjection faults(1, QStringLiteral("Input/output error"));
        stable.RegisterNewStableName(QStringLiteral("Dale"));
        // Shows that the fault was really met; otherwise the checks below would say nothing about
        // a failed move.
        ASSERT_TRUE(faults.failed());
    }
    // The first report had already gone through when the second failed, so it has to be brought
    // back, and Dale must again hold just its own file.
    EXPECT_EQ(filesIn(hill), hillBefore);
    EXPECT_EQ(filesIn(dale), QStringList{QStringLiteral("05Ration_Ann_10062021_00.htm")});
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Input/output error")));
}

TEST_F(StableReportsTest, TheSixReportsMatchTheirGoldenPages)
{
    const auto stable = reportStable();
    const QStringList names{"30_summary.htm",         "31_feed_use.htm",   "32_meal_chart.htm",
                            "33_rations_summary.htm", "34_treatments.htm", "35_foalings.htm"};
    for (int kind = 0; kind < 6; ++kind) {
        ASSERT_TRUE(stable->Store_StallInfoFileAsHTML(kind));
        const QByteArray written = LoadFileBytes(stable->PathStableInfoFileName(kind)).value_or(QByteArray());
        ASSERT_TRUE(written.startsWith("\xEF\xBB\xBF"));
        // The three bytes skipped are the byte order mark checked just above; the golden pages
        // hold the text without it.
        EXPECT_EQ(written.mid(3), stable->StableInfoPage(kind).toUtf8());
        ExpectMatchesGoldenFile(written.mid(3), QStringLiteral("reports/stable/") + names[kind]);
    }
}

TEST_F(StableReportsTest, PagesWithoutContentSaySo)
{
    // The name holds "&" and "<b>", so the pages must show it escaped; unescaped it would start
    // bold text.
    TStable stable(QStringLiteral("Empty & <b>"));
    EXPECT_TRUE(stable.StableMealsForAllHorsesAsHTML().isEmpty());
    // No translation is loaded in this test, so the text keys themselves appear on the page.
    const QString treatments = stable.HorseTreatmentsAsHTML();
    EXPECT_TRUE(treatments.contains(
        QStringLiteral("<br>Empty &amp; &lt;b&gt;: 0 TreatmentsPlannedUptoDateTxt 24.06.2021<br>")));
    EXPECT_TRUE(stable.StableExpectedFoalingsAsHTML().contains(
        QStringLiteral("<td>NoPregnantHorsesTxt</td><td>-</td><td>-</td><td>-</td>")));
    EXPECT_FALSE(stable.StallInfoAsHTML().contains(QStringLiteral("<b>Empty & <b>")));
}

TEST_F(StableReportsTest, ExpectedFoalingsCountTheGestationFromTheMating)
{
    TStable stable(QStringLiteral("Stud"));
    // Both matings lead to a foaling 340 days later: 01.01.2021 gives 07.12.2021, and 01.01.2024
    // gives 06.12.2024, a day earlier in the calendar because of 29 February.
    for (const auto &[name, mating] : {std::pair{QStringLiteral("Leap"), StableDay(2024, 1, 1)},
                                       std::pair{QStringLiteral("Plain"), StableDay(2021, 1, 1)}}) {
        auto mare = FedHorse(name, TAnimalCategory::acPregnant, {});
        mare->Data.MatingDate = mating;
        stable.AddHorse(std::move(mare));
    }
    const QString page = stable.StableExpectedFoalingsAsHTML();
    // 180 is the number of days from 10.06.2021 to 07.12.2021.
    EXPECT_TRUE(page.contains(
        QStringLiteral("<td>Plain</td><td align=\"center\">07/12/2021</td><td align=\"center\">180</td>")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Leap</td><td align=\"center\">06/12/2024</td>")));
    EXPECT_LT(page.indexOf(QStringLiteral("Plain")), page.indexOf(QStringLiteral("Leap")));
}

// A date not set is shown so: no foaling in 1900 counted from a mating never given, no birth in
// 1899; the mare without a mating date comes after those with one.
TEST_F(StableReportsTest, ADateNotSetIsShownNotSet)
{
    TStable stable(QStringLiteral("Stud"));
    auto unknown = FedHorse(QStringLiteral("Unknown"), TAnimalCategory::acPregnant, {});
    unknown->Data.MatingDate = NoDate;
    unknown->Data.BirthDate = NoDate;
    unknown->HorseOwner = QStringLiteral("Owner");
    stable.AddHorse(std::move(unknown));
    auto dated = FedHorse(QStringLiteral("Dated"), TAnimalCategory::acPregnant, {});
    dated->Data.MatingDate = StableDay(2021, 1, 1);
    stable.AddHorse(std::move(dated));

    // Taken from the same function rather than written out, so the test does not depend on how an
    // unset date is worded.
    const QString notSet = ShortDateText(NoDate);
    const QString foalings = stable.StableExpectedFoalingsAsHTML();
    // One arg() call fills both "%1": the two dates of the row are shown as not set, with "-" in
    // place of the number of days.
    EXPECT_TRUE(
        foalings.contains(QStringLiteral("<td>Unknown</td><td align=\"center\">%1</td><td align=\"center\">-</td>"
                                         "<td align=\"center\">%1</td>")
                              .arg(notSet)))
        << foalings.toStdString();
    EXPECT_LT(foalings.indexOf(QStringLiteral("Dated")), foalings.indexOf(QStringLiteral("Unknown")));
    const QString summary = stable.StallInfoAsHTML();
    EXPECT_TRUE(summary.contains(
        QStringLiteral("<td>Unknown</td><td align=\"center\">Owner</td><td align=\"center\">%1</td>").arg(notSet)))
        << summary.toStdString();
    EXPECT_FALSE((foalings + summary).contains(QStringLiteral("1899")));
    EXPECT_FALSE(foalings.contains(QStringLiteral("/1900")));
}

TEST_F(StableReportsTest, EveryReportPrintsAsAPdf)
{
    const auto stable = reportStable();
    // If the variable is set, the PDFs are written to that folder under names from
    // "stable_report_30.pdf" to "stable_report_35.pdf" and can be looked at afterwards; otherwise
    // they go to the test's own folder.
    const QString keepIn = qEnvironmentVariable("VANDREL_REPORT_PDF_DIR");
    for (int kind = 0; kind < 6; ++kind) {
        QTextDocument document;
        document.setHtml(stable->StableInfoPage(kind));
        const QString pdf = keepIn.isEmpty() ? root.filePath(QStringLiteral("report%1.pdf").arg(kind))
                                             : keepIn + QStringLiteral("/stable_report_3%1.pdf").arg(kind);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(kind == 2 || kind == 3 ? QPageLayout::Landscape : QPageLayout::Portrait);
        document.print(&printer);
        EXPECT_GE(document.pageCount(), 1) << kind;
        // QFileInfo gives size 0 for a file that does not exist, so this catches a PDF never
        // written as well as one nearly empty.
        EXPECT_GT(QFileInfo(pdf).size(), 1000) << kind;
    }
}

} // namespace
