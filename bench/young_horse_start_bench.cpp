// The start's reading of the user's data when its stables hold many young horses whose birth date
// is past a young horse's, each of which the start makes an adult, against the same horses kept as
// adults in the file. 2 stables x 10,000 horses (what a stable can hold); every figure is
// wall-clock time of TUserDataStore::BootStables into a fresh tree. After the benchmarks: the
// median of each and their ratio.

#include "bench_failure.h"
#include "offscreen_benchmarks.h"

#include "foundation/vandrel_date.h"
#include "horses/horse.h"
#include "horses/horse_collection.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int YoungStartStables = 2;
constexpr int YoungStartHorses = THorseCollection::KeyCount;

// The data root of one kind of user: its user-data folder holds "UserData.xml".
struct YoungStartUser
{
    QTemporaryDir root;
    QString userData() const { return root.filePath(QStringLiteral("UserData")); }
    QString backups() const { return root.filePath(QStringLiteral("Automatic")); }
};

// Writes the user's stables: every horse born long before the young-horse limit, in the young
// horses' category or as an adult.
std::unique_ptr<YoungStartUser> WriteYoungStartUser(bool young)
{
    auto user = std::make_unique<YoungStartUser>();
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, user->userData(), user->backups());
    for (int s = 0; s < YoungStartStables; ++s) {
        auto stable = std::make_unique<TStable>(QStringLiteral("Stable %1").arg(s));
        for (int h = 0; h < YoungStartHorses; ++h) {
            THorse *horse =
                stable->AddHorse(THorse::Create(QStringLiteral("Horse %1").arg(h, 5, 10, QLatin1Char('0'))));
            horse->Data.AnimalCategory = young ? TAnimalCategory::acYoung : TAnimalCategory::acMaintenance;
            horse->Data.BirthDate = Today() - 3000;
        }
        tree.AddStableToTVAll(std::move(stable));
    }
    if (!store.SaveStablesXML())
        bench::Fail("the user's data could not be saved");
    return user;
}

const YoungStartUser &User(bool young)
{
    static const std::unique_ptr<YoungStartUser> youngUser = WriteYoungStartUser(true);
    static const std::unique_ptr<YoungStartUser> adultUser = WriteYoungStartUser(false);
    return young ? *youngUser : *adultUser;
}

// One start's reading of the user's data, in milliseconds.
double YoungStartMs(bool young)
{
    const YoungStartUser &user = User(young);
    auto widget = std::make_unique<QTreeWidget>();
    auto tree = std::make_unique<TNavigationTree>(*widget);
    TUserDataStore store(*tree, user.userData(), user.backups());
    QElapsedTimer timer;
    timer.start();
    const QString message = store.BootStables();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (tree->HorseCount() != YoungStartStables * YoungStartHorses)
        bench::Fail("not every horse was read");
    if (young != !message.isEmpty())
        bench::Fail("the young horses were not told, or adults were");
    return ms;
}

void BM_StartWithYoungHorsesTooOld(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(YoungStartMs(true) / 1e3);
}
BENCHMARK(BM_StartWithYoungHorsesTooOld)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_StartWithAdults(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(YoungStartMs(false) / 1e3);
}
BENCHMARK(BM_StartWithAdults)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two starts in turn, so that both meet the machine alike.
void PrintYoungStartRatio(int rounds)
{
    std::vector<double> young;
    std::vector<double> adults;
    for (int round = 0; round < rounds; ++round) {
        young.push_back(YoungStartMs(true));
        adults.push_back(YoungStartMs(false));
    }
    const double ratio = Median(young) / Median(adults);
    std::printf("start of %d x %d horses: young past the limit %.0f ms, adults %.0f ms, ratio %.2f (goal <= 1.30)\n",
                YoungStartStables, YoungStartHorses, Median(young), Median(adults), ratio);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::RunOffscreenBenchmarks(argc, argv, [] { PrintYoungStartRatio(5); });
}
