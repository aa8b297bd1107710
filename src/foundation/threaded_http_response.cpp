#include "foundation/threaded_http_response.h"

#include <QEventLoop>

ThreadedHttpResponse::ThreadedHttpResponse(std::function<HttpResponse()> request)
{
    m_thread.reset(QThread::create([this, request = std::move(request)] {
        m_response = request();
        m_answered = true;
    }));
    m_thread->start();
}

ThreadedHttpResponse::~ThreadedHttpResponse()
{
    m_thread->quit();
    m_thread->wait();
}

HttpResponse ThreadedHttpResponse::take()
{
    QEventLoop loop;
    QObject::connect(m_thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // The thread signals its end after the answer is in: unanswered now, the signal is still to come.
    if (!m_answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_thread->wait();
    return std::move(m_response);
}
