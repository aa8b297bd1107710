// A start's comparison of the reference copies with the shipped files, which runs at every start:
// the copies made, and the record kept, by an earlier start of the same program. Against a plain
// read of the shipped files' bytes, the least a comparison by content costs.
#include "foundation/app_context.h"
#include "foundation/reference_file_versions.h"
#include "foundation/shared_data_seed.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
struct ReferenceCopiesWorld
{
    ReferenceCopiesWorld()
    {
        context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
        context.folders.DocumentsFolder = root.filePath(QStringLiteral("My Documents"));
        context.folders.CommonDocumentsFolder = root.filePath(QStringLiteral("Common Documents"));
        if (!SeedSharedDataFolder())
            std::abort();
    }

    AppContext context;
    QTemporaryDir root;
};

void BM_ComparisonAtAStart(benchmark::State &state)
{
    static ReferenceCopiesWorld world;
    for (auto _ : state)
        benchmark::DoNotOptimize(SeedSharedDataFolder());
}
BENCHMARK(BM_ComparisonAtAStart)->Unit(benchmark::kMillisecond);

void BM_ReadShippedFiles(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 bytes = 0;
        QDirIterator files(QStringLiteral(VANDREL_RESOURCES_DIR), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadShippedFiles)->Unit(benchmark::kMillisecond);

void BM_DigestShippedFiles(benchmark::State &state)
{
    for (auto _ : state) {
        QDirIterator files(QStringLiteral(VANDREL_RESOURCES_DIR), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            benchmark::DoNotOptimize(FileDigest(files.next()));
    }
}
BENCHMARK(BM_DigestShippedFiles)->Unit(benchmark::kMillisecond);
} // namespace
