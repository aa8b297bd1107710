/*
 * Checks how the reports of a horse are named, written, counted, renamed and deleted on disk. A
 * file name carries the report number, a translated word, the horse's name and the day, and the
 * same name is later read back to decide whose report it is. The tests therefore build stables
 * whose horses have names that contain or resemble each other, and compare the whole folder after
 * each operation. The fixture sets the translated words before any report is written, since the
 * expected file names are spelled with them.
 */
#include "foundation/language_organizer.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "horses/horse_report_files.h"
#include "horses/ration_graphics.h"
#include "horses/requirement_report.h"
#include "support/golden_file.h"
#include "support/shipped_translation.h"

#include "filled_stable.h"
#include "report_folder_files.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Every file below the folder, relative to it.
QStringList treeOf(const QString &folder)
{
    QStringList files;
    const QDir root(folder);
    // Folders and hidden files are listed as well, so that a stray empty folder also shows up as a
    // change.
    for (const QFileInfo &info : root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        files << root.relativeFilePath(info.filePath());
        // The inner call gives paths relative to the inner folder, so that folder's own name is
        // put in front of each.
        if (info.isDir())
            for (const QString &inner : treeOf(info.filePath()))
                files << root.relativeFilePath(info.filePath()) + QLatin1Char('/') + inner;
    }
    // Sorted, so that two listings can be compared whatever order the file system returns.
    files.sort();
    return files;
}

// Gives each test a language organizer with its own words for the file names, and a helper that
// builds a stable from horse names.
class HorseReportFilesTest : public StableTestBase
{
protected:
    HorseReportFilesTest()
    {
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        (void)test.context.LanguageOrganizer->AddCountry(44);
        test.context.LanguageOrganizer->SetActiveCountry(44);
        // These words become part of the file names: "Body weight" appears in "05Body
        // weight_Bella_10062021_00.htm". Changing one here breaks the expected names below.
        const std::pair<const char *, const char *> texts[] = {
            {"RationTxt", "Ration"},
            {"RequirementsTxt", "Requirements"},
            {"BodyWeightTxt", "Body weight"},
            {"DiaryTxt", "Diary"},
            {"TreatmentsTxt", "Treatments"},
            {"TreatmentTxt", "Treatment"},
            {"MealChartTxt", "Meal chart"},
            {"NutrientsTxt", "Nutrients"},
            {"SimpleRationTxt", "Ration sheet"},
            {"RationGraphicsTxt", "Graphic"},
        };
        for (const auto &[key, text] : texts)
            test.context.LanguageOrganizer->SetTranslation(QString::fromLatin1(key), QString::fromLatin1(text));
        // The error messages come from the shipped translation. EXPECT is used because the ASSERT
        // macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(UseShippedTexts(test.context,
                                    {"CouldNotDeleteReportFilesTxt", "CouldNotRenameReportFilesTxt",
                                     "HorseHasNoStableSoReportsHaveNoFolderTxt", "FileNotInsideReportsFolderTxt",
                                     "NoPictureToSaveTxt"}));
    }

    // A stable holding horses of the names.
    std::unique_ptr<TStable> stableWith(const QString &stableName, std::initializer_list<const char *> horses)
    {
        auto stable = std::make_unique<TStable>(stableName);
        // Every horse is fed the same ration, so the horses of one stable differ by name alone.
        for (const char *name : horses)
            stable->AddHorse(FedHorse(QString::fromUtf8(name), TAnimalCategory::acMaintenance, {{101, 2, 4}}));
        return stable;
    }
};

TEST_F(HorseReportFilesTest, FileNamesByNumberHorseAndLocale)
{
    // One plain name, one with a dot and one that tries to climb out of the folder.
    auto stable = stableWith(QStringLiteral("North"), {"Bella", "St.Olav", "../../etc"});
    const THorse &bella = *stable->GetHorse(QStringLiteral("Bella"));
    struct Case
    {
        int number;
        const char *name;
    };
    // The number has two digits, the date is day, month and year, and the extension follows the
    // type: rtf for the diary, png for the graph, htm for the pages. Some types add a suffix such
    // as "_Ext" before the horse's name. A number beyond the known types, 14, gives "Other" and no
    // extension.
    const Case table[] = {
        {0, "00Diary_Bella_10062021_00.rtf"},
        {3, "03Requirements_Bella_10062021_00.htm"},
        {5, "05Body weight_Bella_10062021_00.htm"},
        {9, "09Ration_Ext_Bella_10062021_00.htm"},
        {10, "10Ration_Short_Bella_10062021_00.htm"},
        {11, "11Requirements_Short_Bella_10062021_00.htm"},
        {12, "12Nutrients_PerMeal_Bella_10062021_00.htm"},
        {13, "13Body weightGraph_Bella_10062021_00.png"},
        {14, "14Other_Bella_10062021_00"},
    };
    for (const Case &c : table)
        EXPECT_EQ(HorseInfoFileName(bella, c.number), QString::fromUtf8(c.name)) << c.number;

    // One form of the date whatever the locale, so that a day's report has one file.
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::Swedish, QLocale::Sweden),
          QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        ScopedLocale shown{locale};
        EXPECT_EQ(HorseInfoFileName(bella, 7), QStringLiteral("07Treatment_Bella_10062021_00.htm"))
            << locale.name().toStdString();
    }

    // The folder is named after the stable and ends in a slash, so a file name can be appended
    // directly.
    const QString folder = TPreferences::UserReportsFolder() + QStringLiteral("North/");
    EXPECT_EQ(HorseReportsFolder(bella), folder);
    EXPECT_EQ(PathHorseInfoFileName(bella, 3), folder + QStringLiteral("03Requirements_Bella_10062021_00.htm"));
    // A name that is no legal file name is told apart from the legal name it would become.
    EXPECT_EQ(HorseInfoFileName(*stable->GetHorse(QStringLiteral("St.Olav")), 1),
              QStringLiteral("01Ration_St_Olav~a8176ca1_10062021_00.htm"));
    // Two checks are needed: the path must begin with the stable's folder, and what follows must
    // hold no slash, or "../../etc" could still lead elsewhere from within it.
    const QString hostile = PathHorseInfoFileName(*stable->GetHorse(QStringLiteral("../../etc")), 1);
    EXPECT_TRUE(hostile.startsWith(folder)) << hostile.toStdString();
    EXPECT_FALSE(hostile.mid(folder.size()).contains(QLatin1Char('/'))) << hostile.toStdString();
}

TEST_F(HorseReportFilesTest, TypeNamesShownInTheHorseWindow)
{
    EXPECT_EQ(HorseReportTypeName(0), QStringLiteral("Diary"));
    EXPECT_EQ(HorseReportTypeName(1), QStringLiteral("Ration"));
    // The extended ration, 9, is shown under the same name as the ration, 1.
    EXPECT_EQ(HorseReportTypeName(9), HorseReportTypeName(1));
    // Numbers below or above the shown types, the graph's 13 among them, give an empty text.
    for (int number : {-1, 10, 13, 14})
        EXPECT_TRUE(HorseReportTypeName(number).isEmpty()) << number;
}

TEST_F(HorseReportFilesTest, WhichFilesAreAHorsesReports)
{
    struct Case
    {
        const char *file;
        const char *horse;
        bool isReport;
    };
    // The horse's name may itself hold underscores, so the number decides how the rest is read.
    // Report 9 must have "_Ext" before the horse, so "09Ration_Ext_Bella" is Bella's and not that
    // of "Ext_Bella"; report 5 has no suffix, so "05Rasjon_Ext_Ann" belongs to "Ext_Ann". The word
    // after the number may be in another language, but the numbers 30 and 33 are no horse's
    // reports.
    const Case table[] = {
        {"03Requirements_Ann_10062021_00.htm", "Ann", true},
        {"03Requirements_Anna_10062021_00.htm", "Ann", false},
        {"03Requirements_Ann_10062021_00.htm", "Anna", false},
        {"13Body weightGraph_Ann_10062021_00.png", "Ann", true},
        {"00Diary_Ann_10062021_00.rtf", "Ann", true},
        {"03Requirements_Ann_10062021_01.htm", "Ann", true},   // a later number of the same day
        {"03Requirements_Ann_10062021_0.htm", "Ann", false},   // the number has two digits
        {"03Requirements_Ann_10062021.htm", "Ann", false},     // no number
        {"03Requirements_Ann_2021-06-10_00.htm", "Ann", true}, // another date form
        {"03Requirements_X_001_10062021_00.htm", "X_001", true},
        {"03Requirements_X_001_10062021_00.htm", "001", false},
        {"03Requirements_X_001_10062021_00.htm", "X", false},
        {"03Requirements_X_10062021_00.htm", "X_001", false},
        {"09Ration_Ext_Bella_10062021_00.htm", "Bella", true},
        {"09Ration_Ext_Bella_10062021_00.htm", "Ext", false},
        {"09Ration_Ext_Bella_10062021_00.htm", "Ext_Bella", false},
        {"05Vekt_Ann_10062021_00.htm", "Ann", true}, // written under another language
        {"09Rasjon_Ext_Ann_10062021_00.htm", "Ann", true},
        {"13VektGraph_Ann_10062021_00.png", "Ann", true},
        {"05Rasjon_Ext_Ann_10062021_00.htm", "Ext_Ann", true}, // report 5 of "Ext_Ann"
        {"05Rasjon_Ext_Ann_10062021_00.htm", "Ann", false},    // not report 5 of "Ann"
        {"09Rasjon_Ann_10062021_00.htm", "Ann", false},        // report 9 ends in "_Ext"
        {"03Requirements_Ann_10062021_00.htm", "10062021", false},
        {"30Info_Ann_10062021.htm", "Ann", false}, // the stable's own report
        {"33Summary_Ann_10062021_00.htm", "Ann", false},
        {"notes_Ann_10062021_00.txt", "Ann", false},
        {"01Ration_St_Olav~a8176ca1_10062021_00.htm", "St.Olav", true},
        {"01Ration_St_Olav_10062021_00.htm", "St.Olav", false}, // the reports of "St_Olav"
        {"01Ration_St_Olav_10062021_00.htm", "St_Olav", true},
    };
    for (const Case &c : table)
        EXPECT_EQ(IsHorseReportFileName(QString::fromUtf8(c.file), QString::fromUtf8(c.horse)), c.isReport)
            << c.file << " of " << c.horse;
}

TEST_F(HorseReportFilesTest, CountingAndDeletingTouchOnlyTheHorsesOwnFiles)
{
    // The stable has the same name as one of its horses, so the stable's own report also carries
    // "Ann" and has to survive when Ann's reports are deleted.
    auto stable = stableWith(QStringLiteral("Ann"), {"Ann", "Anna", "X_001", "001"});
    THorse &ann = *stable->GetHorse(QStringLiteral("Ann"));
    ASSERT_TRUE(RequirementsAsHTMLFile(ann));
    ASSERT_FALSE(TreatmentListAsHTMLFile(ann).isEmpty());
    ann.FDiaryStream = QByteArrayLiteral("{\\rtf1 Ann}");
    ASSERT_FALSE(HorseDiaryAsRtfFile(ann).isEmpty());
    ASSERT_TRUE(stable->Store_StallInfoFileAsHTML(0));
    const QString folder = HorseReportsFolder(ann);
    // Besides the written reports, Ann gets a graph and a page of the day before, the other horses
    // get one page each, and the last file is no report at all.
    for (const char *name : {"13Body weightGraph_Ann_10062021_00.png", "03Requirements_Ann_09062021_01.htm",
                             "03Requirements_Anna_10062021_00.htm", "03Requirements_X_001_10062021_00.htm",
                             "05Body weight_001_10062021_00.htm", "notes.txt"})
        touch(folder + QString::fromUtf8(name));

    struct Count
    {
        const char *horse;
        int htmlReports;
    };
    // Only htm pages are counted. Ann has three, the requirements, the treatments and the page of
    // 9 June; her diary (rtf) and graph (png) are left out.
    for (const Count &c : {Count{"Ann", 3}, Count{"Anna", 1}, Count{"X_001", 1}, Count{"001", 1}})
        EXPECT_EQ(GetHorseReportFileCount(*stable->GetHorse(QString::fromUtf8(c.horse))), c.htmlReports) << c.horse;

    ASSERT_TRUE(DeleteReports(ann));
    // Deleting goes further than counting: the diary and the graph are gone too, while the other
    // horses' pages, the stable's report and the notes remain.
    EXPECT_EQ(filesIn(folder),
              (QStringList{"03Requirements_Anna_10062021_00.htm", "03Requirements_X_001_10062021_00.htm",
                           "05Body weight_001_10062021_00.htm", stable->StableInfoFileName(0), "notes.txt"}));
    EXPECT_EQ(GetHorseReportFileCount(ann), 0);

    // Deleting the horse "001" from the stable leaves the reports of "X_001".
    ASSERT_TRUE(stable->DeleteHorse(QStringLiteral("001")));
    EXPECT_EQ(filesIn(folder),
              (QStringList{"03Requirements_Anna_10062021_00.htm", "03Requirements_X_001_10062021_00.htm",
                           stable->StableInfoFileName(0), "notes.txt"}));
}

TEST_F(HorseReportFilesTest, RenamingAHorseRetagsOnlyItsOwnReports)
{
    auto stable = stableWith(QStringLiteral("Ann"), {"Ann", "Anna"});
    THorse &ann = *stable->GetHorse(QStringLiteral("Ann"));
    ASSERT_TRUE(RequirementsAsHTMLFile(ann));
    QImage graph(4, 3, QImage::Format_RGB32);
    graph.fill(Qt::green);
    ASSERT_TRUE(WriteHorseReportPicture(ann, hrBodyWeightGraph, graph));
    // An empty image is refused, and the folder listing below shows that no file was left for it.
    EXPECT_FALSE(WriteHorseReportPicture(ann, hrRationGraphics, QImage()));
    const QString folder = HorseReportsFolder(ann);
    // "Ann B." is no legal file name: its reports carry "Ann B_~" and a digest of the name.
    for (const char *name : {"03Requirements_Anna_10062021_00.htm", "03Requirements_Ann_09062021_00.htm",
                             "03Requirements_Ann B_~1faa04e2_09062021_00.htm"})
        touch(folder + QString::fromUtf8(name));

    // The new name is set first, because the renaming takes the old name as an argument and the
    // new one from the horse.
    ann.HorseName = QStringLiteral("Ann B.");
    const OperationResult renamed = RenameHorseReports(ann, QStringLiteral("Ann"));

    // The report of 9 June could not take its new name, which another file has: it keeps its own.
    EXPECT_FALSE(renamed);
    // The message names the file that kept its old name, so the user can tell which one is left.
    EXPECT_TRUE(renamed.message.contains(QStringLiteral("03Requirements_Ann_09062021_00.htm")));
    // One failure does not stop the rest: the page of 10 June and the graph have their new names,
    // and Anna's page is untouched.
    EXPECT_EQ(
        filesIn(folder),
        (QStringList{"03Requirements_Ann B_~1faa04e2_09062021_00.htm", "03Requirements_Ann B_~1faa04e2_10062021_00.htm",
                     "03Requirements_Ann_09062021_00.htm", "03Requirements_Anna_10062021_00.htm",
                     "13Body weightGraph_Ann B_~1faa04e2_10062021_00.png"}));
    // The picture is found under the new name with its 4 x 3 size, so the file was moved and not
    // made anew.
    EXPECT_EQ(QImage(PathHorseInfoFileName(ann, hrBodyWeightGraph)).size(), QSize(4, 3));
    // The two pages under the new name count. The page still named after "Ann" is no longer this
    // horse's, and the graph is not a page.
    EXPECT_EQ(GetHorseReportFileCount(ann), 2);
    EXPECT_TRUE(RenameHorseReports(ann, ann.HorseName)) << "the same name changes nothing";
}

TEST_F(HorseReportFilesTest, HorsesWhoseNamesOneFileNameFormWouldMergeKeepTheirReportsApart)
{
    // Both names of the first pair begin with these 100 bytes, so they differ only in the part
    // that is cut off.
    const QString oslash(50, QChar(0x00F8)); // 100 bytes of UTF-8, the length a name part is cut to
    // In the other two pairs a character that is replaced in file names turns the first name into
    // the second.
    const struct
    {
        QString first;
        QString second;
    } pairs[] = {
        {oslash + QStringLiteral(" nord"), oslash + QStringLiteral(" s\u00F8r")},
        {QStringLiteral("Star/1"), QStringLiteral("Star_1")},
        {QStringLiteral("Smith & Sons Livery"), QStringLiteral("Smith _ Sons Livery")},
    };
    for (const auto &p : pairs) {
        SCOPED_TRACE(p.first.toStdString());
        auto stable = std::make_unique<TStable>(QStringLiteral("North"));
        THorse &first = *stable->AddHorse(FedHorse(p.first, TAnimalCategory::acMaintenance, {{101, 2, 4}}));
        THorse &second = *stable->AddHorse(FedHorse(p.second, TAnimalCategory::acMaintenance, {{101, 3, 4}}));
        // The reports of one number and day are two files.
        ASSERT_TRUE(RequirementsAsHTMLFile(first));
        ASSERT_TRUE(RequirementsAsHTMLFile(second));
        EXPECT_NE(PathHorseInfoFileName(first, hrRequirements), PathHorseInfoFileName(second, hrRequirements));
        // Read after the second horse's page was written: if both shared a path, the first horse's
        // file would now hold the second's page.
        EXPECT_EQ(LoadFileBytes(PathHorseInfoFileName(first, hrRequirements)).value_or(QByteArray()),
                  QByteArray("\xEF\xBB\xBF") + RequirementsAsHTML(first));
        EXPECT_EQ(GetHorseReportFileCount(first), 1);
        EXPECT_EQ(GetHorseReportFileCount(second), 1);
        // Deleting one horse leaves the other's reports.
        ASSERT_TRUE(stable->DeleteHorse(p.first));
        EXPECT_EQ(GetHorseReportFileCount(second), 1);
        EXPECT_TRUE(QFile::exists(PathHorseInfoFileName(second, hrRequirements)));
        // Every pair uses the folder of "North", so the remaining files are cleared before the
        // next pair is counted.
        stable->DeleteReportFiles(true);
    }
}

TEST_F(HorseReportFilesTest, AHorseOutsideAStableWritesNothing)
{
    // An empty folder joined to a file name gives a path relative to the working folder. That
    // folder is therefore compared before and after, along with the test's own tree.
    const QString workingFolder = QDir::currentPath();
    const QStringList before = filesIn(workingFolder);
    const QStringList rootBefore = treeOf(root.path());
    auto horse = FedHorse(QStringLiteral("Loner"), TAnimalCategory::acMaintenance, {{101, 2, 4}});

    EXPECT_TRUE(HorseReportsFolder(*horse).isEmpty());
    EXPECT_TRUE(PathHorseInfoFileName(*horse, 3).isEmpty());
    EXPECT_FALSE(RequirementsAsHTMLFile(*horse));
    OperationResult result;
    // This writer returns the path, so a failure is an empty path, and the reason goes to the
    // optional result.
    EXPECT_TRUE(TreatmentListAsHTMLFile(*horse, &result).isEmpty());
    EXPECT_FALSE(result);
    EXPECT_TRUE(HorseDiaryAsRtfFile(*horse).isEmpty());
    EXPECT_EQ(GetHorseReportFileCount(*horse), 0);
    // With no folder there is nothing to delete, and that counts as success.
    EXPECT_TRUE(DeleteReports(*horse));

    EXPECT_EQ(filesIn(workingFolder), before);
    EXPECT_EQ(treeOf(root.path()), rootBefore);
}

TEST_F(HorseReportFilesTest, WritersSaveTheirPagesAsUtf8WithByteOrderMark)
{
    auto stable = FilledStable();
    THorse &ann = *stable->GetHorse(QStringLiteral("Ann"));
    auto worming = std::make_unique<TTreatment>();
    worming->TreatmentType = TTreatmentType::ttWorm;
    // The name holds characters that HTML reserves, so the page compared below shows whether they
    // are escaped.
    worming->TreatmentName = QStringLiteral("Equest & <paste>");
    worming->PlannedDate = StableDay(2021, 6, 15);
    worming->DoneDate = TTreatment::InitialDonedate();
    ann.TreatmentList().AddTreatment(std::move(worming));
    // The name is changed on the horse itself, and all file names after this follow it. It holds
    // an ampersand for the escaping and a letter outside ASCII for the encoding.
    ann.HorseName = QStringLiteral("Ann & Åse");
    ASSERT_TRUE(RequirementsAsHTMLFile(ann));
    EXPECT_EQ(LoadFileBytes(PathHorseInfoFileName(ann, hrRequirements)).value_or(QByteArray()),
              QByteArray("\xEF\xBB\xBF") + RequirementsAsHTML(ann));

    const QString treatments = TreatmentListAsHTMLFile(ann);
    // The returned path must be the one worked out from the number, since the window and the
    // counting find the file by that name.
    EXPECT_EQ(treatments, PathHorseInfoFileName(ann, hrTreatments));
    ExpectMatchesGoldenFile(LoadFileBytes(treatments).value_or(QByteArray()),
                            QStringLiteral("reports/horse_files/06_treatments_ann.htm"));

    // All five writers run while the list is built, before the first check, so one failure does
    // not keep the others from being tried.
    for (const auto &write :
         {LagForplanAsHTMLFil(ann, true), LagForplanExtendedAsHTMLFil(ann, false), LagRationSimpleAsHtmlFil(ann),
          MealChartAsHtmlFile(ann), WeightDevelopmentGraphicAsHTMLFile(ann)})
        EXPECT_TRUE(write) << write.message.toStdString();
    for (int number : {hrRation, hrRationExtended, hrSimpleRation, hrMealChart, hrBodyWeight}) {
        const QByteArray bytes = LoadFileBytes(PathHorseInfoFileName(ann, number)).value_or(QByteArray());
        // The mark must come first and be followed at once by the page's first tag.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<")) << number;
        // The letter Å is the two bytes C3 85 in UTF-8. The second escape ends before the "s",
        // which is no hexadecimal digit.
        EXPECT_TRUE(bytes.contains("Ann &amp; \xC3\x85se")) << number;
    }
    // The requirements, the treatments and the five pages of the loop make seven.
    EXPECT_EQ(GetHorseReportFileCount(ann), 7);
}

TEST_F(HorseReportFilesTest, BodyWeightPageShowsTodaysGraphWhenItExists)
{
    auto stable = stableWith(QStringLiteral("North"), {"Bella"});
    const THorse &bella = *stable->GetHorse(QStringLiteral("Bella"));
    const QString page = PathHorseInfoFileName(bella, hrBodyWeight);
    // No graph has been saved yet, so the page is written without a picture and still succeeds.
    ASSERT_TRUE(WeightDevelopmentGraphicAsHTMLFile(bella));
    EXPECT_FALSE(LoadFileBytes(page).value_or(QByteArray()).contains("<img src=\"file:"));

    const QString graph = PathHorseInfoFileName(bella, hrBodyWeightGraph);
    // An empty file is enough, because the page only links to the graph by its address and does
    // not need its content. The page is then written again to pick it up.
    touch(graph);
    ASSERT_TRUE(WeightDevelopmentGraphicAsHTMLFile(bella));
    const QString written = QString::fromUtf8(LoadFileBytes(page).value_or(QByteArray()));
    const QString picture =
        QStringLiteral("<img src=\"") + QUrl::fromLocalFile(graph).toString(QUrl::FullyEncoded) + QStringLiteral("\"");
    // The picture follows the weights and stands above the footer that closes the page.
    const qsizetype at = written.indexOf(picture);
    ASSERT_GE(at, 0) << written.right(300).toStdString();
    // The last closing of the tables is taken, as the same tags could close an earlier table; for
    // the footer the first match is used.
    const qsizetype weightsEnd = written.lastIndexOf(QStringLiteral("</table></tr></table>"));
    const qsizetype footer = written.indexOf(QStringLiteral("<hr><Table"));
    // Without these two checks a missing part, reported as -1, could pass the first comparison
    // below or fail the second with a misleading text.
    ASSERT_GE(weightsEnd, 0) << "the page has its table of weights";
    ASSERT_GE(footer, 0) << "the page has its footer";
    EXPECT_GT(at, weightsEnd);
    EXPECT_LT(at, footer) << written.right(600).toStdString();
}

TEST(BodyWeightPicture, IsAnImageOfTheEscapedFileAddress)
{
    // The path is first encoded as an address, where the space becomes %20 and the ampersand
    // stays, and then escaped for HTML, where the ampersand becomes &amp;.
    EXPECT_EQ(BodyWeightPictureHTML(QStringLiteral("/r/a b&c.png")),
              QStringLiteral("<img src=\"file:///r/a%20b&amp;c.png\" />"));
}

} // namespace
