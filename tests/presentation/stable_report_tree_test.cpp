/*
 * Builds report folders on disk and checks the tree made from them: a root for the stable, groups
 * for the stable and its horses, and the report files below. The fixture creates a fresh temporary
 * folder, fills it with files by name, builds the tree and flattens it to one line of text for
 * comparison. Further tests take nodes of such a tree and check which file paths deleting them
 * would cover. The tree is a snapshot, so files have to be in place before it is built.
 */
#include "horses/stable.h"
#include "presentation/stable_report_tree.h"
#include "support/test_context.h"

#include "report_folder_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A report folder of the stable "Hilltop" with the horses "Bella" and "Max".
class StableReportTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(reports.isValid());
        folder = reports.filePath(QStringLiteral("Hilltop"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // Creates the named files directly in the stable's folder. The tests work with file names and
    // never write report contents themselves.
    void add(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            touch(QDir(folder).filePath(QString::fromUtf8(name)));
    }

    // Reads the folder anew on each call, with the same stable name, horse names and stable group
    // caption, so a test sees the files that exist at that moment.
    TStableReportNode tree() const
    {
        return BuildStableReportTree({folder,
                                      QStringLiteral("Hilltop"),
                                      {QStringLiteral("Bella"), QStringLiteral("Max")},
                                      false,
                                      QStringLiteral("StableReportsTxt")});
    }

    // "group: file, file | group: file".
    static QString outline(const TStableReportNode &root)
    {
        // Goes two levels deep, groups and their files. A root without groups gives an empty
        // string, which is what the cases expecting no report compare with.
        QStringList groups;
        for (const TStableReportNode &group : root.Children) {
            QStringList files;
            for (const TStableReportNode &file : group.Children)
                files << file.Text;
            groups << group.Text + QStringLiteral(": ") + files.join(QStringLiteral(", "));
        }
        return groups.join(QStringLiteral(" | "));
    }

    TestContext test;
    QTemporaryDir reports;
    QString folder;
};

TEST_F(StableReportTreeTest, GroupsHtmlFilesByFramedStableAndHorseNames)
{
    // A name has to stand as a whole part of the file name: 03Req_Bellamy_1.htm contains "Bella"
    // but belongs to no group. The ending has to match in full too, so 03Req_Bella_1.html is left
    // out.
    const struct
    {
        const char *what;
        std::initializer_list<const char *> files;
        const char *outline;
    } cases[] = {
        {"only horse reports give no stable group", {"03Req_Bella_1.htm"}, "Bella: 03Req_Bella_1.htm"},
        {"a file naming two horses stands under both",
         {"05Cmp_Bella_Max_1.htm", "31Stable_Hilltop_1.htm"},
         "StableReportsTxt: 31Stable_Hilltop_1.htm | Bella: 05Cmp_Bella_Max_1.htm | Max: 05Cmp_Bella_Max_1.htm"},
        {"only .htm files, not diaries, pictures or names merely containing a horse",
         {"00Diary_Bella_1.rtf", "07Graph_Bella_1.png", "03Req_Bellamy_1.htm", "03Req_Bella_1.html"},
         ""},
        {"a report of no active horse or the stable stands nowhere", {"03Req_Archived_1.htm"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so files of the case before would show up in the next tree.
        // The call removes the folder itself as well, hence the mkpath that follows.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        add(c.files);
        const TStableReportNode root = tree();
        EXPECT_EQ(root.Text, QStringLiteral("Hilltop"));
        EXPECT_EQ(outline(root), QString::fromUtf8(c.outline));
    }
}

TEST_F(StableReportTreeTest, FilesInSubFoldersAreNotListedAndNodesCarryFullPaths)
{
    add({"31Stable_Hilltop_1.htm"});
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("old")));
    // This name would match the stable group if the folder were read recursively, so the group's
    // count of one file below proves that it is not.
    touch(QDir(folder).filePath(QStringLiteral("old/32Stable_Hilltop_1.htm")));
    const TStableReportNode root = tree();
    ASSERT_EQ(root.Children.size(), 1u);
    ASSERT_EQ(root.Children[0].Children.size(), 1u);
    EXPECT_EQ(root.Children[0].Kind, TStableReportNodeKind::StableGroup);
    EXPECT_EQ(root.Children[0].Children[0].Path, QDir(folder).filePath(QStringLiteral("31Stable_Hilltop_1.htm")));
}

TEST_F(StableReportTreeTest, AMissingFolderGivesNoRoot)
{
    // The parent folder exists but "Elsewhere" was never created in it. The result is an empty
    // node, which a caller can tell by its empty text.
    const TStableReportNode root = BuildStableReportTree(
        {reports.filePath(QStringLiteral("Elsewhere")), QStringLiteral("Elsewhere"), {}, false, QString()});
    EXPECT_TRUE(root.Text.isEmpty());
    EXPECT_TRUE(root.Children.empty());
}

TEST_F(StableReportTreeTest, ANameMadeLegalForFilesStillFindsItsReports)
{
    // A horse named with a slash has its reports under the name as file names carry it.
    const QString horse = QStringLiteral("Bella/2");
    // The file name is built with the same function that makes names legal for files, so the test
    // does not depend on which character replaces the slash.
    const QString file = QStringLiteral("03Req_") + TStable::NameComponent(horse) + QStringLiteral("_1.htm");
    touch(QDir(folder).filePath(file));
    const TStableReportNode root =
        BuildStableReportTree({folder, QStringLiteral("Hilltop"), {horse}, false, QStringLiteral("StableReportsTxt")});
    ASSERT_EQ(root.Children.size(), 1u);
    // The node keeps the name as the horse carries it, not the form used in the file name, so it
    // can still be matched with the horse.
    EXPECT_EQ(root.Children[0].HorseName, horse);
    EXPECT_EQ(root.Children[0].Children[0].Text, file);
}

TEST_F(StableReportTreeTest, DeletionSetsStayWithinTheirNodeAndTheFolder)
{
    add({"31Stable_Hilltop_1.htm", "03Req_Bella_1.htm", "05Cmp_Bella_Max_1.htm"});
    const TStableReportNode root = tree();
    ASSERT_EQ(root.Children.size(), 3u);
    // Reduces full paths to file names but keeps their order, so the comparisons below also fix
    // the order of the deletion set.
    const auto names = [](const QStringList &paths) {
        QStringList result;
        for (const QString &path : paths)
            result << QFileInfo(path).fileName();
        return result.join(u',');
    };
    // The stable group comes first, so index 1 is Bella. Her set includes the comparison report
    // that also stands under Max.
    EXPECT_EQ(names(StableReportDeletionSet(root.Children[1], folder)),
              QStringLiteral("03Req_Bella_1.htm,05Cmp_Bella_Max_1.htm"));
    // The tree has four file nodes, as 05Cmp_Bella_Max_1.htm stands under two horses, but the set
    // names that file once and so holds three paths.
    EXPECT_EQ(names(StableReportDeletionSet(root, folder)),
              QStringLiteral("31Stable_Hilltop_1.htm,03Req_Bella_1.htm,05Cmp_Bella_Max_1.htm"));

    // A node whose path leads out of the folder, or to a file gone meanwhile, deletes nothing.
    TStableReportNode stray = root.Children[0].Children[0];
    stray.Path = reports.filePath(QStringLiteral("31Stable_Hilltop_1.htm"));
    // The file is really created outside the stable's folder. Without it the empty result could
    // come from a missing file instead of from the wrong place.
    touch(stray.Path);
    EXPECT_TRUE(StableReportDeletionSet(stray, folder).isEmpty());
    // The node still holds the path after the file is gone, so the set has to be checked against
    // the disk when it is asked for, not when the tree was built.
    QFile::remove(root.Children[0].Children[0].Path);
    EXPECT_TRUE(StableReportDeletionSet(root.Children[0], folder).isEmpty());
}

} // namespace
