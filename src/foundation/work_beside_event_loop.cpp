#include "foundation/work_beside_event_loop.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <exception>
#include <thread>

void RunBesideEventLoop(const std::function<void()> &work, const std::function<void()> &meanwhile,
                        std::chrono::milliseconds interval)
{
    QEventLoop loop;
    QTimer reports;
    reports.setInterval(interval);
    if (meanwhile)
        QObject::connect(&reports, &QTimer::timeout, &loop, [&meanwhile] { meanwhile(); });
    std::exception_ptr failure;
    // The quit is queued to the loop: sent before the loop runs, it waits there and ends it at once.
    std::thread worker([&work, &failure, &loop] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    reports.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    reports.stop();
    worker.join();
    if (meanwhile)
        meanwhile();
    if (failure)
        std::rethrow_exception(failure);
}
