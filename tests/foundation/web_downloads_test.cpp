/*
 * Runs the download functions against a fake web service and checks the returned result, what is
 * left on disk and what the prompter was told. The fixture puts a test client into the context,
 * which lets a case shorten the time-out for one folder. A case first tells the service what to
 * answer for a folder, then calls the function with a URL built by that service.
 */
#include "foundation/web_downloads.h"
#include "support/fake_web_service.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"
#include "support/web_test_client.h"

#include <gtest/gtest.h>

namespace {
class WebDownloadsTest : public ::testing::Test
{
protected:
    WebDownloadsTest() { test.context.http = &client; }

    TestContext test;
    WebTestClient client;
    FakeWebService service;
    TempDataRoot root;
};

struct FailedDownload
{
    const char *name;
    FakeReply reply;
    const char *messagePart;
    const char *folder; // "slow/" waits only the short time-out, so a busy machine fails no other case
};
} // namespace

TEST_F(WebDownloadsTest, StatusTwoHundredReplacesTheFile)
{
    service.serveStandardEndpoints();
    // The file starts with other content, so the comparison below proves a replacement and not
    // merely that a file was written.
    const QString target = root.write(QStringLiteral("version.txt"), "old");

    EXPECT_TRUE(DownloadURLToFile(service.url(QStringLiteral("general/version.txt")), target));

    EXPECT_EQ(root.read(QStringLiteral("version.txt")), "Vandrel 3.33\r\n");
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(WebDownloadsTest, AFailedDownloadKeepsTheOldFile)
{
    // Two kinds of failure are told apart: an error status is reported with its number or
    // NotFoundOnServerTxt, while a reply that is cut short, late or not HTTP gives
    // FileNotFoundTxt.
    const FailedDownload table[] = {
        {"404", FakeReply::withStatus(404, "<html>not here</html>"), "404", "general/"},
        {"500", FakeReply::withStatus(500, "<html>broken</html>"), "NotFoundOnServerTxt", "general/"},
        {"truncated", FakeReply::truncated("<TranslationOrganizer>"), "FileNotFoundTxt", "general/"},
        {"time-out", FakeReply::delayed(5000, "too late"), "FileNotFoundTxt", "slow/"},
        {"not HTTP", FakeReply::garbage(), "FileNotFoundTxt", "general/"},
    };
    client.timeOutQuicklyOn(QStringLiteral("slow/"));
    for (const FailedDownload &c : table) {
        SCOPED_TRACE(c.name);
        const QString folder = QString::fromLatin1(c.folder);
        service.serve(folder, c.reply);
        const QString target = root.write(QStringLiteral("kept.xml"), "<old/>");
        // Three rows expect the same FileNotFoundTxt, so a message left over from the truncated
        // row would otherwise satisfy the time-out row.
        test.prompter.clearMessages();

        EXPECT_FALSE(DownloadURLToFile(service.url(folder + QStringLiteral("kept.xml")), target));

        EXPECT_EQ(root.read(QStringLiteral("kept.xml")), "<old/>");
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.messagePart)));
    }
}

TEST_F(WebDownloadsTest, AFailedDownloadLeavesNoNewFile)
{
    service.serve(QStringLiteral("general/"), FakeReply::withStatus(404));
    const QString url = service.url(QStringLiteral("general/absent.xml"));

    EXPECT_FALSE(DownloadURLToFile(url, root.filePath(QStringLiteral("absent.xml"))));

    EXPECT_FALSE(root.exists(QStringLiteral("absent.xml")));
    EXPECT_TRUE(
        test.prompter.toldUser(QStringLiteral("ErrorTxt 404\r\n") + url + QStringLiteral(" NotFoundOnServerTxt")));
}

TEST_F(WebDownloadsTest, RefusedConnectionIsReported)
{
    // With no listener on the port there is no HTTP status to report, so the message names the
    // target path where the 404 message names the URL.
    const QString url = QStringLiteral("http://127.0.0.1:%1/general/x.xml").arg(FakeWebService::unusedPort());
    EXPECT_FALSE(DownloadURLToFile(url, root.filePath(QStringLiteral("x.xml"))));
    EXPECT_FALSE(root.exists(QStringLiteral("x.xml")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("ErrorTxt Vandrel serverTxt\r\nFileNotFoundTxt: ")
                                       + root.filePath(QStringLiteral("x.xml"))));
}

TEST_F(WebDownloadsTest, UnwritableTargetIsReportedBeforeAnyRequest)
{
    service.serveStandardEndpoints();
    // The folders are never created, so the target cannot be opened. The empty request list below
    // shows that this is found out before the network is used.
    const QString target = root.filePath(QStringLiteral("no/such/folder/version.txt"));

    EXPECT_FALSE(DownloadURLToFile(service.url(QStringLiteral("general/version.txt")), target));

    EXPECT_TRUE(service.requests().empty());
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("CouldNotSaveTxt")));
}

TEST_F(WebDownloadsTest, URLAnswers200OnlyForACompleteSuccess)
{
    const std::pair<FakeReply, bool> table[] = {
        {FakeReply::withBody("fine"), true},   {FakeReply::withStatus(404), false}, {FakeReply::withStatus(503), false},
        {FakeReply::truncated("part"), false}, {FakeReply::hanging(), false},
    };
    // The hanging reply ends only by a time-out, so the short one keeps this row from holding up
    // the test.
    client.timeOutQuicklyOn(QStringLiteral("status/"));
    for (const auto &[reply, answers] : table) {
        service.serve(QStringLiteral("status/"), reply);
        EXPECT_EQ(URLAnswers200(service.url(QStringLiteral("status/"))), answers) << reply.status;
    }
    EXPECT_FALSE(URLAnswers200(QStringLiteral("http://127.0.0.1:%1/status/").arg(FakeWebService::unusedPort())));
    // URLAnswers200 reports through its result alone; the failures above must not reach the user
    // as messages.
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(WebDownloads, WithoutAContextClientARequestMakesItsOwn)
{
    TestContext test;
    FakeWebService service;
    service.serveStandardEndpoints();
    EXPECT_TRUE(URLAnswers200(service.url(QStringLiteral("status/"))));
    // A path that is not served must give false, which shows that the true above came from the
    // reply.
    EXPECT_FALSE(URLAnswers200(service.url(QStringLiteral("nothing/here/"))));
}
