/*
 * Prepares the feed state shared by the horse and stable harnesses and supplies the checks and
 * text summaries they compare. UseHorseSetUp extends the feed set-up once per process, while
 * StartHorseInput is meant for each input and clears what the one before left behind. The horse
 * round trip writes, imports and writes again, then hands both files to RequireSameWrite. A broken
 * rule goes to stderr and aborts, which the fuzzer reports as a crash.
 */
#include "fuzz_horses.h"

#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "foundation/clock.h"
#include "foundation/text_file.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool MakeHorseSetUp()
{
    UseFeedSetUp();
    // The shipped feeds, which the horses' feed lists name and the exchange forms copy.
    TFeedSystem &feeds = Nutrition().FeedSystem;
    // A file that loads but yields no feed is a failure as well: the feed lists of the horses
    // would name feeds that are not there.
    if (!feeds.GGlobalFeedCollection->LoadFromFileClearText(
            FuzzEnvironment::ResourcePath(QStringLiteral("GlobalFeedCollection.xml")), FuzzBrands(), false)
        || feeds.GGlobalFeedCollection->Count() == 0)
        std::abort();
    // Static, so that the clock outlives this call; it stands at noon on 15 June 2024.
    static FixedClock clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
    return true;
}

// Prints at most 400 bytes from the offset. The %s conversion also stops at a zero byte, so less
// is shown when the data holds one.
void PrintFromOffset(const char *label, const QByteArray &bytes, qsizetype from)
{
    std::fprintf(stderr, "%s (%lld bytes) from byte %lld:\n%.400s\n", label, static_cast<long long>(bytes.size()),
                 static_cast<long long>(from), bytes.mid(from, 400).constData());
}

} // namespace

void UseHorseSetUp()
{
    static const bool made = MakeHorseSetUp();
    (void)made;
}

void StartHorseInput()
{
    UseHorseSetUp();
    const FuzzEnvironment &environment = FuzzEnvironment::Get();
    for (const char *folder : {"My Documents", "Store"})
        QDir(environment.FilePath(QString::fromLatin1(folder))).removeRecursively();
    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
    // The merged collection was built from the user collection just replaced; without a new build
    // it would still reflect the feeds of the input before.
    feeds.BuildMergedFeedCollection();
}

QByteArray FuzzFileBytes(const QString &path)
{
    return LoadFileBytes(path).value_or(QByteArray());
}

void RequireSameWrite(const char *what, const QByteArray &first, const QByteArray &second)
{
    if (first == second)
        return;
    const qsizetype shorter = std::min(first.size(), second.size());
    // Ends at the first differing byte, or at the shorter length when one write is the beginning
    // of the other. The excerpts start 80 bytes earlier for context: a difference at byte 200
    // prints from 120, one at byte 30 from 0.
    qsizetype at = 0;
    while (at < shorter && first[at] == second[at])
        ++at;
    std::fprintf(stderr, "%s: the second write differs from the first\n", what);
    PrintFromOffset("first write", first, std::max<qsizetype>(0, at - 80));
    PrintFromOffset("second write", second, std::max<qsizetype>(0, at - 80));
    std::abort();
}

void RequireFuzz(bool condition, const char *message)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s\n", message);
    std::abort();
}

THorse &OnlyHorseOf(const TStable &stable)
{
    RequireFuzz(stable.HorseCollection.TotalCount() == 1, "the stable does not hold the one horse imported");
    // The count checked above is what makes begin() valid to dereference. The caller gets a
    // reference into the stable, not a copy, so the stable must stay alive while it is used.
    return *stable.HorseCollection.Horses().begin()->second;
}

// Lines with the IDs 7 and 12 give "7,12". A null list and a list without lines both give an empty
// text, so a comparison does not tell them apart.
QString FeedLinesText(const TFeedList *list)
{
    QStringList IDs;
    if (list)
        for (const auto &[ID, info] : list->Lines())
            IDs << QString::number(ID);
    return IDs.join(QLatin1Char(','));
}

QString OwnFeedsSummary()
{
    QStringList lines;
    for (const auto &[ID, feed] : Nutrition().FeedSystem.GUserFeedCollection->Feeds())
        lines << QStringLiteral("own feed %1 ").arg(ID) + feed->FeedName;
    return lines.join(QLatin1Char('\n'));
}

QString HorsesSummary(const TStable &stable)
{
    // The horses by name: the numbers a reading gives them are its own.
    QStringList horses;
    for (const auto &[ID, horse] : stable.HorseCollection.Horses())
        horses << QStringLiteral("  horse ") + horse->HorseName
                + (horse->IsArchived() ? QStringLiteral(" archived ") : QStringLiteral(" "))
                + FeedLinesText(horse->FeedList());
    // Sorted by text, so that two readings which number the same horses differently still give
    // equal summaries.
    horses.sort();
    return QStringLiteral("stable ") + stable.StableName() + QLatin1Char('\n') + horses.join(QLatin1Char('\n'));
}

QString StableSummary(const TStable &stable)
{
    return HorsesSummary(stable) + QStringLiteral("\n  stable feed list ") + FeedLinesText(stable.StableFeedList.get());
}

void RequireHorseFileRoundTrip(const THorse &horse, const QString &stableName)
{
    const FuzzEnvironment &environment = FuzzEnvironment::Get();
    const QString firstFile = environment.FilePath(QStringLiteral("Store/FirstHorse.xml"));
    RequireFuzz(bool(Savetofile(horse, firstFile)), "the horse file could not be written");
    // A fresh stable, so that the imported horse is the only one in it, as OnlyHorseOf requires
    // below.
    TStable stable(stableName);
    RequireFuzz(bool(stable.ImportHorse(firstFile)), "the program's own horse file does not import");
    const QString secondFile = environment.FilePath(QStringLiteral("Store/SecondHorse.xml"));
    RequireFuzz(bool(Savetofile(OnlyHorseOf(stable), secondFile)), "the horse read back could not be written");
    RequireSameWrite("horse file", FuzzFileBytes(firstFile), FuzzFileBytes(secondFile));
}
