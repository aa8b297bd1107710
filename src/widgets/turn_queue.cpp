#include "widgets/turn_queue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <utility>

namespace {

// The pieces waiting, and a timer that runs the first of them each time the event loop turns.
class TurnQueue : public QObject
{
public:
    TurnQueue() : QObject(QCoreApplication::instance())
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &TurnQueue::runNext);
    }

    void add(QObject *context, std::function<void()> piece)
    {
        m_pieces.push_back({context, std::move(piece)});
        m_timer.start();
    }

private:
    struct Piece
    {
        QPointer<QObject> context;
        std::function<void()> run;
    };

    void runNext()
    {
        // A piece whose window has gone takes no turn.
        while (!m_pieces.empty() && !m_pieces.front().context)
            m_pieces.pop_front();
        if (m_pieces.empty())
            return;
        Piece piece = std::move(m_pieces.front());
        m_pieces.pop_front();
        if (!m_pieces.empty())
            m_timer.start();
        piece.run();
    }

    std::deque<Piece> m_pieces;
    QTimer m_timer;
};

TurnQueue &Queue()
{
    // A child of the application object: it goes with it, and a later application makes its own.
    static QPointer<TurnQueue> queue;
    if (!queue)
        queue = new TurnQueue;
    return *queue;
}

} // namespace

void RunInTurnOfItsOwn(QObject *context, std::function<void()> piece)
{
    Queue().add(context, std::move(piece));
}
