#include "foundation/text_file.h"
#include "support/temp_data_root.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
TEST(TextFile, SaveWritesByteOrderMarkAndUtf8AndLoadDropsTheMark)
{
    TempDataRoot root;
    const QString path = root.filePath("text.txt");
    const QString text = "Høy & strå\r\n\"quoted\" \u00e9";
    ASSERT_TRUE(SaveUTF8TextFile(path, text));
    EXPECT_EQ(root.read("text.txt"), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    EXPECT_EQ(LoadUTF8TextFile(path), text);
}

TEST(TextFile, LoadReadsAFileWithoutByteOrderMark)
{
    TempDataRoot root;
    const QString path = root.write("plain.txt", "Gr\xC3\xA4s");
    EXPECT_EQ(LoadUTF8TextFile(path), QString("Gräs"));
}

TEST(TextFile, MissingFileIsAReportedFailure)
{
    TempDataRoot root;
    QString error;
    EXPECT_FALSE(LoadUTF8TextFile(root.filePath("missing.txt"), &error).has_value());
    EXPECT_TRUE(error.contains("missing.txt")) << error.toStdString();
}

TEST(TextFile, SaveLinesEndsEveryLineWithCrLf)
{
    TempDataRoot root;
    const QString path = root.filePath("lines.xml");
    ASSERT_TRUE(SaveTextLines(path, {"<A>", "  <B>x</B>", "</A>"}));
    EXPECT_EQ(root.read("lines.xml"), QByteArray("\xEF\xBB\xBF<A>\r\n  <B>x</B>\r\n</A>\r\n"));
}

TEST(TextFile, FailedSaveReportsAndKeepsTheOldFile)
{
    TempDataRoot root;
    const QString path = root.write("kept.txt", "old");
    // A folder that does not exist: the save cannot even start.
    const OperationResult missingFolder = SaveUTF8TextFile(root.filePath("no/such/folder/new.txt"), "new");
    EXPECT_FALSE(missingFolder);
    EXPECT_TRUE(missingFolder.message.contains("new.txt")) << missingFolder.message.toStdString();

    // A read-only folder: the temporary file cannot be made, the old file stays as it was.
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::ExeOwner);
    const OperationResult readOnly = SaveUTF8TextFile(path, "new");
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (readOnly)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(readOnly.message.isEmpty());
    EXPECT_EQ(root.read("kept.txt"), QByteArray("old"));
}
} // namespace
