// A stable file as the stable import reads it: the stable's own file and the export form that
// carries a stable with its feeds to another user. A file read in full is written in both forms,
// each read back and written again: the two writes of each form must be the same bytes.
#include "fuzz_environment.h"
#include "fuzz_horses.h"

#include "horses/stable.h"

#include <memory>

namespace {

const QString StableFuzzRead = QStringLiteral("Store/Stable.xml");

// Reads the file into a new stable, which must read it in full.
std::unique_ptr<TStable> ReadStableBack(const QString &file)
{
    auto stable = std::make_unique<TStable>();
    RequireFuzz(bool(stable->LoadFromFile(file)), "the program's own stable file does not read in full");
    return stable;
}

void RequireStableFileRoundTrip(const TStable &stable)
{
    const FuzzEnvironment &environment = FuzzEnvironment::Get();
    const QString firstFile = environment.FilePath(QStringLiteral("Store/FirstStable.xml"));
    RequireFuzz(bool(stable.Savetofile(firstFile)), "the stable file could not be written");
    const std::unique_ptr<TStable> readBack = ReadStableBack(firstFile);
    const QString secondFile = environment.FilePath(QStringLiteral("Store/SecondStable.xml"));
    RequireFuzz(bool(readBack->Savetofile(secondFile)), "the stable read back could not be written");
    RequireSameWrite("stable file", FuzzFileBytes(firstFile), FuzzFileBytes(secondFile));
}

// The stable's export file, as its own writer makes it.
QByteArray StableExportBytes(const TStable &stable)
{
    RequireFuzz(bool(stable.SaveAsExportFile(true)), "the stable export could not be written");
    return FuzzFileBytes(stable.ExportImportFileName());
}

// The stable of the export file as another user receives it: the feeds it carries go to that
// user's own feeds, which hold none before.
std::unique_ptr<TStable> ReceiveStableExport(const QByteArray &exported)
{
    StartHorseInput();
    return ReadStableBack(FuzzEnvironment::Get().Write(QStringLiteral("Store/Received.xml"),
                                                       reinterpret_cast<const uint8_t *>(exported.constData()),
                                                       size_t(exported.size())));
}

// A stable file may hold lines of feeds that no collection knows: the export carries no copy of
// such a feed, and its receiver drops the line. The round trip starts from the stable as a
// receiver has it.
void RequireStableExportRoundTrip(const TStable &stable)
{
    const QByteArray first = StableExportBytes(*ReceiveStableExport(StableExportBytes(stable)));
    RequireSameWrite("stable export", first, StableExportBytes(*ReceiveStableExport(first)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StartHorseInput();
    const QString file = FuzzEnvironment::Get().Write(StableFuzzRead, data, size);
    TStable stable;
    if (!stable.LoadFromFile(file) || !TStable::IsXMLExportFile(file))
        return 0;
    RequireStableFileRoundTrip(stable);
    RequireStableExportRoundTrip(stable);
    return 0;
}
