/*
 * Runs the feed update of a collection against a fake web server and checks which feeds end up in
 * it, what is reported and what was asked of the server. An update first asks whether the server's
 * feed cache is ready, waiting if it is not, then fetches the list of changes and then each listed
 * feed. Status 200 in the list brings a download and 404 a withdrawal, while feeds the list does
 * not name stay as they are. A failure of the list leaves the collection untouched; a failure of
 * one feed costs only that feed's new version. Tests that expect readable messages load the
 * shipped translation first; the others see the bare text keys.
 */
#include "feeds_test_support.h"

#include "foundation/date_text.h"
#include "nutrition/brands.h"
#include "nutrition/feed_collection.h"
#include "support/fake_progress.h"
#include "support/fake_web_service.h"
#include "support/web_test_client.h"
#include "support/shipped_translation.h"

namespace {
// Expected messages below spell this number out as 4711, so it cannot be changed here alone.
constexpr int UserID = 4711;

class FeedSyncTest : public FeedsTest
{
protected:
    // Leaves each test with feeds 101, 102 and 103 loaded from a file and a server that answers
    // the feed requests. The brands are added before the load because LoadFromFile is given them;
    // brand 101 and feed 101 merely share a number. The load is checked with EXPECT because a
    // fatal ASSERT cannot be used in a constructor.
    FeedSyncTest() : collection(&client)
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

    // True means that the list held something to handle, even if single downloads failed. False
    // covers both an empty list and a list that could not be had; UpdateFailed() tells those two
    // apart.
    bool update() { return collection.DownloadAuthorizedVarnokFeeds(UserID, QStringLiteral("Test Rider"), brands); }

    // The IDs come in the order the collection's map gives them; the tests compare with ascending
    // lists, so the order counts too.
    QList<int> ids() const
    {
        QList<int> result;
        for (const auto &[id, feed] : collection.Feeds())
            result << id;
        return result;
    }

    // Must stay declared before the collection, which is given its address on construction.
    // Members are destroyed in reverse order, so the collection also goes before the client it
    // points to.
    WebTestClient client;
    FakeWebService service;
    FakeProgress progress;
    TBrands brands;
    TFeedCollection collection;
};
} // namespace

TEST_F(FeedSyncTest, AnUpdateChangesAddsAndWithdrawsFeeds)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Kept to compare the object itself afterwards: feed 102 must be the very same one, not an
    // equal copy that was downloaded again.
    const std::shared_ptr<TFeed> unchanged = collection.GetFeedPtr(102);

    EXPECT_TRUE(update());

    // 103 was withdrawn, 104 is new, and 101 was replaced by a newer version.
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

    // Entries of the served list that could not be used are counted, yet they neither fail the
    // update nor bring up a message.
    EXPECT_EQ(collection.SkippedServerEntries(), 3);
    EXPECT_FALSE(collection.UpdateFailed());
    EXPECT_TRUE(collection.FeedOrderList.isEmpty());
    // One question about the cache, one for the list, and one per feed to download: 101 and 104.
    // The withdrawal of 103 and the unchanged 102 cost no request.
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist_async/")), 1);
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist/")), 1);
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 2);
    // The 13 characters are the length of "feed/userget/", which leaves out the rest of the path;
    // the downloads come after the list.
    EXPECT_EQ(service.lastRequest().path.left(13), QStringLiteral("feed/userget/"));
    EXPECT_FALSE(progress.timerEverEnabled); // the cache was ready at once: no wait
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.taskProgress.last(), QStringLiteral("Downloading 2/2, ID = 104"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(FeedSyncTest, TheUpdateWaitsForTheFeedCacheOncePerSecond)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Four replies say the cache is not ready and the fifth says it is.
    service.setFeedCacheReadyAfter(4);
    EXPECT_TRUE(update());
    // One request before the wait, then one per tick until the fifth answers 200.
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist_async/")), 5);
    EXPECT_TRUE(progress.timerEverEnabled);
    EXPECT_FALSE(progress.timerEnabled);
    EXPECT_TRUE(progress.testingHidden);
    EXPECT_TRUE(progress.log.contains(QStringLiteral("2: Finding feeds on the server for user 4711 (Test Rider)")));
    // The count shown starts at 0, before the first second has passed.
    EXPECT_EQ(progress.taskProgress.first(), QStringLiteral("Please Wait 75 s --> 0/75"));
    EXPECT_EQ(ids(), (QList<int>{101, 102, 104}));
}

TEST_F(FeedSyncTest, AServerThatNeverFinishesItsCacheIsAskedUntilTheCountPassesSeventy)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // A negative number means the cache never becomes ready.
    service.setFeedCacheReadyAfter(-1);
    // Giving up the wait is no failure: the update goes on to fetch the list and the feeds as if
    // the cache were ready.
    EXPECT_TRUE(update());
    // One request before the wait and one for each count from 0 to 71. The wait ends once the
    // count is above 70, so 71 is the last one shown although the text promises 75.
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userlist_async/")), 1 + 72);
    // The same progress bar is used again for the downloads, so it ends at their number, 2, and
    // not at the last count of the wait.
    EXPECT_EQ(progress.position, 2); // then the downloads
    EXPECT_EQ(progress.taskProgress.at(71), QStringLiteral("Please Wait 75 s --> 71/75"));
    EXPECT_EQ(ids(), (QList<int>{101, 102, 104}));
}

TEST_F(FeedSyncTest, NothingPendingIsReported)
{
    // A readable list without entries. Feed 103 stays, because only an entry with status 404
    // withdraws a feed, not its absence from the list.
    service.serve(QStringLiteral("feed/userlist/"), FakeReply::withBody("<feedlist/>"));
    EXPECT_FALSE(update());
    EXPECT_EQ(ids(), (QList<int>{101, 102, 103}));
    // No translation is loaded in this test, so the text key itself is what gets reported.
    EXPECT_TRUE(collection.ReportList.contains(QStringLiteral("NoFeedUpdatesPendingTxt")));
    EXPECT_TRUE(progress.log.first().endsWith(QStringLiteral("NoFeedUpdatesPendingTxt")));
    EXPECT_FALSE(collection.UpdateFailed());
}

// Entries are not merged by ID. Each one is downloaded in list order and the later one overwrites
// the earlier, so the feed ends with the second entry's time. Dates are day first: 2-1-2023 is 2
// January.
TEST_F(FeedSyncTest, AFeedListedTwiceIsDownloadedTwice)
{
    service.serve(QStringLiteral("feed/userlist/"),
                  FakeReply::withBody(
                      "<l><feed><varnok_id>104</varnok_id><time>1-1-2023 10:00</time><status code=\"200\"/></feed>"
                      "<feed><varnok_id>104</varnok_id><time>2-1-2023 11:30</time><status code=\"200\"/></feed></l>"));
    EXPECT_TRUE(update());
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 2);
    EXPECT_EQ(collection.GetFeed(104)->LastUpDated, EncodeDateTime(2023, 1, 2, 11, 30, 0, 0));
}

TEST_F(FeedSyncTest, AFeedTheServerRefusesKeepsItsVersionAndTheOthersAreTaken)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The map holds shared pointers, so restoring it each round brings back the same feed objects,
    // and comparing with oldOats stays meaningful in all three rounds.
    const TFeedCollection::FeedMap before = collection.Feeds();
    const std::shared_ptr<TFeed> oldOats = collection.GetFeedPtr(101);
    // Three ways to get no feed from a reply that did arrive: an error status, XML that breaks
    // off, and well-formed XML whose content does not give a feed.
    const FakeReply refusals[] = {
        FakeReply::withStatus(500, "<html/>"), FakeReply::withBody("<feed name=\"Oats\"><content>"),
        FakeReply::withBody("<feed name=\"Oats\"><content>bm90IGEgZmVlZA==</content></feed>")};
    for (const FakeReply &refusal : refusals) {
        SCOPED_TRACE(refusal.body.toStdString());
        // The rounds share one prompter; without this the check for exactly one message would fail
        // from the second round on.
        test.prompter.clearMessages();
        collection.RestoreFeeds(before);
        service.serveFeedRecord(101, refusal);

        EXPECT_TRUE(update());

        EXPECT_EQ(collection.GetFeedPtr(101), oldOats);
        EXPECT_TRUE(collection.HasFeed(104));
        // Still 1 in the second and third round, so the count starts again with each update.
        EXPECT_EQ(collection.FailedFeedDownloads(), 1);
        EXPECT_FALSE(collection.UpdateFailed());
        // The failures are gathered into one message at the end; the user is not stopped at each
        // feed.
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.messages().front().startsWith(QStringLiteral("1 feeds could not be downloaded")));
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Error download Feed 101\r\nUser 4711")));
    }
}

TEST_F(FeedSyncTest, AFeedWhoseReplyBreaksOffKeepsItsVersionAndTheFeedsThatArrivedAreTaken)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        FakeReply reply;
    };
    const Case table[] = {
        {"time-out", FakeReply::hanging()},
        {"cut short", FakeReply::truncated("<feed name=\"Oats\"><content>")},
        {"not HTTP", FakeReply::garbage()},
    };
    const TFeedCollection::FeedMap before = collection.Feeds();
    const std::shared_ptr<TFeed> oldOats = collection.GetFeedPtr(101);
    // Only requests for feed 101 get the short time-out. The hanging case then ends quickly, while
    // 104 keeps the normal limit and cannot fail by accident on a slow machine.
    client.timeOutQuicklyWhere([](const QUrl &url) { return FakeWebService::FeedIDOfURL(url) == 101; });
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        test.prompter.clearMessages();
        collection.RestoreFeeds(before);
        service.serveFeedRecord(101, c.reply); // 101 breaks off, then 104 arrives

        EXPECT_TRUE(update());

        EXPECT_FALSE(collection.UpdateFailed());
        EXPECT_EQ(ids(), (QList<int>{101, 102, 104})) << "104 taken, 103 withdrawn";
        EXPECT_EQ(collection.GetFeedPtr(101), oldOats) << "the feed that failed keeps its last version";
        ASSERT_TRUE(collection.HasFeed(104));
        EXPECT_EQ(collection.GetFeed(104)->FeedName, QStringLiteral("Barley & peas <\"mix\">"));
        // Both the count and the list of IDs are checked: the feed that broke off is recorded
        // once, and 104, which came after it, is not drawn in.
        EXPECT_EQ(collection.FailedFeedDownloads(), 1);
        EXPECT_EQ(collection.FailedFeedIDs(), (QList<int>{101}));
        EXPECT_TRUE(collection.FeedOrderList.isEmpty());
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.messages().front().startsWith(QStringLiteral("1 feeds could not be downloaded")));
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Error download Feed 101")));
        EXPECT_TRUE(
            collection.ReportList.join(QLatin1Char('\n')).contains(QStringLiteral("Error download Feed 101")));
    }
}

TEST_F(FeedSyncTest, AServiceThatStopsAnsweringIsNotAskedForEveryRemainingFeed)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Six new feeds to download and one withdrawal placed last, so the withdrawal has to be
    // carried out even though the downloads before it are given up.
    QByteArray list = "<feedlist>";
    for (int id = 201; id <= 206; ++id)
        list += "<feed><varnok_id>" + QByteArray::number(id)
            + "</varnok_id><time>1-1-2023 10:00</time><status code=\"200\"/></feed>";
    list += "<feed><varnok_id>103</varnok_id><time>1-1-2023 10:00</time><status code=\"404\"/></feed></feedlist>";
    service.serve(QStringLiteral("feed/userlist/"), FakeReply::withBody(list));
    service.serve(QStringLiteral("feed/userget/"), FakeReply::garbage());

    EXPECT_TRUE(update());

    QSet<int> asked; // the client may send a request again when its connection closes early
    for (const FakeRequest &request : service.requests()) {
        if (request.path.startsWith(QStringLiteral("feed/userget/")))
            asked << FakeWebService::FeedIDOfRequest(request);
    }
    // After the third broken reply in a row the service counts as gone, and 204 to 206 are never
    // requested. This spares the user a separate time-out for each remaining feed.
    EXPECT_EQ(asked, (QSet<int>{201, 202, 203})) << "three replies in a row broke off";
    EXPECT_FALSE(collection.UpdateFailed());
    EXPECT_EQ(ids(), (QList<int>{101, 102})) << "the withdrawal of the list still holds";
    // The three feeds that were not asked for count as failed as well, so the message speaks of 6
    // feeds, not 3.
    EXPECT_EQ(collection.FailedFeedIDs(), (QList<int>{201, 202, 203, 204, 205, 206}));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().startsWith(QStringLiteral("6 feeds could not be downloaded")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Feed 204 not asked for: the web service stopped answering")));
    EXPECT_TRUE(
        collection.ReportList.contains(QStringLiteral("Feed 206 not asked for: the web service stopped answering")));
}

TEST_F(FeedSyncTest, EntriesWithoutAPositiveIDAreSkippedAndCounted)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The server is given a valid record for 0 and for -2, so a request for either would succeed.
    // That they are missing afterwards then proves they were skipped, not that their download
    // failed.
    const QByteArray record = FakeWebService::EncodedFeedRecord(FeedFixture(QStringLiteral("web/userget/102.xml")));
    service.serveFeedRecord(0, FakeReply::withBody(record));
    service.serveFeedRecord(-2, FakeReply::withBody(record));
    service.serve(
        QStringLiteral("feed/userlist/"),
        FakeReply::withBody(
            "<l><feed><name>Zero</name><varnok_id>0</varnok_id><time>1-1-2023 10:00</time><status code=\"200\"/></feed>"
            "<feed><name>Own</name><varnok_id>-2</varnok_id><time>1-1-2023 10:00</time><status code=\"200\"/></feed>"
            "<feed><name>Gone</name><varnok_id>-3</varnok_id><time>1-1-2023 10:00</time><status code=\"404\"/></feed>"
            "<feed><varnok_id>104</varnok_id><time>2-1-2023 11:30</time><status code=\"200\"/></feed></l>"));
    // Negative IDs belong to the user's own feeds. With -3 present, the 404 entry for -3 would
    // delete it if withdrawals were not checked for a positive ID as well.
    collection.AddFeed(-3, std::make_shared<TFeed>());

    EXPECT_TRUE(update());

    EXPECT_EQ(ids(), (QList<int>{-3, 101, 102, 103, 104})) << "no feed under 0 or -2, and -3 not withdrawn";
    // Only 104 is asked for.
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 1);
    // The refused withdrawal of -3 counts as a skipped entry too, next to 0 and -2.
    EXPECT_EQ(collection.SkippedServerEntries(), 3);
    const QString report = collection.ReportList.join(QLatin1Char('\n'));
    EXPECT_TRUE(
        report.contains(QStringLiteral("Server feed entry \"Zero\" skipped: feed ID 0 is not a web-service feed ID")));
    EXPECT_TRUE(
        report.contains(QStringLiteral("Server feed entry \"Own\" skipped: feed ID -2 is not a web-service feed ID")));
    EXPECT_TRUE(report.contains(QStringLiteral("3 entries of the server's feed list could not be read")));
    EXPECT_FALSE(collection.UpdateFailed());
}

TEST_F(FeedSyncTest, AListThatCannotBeHadChangesNothing)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        FakeReply reply;
        const char *message;
    };
    // Two replies that never arrive whole, one that arrives but is not valid XML, and one with an
    // error status; each kind has its own message for the user.
    const Case table[] = {
        {"time-out", FakeReply::hanging(),
         "No Internet connection available\r\n\r\nError message: No feedorder received for user 4711"},
        {"cut short", FakeReply::truncated("<feedlist><feed>"), "No Internet connection available"},
        {"not XML", FakeReply::withBody("<feedlist><feed>"), "No feed document received"},
        {"status 500", FakeReply::withStatus(500), "Code 500"},
    };
    const TFeedCollection::FeedMap before = collection.Feeds();
    // Shortens the time-out for the list request only, so that the hanging case does not hold up
    // the test.
    client.timeOutQuicklyOn(QStringLiteral("feed/userlist/"));
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        test.prompter.clearMessages();
        service.serve(QStringLiteral("feed/userlist/"), c.reply);
        EXPECT_FALSE(update());
        EXPECT_TRUE(collection.UpdateFailed());
        // Compares the shared pointers in the map, so even replacing a feed by an equal copy would
        // show up.
        EXPECT_EQ(collection.Feeds(), before);
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.message)));
        // Without a list no feed may be requested; the number has to stay 0 through all four
        // rounds.
        EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 0);
    }
}

// Off line the update ends at once with one message that says so, and asks for nothing more.
TEST_F(FeedSyncTest, AnUnreachableServerEndsTheUpdateAtOnceWithOneMessage)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Nothing listens on this port, so the connection is refused at once instead of timing out.
    // Setting the address after the fixture has built the collection works because it is read when
    // a request is made.
    test.context.webService.ProductionServerURL =
        QStringLiteral("http://127.0.0.1:%1/").arg(FakeWebService::unusedPort());
    EXPECT_FALSE(update());
    EXPECT_TRUE(collection.UpdateFailed());
    EXPECT_FALSE(progress.timerEverEnabled);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    // Compared as a whole, not by a part of it, since this single message must name the cause and
    // also say that the feeds are unchanged.
    EXPECT_EQ(test.prompter.messages().front(),
              QStringLiteral("No Internet connection available\r\nThe program is off line: the feed centre cannot be "
                             "reached.\r\n\r\nThe feed update stopped. The feeds are as they were before it."));
    EXPECT_EQ(ids(), (QList<int>{101, 102, 103}));
}

TEST_F(FeedSyncTest, TheErrorTextNamesTheFeedTheUserAndTheLastReply)
{
    // A new collection has had no reply yet, so the code in its error text is empty. After the
    // refused download the same call gives 404: the text describes the last reply, not the feed it
    // is asked about.
    TFeedCollection fresh(&client);
    EXPECT_EQ(fresh.FeedDownloadErrorText(7, 12),
              QStringLiteral("ErrorTxt downloadTxt FeedTxt 12\r\nUserTxt 7\r\n\r\nCodeTxt \r\n"));
    service.serveFeedRecord(12, FakeReply::withStatus(404));
    // A refused download gives a null pointer, so callers must test the result before using it.
    EXPECT_EQ(fresh.DownloadOneVarnokFeed(7, 12, brands), nullptr);
    EXPECT_TRUE(fresh.FeedDownloadErrorText(7, 12).contains(QStringLiteral("CodeTxt 404")));
    const auto oats = fresh.DownloadOneVarnokFeed(7, 101, brands);
    ASSERT_NE(oats, nullptr);
    EXPECT_EQ(oats->VarnokID, 101);
}

TEST_F(FeedSyncTest, TheCacheStateGivesItsStatusCode)
{
    // Starts at a value that is no status, so the checks show that the call wrote it.
    int status = -1;
    service.setFeedCacheReadyAfter(1);
    EXPECT_FALSE(collection.FeedCacheComplete(UserID, status));
    EXPECT_EQ(status, 202);
    EXPECT_TRUE(collection.FeedCacheComplete(UserID, status));
    EXPECT_EQ(status, 200);
    // A reply that is not HTTP has no status, hence 0. The function still returns true, because
    // otherwise the update would keep waiting for a cache it can learn nothing about. True
    // therefore means "stop waiting", and only status 200 means that the cache is ready.
    service.serve(QStringLiteral("feed/userlist_async/"), FakeReply::garbage());
    EXPECT_TRUE(collection.FeedCacheComplete(UserID, status)); // the wait ends
    EXPECT_EQ(status, 0);
}
