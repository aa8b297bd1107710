#include "foundation/http_client.h"
#include "network/network_http_client.h"
#include "shell/web_horse_count.h"
#include "support/fake_web_service.h"
#include "support/widget_driver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSemaphore>
#include <QSignalSpy>
#include <atomic>
#include <gtest/gtest.h>

namespace {

HttpResponse Reply(int status, const QByteArray &body, const QString &error = {})
{
    HttpResponse reply;
    reply.status = status;
    reply.body = body;
    reply.error = error;
    return reply;
}

TEST(WebHorseCounts, ReadFromTheReplyOrZeroOnAnyFailure)
{
    struct Case
    {
        HttpResponse reply;
        TWebHorseCounts counts;
    } cases[] = {
        {Reply(200, R"({"num_horses": 12, "num_new_horses": 3})"), {12, 3}},
        {Reply(200, R"({"num_new_horses": 0, "num_horses": 4, "other": "x"})"), {4, 0}},
        {Reply(404, R"({"num_horses": 12, "num_new_horses": 3})"), {0, 0}},
        {Reply(0, {}, QStringLiteral("refused")), {0, 0}},
        {Reply(200, R"({"num_horses": 12)"), {0, 0}},
        {Reply(200, R"([12, 3])"), {0, 0}},
        {Reply(200, R"({"num_horses": "12", "num_new_horses": 3})"), {0, 0}},
        {Reply(200, R"({"num_horses": 12})"), {0, 0}},
        {Reply(200, R"({"num_horses": -1, "num_new_horses": 3})"), {0, 0}},
        // A count that is no whole number of horses, or more than can be counted, makes the reply
        // no count reply: neither count is taken.
        {Reply(200, R"({"num_horses": .13, "num_new_horses": 3})"), {0, 0}},
        {Reply(200, R"({"num_horses": 12, "num_new_horses": 2.5})"), {0, 0}},
        {Reply(200, R"({"num_horses": 1e10, "num_new_horses": 3})"), {0, 0}},
        {Reply(200, R"({"num_horses": 12.0, "num_new_horses": 0})"), {12, 0}},
        {Reply(200, R"({"num_horses": 2147483647, "num_new_horses": 3})"), {0, 0}},
        {Reply(200, R"({"num_horses": 12, "num_new_horses": 1000001})"), {0, 0}},
        {Reply(200, R"({"num_horses": 1000000, "num_new_horses": 1000000})"), {1000000, 1000000}},
    };
    for (const Case &c : cases) {
        const TWebHorseCounts counts = WebHorseCountsOf(c.reply);
        EXPECT_EQ(counts.Total, c.counts.Total) << c.reply.body.constData();
        EXPECT_EQ(counts.New, c.counts.New) << c.reply.body.constData();
    }
}

// A web client that tells when a request is under way and answers only when the test lets it, or,
// when silent, waits in an event loop as a network request does until its thread ends it.
struct GatedWeb
{
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> requests{0};
    bool silent = false;
    HttpResponse answer = Reply(200, R"({"num_horses": 7, "num_new_horses": 2})");

    class Client : public HttpClient
    {
    public:
        explicit Client(GatedWeb &web) : m_web(web) {}
        HttpResponse get(const QUrl &) override
        {
            ++m_web.requests;
            m_web.entered.release();
            if (m_web.silent) {
                QEventLoop loop;
                loop.exec();
                return Reply(0, {}, QStringLiteral("ended"));
            }
            // Bounded, so that a fault in the fetcher fails the test instead of hanging it.
            m_web.release.tryAcquire(1, 10000);
            return m_web.answer;
        }
        HttpResponse post(const QUrl &, const QByteArray &, const QByteArray &) override { return {}; }
        HttpResponse postMultipart(const QUrl &, const std::vector<MultipartField> &) override { return {}; }

    private:
        GatedWeb &m_web;
    };

    TWebHorseCountFetcher::ClientFactory factory()
    {
        return [this] { return std::make_unique<Client>(*this); };
    }
};

const QUrl CountURL(QStringLiteral("http://127.0.0.1:1/api/webhorse/count/t/"));

TEST(WebHorseCountFetcher, RequestReturnsAtOnceAndTheAnswerArrivesLater)
{
    GatedWeb web;
    TWebHorseCountFetcher fetcher(web.factory());
    QSignalSpy arrived(&fetcher, &TWebHorseCountFetcher::CountsArrived);
    fetcher.Request(CountURL);
    ASSERT_TRUE(web.entered.tryAcquire(1, 10000)) << "the request runs on its own thread";
    EXPECT_TRUE(fetcher.Busy());
    // More clicks while the service is slow start no second request.
    fetcher.Request(CountURL);
    fetcher.Request(CountURL);
    EXPECT_FALSE(WidgetDriver::WaitUntil([&] { return arrived.count() > 0; }, 3));
    EXPECT_EQ(fetcher.LastCounts(), TWebHorseCounts{});

    web.release.release();
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_EQ(arrived.at(0).at(0).value<TWebHorseCounts>(), (TWebHorseCounts{7, 2}));
    EXPECT_EQ(fetcher.LastCounts(), (TWebHorseCounts{7, 2}));
    EXPECT_FALSE(fetcher.Busy());
    EXPECT_EQ(web.requests, 1);

    // The next request asks again; a failure brings the counts back to 0.
    web.answer = Reply(500, "down");
    fetcher.Request(CountURL);
    web.release.release();
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_EQ(fetcher.LastCounts(), TWebHorseCounts{});
    EXPECT_EQ(web.requests, 2);
}

TEST(WebHorseCountFetcher, ASilentServiceDoesNotHoldUpItsEnd)
{
    GatedWeb web;
    web.silent = true;
    QElapsedTimer clock;
    {
        TWebHorseCountFetcher fetcher(web.factory());
        fetcher.Request(CountURL);
        ASSERT_TRUE(web.entered.tryAcquire(1, 10000));
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 5000) << "the fetcher ends the waiting request when it goes";
}

// The program's own web client on the worker thread, against the fake service that this thread
// runs: an answer arrives, and a service that never answers does not hold up the fetcher's end
// although the client would wait 30 s.
TEST(WebHorseCountFetcher, WithTheProgramsWebClient)
{
    FakeWebService service;
    service.serve(QStringLiteral("count/"), FakeReply::withBody(R"({"num_horses": 5, "num_new_horses": 0})"));
    service.serve(QStringLiteral("hang/"), FakeReply::hanging());
    const auto client = [] { return std::make_unique<NetworkHttpClient>(30000); };
    {
        TWebHorseCountFetcher fetcher(client);
        QSignalSpy arrived(&fetcher, &TWebHorseCountFetcher::CountsArrived);
        fetcher.Request(QUrl(service.url(QStringLiteral("count/"))));
        ASSERT_TRUE(arrived.wait(10000));
        EXPECT_EQ(fetcher.LastCounts(), (TWebHorseCounts{5, 0}));
    }
    QElapsedTimer clock;
    {
        TWebHorseCountFetcher fetcher(client);
        fetcher.Request(QUrl(service.url(QStringLiteral("hang/"))));
        // The request reaches the service before the fetcher goes.
        ASSERT_TRUE(WidgetDriver::WaitUntil([&] { return service.requestCount(QStringLiteral("hang/")) > 0; }, 1000));
        ASSERT_EQ(service.requestCount(QStringLiteral("hang/")), 1);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 5000);
}

} // namespace
