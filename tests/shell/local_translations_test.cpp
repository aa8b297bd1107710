#include "shell/local_translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A translation file whose one text (key FileTxt) is text, given in Base64.
QByteArray localTranslationsFile(const QByteArray &text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LanguageOrganizer><Language><Country>44</Country>"
           "<LanguageTranslation><Name Key=\"FileTxt\" Value=\""
        + text.toBase64() + "\"/></LanguageTranslation></Language></LanguageOrganizer>\n";
}

class LocalTranslationsTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    LocalTranslationFiles files{folder.filePath(QStringLiteral("Test.xml")),
                                folder.filePath(QStringLiteral("Downloaded.xml")),
                                folder.filePath(QStringLiteral("Shipped.xml"))};

    void write(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};
} // namespace

TEST_F(LocalTranslationsTest, TakesTheTestFileThenTheDownloadedThenTheShippedCopy)
{
    struct Case
    {
        bool test, downloaded, shipped;
        LocalTranslations::Source source;
        const char *text; // the text of FileTxt, from the file that was read
    };
    const Case cases[] = {
        {true, true, true, LocalTranslations::Source::TestFile, "test"},
        {true, false, false, LocalTranslations::Source::TestFile, "test"},
        {false, true, true, LocalTranslations::Source::OtherFile, "downloaded"},
        {false, false, true, LocalTranslations::Source::OtherFile, "shipped"},
        {false, false, false, LocalTranslations::Source::None, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.test << c.downloaded << c.shipped);
        const std::pair<bool, const QString *> present[] = {
            {c.test, &files.testFile}, {c.downloaded, &files.downloadedFile}, {c.shipped, &files.shippedFile}};
        for (const auto &[there, fileName] : present) {
            QFile::remove(*fileName);
            if (there)
                write(*fileName, localTranslationsFile(QFileInfo(*fileName).baseName().toLower().toUtf8()));
        }
        const LocalTranslations read = ReadLocalTranslations(files);
        EXPECT_EQ(read.source, c.source);
        if (!c.text) {
            EXPECT_EQ(read.organizer, nullptr);
            continue;
        }
        ASSERT_NE(read.organizer, nullptr);
        EXPECT_TRUE(read.loaded.ok) << read.loaded.message.toStdString();
        EXPECT_EQ(read.organizer->GTCountry(QStringLiteral("FileTxt"), 44), QString::fromLatin1(c.text));
    }
}

TEST_F(LocalTranslationsTest, ADamagedFileIsReadWithItsFailureAndNoFallBack)
{
    write(files.downloadedFile, localTranslationsFile("downloaded").chopped(30));
    write(files.shippedFile, localTranslationsFile("shipped"));
    const LocalTranslations read = ReadLocalTranslations(files);
    EXPECT_EQ(read.source, LocalTranslations::Source::OtherFile);
    EXPECT_EQ(read.fileName, files.downloadedFile);
    EXPECT_FALSE(read.loaded.ok);
    EXPECT_TRUE(read.loaded.message.startsWith(files.downloadedFile)) << read.loaded.message.toStdString();
}

TEST_F(LocalTranslationsTest, TheReadAheadGivesWhatAReadNowGives)
{
    write(files.shippedFile, localTranslationsFile("shipped \xc3\xa6\xc3\xb8\xc3\xa5 <&>"));
    LocalTranslationsReadAhead ahead;
    ahead.Start(files);
    const LocalTranslations early = ahead.Take(files);
    // Not started: read when taken.
    LocalTranslationsReadAhead notStarted;
    const LocalTranslations now = notStarted.Take(files);
    for (const LocalTranslations *read : {&early, &now}) {
        EXPECT_EQ(read->source, LocalTranslations::Source::OtherFile);
        EXPECT_EQ(read->fileName, files.shippedFile);
        ASSERT_NE(read->organizer, nullptr);
        EXPECT_EQ(read->organizer->GTCountry(QStringLiteral("FileTxt"), 44), QStringLiteral("shipped æøå <&>"));
    }
}
