#pragma once

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

class HttpClient;
class QThread;
struct HttpResponse;

// How many web horses the web service holds for the user, and how many of them are new.
struct TWebHorseCounts
{
    int Total = 0;
    int New = 0;
    bool operator==(const TWebHorseCounts &) const = default;
};
Q_DECLARE_METATYPE(TWebHorseCounts)

// Reads the count reply {"num_horses": n, "num_new_horses": m}, both whole numbers from 0 up. A
// failed request, another status than 200 or a reply that is no such object (a count that is a
// text, a fraction, below 0 or beyond the int range) gives 0 and 0.
TWebHorseCounts WebHorseCountsOf(const HttpResponse &reply);

// Asks for the counts away from the user-interface thread, so that a slow or silent web service
// never holds up the window: Request returns at once and CountsArrived is emitted on the thread
// of this object when the answer (or the failure, as 0 and 0) is there. One request runs at a time;
// a request made meanwhile is answered by the running one. The web client is made by the factory
// on the worker thread, where it lives and dies. Destroying the fetcher ends a running request.
class TWebHorseCountFetcher : public QObject
{
    Q_OBJECT

public:
    using ClientFactory = std::function<std::unique_ptr<HttpClient>()>;

    explicit TWebHorseCountFetcher(ClientFactory factory, QObject *parent = nullptr);
    ~TWebHorseCountFetcher() override;

    void Request(const QUrl &url);
    bool Busy() const { return m_worker != nullptr; }
    // The counts of the last answer; 0 and 0 before the first.
    TWebHorseCounts LastCounts() const { return m_last; }

Q_SIGNALS:
    void CountsArrived(TWebHorseCounts counts);

private:
    void finished(TWebHorseCounts counts);

    ClientFactory m_factory;
    QThread *m_worker = nullptr;
    TWebHorseCounts m_last;
};
