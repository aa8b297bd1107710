/*
 * Tests the search for user feeds that nothing refers to and the question built from its result. A
 * helper fills a collection with numbered feeds, a predicate from each test decides which ids are
 * in use, and the resulting list then feeds the title and text functions.
 */
#include "feeds_test_support.h"

#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/unused_user_feeds.h"
#include "support/fake_progress.h"

namespace {

// User feeds -1 .. -count, named "Own <n>".
void FillUnusedUserFeedsCollection(TFeedCollection &collection, int count)
{
    for (int n = 1; n <= count; ++n) {
        auto feed = std::make_shared<TFeed>();
        feed->FeedName = QStringLiteral("Own %1").arg(n);
        collection.AddFeed(-n, feed);
    }
}

} // namespace

TEST(UnusedUserFeeds, AreTheFeedsNothingHoldsInTheCollectionsOrder)
{
    TFeedCollection collection;
    FillUnusedUserFeedsCollection(collection, 4);
    FakeProgress progress;
    // With -2 and -3 held out of -1 to -4, the feeds left are -1 and then -4, although -4 is the
    // lower number.
    const std::vector<TUnusedUserFeed> unused = UnusedUserFeeds(
        collection, [](int id) { return id == -2 || id == -3; }, &progress);

    ASSERT_EQ(unused.size(), 2u);
    EXPECT_EQ(unused[0].Line(), QStringLiteral("-1 Own 1"));
    EXPECT_EQ(unused[1].Line(), QStringLiteral("-4 Own 4"));
    EXPECT_EQ(progress.maximum, 4);
    // Progress counts held feeds too: four steps for two results.
    EXPECT_EQ(progress.taskProgress.size(), 4);
    EXPECT_TRUE(progress.taskProgress.back().endsWith(QStringLiteral(" 4/4")));
    EXPECT_TRUE(progress.done);
    EXPECT_FALSE(progress.visible);
}

TEST(UnusedUserFeeds, TheQuestionListsUpToTwentyFiveCandidatesAndBeyondThatNone)
{
    // At 26 the text names no feed at all, rather than the first 25, while the title still gives
    // the full number.
    struct Case
    {
        int candidates;
        int listed;
    } const cases[] = {{1, 1}, {25, 25}, {26, 0}, {30, 0}};
    for (const Case &c : cases) {
        TFeedCollection collection;
        FillUnusedUserFeedsCollection(collection, c.candidates);
        const auto unused = UnusedUserFeeds(collection, [](int) { return false; });
        EXPECT_TRUE(UnusedUserFeedsTitle(unused).startsWith(QString::number(c.candidates) + QLatin1Char(' ')));
        const QString text = UnusedUserFeedsText(unused);
        EXPECT_EQ(text.count(QStringLiteral(" Own ")), c.listed) << c.candidates;
        EXPECT_TRUE(text.contains(QStringLiteral("?\r\n"))) << c.candidates;
    }
}
