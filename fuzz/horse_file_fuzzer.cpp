// A horse file as the horse import of a stable reads it: the horse's own file and the exchange
// file that carries a horse with its feeds (and the user's picture of it) to another user. A horse
// imported is written in both forms, each imported back and written again: the two writes of each
// form must be the same bytes.
#include "fuzz_environment.h"
#include "fuzz_horses.h"

#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"

#include <memory>

namespace {

const QString HorseFuzzStableName = QStringLiteral("Fuzz stable");

// The horse's exchange file, as its own writer makes it.
QByteArray HorseExchangeBytes(THorse &horse)
{
    RequireFuzz(bool(SaveAsExportFile(horse, true)), "the horse exchange file could not be written");
    return FuzzFileBytes(ExportImportFileName(horse));
}

// The horse of the exchange file as another user receives it: the feeds and the picture it
// carries go to that user's own, who holds none before.
THorse &ReceiveHorseExchange(const QByteArray &exchange, TStable &stable)
{
    StartHorseInput();
    const QString received =
        FuzzEnvironment::Get().Write(QStringLiteral("Store/Received.xml"),
                                     reinterpret_cast<const uint8_t *>(exchange.constData()), size_t(exchange.size()));
    RequireFuzz(bool(stable.ImportHorse(received)), "the program's own horse exchange file does not import");
    return OnlyHorseOf(stable);
}

// A horse file may hold lines of feeds that no collection knows: the exchange file carries no copy
// of such a feed, and its receiver drops the line. The round trip starts from the horse as a
// receiver has it.
void RequireHorseExchangeRoundTrip(THorse &horse)
{
    TStable firstReceiver(HorseFuzzStableName);
    THorse &received = ReceiveHorseExchange(HorseExchangeBytes(horse), firstReceiver);
    const QByteArray first = HorseExchangeBytes(received);
    TStable secondReceiver(HorseFuzzStableName);
    RequireSameWrite("horse exchange file", first, HorseExchangeBytes(ReceiveHorseExchange(first, secondReceiver)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StartHorseInput();
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Store/Horse.xml"), data, size);
    TStable stable(HorseFuzzStableName);
    if (!stable.ImportHorse(file))
        return 0;
    THorse &horse = OnlyHorseOf(stable);
    RequireHorseFileRoundTrip(horse, HorseFuzzStableName);
    RequireHorseExchangeRoundTrip(horse);
    return 0;
}
