#include "foundation/text_file.h"
#include "support/file_fault_injection.h"
#include "support/file_size_limit.h"
#include "support/temp_data_root.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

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

TEST(TextFile, LoadFileBytesGivesTheBytesAsTheyStandOrSaysWhyNot)
{
    TempDataRoot root;
    const QByteArray bytes("\xEF\xBB\xBFGr\xC3\xA4s\r\n\x00\xFF", 12);
    const QString path = root.write("bytes.bin", bytes);
    EXPECT_EQ(LoadFileBytes(path), bytes);

    QString error;
    EXPECT_FALSE(LoadFileBytes(root.filePath("missing.bin"), &error).has_value());
    EXPECT_TRUE(error.contains("missing.bin")) << error.toStdString();
}

// Files of every size come back whole: empty, and large ones that fill several large memory pages
// and end inside one.
TEST(TextFile, LoadFileBytesReadsFilesOfAnySizeWhole)
{
    TempDataRoot root;
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(5 << 20) + 3}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype at = 0; at < size; ++at)
            bytes[at] = char((at * 7 + at / 4096) & 0xFF);
        const QString path = root.write("sized.bin", bytes);
        EXPECT_EQ(LoadFileBytes(path), bytes);
    }
    // A file the system gives no size for is read to its end.
    const std::optional<QByteArray> status = LoadFileBytes(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->startsWith("Name:")) << status->left(40).toStdString();
    EXPECT_TRUE(status->contains("\nVmRSS:"));
}

TEST(TextFile, SaveLinesEndsEveryLineWithCrLf)
{
    TempDataRoot root;
    const QString path = root.filePath("lines.xml");
    ASSERT_TRUE(SaveTextLines(path, {"<A>", "  <B>x</B>", "</A>"}));
    EXPECT_EQ(root.read("lines.xml"), QByteArray("\xEF\xBB\xBF<A>\r\n  <B>x</B>\r\n</A>\r\n"));
}

// A file that holds the very bytes is left alone; any other file, even of the same size or with
// the same text without its byte-order mark, is replaced.
TEST(TextFile, SaveChangedLinesWritesOnlyWhenTheBytesDiffer)
{
    const QStringList lines{"<A>", "  <B>ø</B>", "</A>"};
    const QByteArray bytes = "\xEF\xBB\xBF<A>\r\n  <B>\xC3\xB8</B>\r\n</A>\r\n";
    struct Case
    {
        const char *name;
        std::optional<QByteArray> before;
        bool written;
    };
    const Case cases[] = {
        {"no file", std::nullopt, true},
        {"the same bytes", bytes, false},
        {"other bytes of the same size", QByteArray(bytes).replace("<B>", "<C>"), true},
        {"the text without its mark", bytes.mid(3), true},
        {"an empty file", QByteArray(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDataRoot root;
        if (c.before)
            root.write("lines.xml", *c.before);
        FileFaultInjection steps;
        ASSERT_TRUE(SaveChangedTextLines(root.filePath("lines.xml"), lines));
        EXPECT_EQ(root.read("lines.xml"), bytes);
        EXPECT_EQ(!steps.steps().empty(), c.written);
    }
}

TEST(TextFile, FailedSaveReportsAndKeepsTheOldFile)
{
    TempDataRoot root;
    const QString path = root.write("kept.txt", "old");
    // A folder that does not exist: the save cannot even start.
    const OperationResult missingFolder = SaveUTF8TextFile(root.filePath("no/such/folder/new.txt"), "new");
    EXPECT_FALSE(missingFolder);
    EXPECT_TRUE(missingFolder.message.contains("new.txt")) << missingFolder.message.toStdString();

    // A write that stops half-way (the file-size limit, which binds every user): the old file stays.
    const OperationResult cutShort = [&] {
        FileSizeLimit limit(16);
        return SaveUTF8TextFile(path, QString(4096, QLatin1Char('x')));
    }();
    EXPECT_FALSE(cutShort);
    EXPECT_FALSE(cutShort.message.isEmpty());
    EXPECT_EQ(root.read("kept.txt"), QByteArray("old"));
}
// A producer that hands over its pieces one by one and then says how it went.
TFileBytesProducer Producing(const std::vector<QByteArray> &pieces,
                             OperationResult outcome = OperationResult::success(), int *handed = nullptr)
{
    return [pieces, outcome, handed](const TFileBytesSink &write) {
        for (const QByteArray &piece : pieces) {
            if (handed)
                ++*handed;
            if (!write(piece))
                return outcome;
        }
        return outcome;
    };
}

TEST(TextFile, ProducedBytesReachTheFileInOrder)
{
    TempDataRoot root;
    const QString path = root.write("made.xml", "old");
    ASSERT_TRUE(SaveProducedBytesToFile(path, Producing({"<a>", "", QByteArray(100000, 'x'), "</a>\r\n"})));
    EXPECT_EQ(root.read("made.xml"), "<a>" + QByteArray(100000, 'x') + "</a>\r\n");
    // The temporary file went into the place of the old one.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("made.xml")});
}

// Pieces of a file of many megabytes, each of its own letter, some far larger than others, so that
// the disk is set writing more than once while the file is made.
std::vector<QByteArray> LargeFilePieces()
{
    constexpr qsizetype MB = qsizetype(1) << 20;
    return {QByteArray(3 * MB, 'a'), "b", QByteArray(7 * MB, 'c'), QByteArray(5 * MB + 17, 'd'), "",
            QByteArray(4 * MB, 'e'), QByteArray(100, 'f')};
}

TEST(TextFile, ProducedBytesOfALargeFileReachTheFileWhole)
{
    TempDataRoot root;
    const QString path = root.write("large.xml", "old");
    const std::vector<QByteArray> pieces = LargeFilePieces();
    ASSERT_TRUE(SaveProducedBytesToFile(path, Producing(pieces)));
    QByteArray expected;
    for (const QByteArray &piece : pieces)
        expected += piece;
    EXPECT_TRUE(root.read("large.xml") == expected);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("large.xml")});
}

// A disk that fills up after the first megabytes have been set writing: the save says so and the
// old file stays.
TEST(TextFile, LargeFileCutShortKeepsTheOldFile)
{
    TempDataRoot root;
    const QString path = root.write("large.xml", "old");
    const OperationResult saved = [&] {
        const FileSizeLimit limit(rlim_t(12) << 20);
        return SaveProducedBytesToFile(path, Producing(LargeFilePieces()));
    }();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.message.contains(QStringLiteral("large.xml"))) << saved.message.toStdString();
    EXPECT_EQ(root.read("large.xml"), QByteArray("old"));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("large.xml")});
}

// Whichever step fails, and when the producer itself fails, the save says so, the old file stays as
// it was and no temporary file is left beside it.
TEST(TextFile, FailedProducedSaveKeepsTheOldFile)
{
    struct Case
    {
        const char *what;
        int failingStep; // of the fault hook: 0 the write, 1 the rename
        bool producerFails;
        qsizetype sizeLimit; // 0 for none
        const char *told;
        int piecesAsked;
    } const cases[] = {
        // A save that cannot start asks the producer for nothing; after a failed write it stops.
        {"the write step", 0, false, 0, "No space left on device", 0},
        {"the rename", 1, false, 0, "No space left on device", 2},
        {"the producer", -1, true, 0, "no element for Stable 2", 2},
        {"a write cut short", -1, false, 16, "", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDataRoot root;
        const QString path = root.write("kept.xml", "old");
        FileFaultInjection fault(c.failingStep);
        int handed = 0;
        const OperationResult outcome = c.producerFails
            ? OperationResult::failure(QStringLiteral("no element for Stable 2"))
            : OperationResult::success();
        const OperationResult saved = [&] {
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit > 0)
                limit.emplace(rlim_t(c.sizeLimit));
            return SaveProducedBytesToFile(
                path, Producing({QByteArray(65536, 'a'), QByteArray(65536, 'b')}, outcome, &handed));
        }();
        EXPECT_FALSE(saved);
        EXPECT_TRUE(saved.message.contains(QStringLiteral("kept.xml"))) << saved.message.toStdString();
        EXPECT_TRUE(saved.message.contains(QString::fromLatin1(c.told))) << saved.message.toStdString();
        EXPECT_EQ(root.read("kept.xml"), QByteArray("old"));
        EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.xml")});
        EXPECT_EQ(handed, c.piecesAsked);
    }
}
} // namespace
