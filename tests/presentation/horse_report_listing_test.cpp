/*
 * Checks how report file names become the listing of one horse's HTML reports.
 * HorseReportDisplayText takes a file name and a horse's name and gives the text to show, or an
 * empty string when the file does not belong in that horse's listing. ListHorseReports goes
 * through a folder and returns groups by report type, each entry with its text and full path. The
 * first test hands names straight to the text rule, the second lists a temporary folder of mixed
 * files, and the third asks for folders that give nothing.
 */
#include "presentation/horse_report_listing.h"
#include "support/test_context.h"

#include "report_folder_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The counter _00 is left out of the text and another ending is kept, so 10122026_00 shows as
// 10122026 but 10122026_01 in full. Separators drop out of a date made of digits, while 13 Dec
// 2026 stays as written.
TEST(HorseReportListingTest, DisplayTextTakesTheDateDigitsWhateverTheSeparator)
{
    TestContext test;
    const struct
    {
        const char *file;
        QString text;
    } cases[] = {
        {"03RequirementsTxt_Bella_10122026_00.htm", QStringLiteral("10122026")},
        {"03RequirementsTxt_Bella_10122026_01.htm", QStringLiteral("10122026_01")},
        {"03RequirementsTxt_Bella_2026-12-10_00.htm", QStringLiteral("20261210")},
        {"03RequirementsTxt_Bella_10.12.26_00.htm", QStringLiteral("101226")},
        {"03RequirementsTxt_Bella_13 Dec 2026_00.htm", QStringLiteral("13 Dec 2026")},
        {"06TreatmentsTxt_Bella_10122026_for the vet.htm", QStringLiteral("10122026_for the vet")},
        {"03RequirementsTxt_Bellamy_10122026_00.htm", QString()},
        {"31StableTxt_Bella_10122026_00.htm", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(HorseReportDisplayText(QLatin1String(c.file), QStringLiteral("Bella")), c.text);
    }
}

TEST(HorseReportListingTest, ListsOnlyTheHorsesHtmlReportsByType)
{
    TestContext test;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *name : {"03RequirementsTxt_Bella_01022026_00.htm", "03RequirementsTxt_Bella_10122026_00.htm",
                             "03RequirementsTxt_Bellamy_10122026_00.htm", // another horse
                             "01RationTxt_Bella_10122026_00.htm",         // the ration page's own
                             "06TreatmentsTxt_Bella_10122026_01.htm", "00DiaryTxt_Bella_10122026_00.rtf", // not HTML
                             "31StableReportTxt_Bella_10122026_00.htm",   // a stable named like the horse
                             "05BodyWeightTxt_Ann_Bella_10122026_00.htm", // the horse "Ann_Bella"
                             "notes_Bella_.htm"})
        touch(folder.filePath(QLatin1String(name)));

    // Of the nine files three belong to Bella, two in group 3 and one in group 6. The sizes are
    // asserted before the entries are indexed, since reading past the end of a vector is
    // undefined.
    const std::vector<THorseReportListGroup> groups = ListHorseReports(folder.path(), QStringLiteral("Bella"));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Number, 3);
    EXPECT_EQ(groups[0].TypeName, QStringLiteral("RequirementsTxt"));
    ASSERT_EQ(groups[0].Files.size(), 2u);
    EXPECT_EQ(groups[0].Files[0].Text, QStringLiteral("01022026"));
    EXPECT_EQ(groups[0].Files[1].Text, QStringLiteral("10122026"));
    EXPECT_EQ(groups[0].Files[1].Path, folder.filePath(QStringLiteral("03RequirementsTxt_Bella_10122026_00.htm")));
    EXPECT_EQ(groups[1].Number, 6);
    ASSERT_EQ(groups[1].Files.size(), 1u);
    EXPECT_EQ(groups[1].Files[0].Text, QStringLiteral("10122026_01"));

    const std::vector<THorseReportListGroup> bellamy = ListHorseReports(folder.path(), QStringLiteral("Bellamy"));
    ASSERT_EQ(bellamy.size(), 1u);
    EXPECT_EQ(bellamy[0].Files.size(), 1u);
}

TEST(HorseReportListingTest, MissingFolderGivesNothing)
{
    TestContext test;
    EXPECT_TRUE(ListHorseReports(QStringLiteral("/nonexistent/vandrel/reports"), QStringLiteral("Bella")).empty());
    // QDir takes an empty path for the current directory, so the empty folder name needs a check
    // of its own.
    EXPECT_TRUE(ListHorseReports(QString(), QStringLiteral("Bella")).empty());
}

} // namespace
