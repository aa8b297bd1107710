#include "support/temp_data_root.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <random>
#include <signal.h>

namespace {

// Reads the child's lines until one starts with the word; empty on a time-out or an ended child.
QString WaitForLine(QProcess &child, const char *word, QByteArray &pending)
{
    for (;;) {
        const int end = pending.indexOf('\n');
        if (end >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.startsWith(QLatin1String(word)))
                return line;
            continue;
        }
        if (!child.waitForReadyRead(60000))
            return {};
        pending += child.readAllStandardOutput();
    }
}

int LastTick(const QByteArray &output, int previous)
{
    int last = previous;
    const QRegularExpression tick(QStringLiteral("^tick (\\d+)$"), QRegularExpression::MultilineOption);
    for (auto it = tick.globalMatch(QString::fromUtf8(output)); it.hasNext();)
        last = it.next().captured(1).toInt();
    return last;
}

bool ParsesAsStableCollection(const QString &path)
{
    pugi::xml_document doc;
    return doc.load_file(QFile::encodeName(path).constData())
        && QByteArray(doc.document_element().name()) == "StableCollection";
}

// A process that runs autosave ticks is killed at 50 random moments; every next start finds the
// stables of the last completed tick (or of the one that completed without being told), without
// a message, and a "UserData.xml" that parses.
TEST(AutosaveCrash, EveryKillLeavesTheLastOrPreviousTick)
{
    TempDataRoot root;
    ASSERT_EQ(QProcess::execute(QStringLiteral(VANDREL_AUTOSAVE_CHILD), {root.path(), QStringLiteral("init")}), 0);
    std::mt19937 random(20240615);
    int lastTick = 0;
    // Ticks follow each other without a pause, so a moment within one tick's length after the start covers every point of the cycle: first that length is measured.
    qint64 tickMicroseconds = 0;
    {
        QProcess child;
        child.start(QStringLiteral(VANDREL_AUTOSAVE_CHILD), {root.path(), QStringLiteral("run")});
        QByteArray pending;
        ASSERT_FALSE(WaitForLine(child, "tick", pending).isEmpty());
        QElapsedTimer timer;
        timer.start();
        ASSERT_FALSE(WaitForLine(child, "tick", pending).isEmpty());
        tickMicroseconds = timer.nsecsElapsed() / 1000;
        ::kill(child.processId(), SIGKILL);
        child.waitForFinished();
        lastTick = LastTick(pending + child.readAllStandardOutput(), 2);
    }
    std::uniform_int_distribution<qint64> pause(0, tickMicroseconds);
    // Every other start or so lets one tick complete before the moment is drawn.
    std::bernoulli_distribution afterATick(0.5);
    int ticksAwaited = 0;
    for (int kill = 0; kill < 50; ++kill) {
        QProcess child;
        child.start(QStringLiteral(VANDREL_AUTOSAVE_CHILD), {root.path(), QStringLiteral("run")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray pending;
        const QString start = WaitForLine(child, "start", pending);
        const QStringList words = start.split(QLatin1Char(' '));
        ASSERT_EQ(words.size(), 4) << "kill " << kill << ": " << start.toStdString()
                                   << child.readAllStandardError().toStdString();
        const int generation = words[1].toInt();
        EXPECT_TRUE(generation == lastTick || generation == lastTick + 1)
            << "kill " << kill << ": generation " << generation << " after tick " << lastTick;
        EXPECT_EQ(words[2], QStringLiteral("20")) << "kill " << kill;
        EXPECT_EQ(words[3], QStringLiteral("0")) << "kill " << kill << ": a message at start";
        EXPECT_TRUE(ParsesAsStableCollection(root.filePath(QStringLiteral("UserData/UserData.xml")))) << kill;
        // Ticks carry on from what the start found.
        lastTick = generation;
        if (afterATick(random)) {
            ASSERT_FALSE(WaitForLine(child, "tick", pending).isEmpty()) << "kill " << kill;
            ++ticksAwaited;
            ++lastTick;
        }
        QThread::usleep(pause(random));
        ::kill(child.processId(), SIGKILL);
        child.waitForFinished();
        pending += child.readAllStandardOutput();
        lastTick = LastTick(pending, lastTick);
    }
    EXPECT_GE(lastTick, 2 + ticksAwaited) << "the ticks went on from start to start";
}

// The ticks' files written on a thread of their own, as the program writes them: a kill while such
// a write runs leaves the files of the tick before it, whole, and the next start reads them without
// a message. Some of the kills must land while a write runs, or the test shows nothing.
TEST(AutosaveCrash, AKillDuringABackgroundWriteLeavesTheTickBeforeWhole)
{
    TempDataRoot root;
    ASSERT_EQ(QProcess::execute(QStringLiteral(VANDREL_AUTOSAVE_CHILD), {root.path(), QStringLiteral("init")}), 0);
    std::mt19937 random(20241215);
    constexpr int Kills = 30;
    // The generation whose write the last tick before the kill had begun; none before the first.
    int begun = -1;
    int killedWhileWriting = 0;
    for (int kill = 0; kill <= Kills; ++kill) {
        QProcess child;
        child.start(QStringLiteral(VANDREL_AUTOSAVE_CHILD), {root.path(), QStringLiteral("background")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray pending;
        const QStringList start = WaitForLine(child, "start", pending).split(QLatin1Char(' '));
        ASSERT_EQ(start.size(), 4) << "kill " << kill << ": " << child.readAllStandardError().toStdString();
        EXPECT_EQ(start[2], QStringLiteral("20")) << "kill " << kill;
        EXPECT_EQ(start[3], QStringLiteral("0")) << "kill " << kill << ": a message at start";
        EXPECT_TRUE(ParsesAsStableCollection(root.filePath(QStringLiteral("UserData/UserData.xml")))) << kill;
        if (begun >= 0) {
            // The write of the last tick said had begun, the one before it had ended; the write of
            // the tick after it may have begun and ended before its word.
            const int generation = start[1].toInt();
            EXPECT_TRUE(generation >= begun - 1 && generation <= begun + 1)
                << "kill " << kill << ": generation " << generation << " after the write of " << begun << " began";
            if (generation == begun - 1)
                ++killedWhileWriting;
        }
        if (kill == Kills) {
            ::kill(child.processId(), SIGKILL);
            child.waitForFinished();
            break;
        }
        // A few ticks, then the kill right after one has handed its write to the worker, or a
        // little later.
        int said = -1;
        for (int tick = 0; tick < 2 + kill % 3; ++tick) {
            const QString line = WaitForLine(child, "tick", pending);
            ASSERT_FALSE(line.isEmpty()) << "kill " << kill;
            said = line.section(QLatin1Char(' '), 1, 1).toInt();
        }
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, 3000)(random));
        ::kill(child.processId(), SIGKILL);
        child.waitForFinished();
        begun = LastTick(pending + child.readAllStandardOutput(), said);
        ASSERT_GE(begun, 0) << kill;
    }
    EXPECT_GT(killedWhileWriting, 0) << "no kill landed while a write ran";
    std::printf("%d of %d kills landed while a write ran\n", killedWhileWriting, Kills);
}

} // namespace
