// A stable-collection file (StableExportCollection holding the export form of several stables with
// the feeds they name), read as the import of several stables reads it. What must hold:
// - reading never changes the file; a file that does not parse or is no collection gives no
//   stable and a failure, and adds no feed to the user's own;
// - the stables read are written as a collection file, which another user, with no own feeds,
//   reads whole into as many stables; from there on the file settles: written and read again by
//   yet another user, it gives the same stables with the same horses and rations and the same own
//   feeds, each stable feed list keeps its lines (the export form adds the feeds in use it lacks),
//   and that user's write of the stables is byte for byte the one before.
#include "fuzz_environment.h"
#include "fuzz_horses.h"

#include "horses/stable.h"
#include "horses/stable_collection.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QStringList>

#include <vector>

namespace {

// What a receiver must get back of the collection: each stable with its horses and their rations,
// and the user's own feeds.
QString CollectionSummary(const TStableCollection &collection)
{
    QStringList lines;
    for (const auto &stable : collection.Stables())
        lines << HorsesSummary(*stable);
    lines << OwnFeedsSummary();
    return lines.join(QLatin1Char('\n'));
}

// The export form's stable feed list holds the sender's lines and adds the feeds in use it lacks:
// every line of each stable sent comes back.
void RequireStableFeedListsKept(const TStableCollection &sent, const TStableCollection &received)
{
    for (size_t at = 0; at < sent.Stables().size(); ++at) {
        const TFeedList *before = sent.Stables()[at]->StableFeedList.get();
        const TFeedList *after = received.Stables()[at]->StableFeedList.get();
        if (!before)
            continue;
        RequireFuzz(after != nullptr, "a stable feed list was not received");
        for (const auto &[ID, info] : before->Lines())
            RequireFuzz(after->Lines().count(ID) == 1, "a line of a stable feed list was not received");
    }
}

// The collection file the program writes of the stables read.
QByteArray CollectionExportBytes(const TStableCollection &collection)
{
    std::vector<const TStable *> stables;
    for (const auto &stable : collection.Stables())
        stables.push_back(stable.get());
    const QString file = FuzzEnvironment::Get().FilePath(QStringLiteral("Store/Written.xml"));
    RequireFuzz(bool(TStableCollection::SaveExportFile(stables, file)), "the stable collection could not be written");
    return FuzzFileBytes(file);
}

// Another user, with no own feeds, reads the program's own file: it must read whole.
void ReceiveCollection(const QByteArray &written, TStableCollection &received)
{
    StartHorseInput();
    const QString file =
        FuzzEnvironment::Get().Write(QStringLiteral("Store/Received.xml"),
                                     reinterpret_cast<const uint8_t *>(written.constData()), size_t(written.size()));
    RequireFuzz(bool(received.LoadFromExportFile(file)), "the program's own stable collection does not read whole");
}

void RequireSameSummary(const QString &first, const QString &second)
{
    RequireSameWrite("stables, horses and own feeds received", first.toUtf8(), second.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StartHorseInput();
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Store/Collection.xml"), data, size);
    TStableCollection collection;
    const bool read = bool(collection.LoadFromExportFile(file));
    RequireFuzz(FuzzFileBytes(file) == FuzzBytes(data, size), "reading changed the stable collection file");
    if (!TStableCollection::IsXMLExportFile(file)) {
        RequireFuzz(!read && collection.TotalCount() == 0
                        && Nutrition().FeedSystem.GUserFeedCollection->Feeds().empty(),
                    "a file that is no stable collection gave stables or own feeds");
        return 0;
    }
    if (collection.TotalCount() == 0)
        return 0;
    // A collection file may hold ration lines of feeds that no collection knows: the export carries
    // no copy of such a feed, and its receiver drops the line. The round trip starts from the
    // stables as a receiver has them.
    TStableCollection sent;
    ReceiveCollection(CollectionExportBytes(collection), sent);
    RequireFuzz(sent.TotalCount() == collection.TotalCount(), "a stable of the collection was not received");
    const QString summary = CollectionSummary(sent);
    const QByteArray first = CollectionExportBytes(sent);
    TStableCollection received;
    ReceiveCollection(first, received);
    RequireSameSummary(summary, CollectionSummary(received));
    RequireStableFeedListsKept(sent, received);
    RequireSameWrite("stable collection", first, CollectionExportBytes(received));
    return 0;
}
