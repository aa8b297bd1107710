// Writing and reading a stable of 200 horses, each with a 20-line ration over a merged collection
// of 5,000 generated feeds, 30 registered weights and 10 treatments, and two horse groups: the work
// of saving the user data and of reading it at start, per stable.
#include "generated_feed_collection.h"

#include "foundation/text_file.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

namespace {

// The count makeStable fills the stable to, and the count ReadStable expects back after loading.
constexpr int HorseCount = 200;
constexpr int LinesPerRation = 20;

// The feed IDs, amounts and weights come from the caller's generator, so they depend on the order
// in which horses are made. The dates count back from today, so the written file differs from one
// day to the next.
std::unique_ptr<THorse> makeHorse(int index, std::mt19937 &random)
{
    std::uniform_int_distribution<int> feedID(1, bench::FeedCount);
    std::uniform_real_distribution<double> unit(0, 1);
    auto horse = THorse::Create(QStringLiteral("Horse %1").arg(index));
    horse->HorseOwner = QStringLiteral("Owner %1 & co").arg(index % 17);
    horse->FArchived = index % 10 == 0;
    const TDateTime today = Today();
    horse->FCreatedDate = today - 400;
    horse->FLastUpdated = today - 3;
    horse->FDiaryStream = QByteArray("{\\rtf1 Diary of a horse with a few lines of notes\\par}");
    TFeedList &ration = *horse->FeedList();
    // The loop tests the ration's own count instead of counting passes, so a feed ID drawn twice
    // cannot leave the ration short.
    while (ration.Count() < LinesPerRation) {
        TFeedInfo line(1.5, 0.1 + 3 * unit(random));
        line.Meals = QStringList{QStringLiteral("0,5"), QStringLiteral("1"), QStringLiteral("0,5")};
        ration.Add(feedID(random), line);
    }
    horse->Breed.GlobalName = QStringLiteral("Warmblood");
    horse->Breed.MaleWeight = 600;
    horse->Breed.FemaleWeight = 550;
    horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    horse->Data.Sex = TSex::seFemale;
    horse->Data.BirthDate = today - 3000;
    horse->Data.GestationLength = 340;
    // One weight every 10 days, from 300 days ago to 10 days ago (300 - 10 * 29), each between 420
    // and 580.
    for (int weight = 0; weight < 30; ++weight)
        horse->BodyWeights.Add(TWeight::Registered, 420 + 160 * unit(random), today - 300 + 10 * weight);
    for (int t = 0; t < 10; ++t) {
        auto treatment = std::make_unique<TTreatment>();
        // The types run through 0 to 5 and start again: treatments 6 to 9 get types 0 to 3.
        treatment->TreatmentType = TTreatmentType(t % 6);
        treatment->TreatmentName = QStringLiteral("Treatment %1").arg(t);
        treatment->PlannedDate = today - 200 + 20 * t;
        // The first eight were done on the day planned. Treatments 8 and 9, planned 40 and 20 days
        // ago, keep the initial date, so both cases are written.
        treatment->DoneDate = t < 8 ? treatment->PlannedDate : TTreatment::InitialDonedate();
        treatment->Notes = QStringLiteral("Notes & remarks");
        horse->TreatmentList().AddTreatment(std::move(treatment));
    }
    return horse;
}

// Builds the feed collection only when there is none yet, so a later call in the same process
// reuses it.
std::unique_ptr<TStable> makeStable()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    if (!feeds.GFeedCollection) {
        feeds.GGlobalFeedCollection = bench::GenerateCollection();
        feeds.BuildMergedFeedCollection();
    }
    // The seed is fixed, so every call draws the same numbers and both benchmarks work on the same
    // generated horses.
    std::mt19937 random(11);
    auto stable = std::make_unique<TStable>(QStringLiteral("Benchmark stable"));
    stable->InitializeMealhours();
    stable->InitializeFeedListWithGuarantyFeeds();
    for (int index = 0; index < HorseCount; ++index)
        stable->AddHorse(makeHorse(index, random));
    for (const char *name : {"Paddock", "Foals"}) {
        auto group = std::make_unique<THorseGroup>(QString::fromLatin1(name));
        group->AddActivity(group->NewActivity(QStringLiteral("First")));
        group->AddActivity(group->NewActivity(QStringLiteral("Second")));
        stable->HorseGroups.AddGroup(std::move(group));
    }
    return stable;
}

QTemporaryDir &folder()
{
    // Made at the first call and deleted with its contents when the program ends.
    static QTemporaryDir dir;
    return dir;
}

QString stableFile()
{
    return folder().filePath(QStringLiteral("stable.xml"));
}

void WriteStable(benchmark::State &state)
{
    // Built before the loop, so that only the saving is timed; each pass writes to the same path.
    const auto stable = makeStable();
    for (auto _ : state) {
        if (!stable->Savetofile(stableFile()))
            throw std::runtime_error("the stable file could not be written");
    }
    state.counters["bytes"] = double(LoadFileBytes(stableFile()).value_or(QByteArray()).size());
    state.counters["horses"] = stable->HorseCollection.TotalCount();
}
BENCHMARK(WriteStable)->Unit(benchmark::kMillisecond);

void ReadStable(benchmark::State &state)
{
    // Writes its own file, so this benchmark also runs when a filter leaves WriteStable out.
    if (!makeStable()->Savetofile(stableFile()))
        throw std::runtime_error("the stable file could not be written");
    int horses = 0;
    for (auto _ : state) {
        // A fresh stable for each pass, whose construction and destruction count in the time.
        TStable stable;
        (void)stable.LoadFromFile(stableFile());
        horses = stable.HorseCollection.TotalCount();
    }
    if (horses != HorseCount)
        throw std::runtime_error("the stable did not read back whole");
    state.counters["horses"] = horses;
}
BENCHMARK(ReadStable)->Unit(benchmark::kMillisecond);

} // namespace
