#include "shell/web_horse_count.h"

#include "foundation/http_client.h"
#include "foundation/outside_numbers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

TWebHorseCounts WebHorseCountsOf(const HttpResponse &reply)
{
    if (!reply.ok())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    // A count is a whole number within OutsideRange::HorseCount; anything else (a text, a fraction,
    // a number beyond the range) makes the reply no count reply.
    const QJsonObject object = document.object();
    const int total = object.value(QStringLiteral("num_horses")).toInt(-1);
    const int fresh = object.value(QStringLiteral("num_new_horses")).toInt(-1);
    if (!OutsideRange::HorseCount.Holds(total) || !OutsideRange::HorseCount.Holds(fresh))
        return {};
    return {total, fresh};
}

TWebHorseCountFetcher::TWebHorseCountFetcher(ClientFactory factory, QObject *parent)
    : QObject(parent), m_factory(std::move(factory))
{
}

TWebHorseCountFetcher::~TWebHorseCountFetcher()
{
    if (!m_worker)
        return;
    // The request waits in an event loop of the worker; quitting the thread ends that loop.
    QThread *worker = m_worker;
    m_worker = nullptr;
    worker->disconnect(this);
    worker->quit();
    worker->wait();
    delete worker;
}

void TWebHorseCountFetcher::Request(const QUrl &url)
{
    if (m_worker || !m_factory)
        return;
    ClientFactory factory = m_factory;
    m_worker = QThread::create([this, factory, url] {
        TWebHorseCounts counts;
        {
            std::unique_ptr<HttpClient> client = factory();
            if (client)
                counts = WebHorseCountsOf(client->get(url));
        }
        // Posted to this object's thread; an answer still waiting when the fetcher goes is dropped
        // with it.
        QMetaObject::invokeMethod(
            this, [this, counts] { finished(counts); }, Qt::QueuedConnection);
    });
    m_worker->start();
}

void TWebHorseCountFetcher::finished(TWebHorseCounts counts)
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    m_last = counts;
    Q_EMIT CountsArrived(counts);
}
