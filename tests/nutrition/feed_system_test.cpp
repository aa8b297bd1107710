/*
 * Runs the feed system through its real load, update, merge and save paths, with a fake web
 * service and a scratch file root in place of the server and the user's folders. A typical test
 * writes the two collection files, sets the shell on line or leaves it as it is, loads, and then
 * checks three things: the collections in memory, the bytes on disk and what the user was told.
 * The collections belong to one shared feed system, so steps within a test build on each other.
 * The rule behind many of the cases is that a file which was not read completely must not be lost
 * through a later save.
 */
#include "feeds_test_support.h"

#include "foundation/preferences.h"
#include "nutrition/feed_system.h"
#include "support/fake_progress.h"
#include "support/fake_web_service.h"
#include "support/web_test_client.h"
#include "support/shipped_translation.h"

#include <QDir>

namespace {
// Relative to the test's root: root.write, root.read and root.filePath take these paths as they
// stand.
const QString FeedsFolder = QStringLiteral("My Documents/Vandrel3/Save/Feeds/44/");
const QString GlobalFile = FeedsFolder + QStringLiteral("GlobalFeedCollection.xml");
const QString UserFile = FeedsFolder + QStringLiteral("UserFeedCollection.xml");

// Connects the feed system to the fakes and offers the loading steps the tests share. The feeds
// member is a reference into Nutrition(), so the fixture owns the fakes but not the collections
// under test.
class FeedSystemTest : public FeedsTest
{
protected:
    FeedSystemTest() : feeds(Nutrition().FeedSystem)
    {
        // The context keeps plain addresses of these members, so client and progress must live as
        // long as anything may still make a request or report progress through it.
        test.context.http = &client;
        test.context.progress = &progress;
        test.context.webService.ProductionServerURL = service.baseURL();
        test.shell.userID = 4711;
        test.shell.userName = QStringLiteral("Test Rider");
        // Sets up the normal replies. A test that wants a failure replaces a single reply
        // afterwards, and can call this again to get the normal ones back.
        service.serveFeedEndpoints();
        Nutrition().GBrands.AddBrand(101, std::make_unique<TBrand>(101, QStringLiteral("GENERIC47")));
    }

    QByteArray fixture(const QString &name) const { return FeedFixture(QStringLiteral("collections/") + name); }
    void writeFeedFiles()
    {
        root.write(GlobalFile, fixture(QStringLiteral("GlobalFeedCollection.xml")));
        root.write(UserFile, fixture(QStringLiteral("UserFeedCollection.xml")));
    }
    // The start order of the shell: web-service feeds, the user's feeds, the merged collection.
    bool loadAll(bool disableUpdates = false)
    {
        feeds.LoadGlobalFeedCollection(disableUpdates);
        bool corrupt = false;
        feeds.LoadUserFeedCollection(corrupt);
        feeds.BuildMergedFeedCollection();
        return corrupt;
    }

    WebTestClient client;
    FakeWebService service;
    FakeProgress progress;
    TFeedSystem &feeds;
};
} // namespace

// Missing files are a normal first start, not corruption: no message appears, and the collections
// exist but are empty, so callers can use them without a null check.
TEST_F(FeedSystemTest, AFirstStartOffLineHasThreeEmptyCollections)
{
    EXPECT_FALSE(loadAll());
    EXPECT_EQ(feeds.GGlobalFeedCollection->Count(), 0);
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), 0);
    EXPECT_EQ(feeds.GFeedCollection->Count(), 0);
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(feeds.GGlobalFeedCollection->CollFileName(),
              TPreferences::FeedsFolder() + QStringLiteral("GlobalFeedCollection.xml"));
}

TEST_F(FeedSystemTest, TheMergedCollectionHoldsCopiesPerKgFeedAndPrefersTheWebServiceFeed)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    writeFeedFiles();
    QByteArray user = fixture(QStringLiteral("UserFeedCollection.xml"));
    // Gives the user's first feed the ID of a web-service feed. Three web-service feeds and two of
    // the user's then share one ID, which leaves 3 + 2 - 1 = 4 in the merged collection.
    root.write(UserFile, user.replace("<VarnokID>-1</VarnokID>", "<VarnokID>101</VarnokID>"));
    loadAll();

    const TFeedCollection &merged = *feeds.GFeedCollection;
    EXPECT_FALSE(merged.FeedsExpressedPerKgDM());
    EXPECT_EQ(merged.Count(), 4); // 101, 102, 103 from the web service, -2 of the user's
    // The name decides who won the clash over 101: it is the web-service feed, not the user's feed
    // that was given the same ID.
    EXPECT_EQ(merged.GetFeed(101)->FeedName, QStringLiteral("Oats"));
    // The merged value is scaled by 0.85, so 4.0 becomes 3.4, while the user's own collection
    // still stores 4.0. The conversion must therefore work on a copy; on a shared feed it would
    // change the user's data and be applied again at the next merge.
    EXPECT_DOUBLE_EQ(merged.GetFeed(-2)->GetStoredValue(QStringLiteral("Calcium")), 4.0 * 0.85);
    EXPECT_DOUBLE_EQ(feeds.GUserFeedCollection->GetFeed(-2)->GetStoredValue(QStringLiteral("Calcium")), 4.0);
    EXPECT_TRUE(feeds.GGlobalFeedCollection->ReportList.contains(
        QStringLiteral("FeedCollection loaded from local file with 3 feeds")));

    // Changing one side changes nothing on the other, also after a save and refresh.
    int refreshed = 0;
    feeds.OnUserFeedsChanged = [&refreshed] { ++refreshed; };
    ASSERT_TRUE(feeds.SaveUserFeedsAndRefresh());
    EXPECT_EQ(refreshed, 1);
    // Goes through feeds again instead of the earlier reference, so the check holds whether or not
    // the refresh put a new collection object in place. The odd values 99 and 5 show at once which
    // side a reading came from.
    feeds.GFeedCollection->GetFeed(-2)->GetNutrient(QStringLiteral("Calcium"))->Value = 99;
    EXPECT_DOUBLE_EQ(feeds.GUserFeedCollection->GetFeed(-2)->GetStoredValue(QStringLiteral("Calcium")), 4.0);
    feeds.GUserFeedCollection->GetFeed(-2)->GetNutrient(QStringLiteral("Calcium"))->Value = 5;
    EXPECT_DOUBLE_EQ(feeds.GFeedCollection->GetFeed(-2)->GetStoredValue(QStringLiteral("Calcium")), 99);
}

// The XML declaration decides about the report line, not about loading: without it the three feeds
// still arrive, but the line about the local file is not added.
TEST_F(FeedSystemTest, AWebServiceFileWithoutDeclarationIsLoadedWithoutTheLocalFileLine)
{
    QByteArray global = fixture(QStringLiteral("GlobalFeedCollection.xml"));
    global.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "");
    root.write(GlobalFile, global);
    feeds.LoadGlobalFeedCollection(false);
    EXPECT_EQ(feeds.GGlobalFeedCollection->Count(), 3);
    EXPECT_TRUE(feeds.GGlobalFeedCollection->ReportList.isEmpty());
}

TEST_F(FeedSystemTest, OnLineTheWebServiceFeedsAreUpdatedAndSaved)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    writeFeedFiles();
    // Must be set before loadAll, because the update runs as part of loading the web-service
    // feeds.
    test.shell.online = true;
    EXPECT_FALSE(loadAll());

    const TFeedCollection &global = *feeds.GGlobalFeedCollection;
    // The count alone proves nothing here: the file held 101, 102 and 103, the server offers 101,
    // 102 and 104, and both make three. The two checks on 103 and 104 show that the update took
    // place.
    EXPECT_EQ(global.Count(), 3);
    EXPECT_TRUE(global.HasFeed(104));
    EXPECT_FALSE(global.HasFeed(103));
    const QByteArray saved = root.read(GlobalFile);
    EXPECT_TRUE(saved.contains("<VarnokID>104</VarnokID>"));
    EXPECT_FALSE(saved.contains("<VarnokID>103</VarnokID>"));
    // The name holds an ampersand, angle brackets and quotes, so this line fails if the writer
    // stops escaping any of them.
    EXPECT_TRUE(saved.contains("<FeedName>Barley &amp; peas &lt;&quot;mix&quot;&gt;</FeedName>"));
    // The heading ends in a lone carriage return, the names in a full CR LF. The comparison is
    // exact, so a change to either line end shows up here.
    EXPECT_TRUE(
        global.ReportList.last().startsWith(QStringLiteral("FeedCollection has 3 feeds AFTER VarnokUPDATE\rOats\r\n")));
    EXPECT_TRUE(feeds.GFeedCollection->HasFeed(104));
    EXPECT_EQ(progress.captions, QStringList{QStringLiteral("Updating feeds from the server")});
    EXPECT_TRUE(progress.tasks.last().endsWith(QStringLiteral("complete: 3 guaranty feeds")));
    EXPECT_TRUE(progress.done);
    EXPECT_FALSE(progress.visible);
    EXPECT_TRUE(progress.log.contains(QStringLiteral("1: Making feed orders from the server")));

    // Saved and read back, the file is the same.
    TFeedCollection back;
    ASSERT_TRUE(back.LoadFromFileClearText(root.filePath(GlobalFile), Nutrition().GBrands));
    // Compares bytes, not feeds: anything the reader drops or the writer formats differently the
    // second time makes the two differ.
    EXPECT_EQ(back.CollectionFileBytes(false), saved);
}

TEST_F(FeedSystemTest, AFeedWhoseDownloadBreaksOffIsToldAndTheFeedsThatArrivedAreSaved)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Three ways for one download to fail: no answer at all, an answer cut short, and an answer
    // that is not a feed. The result must be the same for all of them.
    const FakeReply breaks[] = {FakeReply::hanging(), FakeReply::truncated("<feed>"), FakeReply::garbage()};
    // Only requests for feed 104 get the short time-out. The hanging reply then ends quickly,
    // while the other requests keep their normal limit and cannot fail by accident on a slow
    // machine.
    client.timeOutQuicklyWhere([](const QUrl &url) { return FakeWebService::FeedIDOfURL(url) == 104; });
    for (const FakeReply &broken : breaks) {
        // The previous round saved its result over the web-service file, so the starting files are
        // written anew; otherwise 103 would already be gone and its removal would not be tested.
        writeFeedFiles();
        test.shell.online = true;
        service.serveFeedRecord(104, broken);
        test.prompter.clearMessages();

        loadAll();

        const TFeedCollection &global = *feeds.GGlobalFeedCollection;
        // Of the three feeds in the file 103 is withdrawn, and 104 never arrives to take its
        // place: 3 - 1 + 0 = 2.
        EXPECT_EQ(global.Count(), 2);
        EXPECT_FALSE(global.HasFeed(103)) << "withdrawn";
        EXPECT_FALSE(global.HasFeed(104)) << "not arrived";
        const QByteArray saved = root.read(GlobalFile);
        EXPECT_TRUE(saved.contains("<Updated>08/03/2022/10/15</Updated>")) << "the new version of 101 is saved";
        EXPECT_FALSE(saved.contains("<VarnokID>103</VarnokID>"));
        // A single lost feed is reported by number and does not count as a stopped update, which
        // is why the other feeds are still saved.
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("1 feeds could not be downloaded")));
        EXPECT_FALSE(test.prompter.toldUser(QStringLiteral("The feed update stopped")));
    }
}

// The shell is on line, so the switch alone must hold back the update. Comparing the whole file
// also catches a rewrite with the same feeds in other formatting.
TEST_F(FeedSystemTest, WithFeedUpdatesSwitchedOffTheFileIsNeitherUpdatedNorRewritten)
{
    writeFeedFiles();
    test.shell.online = true;
    loadAll(true);
    EXPECT_EQ(feeds.GGlobalFeedCollection->Count(), 3);
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(root.read(GlobalFile), fixture(QStringLiteral("GlobalFeedCollection.xml")));
}

TEST_F(FeedSystemTest, TheFeedUpdateCommandOrdersEveryFeedAndKeepsTheFileWhenItFails)
{
    writeFeedFiles();
    // Loads before going on line, so that loading makes no update and the requests that follow
    // come from the command alone.
    loadAll();
    test.shell.online = true;

    // Here the list of feeds fails, not a single feed. Without the list nobody can tell which
    // feeds were withdrawn, so the command returns false and leaves both memory and file
    // untouched.
    service.serve(QStringLiteral("feed/userlist/"), FakeReply::hanging());
    client.timeOutQuicklyOn(QStringLiteral("feed/userlist/"));
    EXPECT_FALSE(feeds.UpdateAllFeedsFromServer());
    EXPECT_EQ(feeds.GGlobalFeedCollection->Count(), 3);
    EXPECT_EQ(root.read(GlobalFile), fixture(QStringLiteral("GlobalFeedCollection.xml")));

    // Undoes both parts of the failure, the hanging reply and the short time-out, before the
    // command is tried again.
    service.serveFeedEndpoints();
    client.timeOutNeverQuickly();
    EXPECT_TRUE(feeds.UpdateAllFeedsFromServer());
    EXPECT_EQ(service.requestCount(QStringLiteral("feed/userget/")), 3); // 101, 102 and 104
    EXPECT_FALSE(feeds.GGlobalFeedCollection->HasFeed(103));
    EXPECT_TRUE(root.read(GlobalFile).contains("<FeedName>Mineral mix</FeedName>"));
    EXPECT_TRUE(feeds.GFeedCollection->HasFeed(104));
}

TEST_F(FeedSystemTest, TheFeedUpdateCommandKeepsTheLastVersionOfAFeedThatCouldNotBeDownloaded)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    writeFeedFiles();
    loadAll();
    test.shell.online = true;
    // Holding the pointer keeps the old feed alive, so the later comparison cannot match a new
    // feed that happens to get the same address. It proves that the very same object stayed in the
    // collection.
    const std::shared_ptr<TFeed> mineralMix = feeds.GGlobalFeedCollection->GetFeedPtr(102);
    service.serveFeedRecord(102, FakeReply::garbage());

    // One failed feed still counts as a successful update, unlike a failed list.
    EXPECT_TRUE(feeds.UpdateAllFeedsFromServer());

    const TFeedCollection &global = *feeds.GGlobalFeedCollection;
    EXPECT_EQ(global.GetFeedPtr(102), mineralMix);
    EXPECT_TRUE(global.HasFeed(101));
    EXPECT_TRUE(global.HasFeed(104));
    // 103 goes because the server no longer lists it, while 102 stays because it is listed and
    // merely failed to arrive. The two cases must not be mixed up.
    EXPECT_FALSE(global.HasFeed(103));
    EXPECT_TRUE(root.read(GlobalFile).contains("<FeedName>Mineral mix</FeedName>"));
    EXPECT_TRUE(feeds.GFeedCollection->HasFeed(102));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("1 feeds could not be downloaded")));
}

TEST_F(FeedSystemTest, ADamagedWebServiceFileIsKeptAsideAndNotOverwritten)
{
    // Cut after 700 bytes, so the XML ends in the middle of the document.
    const QByteArray damaged = fixture(QStringLiteral("GlobalFeedCollection.xml")).left(700);
    root.write(GlobalFile, damaged);
    test.shell.online = true;
    loadAll();
    EXPECT_EQ(root.read(GlobalFile + QStringLiteral("_Error")), damaged);
    // No translation is loaded in this test, so the prompter gets the key of the message instead
    // of its text.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("CouldNotOpenTxt")));
    EXPECT_EQ(feeds.GGlobalFeedCollection->Count(), 3); // 101, 102 and 104 downloaded anew
    EXPECT_TRUE(root.read(GlobalFile).contains("<VarnokID>104</VarnokID>"));
}

TEST_F(FeedSystemTest, AnEmptyOrUndeclaredUserFileIsCorruptAndNeverOverwritten)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Nothing at all, a collection without declaration, and a declaration without collection: each
    // lacks something the check before parsing asks for.
    const QByteArray contents[] = {QByteArray(), "<FeedCollection></FeedCollection>",
                                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"};
    for (const QByteArray &content : contents) {
        SCOPED_TRACE(content.toStdString());
        root.write(UserFile, content);
        // The expected question and its answer have to be registered before the load that asks it,
        // once for each round.
        test.prompter.expectQuestion(QStringLiteral("Your file containing userdefined feeds appears to be corrupted"),
                                     mrNotRun);
        bool corrupt = false;
        feeds.LoadUserFeedCollection(corrupt);
        EXPECT_TRUE(corrupt);
        const PromptQuestion &question = test.prompter.questions().back();
        EXPECT_EQ(question.caption, QStringLiteral("A serious data error detected. User intervention required"));
        EXPECT_TRUE(question.text.contains(QStringLiteral("Vandrel3/Save/Feeds/44/UserFeedCollection.xml")));
        EXPECT_TRUE(question.text.contains(QStringLiteral("when you press <Continue>")));

        // After a corrupt load the collection in memory does not stand for the user's feeds, so
        // the shut-down must refuse to write it. The file stays where it is, and no error copy is
        // made, since the user is asked to replace it from a backup.
        EXPECT_FALSE(feeds.SaveUserFeedsAtShutDown());
        EXPECT_EQ(root.read(UserFile), content);
        EXPECT_FALSE(root.exists(UserFile + QStringLiteral("_Error")));
    }
}

TEST_F(FeedSystemTest, AUserFileThatFailsToLoadIsKeptAsErrorFileAndShutDownDoesNotOverwriteIt)
{
    // Long enough to pass the first check but not to parse. This takes the other path: no question
    // and no corrupt flag, but an error copy and an empty collection.
    const QByteArray damaged =
        fixture(QStringLiteral("UserFeedCollection.xml")).left(900); // declaration and name, cut short
    root.write(UserFile, damaged);
    // Starts as true so that the later check shows the load itself setting it to false.
    bool corrupt = true;
    feeds.LoadUserFeedCollection(corrupt);

    EXPECT_FALSE(corrupt);
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), 0);
    EXPECT_TRUE(test.prompter.toldUser(UserFile.section(QLatin1Char('/'), -1)));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("UserFeedCollection.xml_Error")));
    EXPECT_EQ(root.read(UserFile + QStringLiteral("_Error")), damaged);

    // The user adds a feed; the shut-down writes it to a new file beside the kept one.
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = -1;
    feed->FeedName = QStringLiteral("New hay");
    feeds.GUserFeedCollection->AddFeed(-1, feed);
    // Saving is allowed here, unlike after a corrupt file, because the damaged bytes are already
    // kept in the error copy.
    ASSERT_TRUE(feeds.SaveUserFeedsAtShutDown());
    EXPECT_EQ(root.read(UserFile + QStringLiteral("_Error")), damaged);
    EXPECT_TRUE(root.read(UserFile).contains("<FeedName>New hay</FeedName>"));
}

TEST_F(FeedSystemTest, AUserFileWithADocumentTypeLoadsAndTheUsersFeedsCanBeSaved)
{
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    QByteArray withDoctype = fixture(QStringLiteral("UserFeedCollection.xml"));
    // Inserted directly after the declaration, since XML allows a document type only before the
    // root element.
    withDoctype.replace(declaration, declaration + "\r\n<!DOCTYPE FeedCollection [<!ENTITY farm \"North\">]>\r\n");
    root.write(UserFile, withDoctype);
    bool corrupt = true;
    feeds.LoadUserFeedCollection(corrupt);

    EXPECT_FALSE(corrupt);
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), 2);
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_FALSE(root.exists(UserFile + QStringLiteral("_Error")));
    EXPECT_TRUE(feeds.SaveUserFeedsAndRefresh()) << "saves of the user's feeds are not blocked";
    EXPECT_TRUE(feeds.SaveUserFeedsAtShutDown());
}

TEST_F(FeedSystemTest, FeedsLeftOutOfAUserFileAreKeptInAnErrorCopy)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    QByteArray user = fixture(QStringLiteral("UserFeedCollection.xml"));
    // An ID that is not a number costs only that feed: one of the two still loads. As the next
    // save would drop the other for good, the complete original file goes into the error copy
    // first.
    user.replace("<VarnokID>-1</VarnokID>", "<VarnokID>minus one</VarnokID>");
    root.write(UserFile, user);
    bool corrupt = true;
    feeds.LoadUserFeedCollection(corrupt);
    EXPECT_FALSE(corrupt);
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), 1);
    EXPECT_EQ(root.read(UserFile + QStringLiteral("_Error")), user);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("1 feeds without a readable ID were left out")));
}

TEST_F(FeedSystemTest, AUserFileWhoseLeftOutFeedsCannotBeCopiedAsideIsNotReplaced)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    QByteArray user = fixture(QStringLiteral("UserFeedCollection.xml"));
    user.replace("<VarnokID>-1</VarnokID>", "<VarnokID>minus one</VarnokID>");
    root.write(UserFile, user);
    // A folder where the error copy would go: the copy cannot be written.
    ASSERT_TRUE(QDir().mkpath(root.filePath(UserFile + QStringLiteral("_Error"))));
    // With no error copy the user's file is the only place that still holds the left-out feed. The
    // load itself succeeds as in the test before, but saving must stay blocked.
    bool corrupt = true;
    feeds.LoadUserFeedCollection(corrupt);
    EXPECT_FALSE(corrupt);
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), 1);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("could not be kept in an error copy")));

    EXPECT_FALSE(feeds.SaveUserFeedsAtShutDown());
    EXPECT_EQ(root.read(UserFile), user);
}

TEST_F(FeedSystemTest, TheNamesPreviewStopsAfterThirty)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // With no file written this gives an empty collection to fill, and passing true keeps an
    // update from adding feeds of its own.
    feeds.LoadGlobalFeedCollection(true);
    for (int id = 1; id <= 31; ++id) {
        auto feed = std::make_shared<TFeed>();
        // The number is padded to two digits, so 1 becomes "Feed 01" and the order is the same by
        // name and by ID.
        feed->FeedName = QStringLiteral("Feed %1").arg(id, 2, 10, QLatin1Char('0'));
        feeds.GGlobalFeedCollection->AddFeed(id, feed);
    }
    const QStringList lines = feeds.FeedNamesPreview().split(QStringLiteral("\r\n"));
    // Thirty names and one closing line make 31, the same as the number of feeds, so the last two
    // lines must be checked to see that feed 31 was cut off.
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines.at(29), QStringLiteral("Feed 30"));
    EXPECT_EQ(lines.at(30), QStringLiteral("Feeds 30.... not shown"));
}

TEST_F(FeedSystemTest, TheCorruptFileMessageTellsWhereTheBackupIs)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    root.write(UserFile, QByteArray());
    test.prompter.expectQuestion(QStringLiteral("Your file containing userdefined feeds appears to be corrupted"),
                                 mrNotRun);
    bool corrupt = false;
    feeds.LoadUserFeedCollection(corrupt);
    ASSERT_TRUE(corrupt);
    const PromptQuestion &question = test.prompter.questions().back();
    EXPECT_EQ(question.title, QStringLiteral("Your file containing userdefined feeds appears to be corrupted"));
    // The whole text is compared, including the two forms of the path: the file to replace is
    // shown from Vandrel3 on, its place in the backup from /Save on.
    EXPECT_EQ(
        question.text,
        QStringLiteral("Please replace the corrupted file now:\r\n\r\n"
                       "Vandrel3/Save/Feeds/44/UserFeedCollection.xml\r\n\r\n"
                       "with the latest copy from your backup folder before continuing.\r\n"
                       "You will find the file in your latest backup folder under\r\n"
                       "/Save/Feeds/44/UserFeedCollection.xml\r\n\r\n"
                       "Do not restart Vandrel until you have copied the backup file\r\n\r\n"
                       "Contact Vandrel support for further explanations or help if needed.\r\n"
                       "Vandrel will terminate when you press <Continue> to avoid loosing database integrity\r\n"
                       "Take a screenshot of this screen for reference before you continue!"));
}

TEST_F(FeedSystemTest, ReadingTheUsersFeedsAgainReplacesThemOnlyFromAFileReadWhole)
{
    writeFeedFiles();
    loadAll();
    const int userFeeds = feeds.GUserFeedCollection->Count();
    ASSERT_GT(userFeeds, 0);
    // The first content is stopped by the check before parsing; the second has the declaration and
    // the root element but is never closed, so it fails in the parser.
    struct Case
    {
        const char *what;
        QByteArray bytes;
    } const cases[] = {
        {"fails the check", QByteArray("garbage")},
        {"does not parse", QByteArray("<?xml version=\"1.0\"?>\r\n<FeedCollection><Feed>")},
    };
    for (const Case &c : cases) {
        root.write(UserFile, c.bytes);
        test.prompter.clearMessages();
        EXPECT_FALSE(feeds.ReloadUserFeedCollection()) << c.what;
        EXPECT_FALSE(test.prompter.messages().empty()) << c.what;
        // A failed reload keeps the feeds already in memory, whereas a failed first load ends with
        // an empty collection.
        EXPECT_EQ(feeds.GUserFeedCollection->Count(), userFeeds) << c.what;
        // The feeds in memory no longer match the file, so saving is refused and the bytes on disk
        // stay available for repair.
        EXPECT_FALSE(feeds.SaveUserFeedsAndRefresh()) << c.what;
        EXPECT_EQ(root.read(UserFile), c.bytes) << c.what;
    }
    // A complete read lifts the block, so the user can save again without a restart.
    root.write(UserFile, fixture(QStringLiteral("UserFeedCollection.xml")));
    EXPECT_TRUE(feeds.ReloadUserFeedCollection());
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), userFeeds);
    EXPECT_TRUE(feeds.SaveUserFeedsAndRefresh()) << "a file read whole may be saved again";
}
