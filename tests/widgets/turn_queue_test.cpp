#include "widgets/turn_queue.h"

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// What ran, in its order, and how many pieces each turn of the event loop ran.
struct TurnLog
{
    std::vector<std::string> ran;
    std::vector<int> piecesPerTurn;
    int pieces = 0;

    std::function<void()> piece(const std::string &name)
    {
        return [this, name] {
            ran.push_back(name);
            ++pieces;
        };
    }

    void turns(int count)
    {
        for (int turn = 0; turn < count; ++turn) {
            const int before = pieces;
            QCoreApplication::processEvents();
            piecesPerTurn.push_back(pieces - before);
        }
    }
};

} // namespace

// Pieces that several windows give in one call run a turn each, in the order given, and what else
// the event loop has to do (here a queued call) does not wait behind them.
TEST(RunInTurnOfItsOwn, PiecesGivenAtOnceRunOneATurnInTheirOrder)
{
    QObject first;
    QObject second;
    TurnLog log;
    RunInTurnOfItsOwn(&first, log.piece("first 1"));
    RunInTurnOfItsOwn(&second, log.piece("second 1"));
    RunInTurnOfItsOwn(&first, log.piece("first 2"));
    QMetaObject::invokeMethod(
        &first, [&log] { log.ran.push_back("queued call"); }, Qt::QueuedConnection);

    log.turns(10);
    EXPECT_EQ(log.pieces, 3);
    EXPECT_EQ(*std::max_element(log.piecesPerTurn.begin(), log.piecesPerTurn.end()), 1);
    const auto queued = std::find(log.ran.begin(), log.ran.end(), "queued call");
    ASSERT_NE(queued, log.ran.end());
    EXPECT_LE(queued - log.ran.begin(), 1) << "the queued call waited behind the pieces";
    log.ran.erase(queued);
    EXPECT_EQ(log.ran, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
}

// A piece whose window has gone is left out, and the pieces after it still run.
TEST(RunInTurnOfItsOwn, APieceOfAWindowThatWentIsLeftOut)
{
    QObject staying;
    auto going = std::make_unique<QObject>();
    TurnLog log;
    RunInTurnOfItsOwn(&staying, log.piece("before"));
    RunInTurnOfItsOwn(going.get(), log.piece("gone"));
    RunInTurnOfItsOwn(&staying, log.piece("after"));
    going.reset();

    log.turns(10);
    EXPECT_EQ(log.ran, (std::vector<std::string>{"before", "after"}));
}
