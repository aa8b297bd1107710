#include "foundation/file_write_thread.h"

#include "foundation/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <sys/stat.h>

std::optional<TFileStamp> StampOfFile(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return TFileStamp{qint64(status.st_dev), qint64(status.st_ino), qint64(status.st_size),
                      qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)};
}

TFileWriteThread::TFileWriteThread(std::function<void()> finished)
    : m_finished(std::move(finished)), m_receiver(std::make_unique<QObject>())
{
}

TFileWriteThread::~TFileWriteThread()
{
    (void)Wait();
}

std::vector<TFileWriteThread::TOutcome> TFileWriteThread::Write(const QStringList &paths, const TPieces &pieces)
{
    std::vector<QByteArrayView> views;
    views.reserve(pieces.size());
    for (const std::shared_ptr<const std::string> &piece : pieces)
        views.emplace_back(piece->data(), qsizetype(piece->size()));
    std::vector<TOutcome> outcomes;
    for (const QString &path : paths) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        TOutcome outcome{path, SaveBytesToFile(path, views), std::nullopt};
        if (outcome.Saved)
            outcome.Stamp = StampOfFile(path);
        outcomes.push_back(std::move(outcome));
    }
    return outcomes;
}

void TFileWriteThread::Start(const QStringList &paths, TPieces pieces)
{
    // Outcomes not yet taken stay, after those of the write waited for.
    m_outcomes = Wait();
    QObject *receiver = m_receiver.get();
    m_thread = std::thread([this, paths, pieces = std::move(pieces), receiver] {
        std::vector<TOutcome> outcomes = Write(paths, pieces);
        m_outcomes.insert(m_outcomes.end(), std::make_move_iterator(outcomes.begin()),
                          std::make_move_iterator(outcomes.end()));
        // The receiver is deleted only after this thread has been joined.
        QMetaObject::invokeMethod(
            receiver,
            [this] {
                if (m_finished)
                    m_finished();
            },
            Qt::QueuedConnection);
    });
}

std::vector<TFileWriteThread::TOutcome> TFileWriteThread::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
    return std::exchange(m_outcomes, {});
}
