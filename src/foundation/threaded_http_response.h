#pragma once

#include "foundation/http_client.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

// A response made by a function on a thread of its own, beside the caller's work. The function
// makes and ends every network object it uses on that thread.
class ThreadedHttpResponse : public PendingHttpResponse
{
public:
    explicit ThreadedHttpResponse(std::function<HttpResponse()> request);
    // A response nobody read is given up: quitting the thread ends the function's wait for a reply.
    ~ThreadedHttpResponse() override;

    HttpResponse take() override;

private:
    HttpResponse m_response;
    std::atomic<bool> m_answered{false};
    std::unique_ptr<QThread> m_thread;
};
