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
        for (const char *name : {"a.htm", "b.htm", "c.htm"})
            files << root.write(QStringLiteral("from/") + QLatin1String(name), name);
        root.write(QStringLiteral("to/b.htm"), "there before");
    }

    OperationResult moveAll() const
    {
        return MoveFilesAside(files, [&](const QString &file) {
            return NumberedFreeFileName(root.filePath(QStringLiteral("to")), QFileInfo(file).fileName());
        });
    }

    QStringList namesIn(const char *folder) const
    {
        return QDir(root.filePath(QLatin1String(folder))).entryList(QDir::Files);
    }

    TempDataRoot root;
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
    OperationResult moved = OperationResult::success();
    {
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
    const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep, const QString &) {
        return ++step == 3 || step == 4 ? OperationResult::failure(QStringLiteral("Input/output error"))
                                        : OperationResult::success();
    });
    const OperationResult moved = moveAll();
    SetFileFaultCheck(previous);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(moved.message.contains(QDir::toNativeSeparators(root.filePath(QStringLiteral("to/b (2).htm")))))
        << moved.message.toStdString();
    EXPECT_EQ(namesIn("from"), (QStringList{"a.htm", "c.htm"}));
}

} // namespace
