// A user-data export file (VandrelUserDataExport: the export form of every stable, then the
// user's feed lists with the own feeds they carry), read whole as the restore reads it before it
// replaces anything. What must hold:
// - reading never changes the file nor the user's own feeds; a file refused is told why;
// - what was read, placed in a tree as the restore places it (the own-feeds list built of the own
//   feeds, the other feed lists under names free in it), is written as an export file, which reads whole again into the same stables, horses,
//   feed lists and own feeds; written again, it gives the same bytes.
#include "fuzz_environment.h"
#include "fuzz_horses.h"
#include "fuzz_user_tree.h"

#include "horses/dup_names.h"
#include "horses/stable.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "shell/user_data_export.h"
#include "shell/user_data_restore.h"

#include <QStringList>

#include <optional>

namespace {

// Reads the file as the restore does; the file and the user's own feeds must stay as they were.
std::optional<TParsedUserDataExport> ParseKeepingFile(const QString &file, const QByteArray &bytes)
{
    const TFeedCollection *ownFeeds = Nutrition().FeedSystem.GUserFeedCollection.get();
    const size_t ownFeedCount = ownFeeds->Feeds().size();
    QString why;
    std::optional<TParsedUserDataExport> parsed = ParseUserDataExport(file, &why);
    RequireFuzz(FuzzFileBytes(file) == bytes, "reading changed the user-data export file");
    RequireFuzz(Nutrition().FeedSystem.GUserFeedCollection.get() == ownFeeds
                    && ownFeeds->Feeds().size() == ownFeedCount,
                "reading a user-data export changed the user's own feeds");
    RequireFuzz(parsed || !why.isEmpty(), "a user-data export refused is not told why");
    return parsed;
}

// The name of the own-feeds list, which the restore builds from the user's own feeds instead of
// reading it.
const QString OwnFeedsListName = QStringLiteral("My feeds");

// The user read into the tree as the restore places it: the own feeds the export carried with the
// own-feeds list built of them, the other feed lists under names free in the tree, the stables.
void PlaceInTree(TParsedUserDataExport &parsed, TNavigationTree &tree)
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    for (const auto &[ID, feed] : parsed.UserFeeds->Feeds())
        feeds.GUserFeedCollection->AddFeed(ID, parsed.UserFeeds->GetFeedCopy(ID));
    feeds.BuildMergedFeedCollection();
    auto own = std::make_unique<TFeedList>();
    own->FeedListName = OwnFeedsListName;
    own->IsUserFeedList = true;
    own->RepresentUserFeedsInFeedCollection(feeds.GUserFeedCollection.get());
    tree.AddGlobalFeedlist(std::move(own));
    for (std::unique_ptr<TFeedList> &list : parsed.FeedLists) {
        if (list->FeedListName == OwnFeedsListName)
            continue;
        QStringList taken;
        tree.GetAllFeedListNames(taken);
        list->FeedListName = FirstFreeDupName(
            list->FeedListName, [&taken](const QString &name) { return taken.contains(name, Qt::CaseInsensitive); });
        tree.AddGlobalFeedlist(std::move(list));
    }
    for (std::unique_ptr<TStable> &stable : parsed.Stables)
        tree.AddStableToTVAll(std::move(stable));
}

// What the export must carry back: the stables with their horses and rations, the feed lists it
// carries with their lines, the own feeds.
QString UserSummary(const TNavigationTree &tree)
{
    QStringList lines;
    for (const TStable *stable : tree.StablesInNameOrder())
        lines << StableSummary(*stable);
    for (const QString &name : GetBackupedUserFeedListNames(tree))
        lines << QStringLiteral("list ") + name + QLatin1Char(' ') + FeedLinesText(tree.GetFeedList(name));
    lines << OwnFeedsSummary();
    return lines.join(QLatin1Char('\n'));
}

QByteArray ExportBytes(const TNavigationTree &tree)
{
    const QString file = FuzzEnvironment::Get().FilePath(QStringLiteral("Store/Written.xml"));
    RequireFuzz(bool(MakeExportBackupFile(tree, file)), "the user-data export could not be written");
    return FuzzFileBytes(file);
}

// The user's tree of what was read: what it must carry back, and the export the program writes of it.
struct TFirstExport
{
    QString summary;
    QByteArray written;
};

TFirstExport ExportOfParsed(TParsedUserDataExport &parsed)
{
    FuzzUserTree user(QStringLiteral("First"));
    PlaceInTree(parsed, user.tree);
    return {UserSummary(user.tree), ExportBytes(user.tree)};
}

// Another user, with no own feeds, reads the program's own export whole into a tree of its own,
// which must carry the same and write the same bytes.
void RequireExportReadBack(const TFirstExport &first)
{
    StartHorseInput();
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Store/Received.xml"),
                                                      reinterpret_cast<const uint8_t *>(first.written.constData()),
                                                      size_t(first.written.size()));
    std::optional<TParsedUserDataExport> parsed = ParseKeepingFile(file, first.written);
    RequireFuzz(parsed.has_value(), "the program's own user-data export does not read whole");
    FuzzUserTree user(QStringLiteral("Second"));
    PlaceInTree(*parsed, user.tree);
    RequireSameWrite("stables, horses, feed lists and own feeds read back", first.summary.toUtf8(),
                     UserSummary(user.tree).toUtf8());
    RequireSameWrite("user-data export", first.written, ExportBytes(user.tree));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseTreeFuzzApplication();
    StartHorseInput();
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Store/Export.xml"), data, size);
    std::optional<TParsedUserDataExport> parsed = ParseKeepingFile(file, FuzzBytes(data, size));
    if (parsed)
        RequireExportReadBack(ExportOfParsed(*parsed));
    return 0;
}
