// The web-service collection at its realistic size (5,000 feeds with 45 nutrients each, about
// 18.5 MB): loading its file against a bare pugixml parse of the same file, saving it, rebuilding the
// merged collection, and the memory a load needs at its peak.
#include "generated_feed_collection.h"

#include "nutrition/brands.h"
#include "nutrition/feed_system.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <fstream>
#include <string>

namespace {

qint64 fileSize()
{
    return QFileInfo(bench::GeneratedCollectionFile()).size();
}

// A field of /proc/self/status in kB.
long statusKB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

// The resident memory the work adds at its peak, in bytes: freed memory goes back to the system
// first, and the peak counter starts again at the present size.
template <typename Work>
double peakBytesOf(Work work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKB("VmRSS:");
    work();
    return double(statusKB("VmHWM:") - before) * 1024;
}

void setFileCounters(benchmark::State &state)
{
    state.counters["file_MB"] = double(fileSize()) / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * fileSize());
}

// Runs first, before other benchmarks have touched memory the load could reuse.
void BM_PeakMemoryOfLoad(benchmark::State &state)
{
    const QString path = bench::GeneratedCollectionFile();
    const TBrands brands;
    for (auto _ : state) {
        double pugixmlPeak = peakBytesOf([&] {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_file(path.toLocal8Bit().constData()));
        });
        std::unique_ptr<TFeedCollection> kept;
        const double loadPeak = peakBytesOf([&] {
            kept = std::make_unique<TFeedCollection>();
            (void)kept->LoadFromFileClearText(path, brands, false);
        });
        state.counters["load_peak_MB"] = loadPeak / 1e6;
        state.counters["load_peak_x_file"] = loadPeak / double(fileSize());
        state.counters["pugixml_peak_x_file"] = pugixmlPeak / double(fileSize());
        state.counters["feeds"] = double(kept->Count());
    }
    state.counters["file_MB"] = double(fileSize()) / 1e6;
}
BENCHMARK(BM_PeakMemoryOfLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BarePugixmlParse(benchmark::State &state)
{
    const QByteArray path = bench::GeneratedCollectionFile().toLocal8Bit();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(path.constData()));
    }
    setFileCounters(state);
}
BENCHMARK(BM_BarePugixmlParse)->Unit(benchmark::kMillisecond);

void BM_LoadCollection(benchmark::State &state)
{
    const QString path = bench::GeneratedCollectionFile();
    const TBrands brands;
    for (auto _ : state) {
        auto collection = std::make_unique<TFeedCollection>();
        if (!collection->LoadFromFileClearText(path, brands, false) || collection->Count() != bench::FeedCount)
            state.SkipWithError("the generated collection did not load");
        // Letting the feeds go is no part of loading them.
        state.PauseTiming();
        collection.reset();
        state.ResumeTiming();
    }
    setFileCounters(state);
}
BENCHMARK(BM_LoadCollection)->Unit(benchmark::kMillisecond);

void BM_SaveCollection(benchmark::State &state)
{
    const QString path = bench::GeneratedCollectionFile();
    TFeedCollection collection;
    (void)collection.LoadFromFileClearText(path, TBrands(), false);
    const QString target = path + QStringLiteral(".saved");
    for (auto _ : state) {
        if (!collection.SaveToNamedFileCleartext(target))
            state.SkipWithError("the collection could not be saved");
    }
    setFileCounters(state);
}
BENCHMARK(BM_SaveCollection)->Unit(benchmark::kMillisecond);

void BM_MergedRebuild(benchmark::State &state)
{
    const TBrands brands;
    TFeedSystem feeds(brands);
    feeds.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    (void)feeds.GGlobalFeedCollection->LoadFromFileClearText(bench::GeneratedCollectionFile(), brands, false);
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    for (auto _ : state) {
        feeds.BuildMergedFeedCollection();
        benchmark::DoNotOptimize(feeds.GFeedCollection->Count());
    }
    state.counters["feeds"] = double(feeds.GFeedCollection->Count());
}
BENCHMARK(BM_MergedRebuild)->Unit(benchmark::kMillisecond);

} // namespace
