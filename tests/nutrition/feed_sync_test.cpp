#include "feeds_test_support.h"

#include "foundation/date_text.h"
#include "foundation/network_http_client.h"
#include "nutrition/brands.h"
#include "nutrition/feed_collection.h"
#include "support/fake_progress.h"
#include "support/fake_web_service.h"

namespace {
constexpr int UserID = 4711;
constexpr int ShortTimeoutMs = 400;

class FeedSyncTest : public FeedsTest
{
protected:
    FeedSyncTest() : client(ShortTimeoutMs), collection(&client)
    {
        test.context.http = &client;
        test.context.progress = &progress;
        test.context.webService.ProductionServerURL = service.baseURL();
        service.serveFeedEndpoints();
        brands.AddBrand(101, std::make_unique<TBrand>(101, QStringLiteral("GENERIC47")));
        brands.AddBrand(12, std::make_unique<TBrand>(12, QStringLiteral("Oats & Co")));
        const QString path = root.write(QStringLiteral("GlobalFeedCollection.xml"),
                                        FeedFixture(QStringLiteral("collections/GlobalFeedCollection.xml")));
        collection.SetCollFileName(path);
        EXPECT_TRUE(collection.LoadFromFile(brands));
    }

    bool update() { return collection.DownloadAuthorizedVarnokFeeds(UserID, QStringLiteral("Test Rider"), brands); }

    QList<int> ids() const
    {
        QList<int> result;
        for (const auto &[id, feed] : collection.Feeds())
            result << id;
        return result;
    }

    NetworkHttpClient client;
    FakeWebService service;
    FakeProgress progress;
    TBrands brands;
    TFeedCollection collection;
};
} // namespace

TEST_F(FeedSyncTest, AnUpdateChangesAddsAndWithdrawsFeeds)
{
    const std::shared_ptr<TFeed> unchanged = collection.GetFeedPtr(102);

    EXPECT_TRUE(update());

    EXPECT_EQ(ids(), (QList<int>{101, 102, 104}));
    const TFeed *oats = collection.GetFeed(101);
    EXPECT_EQ(oats->FeedName, QStringLiteral("Oats"));
    EXPECT_DOUBLE_EQ(oats->DryMatter, 88);
    EXPECT_EQ(oats->LastUpDated, EncodeDateTime(2022, 3, 8, 10, 15, 0, 0));
    EXPECT_EQ(oats->UserText, QStringLiteral("Whole oats"));
    EXPECT_EQ(oats->BrandName, QStringLiteral("GENERIC47"));
    EXPECT_EQ(collection.GetFeedPtr(102), unchanged);
    const TFeed *barley = collection.GetFeed(104);
    EXPECT_EQ(barley->FeedName, QStringLiteral("Barley & peas <\"mix\">"));
    EXPECT_EQ(barley->UserText, QStringLiteral("Rolled barley & peas"));
    EXPECT_EQ(barley->FeedUrl, QStringLiteral("https://barley.example/?a=1&b=2"));
    EXPECT_EQ(barley->BrandName, QStringLiteral("Oats & Co"));
    EXPECT_EQ(barley->NutrientCount(), 3);

    EXPECT_EQ(collection.SkippedServerEntries(), 3);
    EXPECT_FALSE(collection.UpdateFailed());
    EXPECT_TRUE(collection.FeedOrderList.isEmpty());
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist_async/")), 1);
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist/")), 1);
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 2);
    EXPECT_EQ(service.lastRequest().path.left(13), QStringLiteral("feed/userget/"));
    EXPECT_FALSE(progress.timerEverEnabled); // the cache was ready at once: no wait
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.taskProgress.last(), QStringLiteral("DownloadingTxt 2/2, ID = 104"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(FeedSyncTest, TheUpdateWaitsForTheFeedCacheOncePerSecond)
{
    service.setFeedCacheReadyAfter(4);
    EXPECT_TRUE(update());
    // One request before the wait, then one per tick until the fifth answers 200.
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist_async/")), 5);
    EXPECT_TRUE(progress.timerEverEnabled);
    EXPECT_FALSE(progress.timerEnabled);
    EXPECT_TRUE(progress.testingHidden);
    EXPECT_TRUE(progress.log.contains(QStringLiteral("2: FindingFeedsOnServerForUserTxt 4711 (Test Rider)")));
    EXPECT_EQ(progress.taskProgress.first(), QStringLiteral("Please Wait 75 s --> 0/75"));
    EXPECT_EQ(ids(), (QList<int>{101, 102, 104}));
}

TEST_F(FeedSyncTest, AServerThatNeverFinishesItsCacheIsAskedUntilTheCountPassesSeventy)
{
    service.setFeedCacheReadyAfter(-1);
    EXPECT_TRUE(update());
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist_async/")), 1 + 72);
    EXPECT_EQ(progress.position, 2); // then the downloads
    EXPECT_EQ(progress.taskProgress.at(71), QStringLiteral("Please Wait 75 s --> 71/75"));
    EXPECT_EQ(ids(), (QList<int>{101, 102, 104}));
}

TEST_F(FeedSyncTest, NothingPendingIsReported)
{
    service.serve(QStringLiteral("feed/userlist/"), FakeReply::withBody("<feedlist/>"));
    EXPECT_FALSE(update());
    EXPECT_EQ(ids(), (QList<int>{101, 102, 103}));
    EXPECT_TRUE(collection.ReportList.contains(QStringLiteral("NoFeedUpdatesPendingTxt")));
    EXPECT_TRUE(progress.log.first().endsWith(QStringLiteral("NoFeedUpdatesPendingTxt")));
    EXPECT_FALSE(collection.UpdateFailed());
}

TEST_F(FeedSyncTest, AFeedListedTwiceIsDownloadedTwice)
{
    service.serve(QStringLiteral("feed/userlist/"),
                  FakeReply::withBody("<l><feed><varnok_id>104</varnok_id><time>1-1-2023 10:00</time><status code=\"200\"/></feed>"
                                      "<feed><varnok_id>104</varnok_id><time>2-1-2023 11:30</time><status code=\"200\"/></feed></l>"));
    EXPECT_TRUE(update());
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 2);
    EXPECT_EQ(collection.GetFeed(104)->LastUpDated, EncodeDateTime(2023, 1, 2, 11, 30, 0, 0));
}

TEST_F(FeedSyncTest, AFeedTheServerRefusesKeepsItsVersionAndTheOthersAreTaken)
{
    const TFeedCollection::FeedMap before = collection.Feeds();
    const std::shared_ptr<TFeed> oldOats = collection.GetFeedPtr(101);
    const FakeReply refusals[] = {FakeReply::withStatus(500, "<html/>"), FakeReply::withBody("<feed name=\"Oats\"><content>"),
                                  FakeReply::withBody("<feed name=\"Oats\"><content>bm90IGEgZmVlZA==</content></feed>")};
    for (const FakeReply &refusal : refusals) {
        SCOPED_TRACE(refusal.body.toStdString());
        test.prompter.clearMessages();
        collection.RestoreFeeds(before);
        service.serveFeedRecord(101, refusal);

        EXPECT_TRUE(update());

        EXPECT_EQ(collection.GetFeedPtr(101), oldOats);
        EXPECT_TRUE(collection.HasFeed(104));
        EXPECT_EQ(collection.FailedFeedDownloads(), 1);
        EXPECT_FALSE(collection.UpdateFailed());
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.messages().front().startsWith(QStringLiteral("1 feeds could not be downloaded")));
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("ErrorTxt downloadTxt FeedTxt 101\r\nUserTxt 4711")));
    }
}

TEST_F(FeedSyncTest, ATimeOutOrBrokenReplyInTheMiddleLeavesTheCollectionAsItWas)
{
    struct Case
    {
        const char *name;
        FakeReply reply;
    };
    const Case table[] = {
        {"time-out", FakeReply::hanging()},
        {"cut short", FakeReply::truncated("<feed name=\"Barley\"><content>")},
        {"not HTTP", FakeReply::garbage()},
    };
    const TFeedCollection::FeedMap before = collection.Feeds();
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        test.prompter.clearMessages();
        service.serveFeedRecord(104, c.reply); // 101 arrives first, then 104 breaks off

        EXPECT_FALSE(update());

        EXPECT_TRUE(collection.UpdateFailed());
        EXPECT_EQ(collection.Feeds(), before); // 101 not replaced, 103 not withdrawn
        EXPECT_TRUE(collection.FeedOrderList.isEmpty());
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("ErrorTxt downloadTxt FeedTxt 104")));
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("The feed update stopped")));
    }
}

TEST_F(FeedSyncTest, AListThatCannotBeHadChangesNothing)
{
    struct Case
    {
        const char *name;
        FakeReply reply;
        const char *message;
    };
    const Case table[] = {
        {"time-out", FakeReply::hanging(), "NoInternetAvailableTxt\r\n\r\nErrorMessageTxt: No feedorder received for user 4711"},
        {"cut short", FakeReply::truncated("<feedlist><feed>"), "NoInternetAvailableTxt"},
        {"not XML", FakeReply::withBody("<feedlist><feed>"), "No feed document received"},
        {"status 500", FakeReply::withStatus(500), "Code 500"},
    };
    const TFeedCollection::FeedMap before = collection.Feeds();
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        test.prompter.clearMessages();
        service.serve(QStringLiteral("feed/userlist/"), c.reply);
        EXPECT_FALSE(update());
        EXPECT_TRUE(collection.UpdateFailed());
        EXPECT_EQ(collection.Feeds(), before);
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.message)));
        EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 0);
    }
}

TEST_F(FeedSyncTest, AnUnreachableServerEndsTheWaitAtOnce)
{
    test.context.webService.ProductionServerURL = QStringLiteral("http://127.0.0.1:%1/").arg(FakeWebService::unusedPort());
    EXPECT_FALSE(update());
    EXPECT_FALSE(progress.timerEverEnabled);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("ErrorTxt: Feed cache not updated")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("NoInternetAvailableTxt")));
    EXPECT_EQ(ids(), (QList<int>{101, 102, 103}));
}

TEST_F(FeedSyncTest, TheErrorTextNamesTheFeedTheUserAndTheLastReply)
{
    TFeedCollection fresh(&client);
    EXPECT_EQ(fresh.FeedDownloadErrorText(7, 12), QStringLiteral("ErrorTxt downloadTxt FeedTxt 12\r\nUserTxt 7\r\n\r\nCodeTxt \r\n"));
    service.serveFeedRecord(12, FakeReply::withStatus(404));
    EXPECT_EQ(fresh.DownloadOneVarnokFeed(7, 12, brands), nullptr);
    EXPECT_TRUE(fresh.FeedDownloadErrorText(7, 12).contains(QStringLiteral("CodeTxt 404")));
    const auto oats = fresh.DownloadOneVarnokFeed(7, 101, brands);
    ASSERT_NE(oats, nullptr);
    EXPECT_EQ(oats->VarnokID, 101);
}
