#pragma once

#include "foundation/operation_result.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A file as it lies on disk: a file replaced, rewritten or removed since has another stamp.
struct TFileStamp
{
    qint64 device;
    qint64 inode;
    qint64 size;
    qint64 seconds;
    qint64 nanoseconds;
    bool operator==(const TFileStamp &) const = default;
};
std::optional<TFileStamp> StampOfFile(const QString &path);

// Writes files on a thread of its own (the autosave tick's, a horse window's start file), so that
// the window goes on answering while the bytes reach the disk. Each file is written whole through
// SaveBytesToFile from the pieces of the document, which are shared, never joined and never
// changed while the write runs. One write at a time: Start waits for the one before.
class TFileWriteThread
{
public:
    using TPieces = std::vector<std::shared_ptr<const std::string>>;
    // What became of one file: how the save ended, and the file's stamp after a save.
    struct TOutcome
    {
        QString Path;
        OperationResult Saved;
        std::optional<TFileStamp> Stamp;
    };

    // finished runs on the thread that made the writer, from its event loop, after the write ended.
    explicit TFileWriteThread(std::function<void()> finished);
    // Waits for a running write; what it did is not told.
    ~TFileWriteThread();
    TFileWriteThread(const TFileWriteThread &) = delete;
    TFileWriteThread &operator=(const TFileWriteThread &) = delete;

    // Writes the files in turn, each of the pieces one after another.
    void Start(const QStringList &paths, TPieces pieces);
    bool Running() const { return m_thread.joinable(); }
    // Waits until the write has ended; the outcome of each file, none when no write ran.
    std::vector<TOutcome> Wait();

private:
    static std::vector<TOutcome> Write(const QStringList &paths, const TPieces &pieces);

    std::function<void()> m_finished;
    // Lives on the thread that made the writer; the finished call is queued to it.
    std::unique_ptr<QObject> m_receiver;
    std::thread m_thread;
    std::vector<TOutcome> m_outcomes;
};
