/*
 * Runs CopyFolderContents, MoveFolderContents and CopyMissingFiles on files in a TempDataRoot that
 * each test makes for itself. writeSampleRoot lays out a source tree, the call under test works on
 * it, and SampleFiles is then walked to see which paths exist on each side. Copying puts the
 * source folder itself under the target, while moving puts only its contents there. The last test
 * also makes one file step fail through SetFileFaultCheck.
 */
#include "foundation/folder_transfer.h"
#include "foundation/text_file.h"
#include "support/file_fault_injection.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// A small data root: two files at the top, one in a subfolder, one in a nested subfolder.
void writeSampleRoot(const TempDataRoot &root, const QString &folder)
{
    root.write(folder + QStringLiteral("/Save/UserData/UserData.xml"), "<StableCollection/>");
    root.write(folder + QStringLiteral("/Save/Feeds/47/UserFeedCollection.xml"), "<FeedCollection/>");
    root.write(folder + QStringLiteral("/Temp/temp.html"), "<html/>");
    root.write(folder + QStringLiteral("/readme.txt"), "hello");
}

// Must list the same relative paths that writeSampleRoot writes; a file added there but not here
// would go unchecked in the loops below.
const char *const SampleFiles[] = {"Save/UserData/UserData.xml", "Save/Feeds/47/UserFeedCollection.xml",
                                   "Temp/temp.html", "readme.txt"};
} // namespace

TEST(FolderTransfer, CopyPutsTheFolderWithEverythingInItIntoTheTarget)
{
    TempDataRoot root;
    writeSampleRoot(root, QStringLiteral("old/Vandrel3"));
    // A readme.txt waits where the copy would put its own: the copy still succeeds, and the text
    // stays "kept" instead of becoming "hello".
    root.write(QStringLiteral("backup/Vandrel3/readme.txt"), "kept");

    EXPECT_TRUE(
        CopyFolderContents(root.filePath(QStringLiteral("old/Vandrel3")), root.filePath(QStringLiteral("backup"))));

    for (const char *file : SampleFiles) {
        EXPECT_TRUE(root.exists(QStringLiteral("backup/Vandrel3/") + QLatin1String(file))) << file;
        EXPECT_TRUE(root.exists(QStringLiteral("old/Vandrel3/") + QLatin1String(file))) << file;
    }
    EXPECT_EQ(root.read(QStringLiteral("backup/Vandrel3/readme.txt")), "kept");
}

TEST(FolderTransfer, MoveEmptiesTheSourceIntoTheTarget)
{
    TempDataRoot root;
    writeSampleRoot(root, QStringLiteral("old"));
    // Save/UserData already exists at the target with a file of its own, so the move has to merge
    // the folders and may not replace one with the other.
    root.write(QStringLiteral("new/Save/UserData/Contacts.xml"), "<Contacts/>");

    EXPECT_TRUE(MoveFolderContents(root.filePath(QStringLiteral("old")), root.filePath(QStringLiteral("new"))));

    for (const char *file : SampleFiles)
        EXPECT_TRUE(root.exists(QStringLiteral("new/") + QLatin1String(file))) << file;
    EXPECT_TRUE(root.exists(QStringLiteral("new/Save/UserData/Contacts.xml"))) << "folders are merged";
    // The source folder itself stays behind, empty; only what was in it moves.
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("old"))).isDir());
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("old"))).isEmpty());
}

TEST(FolderTransfer, MoveNeverOverwritesAFileAtTheTarget)
{
    TempDataRoot root;
    writeSampleRoot(root, QStringLiteral("old"));
    root.write(QStringLiteral("new/Save/UserData/UserData.xml"), "<other/>");

    // One file in the way is enough for failure, yet the other files are moved, so a false result
    // does not mean that nothing changed.
    EXPECT_FALSE(MoveFolderContents(root.filePath(QStringLiteral("old")), root.filePath(QStringLiteral("new"))));

    EXPECT_EQ(root.read(QStringLiteral("new/Save/UserData/UserData.xml")), "<other/>");
    EXPECT_EQ(root.read(QStringLiteral("old/Save/UserData/UserData.xml")), "<StableCollection/>");
    EXPECT_TRUE(root.exists(QStringLiteral("new/Temp/temp.html"))) << "the rest is moved";
}

TEST(FolderTransfer, RefusesATargetInsideItsSource)
{
    TempDataRoot root;
    writeSampleRoot(root, QStringLiteral("data"));
    const QString source = root.filePath(QStringLiteral("data"));
    // The copy would land in data/Save/data, inside the tree being copied.
    EXPECT_FALSE(CopyFolderContents(source, root.filePath(QStringLiteral("data/Save"))));
    EXPECT_FALSE(MoveFolderContents(source, root.filePath(QStringLiteral("data/Save/inner"))));
    // The same folder with a slash at its end still counts as the source, so comparing the two
    // path texts as they stand would not be enough.
    EXPECT_FALSE(MoveFolderContents(source, source + QLatin1Char('/')));
    EXPECT_FALSE(CopyMissingFiles(source, source));
    EXPECT_FALSE(root.exists(QStringLiteral("data/Save/data")));
    EXPECT_FALSE(root.exists(QStringLiteral("data/Save/inner")));
    for (const char *file : SampleFiles)
        EXPECT_TRUE(root.exists(QStringLiteral("data/") + QLatin1String(file))) << file;
}

TEST(FolderTransfer, MissingSourceIsAFailure)
{
    TempDataRoot root;
    EXPECT_FALSE(CopyFolderContents(root.filePath(QStringLiteral("none")), root.filePath(QStringLiteral("t"))));
    EXPECT_FALSE(MoveFolderContents(root.filePath(QStringLiteral("none")), root.filePath(QStringLiteral("t"))));
    // A failed copy leaves no empty folder named after the missing source.
    EXPECT_FALSE(root.exists(QStringLiteral("t/none")));
}

// A copy whose last file says it is whole: a file that cannot be copied is named, bears its name
// nowhere in part, and keeps the last file out; the next copy brings what is missing.
TEST(FolderTransfer, TheLastFileIsCopiedOnlyWhenEveryOtherFileIsIn)
{
    TempDataRoot root;
    writeSampleRoot(root, QStringLiteral("old/Vandrel3"));
    const QString source = root.filePath(QStringLiteral("old/Vandrel3/Save"));
    const QString target = root.filePath(QStringLiteral("new"));
    const QString feeds = QStringLiteral("new/Save/Feeds/47/UserFeedCollection.xml");
    // Declared outside the block so that the outcome outlives the fault check and is examined
    // after the check is put back.
    OperationResult copied = OperationResult::success();
    {
        // Only the Rename step of the feed file fails; every other step and file gets success. The
        // lambda holds root and feeds by reference, so it must not stay installed after this test.
        const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep step, const QString &fileName) {
            return step == TFileStep::Rename && fileName == root.filePath(feeds)
                ? OperationResult::failure(QStringLiteral("Input/output error"))
                : OperationResult::success();
        });
        // The last file is given relative to the source folder Save, not to the target.
        copied = CopyFolderContents(source, target, QStringLiteral("UserData/UserData.xml"));
        SetFileFaultCheck(previous);
    }
    EXPECT_FALSE(copied);
    EXPECT_TRUE(copied.message.contains(QStringLiteral("UserFeedCollection.xml"))) << copied.message.toStdString();
    EXPECT_FALSE(root.exists(feeds));
    // Hidden is asked for because QDir::isEmpty leaves hidden entries out by default, and a
    // leftover part of the file could be one.
    EXPECT_TRUE(QDir(root.filePath(QStringLiteral("new/Save/Feeds/47")))
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_FALSE(root.exists(QStringLiteral("new/Save/UserData/UserData.xml")));

    // The same call without the fault fills in both files.
    EXPECT_TRUE(CopyFolderContents(source, target, QStringLiteral("UserData/UserData.xml")));
    EXPECT_EQ(root.read(feeds), "<FeedCollection/>");
    EXPECT_EQ(root.read(QStringLiteral("new/Save/UserData/UserData.xml")), "<StableCollection/>");
}
