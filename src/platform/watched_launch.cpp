#include "platform/watched_launch.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
// How long the start of a helper may take before it counts as not started.
constexpr int StartTimeoutMs = 10000;
} // namespace

bool LaunchWatched(const QString &program, const QStringList &arguments, std::function<void()> failed)
{
    if (program.isEmpty())
        return false;
    // The application owns the process: a helper that waits for the browser it started may run
    // until the program ends.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = std::move(failed)](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || exitCode != 0) && failed)
                             failed();
                     });
    process->start(program, arguments);
    if (process->waitForStarted(StartTimeoutMs))
        return true;
    delete process;
    return false;
}
