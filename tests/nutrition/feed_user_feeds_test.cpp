/*
 * Checks how a feed collection exchanges the user's own feeds with the web service: listing,
 * fetching, posting, reading names and polling the cache. A fake service supplies the replies and
 * records the requests, and a test client carries them, so a test sets a reply, calls the
 * collection, then looks at the returned text, the message shown and the request sent. Replies set
 * with serve stay in force for later calls to that path. Failures are told by message, with an
 * empty text returned, and not by an exception.
 */
#include "feeds_test_support.h"

#include "nutrition/brands.h"
#include "nutrition/feed_collection.h"
#include "support/fake_web_service.h"
#include "support/web_test_client.h"

namespace {
constexpr int FeedsUserID = 4711;

class FeedUserFeedsTest : public FeedsTest
{
protected:
    FeedUserFeedsTest() : collection(&client)
    {
        test.context.http = &client;
        test.context.webService.ProductionServerURL = service.baseURL();
        service.serveFeedEndpoints();
    }

    // The address of the last request (its token differs from call to call).
    QString lastURL() const { return service.url(service.lastRequest().path); }

    QString lastMessage() const
    {
        return test.prompter.messages().empty() ? QString() : test.prompter.messages().back();
    }

    // Members are built in this order and destroyed in reverse. The collection keeps a pointer to
    // the client, so the client must stand before it.
    WebTestClient client;
    FakeWebService service;
    TFeedCollection collection;
};
} // namespace

TEST_F(FeedUserFeedsTest, TheUserFeedListAndOneUserFeedAreShownWithTheirStatus)
{
    const QByteArray list = FeedFixture(QStringLiteral("web/userfeed_list.json"));
    EXPECT_EQ(collection.DownloadUserFeedList(FeedsUserID), QString::fromUtf8(list));
    EXPECT_EQ(lastMessage(), QStringLiteral("Status code:200\r\n") + QString::fromUtf8(list));
    EXPECT_TRUE(service.lastRequest().path.startsWith(QStringLiteral("feed/userfeed_list/")));

    const QString feed = collection.GetUserFeedFromServer(FeedsUserID, 502);
    EXPECT_EQ(feed, QStringLiteral("<Feed><VarnokID>502</VarnokID></Feed>"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Status code: 200\r\n") + feed);

    // A 404 still counts as a reply: its body is returned just like a feed, so the return value
    // alone does not tell failure from success.
    service.serve(QStringLiteral("feed/userfeed_get/"), FakeReply::withStatus(404, "no such feed"));
    EXPECT_EQ(collection.GetUserFeedFromServer(FeedsUserID, 9), QStringLiteral("no such feed"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Status code: 404\r\nno such feed"));
}

TEST_F(FeedUserFeedsTest, ARequestWithoutReplyTellsTheAddressAndGivesNoText)
{
    // Here no usable reply arrives, which is a different case from the 404: the status is 0 and
    // nothing is returned.
    service.serve(QStringLiteral("feed/userfeed_list/"), FakeReply::garbage());
    EXPECT_EQ(collection.DownloadUserFeedList(FeedsUserID), QString());
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Could not get UserFeedList from server\r\nURL ") + lastURL()
                  + QStringLiteral("\r\nStatusCode: 0\r\nConnection closed"));

    service.serve(QStringLiteral("feed/userfeed_get/"), FakeReply::hanging());
    // Shortens the wait on this path, as the hanging reply would otherwise hold the test for the
    // normal timeout.
    client.timeOutQuicklyOn(QStringLiteral("feed/userfeed_get/"));
    EXPECT_EQ(collection.GetUserFeedFromServer(FeedsUserID, 502), QString());
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Could not get UserFeed from server:  ID = 502\r\nURL ") + lastURL()
                  + QStringLiteral("\r\nStatusCode: 0\r\nNo reply from ") + lastURL()
                  + QStringLiteral(" within %1 ms").arg(ShortWebTimeoutMs));
}

TEST_F(FeedUserFeedsTest, AFeedOfTheCollectionIsPostedWithItsNameAndElement)
{
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = -3;
    feed->FeedName = QStringLiteral("Hay & <straw>");
    collection.AddFeed(-3, feed);

    // The feed pointer is shared with the collection, so the test can still build the expected XML
    // from it below.
    EXPECT_EQ(collection.AddUserFeedOnServer(FeedsUserID, -3), QStringLiteral("{\"stored\": true}"));
    const std::vector<QString> &messages = test.prompter.messages();
    // Two messages per post: the address before sending, the status after it.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.at(0), QStringLiteral("Add 1 feedURL = \r\n") + lastURL());
    EXPECT_EQ(messages.at(1), QStringLiteral("Status code:200\r\n{\"stored\": true}"));

    const FakeRequest request = service.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
    // The form field holds the name as it is, while the XML in the content field must escape the
    // ampersand and angle brackets.
    EXPECT_TRUE(request.body.contains("name=\"name\"\r\n\r\nHay & <straw>\r\n"));
    EXPECT_TRUE(request.body.contains("name=\"content\"\r\n\r\n" + feed->FeedAsXMLString().toUtf8() + "\r\n"));
    EXPECT_TRUE(request.body.contains("<FeedName>Hay &amp; &lt;straw&gt;</FeedName>"));
}

TEST_F(FeedUserFeedsTest, WithoutTheFeedOrAReplyNothingIsStored)
{
    EXPECT_EQ(collection.AddUserFeedOnServer(FeedsUserID, -8), QString());
    EXPECT_EQ(lastMessage(), QStringLiteral("No feed defined"));
    // An unknown ID is caught before anything is sent.
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userfeed_add/")), 0);

    auto feed = std::make_shared<TFeed>();
    feed->FeedName = QStringLiteral("Haylage");
    collection.AddFeed(-1, feed);
    // Status 200 arrives but the body breaks off. This counts as a failure, and the partial text
    // is not returned.
    service.serve(QStringLiteral("feed/userfeed_add/"), FakeReply::truncated("{\"stored\""));
    EXPECT_EQ(collection.AddUserFeedOnServer(FeedsUserID, -1), QString());
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Error during POST of Haylage\r\nURL ") + lastURL()
                  + QStringLiteral("\r\nStatusCode: 200\r\nConnection closed"));

    test.prompter.clearMessages();
    collection.UpdateUserFeedOnServer();
    EXPECT_EQ(lastMessage(), QStringLiteral("UpdateUserFeedOnServer not implemented"));
}

TEST_F(FeedUserFeedsTest, TheUserFeedNamesAreReadFromTheList)
{
    collection.PopulateUserFeedNamesDictionary(FeedsUserID);

    EXPECT_EQ(
        lastMessage(),
        QStringLiteral(
            "Finished PopulateUserFeedNamesDictionary\r\n501 My hay\r\n502 Oats & barley")); // the first name of 501
    EXPECT_TRUE(collection.HasUserFeed(501));
    EXPECT_TRUE(collection.HasUserFeed(502));
    EXPECT_FALSE(collection.HasUserFeed(503));
    // Only names were read; knowing a user feed does not mean that its contents were downloaded.
    EXPECT_FALSE(collection.HasDownLoadedUserFeed(501));
    QStringList ids;
    collection.GetUserFeedIDList(ids);
    // IDs are padded to seven digits, so sorting them as text gives the same order as sorting them
    // as numbers.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("0000501"), QStringLiteral("0000502")}));

    // A list that is not a JSON object adds nothing.
    service.serve(QStringLiteral("feed/userfeed_list/"), FakeReply::withBody("<html>maintenance</html>"));
    collection.PopulateUserFeedNamesDictionary(FeedsUserID);
    collection.GetUserFeedIDList(ids);
    // Still 2 and not 4, although the filled list is passed in again: its old contents are
    // dropped. The names read earlier survive the bad reply.
    EXPECT_EQ(ids.size(), 2);
}

TEST_F(FeedUserFeedsTest, AFeedIDIsTheWholeNumberTheMemberValueReadsAs)
{
    // The member name is the feed's name and its value the ID. 12.0, 1e1 and the escaped "5" read
    // as whole numbers, and so does the quoted -4. 2.5 is not whole, 3000000000 exceeds the int
    // limit of 2147483647 and "x1" is no number, so these three are skipped.
    service.serve(QStringLiteral("feed/userfeed_list/"),
                  FakeReply::withBody(R"({"As fraction": 12.0, "With exponent": 1e1, "Escaped": "\u0035",)"
                                      R"( "Half": 2.5, "Beyond int": 3000000000, "Text": "x1", "Quoted": "-4"})"));
    collection.PopulateUserFeedNamesDictionary(FeedsUserID);

    // Listed by ascending ID and not in the order of the reply.
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Finished PopulateUserFeedNamesDictionary\r\n-4 Quoted\r\n5 Escaped\r\n"
                             "10 With exponent\r\n12 As fraction"));
}

TEST_F(FeedUserFeedsTest, TheCacheStateGivesItsStatusCode)
{
    // Starts at a value no reply gives, so the first check shows that the call really wrote the
    // status.
    int status = -1;
    // One request is answered with 202, not ready; the next gets 200.
    service.setFeedCacheReadyAfter(1);
    EXPECT_FALSE(collection.FeedCacheComplete(FeedsUserID, status));
    EXPECT_EQ(status, 202);
    EXPECT_TRUE(collection.FeedCacheComplete(FeedsUserID, status));
    EXPECT_EQ(status, 200);
    service.serve(QStringLiteral("feed/userlist_async/"), FakeReply::garbage());
    // True does not prove that the cache is ready: a caller that needs to know must look at the
    // status, which is 0 here.
    EXPECT_TRUE(collection.FeedCacheComplete(FeedsUserID, status)); // the wait ends
    EXPECT_EQ(status, 0);
}
