/*
 * Runs ReadLocalTranslations on real files in a temporary folder and checks which of three
 * candidates it takes: the test file, the downloaded one or the shipped one. The fixture holds the
 * folder and the three paths; each test writes the files it wants, reads once and compares the
 * source or file name, the load result and the text under FileTxt. The table tests share one
 * folder across their rows, so each row first removes what the row before it left. Damaged files
 * are covered too, with the list of files passed over and the bytes left on disk.
 */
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
    // Base64 uses only letters, digits, +, / and =, so a text with quotes, angle brackets or
    // non-ASCII letters cannot break the attribute it stands in. Country 44 is the number the
    // tests hand to GTCountry.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LanguageOrganizer><Language><Country>44</Country>"
           "<LanguageTranslation><Name Key=\"FileTxt\" Value=\""
        + text.toBase64() + "\"/></LanguageTranslation></Language></LanguageOrganizer>\n";
}

class LocalTranslationsTest : public ::testing::Test
{
protected:
    // Declared before files, whose initialisers call folder.filePath: members are built in the
    // order they are declared. GoogleTest makes a new fixture for each test, so no test sees
    // another's files.
    QTemporaryDir folder;
    LocalTranslationFiles files{folder.filePath(QStringLiteral("Test.xml")),
                                folder.filePath(QStringLiteral("Downloaded.xml")),
                                folder.filePath(QStringLiteral("Shipped.xml"))};

    void write(const QString &fileName, const QByteArray &bytes)
    {
        // The destructor closes the file at the end of write, so the bytes are flushed before the
        // test reads it. The ASSERT leaves only this helper; the calling test runs on with a
        // failure recorded.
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
        // Message writes a bool as true or false, so the third row is traced as falsetruetrue.
        SCOPED_TRACE(testing::Message() << c.test << c.downloaded << c.shipped);
        const std::pair<bool, const QString *> present[] = {
            {c.test, &files.testFile}, {c.downloaded, &files.downloadedFile}, {c.shipped, &files.shippedFile}};
        for (const auto &[there, fileName] : present) {
            QFile::remove(*fileName);
            // Each file holds its own base name in lower case, so Downloaded.xml gives
            // "downloaded" and the text read back tells which file was used.
            if (there)
                write(*fileName, localTranslationsFile(QFileInfo(*fileName).baseName().toLower().toUtf8()));
        }
        const LocalTranslations read = ReadLocalTranslations(files);
        EXPECT_EQ(read.source, c.source);
        // A null text marks the row without files. It has to end here, since the checks below
        // dereference the organizer.
        if (!c.text) {
            EXPECT_EQ(read.organizer, nullptr);
            continue;
        }
        ASSERT_NE(read.organizer, nullptr);
        EXPECT_TRUE(read.loaded.ok) << read.loaded.message.toStdString();
        EXPECT_EQ(read.organizer->GTCountry(QStringLiteral("FileTxt"), 44), QString::fromLatin1(c.text));
    }
}

// A file that cannot be read in full gives way to the next good one and stays as it was; when none
// is good, the first there is comes with its failure, as before.
TEST_F(LocalTranslationsTest, AFileThatCannotBeReadInFullGivesWayToAGoodOne)
{
    // The last 30 bytes are the 21 of the closing LanguageOrganizer tag with its newline and 9 of
    // the 11 in the closing Language tag. The FileTxt entry is still whole, so a reader that kept
    // what it had parsed so far would wrongly pass for a good one.
    const QByteArray truncated = localTranslationsFile("damaged").chopped(30);
    // Well-formed XML with another root element: it parses without error, so only a check of the
    // content can turn it down.
    const QByteArray otherRoot = "<?xml version=\"1.0\"?>\n<Something/>\n";
    struct Case
    {
        const char *name;
        QByteArray test, downloaded, shipped; // empty: no such file
        // A pointer to member names the path without needing the fixture's object; files.*c.chosen
        // turns it into the actual path.
        const QString LocalTranslationFiles::*chosen;
        const char *text; // FileTxt of the chosen file; null when it is read with its failure
        // In the order they are reported. A file that is chosen despite its failure is not among
        // them: with only a truncated download the list is empty, and with a truncated shipped
        // copy beside it the list holds just that copy.
        QList<const QString LocalTranslationFiles::*> passedOver;
    };
    const Case cases[] = {
        {"truncated download, good shipped copy", {}, truncated, localTranslationsFile("shipped"),
         &LocalTranslationFiles::shippedFile, "shipped", {&LocalTranslationFiles::downloadedFile}},
        {"download without translations, good shipped copy", {}, otherRoot, localTranslationsFile("shipped"),
         &LocalTranslationFiles::shippedFile, "shipped", {&LocalTranslationFiles::downloadedFile}},
        {"truncated test file and download, good shipped copy", truncated, truncated, localTranslationsFile("shipped"),
         &LocalTranslationFiles::shippedFile, "shipped",
         {&LocalTranslationFiles::testFile, &LocalTranslationFiles::downloadedFile}},
        {"truncated test file, good download", truncated, localTranslationsFile("downloaded"), {},
         &LocalTranslationFiles::downloadedFile, "downloaded", {&LocalTranslationFiles::testFile}},
        {"truncated download, no shipped copy", {}, truncated, {}, &LocalTranslationFiles::downloadedFile, nullptr,
         {}},
        {"truncated download and shipped copy", {}, truncated, truncated, &LocalTranslationFiles::downloadedFile,
         nullptr, {&LocalTranslationFiles::shippedFile}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::pair<const QByteArray *, const QString *> present[] = {
            {&c.test, &files.testFile}, {&c.downloaded, &files.downloadedFile}, {&c.shipped, &files.shippedFile}};
        for (const auto &[bytes, fileName] : present) {
            QFile::remove(*fileName);
            if (!bytes->isEmpty())
                write(*fileName, *bytes);
        }
        const LocalTranslations read = ReadLocalTranslations(files);
        EXPECT_EQ(read.fileName, files.*c.chosen);
        ASSERT_NE(read.organizer, nullptr);
        if (c.text) {
            EXPECT_TRUE(read.loaded.ok) << read.loaded.message.toStdString();
            EXPECT_EQ(read.organizer->GTCountry(QStringLiteral("FileTxt"), 44), QString::fromLatin1(c.text));
        } else {
            EXPECT_FALSE(read.loaded.ok);
            EXPECT_TRUE(read.loaded.message.startsWith(read.fileName)) << read.loaded.message.toStdString();
        }
        // Stops the test on a different count, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(read.passedOver.size(), c.passedOver.size()) << read.passedOver.join(u'|').toStdString();
        for (qsizetype i = 0; i < c.passedOver.size(); ++i) {
            EXPECT_TRUE(read.passedOver[i].startsWith(files.*c.passedOver[i])) << read.passedOver[i].toStdString();
        }
        // Every file is left as it was.
        for (const auto &[bytes, fileName] : present) {
            QFile file(*fileName);
            // A file that was absent must not have been created by the read either.
            if (bytes->isEmpty()) {
                EXPECT_FALSE(file.exists());
            } else {
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), *bytes) << fileName->toStdString();
            }
        }
    }
}

TEST_F(LocalTranslationsTest, TheTextsComeAsWrittenWithLettersAndMarksBeyondAscii)
{
    // The escapes are the UTF-8 bytes of three letters, two bytes each. The space after the last
    // one also ends its hex escape.
    write(files.shippedFile, localTranslationsFile("shipped \xc3\xa6\xc3\xb8\xc3\xa5 <&>"));
    const LocalTranslations read = ReadLocalTranslations(files);
    EXPECT_EQ(read.source, LocalTranslations::Source::OtherFile);
    EXPECT_EQ(read.fileName, files.shippedFile);
    ASSERT_NE(read.organizer, nullptr);
    EXPECT_EQ(read.organizer->GTCountry(QStringLiteral("FileTxt"), 44), QStringLiteral("shipped æøå <&>"));
}
