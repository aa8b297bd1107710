// Feed-list exchange files from other users are bounded: the names and descriptions of the feeds
// they bring are cut with one message, and a file far larger than any real one is not read.
#include "feed_list_test_support.h"

#include "nutrition/outside_feed_texts.h"
#include "support/shipped_translation.h"

#include <QFile>

namespace {
const QChar CutMark(0x2026);

// An exchange file whose one line is a feed of the sender's own with that name and description.
QByteArray ExchangeFileWithFeed(const QString &name, const QString &description)
{
    return ("<FeedListExport><FeedList><Name>U0dGNQ==</Name><FeedInfoList><FeedInfo><FeedID>-8</FeedID>"
            "<Kilo>2</Kilo><Price>1</Price></FeedInfo></FeedInfoList></FeedList><FeedCollection><Feed><FeedName>"
            + name.toUtf8() + "</FeedName><DryMatter>88</DryMatter><UserText>" + description.toUtf8()
            + "</UserText><VarnokID>-8</VarnokID><Origin>44</Origin></Feed></FeedCollection></FeedListExport>");
}

int ShortenedFeedTextMessages(const TestContext &test)
{
    int count = 0;
    for (const QString &message : test.prompter.messages())
        count += message.contains(QLatin1String("shortened"));
    return count;
}
} // namespace

TEST(FeedListExchangeLimits, ANewFeedsOverLongNameAndDescriptionAreCutWithOneMessage)
{
    FeedListInstallation receiver;
    ASSERT_TRUE(UseShippedTranslation(receiver.test.context));
    InstallFeeds({}, {});
    const QString name = QStringLiteral("Oats ") + QString(100000, QLatin1Char('O'));
    const QString description = QString(100000, QLatin1Char('D'));
    const QString file =
        receiver.root.write(QStringLiteral("incoming/long.xml"), ExchangeFileWithFeed(name, description));
    for (int import = 0; import < 2; ++import) {
        SCOPED_TRACE(import);
        receiver.test.prompter.clearMessages();
        TFeedList list;
        ASSERT_TRUE(list.ImportFromXMLExportFile(file));
        const TFeedCollection &userFeeds = *Nutrition().FeedSystem.GUserFeedCollection;
        ASSERT_EQ(userFeeds.Count(), 1) << "a second import finds the feed the first one made";
        const TFeed &feed = *userFeeds.Feeds().begin()->second;
        EXPECT_EQ(feed.FeedName, name.left(FeedNameMaxLength - 1) + CutMark);
        EXPECT_EQ(feed.UserText, description.left(FeedDescriptionMaxLength - 1) + CutMark);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(ShortenedFeedTextMessages(receiver.test), 1);
    }
}

TEST(FeedListExchangeLimits, AFileFarLargerThanAnyExchangeFileIsRefusedAndTold)
{
    FeedListInstallation receiver;
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    InstallFeeds({}, {});
    const QString file = receiver.root.write(QStringLiteral("incoming/huge.xml"),
                                             ExchangeFileWithFeed(QStringLiteral("Oats"), QString()));
    // Sparse: white space and zeros alike, the size alone refuses it.
    ASSERT_TRUE(QFile::resize(file, FeedListExchangeFileMaxBytes + 1));
    TFeedList list(QStringLiteral("Kept"));
    EXPECT_FALSE(list.ImportFromXMLExportFile(file));
    EXPECT_EQ(list.FeedListName, QStringLiteral("Kept"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(Nutrition().FeedSystem.GUserFeedCollection->Count(), 0);
    ASSERT_EQ(receiver.test.prompter.messages().size(), 1u);
    const QString told = receiver.test.prompter.messages().back();
    EXPECT_TRUE(told.contains(QStringLiteral("huge.xml"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("32 MiB"))) << told.toStdString();
    EXPECT_FALSE(TFeedList::IsXMLExportFile(file));
}
