// The user's data under autosave, for the crash test. Arguments: the data root and the mode.
// "init": writes a generated user of 20 stables x 10 horses as "UserData.xml" and ends.
// "run": starts as the program does (the history rule, then the stables into the tree), says
// "start <generation> <stables> <message length>", then runs autosave ticks from a timer of
// interval 0 until it is killed; before each tick the stables take the next generation in their
// names, and after it the child says "tick <generation>".
// "background": as "run", with the ticks' files written on a thread of their own, as the program
// writes them: "tick <generation>" then says that the write of that generation has begun and the
// one before it has ended.
#include "bench/generated_user_data.h"
#include "foundation/app_context.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <utility>

namespace {

const bench::UserDataShape Shape{20, 10, 0, 1};

// "Stable 007 gen 12" -> 12; -1 when the name has no generation.
int GenerationOf(const QString &stableName)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(" gen (\\d+)$")).match(stableName);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    QApplication application(argc, argv);
    if (argc < 3)
        return 1;
    AppContext context;
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, root + QStringLiteral("/UserData"), root + QStringLiteral("/Automatic"));
    if (mode == QStringLiteral("init")) {
        for (auto &stable : bench::MakeUserStables(Shape))
            tree.AddStableToTVAll(std::move(stable));
        return store.SaveStablesXML() ? 0 : 2;
    }
    store.TickWritesWait = mode != QStringLiteral("background");
    store.RestoreHistoryFile();
    const QString message = store.BootStables();
    const std::vector<TStable *> stables = tree.Stables();
    int generation = stables.empty() ? -1 : GenerationOf(stables.front()->StableName());
    for (TStable *stable : stables)
        if (GenerationOf(stable->StableName()) != generation)
            generation = -2; // a mixed state
    std::printf("start %d %d %d\n", generation, int(stables.size()), int(message.size()));
    std::fflush(stdout);
    if (generation < 0)
        return 3;

    QTimer tiAutosave;
    tiAutosave.setInterval(0);
    // In the background the tick makes its parts in steps from the event loop and writes once the
    // last is made: its word waits for that, and no stable changes meanwhile.
    bool unsaid = false;
    const auto sayTick = [&] {
        std::printf("tick %d\n", generation);
        std::fflush(stdout);
    };
    QObject::connect(&tiAutosave, &QTimer::timeout, [&] {
        if (store.TickRenewing())
            return;
        if (std::exchange(unsaid, false))
            sayTick();
        ++generation;
        for (TStable *stable : tree.Stables()) {
            QString name = stable->StableName();
            name.replace(QRegularExpression(QStringLiteral(" gen \\d+$")), QStringLiteral(" gen %1").arg(generation));
            stable->SetStableName(name);
            tree.ShowStableNames(*stable);
        }
        store.tiAutosaveTimer();
        if (store.TickRenewing())
            unsaid = true;
        else
            sayTick();
    });
    tiAutosave.start();
    return application.exec();
}
