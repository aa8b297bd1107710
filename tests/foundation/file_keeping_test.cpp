/*
 * Checks file operations that may fail halfway: moving a group of files aside, copying one file
 * over another and giving a file a second name. The tests lay out files in a temporary folder, run
 * the operation and compare names and contents afterwards. Failures come from a shared check that
 * is consulted at each file step; FileFaultInjection counts those steps from 0 and makes the
 * chosen one fail. After a failure the files must be as they were, or the message must say where a
 * file was left.
 */
#include "foundation/file_keeping.h"
#include "foundation/text_file.h"
#include "support/file_fault_injection.h"
#include "support/temp_data_root.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Three reports that move to another folder, where one of their names is taken.
class MovingFilesAside : public ::testing::Test
{
protected:
    MovingFilesAside()
    {
        // Each file holds its own name as content, so a test can tell after a move which file
        // ended up where.
        for (const char *name : {"a.htm", "b.htm", "c.htm"})
            files << root.write(QStringLiteral("from/") + QLatin1String(name), name);
        root.write(QStringLiteral("to/b.htm"), "there before");
    }

    OperationResult moveAll() const
    {
        // The callback picks the target of each file: b.htm is taken in the folder, so
        // NumberedFreeFileName answers with b (2).htm, while a.htm and c.htm keep their names.
        return MoveFilesAside(files, [&](const QString &file) {
            return NumberedFreeFileName(root.filePath(QStringLiteral("to")), QFileInfo(file).fileName());
        });
    }

    QStringList namesIn(const char *folder) const
    {
        // QDir sorts by name when no order is given, so the lists can be compared entry by entry;
        // b (2).htm comes before b.htm because a blank sorts before a dot.
        return QDir(root.filePath(QLatin1String(folder))).entryList(QDir::Files);
    }

    TempDataRoot root;
    // The files are moved in this order, and the fault tests rely on it: the third step is the
    // move of c.htm.
    QStringList files;
};

TEST_F(MovingFilesAside, MovesEveryFileUnderAFreeName)
{
    ASSERT_TRUE(moveAll());
    EXPECT_TRUE(namesIn("from").isEmpty());
    EXPECT_EQ(namesIn("to"), (QStringList{"a.htm", "b (2).htm", "b.htm", "c.htm"}));
    EXPECT_EQ(root.read(QStringLiteral("to/b.htm")), "there before");
    EXPECT_EQ(root.read(QStringLiteral("to/b (2).htm")), "b.htm");
}

TEST_F(MovingFilesAside, AFileThatCannotBeMovedBringsTheOthersBack)
{
    // Starts as success, so the check for a failure below holds only if moveAll itself reported
    // one.
    OperationResult moved = OperationResult::success();
    {
        // Step 2, counted from 0, is the third move; a.htm and b.htm have moved by then and must
        // both come back. The block ends the injection before the folders are examined.
        FileFaultInjection faults(2, QStringLiteral("Input/output error"));
        moved = moveAll();
        ASSERT_TRUE(faults.failed());
    }
    EXPECT_FALSE(moved);
    EXPECT_TRUE(moved.message.contains(QStringLiteral("c.htm"))) << moved.message.toStdString();
    EXPECT_EQ(namesIn("from"), (QStringList{"a.htm", "b.htm", "c.htm"}));
    EXPECT_EQ(namesIn("to"), QStringList{QStringLiteral("b.htm")});
}

TEST_F(MovingFilesAside, AFileThatCannotComeBackIsNamedWhereItLies)
{
    // The third move fails, and so does the way back of the second.
    int step = 0;
    // This hook counts from 1: steps 1 to 3 are the moves, step 4 is the way back of b.htm and
    // step 5 that of a.htm. The increment is complete before the right side of || is evaluated, so
    // both comparisons see the same count.
    const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep, const QString &) {
        return ++step == 3 || step == 4 ? OperationResult::failure(QStringLiteral("Input/output error"))
                                        : OperationResult::success();
    });
    const OperationResult moved = moveAll();
    // The check refers to the local variable step, so it has to be replaced before this test
    // returns.
    SetFileFaultCheck(previous);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(moved.message.contains(QDir::toNativeSeparators(root.filePath(QStringLiteral("to/b (2).htm")))))
        << moved.message.toStdString();
    // a.htm came back and c.htm never left; b.htm is absent because it still lies in the other
    // folder under the name the message gives.
    EXPECT_EQ(namesIn("from"), (QStringList{"a.htm", "c.htm"}));
}

} // namespace

namespace {

// Bytes of every value, more than one piece of the copy, ending in a part piece.
QByteArray LargeFileBytes()
{
    QByteArray bytes;
    // The length is 3 MiB plus 4099 bytes, 3149827 in all. As 31 is odd, 256 neighbouring indexes
    // within a block give all 256 values, and index / 4096 shifts the pattern by one per block:
    // index 0 gives 0, index 4096 gives 1.
    for (int index = 0; index < (3 << 20) + 4099; ++index)
        bytes.append(char((index * 31 + index / 4096) & 0xFF));
    return bytes;
}

TEST(CopyingFiles, ACopyOverReplacesTheTargetByteForByte)
{
    TempDataRoot root;
    const QByteArray bytes = LargeFileBytes();
    const QString source = root.write(QStringLiteral("from/UserData.xml"), bytes);
    const QString target = root.write(QStringLiteral("to/UserData.xml"), "an older copy");
    // The second round copies an empty source over the large target left by the first, so old
    // bytes that stay behind would show.
    for (const QByteArray &content : {bytes, QByteArray()}) {
        SCOPED_TRACE(content.size());
        ASSERT_TRUE(SaveBytesToFile(source, content));
        ASSERT_TRUE(CopyFileOver(source, target));
        EXPECT_EQ(root.read(QStringLiteral("to/UserData.xml")), content);
        EXPECT_EQ(root.read(QStringLiteral("from/UserData.xml")), content);
    }
    // A copy aside never replaces a file.
    EXPECT_FALSE(CopyFileAside(source, target));
    EXPECT_TRUE(CopyFileAside(source, root.filePath(QStringLiteral("to/second.xml"))));
    EXPECT_TRUE(root.exists(QStringLiteral("to/second.xml")));
}

// A source that cannot be read, or a step of the save that fails: the copy says why and the target
// stays as it was.
TEST(CopyingFiles, AFailedCopyKeepsTheTarget)
{
    struct Case
    {
        const char *what;
        const char *source;
        // With -1 no step is made to fail; those rows fail by their source alone, and the message
        // has to name it.
        int failingStep; // of the fault hook: 0 the write, 1 the rename
        const char *told;
    } const cases[] = {
        {"a missing source", "from/missing.xml", -1, "missing.xml"},
        {"a source that is a folder", "from", -1, "from"},
        {"the write step", "from/UserData.xml", 0, "No space left on device"},
        {"the rename", "from/UserData.xml", 1, "No space left on device"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDataRoot root;
        root.write(QStringLiteral("from/UserData.xml"), LargeFileBytes());
        root.write(QStringLiteral("to/UserData.xml"), "an older copy");
        // Set up after the files are written, so that the count begins with the steps of the copy.
        FileFaultInjection fault(c.failingStep);
        const OperationResult copied =
            CopyFileOver(root.filePath(QLatin1String(c.source)), root.filePath(QStringLiteral("to/UserData.xml")));
        EXPECT_FALSE(copied);
        EXPECT_TRUE(copied.message.contains(QLatin1String(c.told))) << copied.message.toStdString();
        EXPECT_EQ(root.read(QStringLiteral("to/UserData.xml")), QByteArray("an older copy"));
        // A working file left behind by the failed save would appear in this listing.
        EXPECT_EQ(QDir(root.filePath(QStringLiteral("to"))).entryList(QDir::Files),
                  QStringList{QStringLiteral("UserData.xml")});
    }
}

// A second name that cannot take its place: the target stays as it was, and no working name is
// left beside it for a later start to find.
TEST(SecondNames, AFailedRenameKeepsTheTargetAndLeavesNoWorkingName)
{
    TempDataRoot root;
    const QString history = root.write(QStringLiteral("UserData/UserData.$$$"), "the old history");
    const QString userData = root.write(QStringLiteral("UserData/UserData.xml"), "the stables");
    {
        FileFaultInjection fault(1);
        EXPECT_FALSE(PutSecondName(userData, history));
        // Step 1 is the refused rename, and one more step follows it; the folder listing below
        // shows that only the two original files remain.
        ASSERT_EQ(fault.steps().size(), 3u);
        EXPECT_EQ(fault.steps()[1].kind, TFileStep::Rename);
    }
    EXPECT_EQ(root.read(QStringLiteral("UserData/UserData.$$$")), "the old history");
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("UserData"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("UserData.$$$"), QStringLiteral("UserData.xml")}));
    // The same call succeeds once the fault is gone, so the failure left nothing that blocks a
    // second try.
    ASSERT_TRUE(PutSecondName(userData, history));
    EXPECT_EQ(root.read(QStringLiteral("UserData/UserData.$$$")), "the stables");
}

} // namespace
