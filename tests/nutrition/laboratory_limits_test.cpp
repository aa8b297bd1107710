// Laboratory result files from outside are bounded: an over-long feed name or description is cut
// with one message, and a file far larger than any real result file is refused before it is read.
#include "laboratory_test_support.h"

#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/outside_feed_texts.h"
#include "support/shipped_translation.h"

namespace {
const QChar LaboratoryCutMark(0x2026);

// A result file of each format the import knows, with the texts that become the feed's name and
// its description.
const struct LaboratoryFile
{
    const char *file;
    int country;
    const char *name;
    const char *description;
} LaboratoryFiles[] = {
    {"eurofins_norge.xml", 47, "Timothy Haylage 1st cut", "Bale 12 &amp; 13, north field"},
    {"dumea_netherlands.xml", 31, "Meadow hay", "Sample 7"},
    {"vidilab_sweden.xml", 46, "Pasture mix", "<Customer_TextID></Customer_TextID>"},
    {"fkra_result.xml", 47, "Grass Haylage 2nd cut", "Round bales"},
    // The BLGG sample description is the name and a part of the description alike.
    {"blgg_se.xml", 46, "Ensilage Haylage", nullptr},
};

class LaboratoryLimitsTest : public LaboratoryTest
{
protected:
    int shortenedMessages() const
    {
        int count = 0;
        for (const QString &message : test.prompter.messages())
            count += message.contains(QLatin1String("shortened"));
        return count;
    }

    TFeed feed = [] {
        TFeed prepared;
        prepared.FeedName = QStringLiteral("unchanged");
        return prepared;
    }();
};
} // namespace

TEST_F(LaboratoryLimitsTest, AnOverLongNameAndDescriptionAreCutWithOneMessage)
{
    useShippedTexts();
    const QString longName = QStringLiteral("Haylage ") + QString(200000, QLatin1Char('N'));
    const QString longDescription = QString(300000, QLatin1Char('D'));
    for (const LaboratoryFile &lab : LaboratoryFiles) {
        SCOPED_TRACE(lab.file);
        useCountry(lab.country);
        test.prompter.clearMessages();
        QByteArray bytes = LaboratoryFixture(QLatin1String(lab.file));
        bytes.replace(lab.name, longName.toUtf8());
        if (lab.description == QByteArrayView("<Customer_TextID></Customer_TextID>"))
            bytes.replace(lab.description, "<Customer_TextID>" + longDescription.toUtf8() + "</Customer_TextID>");
        else if (lab.description)
            bytes.replace(lab.description, longDescription.toUtf8());
        TFeed read = feed;
        ASSERT_TRUE(read.LoadFeedAnalysisFromXML(textFile(QLatin1String(lab.file), bytes)));
        EXPECT_EQ(read.FeedName, longName.left(FeedNameMaxLength - 1) + LaboratoryCutMark);
        EXPECT_EQ(read.UserText.size(), FeedDescriptionMaxLength);
        EXPECT_TRUE(read.UserText.endsWith(LaboratoryCutMark));
        EXPECT_GT(read.NutrientCount(), 0);
        EXPECT_EQ(shortenedMessages(), 1);
        // What the acceptance dialog shows is held to the same lengths.
        EXPECT_LT(read.Documentation.size(), 2 * FeedDescriptionMaxLength);
    }
}

TEST_F(LaboratoryLimitsTest, TextsWithinTheLimitsComeAsTheyAreWithoutAMessage)
{
    const QString fullName = QString(FeedNameMaxLength, QLatin1Char('N'));
    QByteArray bytes = LaboratoryFixture(QStringLiteral("eurofins_norge.xml"));
    bytes.replace("Timothy Haylage 1st cut", fullName.toUtf8());
    ASSERT_TRUE(feed.LoadFeedAnalysisFromXML(textFile(QStringLiteral("full.xml"), bytes)));
    EXPECT_EQ(feed.FeedName, fullName);
    EXPECT_EQ(feed.UserText, QStringLiteral("Bale 12 & 13, north field"));
    EXPECT_EQ(shortenedMessages(), 0);
}

TEST_F(LaboratoryLimitsTest, AFileFarLargerThanAnyResultFileIsRefusedAndTold)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    for (const LaboratoryFile &lab : LaboratoryFiles) {
        SCOPED_TRACE(lab.file);
        useCountry(lab.country);
        test.prompter.clearMessages();
        // A good result file, padded with white space after its document element past the limit.
        QByteArray bytes = LaboratoryFixture(QLatin1String(lab.file));
        bytes += QByteArray(LaboratoryFileMaxBytes - bytes.size() + 1, ' ');
        const QString file = textFile(QLatin1String(lab.file), bytes);
        TFeed read = feed;
        EXPECT_FALSE(read.LoadFeedAnalysisFromXML(file));
        EXPECT_EQ(read.FeedName, QStringLiteral("unchanged"));
        EXPECT_EQ(read.NutrientCount(), 0);
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(lastMessageHas(QFileInfo(file).fileName())) << test.prompter.messages().back().toStdString();
        EXPECT_TRUE(lastMessageHas(QStringLiteral("4 MiB"))) << test.prompter.messages().back().toStdString();
    }
}

TEST_F(LaboratoryLimitsTest, TheRoadWithoutDialogsRefusesAnOverLargeFileByItsSize)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    QByteArray bytes = LaboratoryFixture(QStringLiteral("eurofins_norge.xml"));
    bytes += QByteArray(LaboratoryFileMaxBytes, ' ');
    const QString file = textFile(QStringLiteral("large.xml"), bytes);
    EXPECT_EQ(TFeedList::LoadFromXMLFeedAnalysisFile(file), nullptr);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(lastMessageHas(QStringLiteral("4 MiB"))) << test.prompter.messages().back().toStdString();
}
