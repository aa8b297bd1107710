// Input from outside held to bounds: texts cut to a length with "…", files read only up to a size.
#include "foundation/bounded_file.h"
#include "foundation/shortened_text.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ShortenedText, ALongerTextEndsInAnEllipsisWithinTheLength)
{
    const QString ellipsis(QChar(0x2026));
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const struct
    {
        QString text;
        qsizetype maxLength;
        QString expected;
    } cases[] = {
        {QStringLiteral("Hay"), 5, QStringLiteral("Hay")},
        {QStringLiteral("Hayla"), 5, QStringLiteral("Hayla")},
        {QStringLiteral("Haylage"), 5, QStringLiteral("Hayl") + ellipsis},
        {QString(), 0, QString()},
        {QStringLiteral("Hay"), 1, ellipsis},
        // A character outside the basic plane goes whole or not at all.
        {QStringLiteral("ab") + clef + QStringLiteral("cd"), 4, QStringLiteral("ab") + ellipsis},
        {QStringLiteral("ab") + clef + QStringLiteral("cd"), 5, QStringLiteral("ab") + clef + ellipsis},
    };
    for (const auto &c : cases) {
        const QString shortened = ShortenedText(c.text, c.maxLength);
        EXPECT_EQ(shortened, c.expected) << c.text.toStdString() << " " << c.maxLength;
        EXPECT_LE(shortened.size(), c.maxLength);
    }
}

class BoundedFileTest : public ::testing::Test
{
protected:
    QString write(const QByteArray &bytes)
    {
        const QString name = folder.filePath(QStringLiteral("input.txt"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return name;
    }

    QTemporaryDir folder;
};

TEST_F(BoundedFileTest, AFileUpToTheLimitIsReadWhole)
{
    for (const QByteArray &bytes : {QByteArray(), QByteArray("abc"), QByteArray(1024, 'x')}) {
        QString error;
        EXPECT_EQ(LoadFileBytesWithin(write(bytes), 1024, &error), bytes);
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST_F(BoundedFileTest, ALargerFileIsRefusedWithItsNameAndTheLimit)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Sparse: the size counts, not what was written.
    const QString name = write(QByteArray());
    ASSERT_TRUE(QFile::resize(name, qint64(3) * 1024 * 1024 + 1));
    EXPECT_TRUE(FileLargerThan(name, 3 * 1024 * 1024));
    QString error;
    EXPECT_FALSE(LoadFileBytesWithin(name, 3 * 1024 * 1024, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("input.txt"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("3 MiB"))) << error.toStdString();
    EXPECT_EQ(error, FileTooLargeText(name, 3 * 1024 * 1024));
}

TEST_F(BoundedFileTest, AMissingFileIsNoLargeFileAndSaysWhyItGivesNothing)
{
    const QString name = folder.filePath(QStringLiteral("missing.txt"));
    EXPECT_FALSE(FileLargerThan(name, 0));
    QString error;
    EXPECT_FALSE(LoadFileBytesWithin(name, 10, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.txt"))) << error.toStdString();
}

TEST_F(BoundedFileTest, ADeviceThatNeverEndsIsReadOnlyToTheLimit)
{
    QString error;
    EXPECT_FALSE(LoadFileBytesWithin(QStringLiteral("/dev/zero"), 4096, &error));
    EXPECT_EQ(error, FileTooLargeText(QStringLiteral("/dev/zero"), 4096));
}
