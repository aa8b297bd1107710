#include "start_of_work_fixture.h"

#include "foundation/clock.h"
#include "foundation/message_runs.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "horses/horse.h"
#include "horses/horse_groups.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "shell/user_data_export.h"
#include "shell/user_data_restore.h"
#include "shell/user_data_store.h"
#include "support/fake_progress.h"
#include "support/file_fault_injection.h"
#include "support/scoped_locale.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <vector>

namespace {

const QDateTime RestoreNow(QDate(2023, 1, 1), QTime(12, 0));

void WriteRestoreBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A user of two stables with own feeds, a list of the user's own and a ration holding an own feed;
// the restore replaces it with what an export of it held.
class UserDataRestoreTest : public StartOfWorkTest
{
protected:
    void SetUp() override
    {
        boot(false);
        WriteUser();
        ASSERT_TRUE(work->StartMainForm());
        TFeedSystem &feeds = Nutrition().FeedSystem;
        ASSERT_NE(feeds.GUserFeedCollection, nullptr);
        // The rations of the generated user name the web-service feeds 100 to 102.
        for (int ID = 100; ID <= 102; ++ID) {
            auto feed = std::make_shared<TFeed>();
            feed->FeedName = QStringLiteral("Service feed %1").arg(ID);
            feed->DryMatter = 87.0;
            feed->VarnokID = ID;
            feeds.GGlobalFeedCollection->AddFeed(ID, feed);
        }
        feeds.BuildMergedFeedCollection();
        oatMash = makeOwnFeed(QStringLiteral("Oat mash <home>"), 88.0);
        beetPulp = makeOwnFeed(QStringLiteral("Beet & pulp"), 90.0);
        ASSERT_TRUE(feeds.SaveUserFeedsAndRefresh());
        myFeeds()->RepresentUserFeedsInFeedCollection(feeds.GUserFeedCollection.get());
        winter = work->Tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Winter")));
        winter->Add(oatMash, TFeedInfo(2.0, 1.5));
        winter->Add(beetPulp, TFeedInfo(0.5, 0.7));
        ASSERT_TRUE(winter->SaveToFile(winter->FeedListFileName()));
        TStable *first = work->Tree().Stables().front();
        first->ActiveHorses().front()->FeedList()->Add(oatMash, TFeedInfo(1.0, 1.5));
        // The stable feed list holds a feed no horse eats: the backup keeps it all the same.
        first->StableFeedList->Add(101, TFeedInfo(0.0, 2.5));
        exportFile = TPreferences::TempFolder() + QStringLiteral("UserBackup.xml");
    }

    int makeOwnFeed(const QString &name, double dryMatter)
    {
        TFeedSystem &feeds = Nutrition().FeedSystem;
        auto feed = std::make_shared<TFeed>();
        feed->FeedName = name;
        feed->FeedSource = TFeedSource::ownersource;
        feed->DryMatter = dryMatter;
        feed->VarnokID = feeds.GUserFeedCollection->GetFirstFreeUserFeedID();
        feeds.GUserFeedCollection->AddFeed(feed->VarnokID, feed);
        return feed->VarnokID;
    }

    TFeedList *myFeeds() const
    {
        QStringList names;
        work->Tree().GetAllFeedListNames(names);
        for (const QString &name : names)
            if (TFeedList *list = work->Tree().GetFeedList(name); list && list->IsUserFeedList)
                return list;
        return nullptr;
    }

    TRestoreHooks hooks()
    {
        TRestoreHooks hooks;
        hooks.MyFeedsListName = myFeeds()->FeedListName;
        hooks.CloseObjectWindows = [this] {
            ++windowsClosed;
            return true;
        };
        hooks.BootFeedListNodes = [this] {
            pausesDuringSwap = shell.State.AutosavePauses;
            work->BootFeedListNodes();
        };
        hooks.StablesDocument = [this](const TFileBytesSink &write) {
            return work->Store().ProduceStablesDocument(write);
        };
        return hooks;
    }

    // "UserData.xml" and the user's feed file as the next write makes them.
    QByteArray writtenUserData()
    {
        EXPECT_TRUE(work->Store().SaveStablesXML());
        return ReadAll(work->Store().UserDataFile());
    }
    QByteArray writtenUserFeeds()
    {
        EXPECT_TRUE(Nutrition().FeedSystem.SaveUserFeedsAtShutDown());
        return ReadAll(TFeedSystem::UserFeedFileName());
    }

    // Renames a horse, adds a stable, deletes one, edits an own feed and the user's list.
    void changeEverything()
    {
        TNavigationTree &tree = work->Tree();
        TStable *first = tree.Stables().front();
        THorse *horse = first->ActiveHorses().front();
        horse->HorseName = QStringLiteral("Renamed horse");
        tree.PlaceHorseNode(*first, *horse);
        tree.DeleteStableNode(tree.FindStableNode(tree.Stables().back()->StableName()));
        tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Added later")));
        TFeedSystem &feeds = Nutrition().FeedSystem;
        feeds.GUserFeedCollection->GetFeed(oatMash)->FeedName = QStringLiteral("Oat mash, edited");
        ASSERT_TRUE(feeds.SaveUserFeedsAndRefresh());
        winter->Add(beetPulp, TFeedInfo(3.0, 0.7));
        winter->RemoveInfo(oatMash);
    }

    QStringList backupFolders() const
    {
        return QDir(TPreferences::DefaultBackupFolder()).entryList({QStringLiteral("BeforeRestore_*")}, QDir::Dirs);
    }

    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    FixedClock clock{RestoreNow};
    int oatMash = 0;
    int beetPulp = 0;
    TFeedList *winter = nullptr;
    QString exportFile;
    int windowsClosed = 0;
    int pausesDuringSwap = -1;
};

TEST_F(UserDataRestoreTest, BringsBackTheExportedStateByteForByteAndKeepsWhatItReplaced)
{
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const QByteArray userDataAtExport = writtenUserData();
    const QByteArray userFeedsAtExport = writtenUserFeeds();

    changeEverything();
    const QByteArray userDataChanged = writtenUserData();
    const QByteArray userFeedsChanged = writtenUserFeeds();
    ASSERT_NE(userDataChanged, userDataAtExport);
    ASSERT_NE(userFeedsChanged, userFeedsAtExport);

    const TRestoreResult result =
        LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), /*deleteFile=*/false);

    ASSERT_TRUE(result.Restored);
    const QByteArray restoredUserData = writtenUserData();
    EXPECT_EQ(restoredUserData, userDataAtExport);
    EXPECT_EQ(writtenUserFeeds(), userFeedsAtExport);
    // The own feeds keep their IDs, so the rebuilt list of the user still finds them.
    EXPECT_TRUE(Nutrition().FeedSystem.GUserFeedCollection->HasFeed(oatMash));
    EXPECT_EQ(Nutrition().FeedSystem.GUserFeedCollection->GetFeed(oatMash)->FeedName,
              QStringLiteral("Oat mash <home>"));
    // The user's list comes back beside the one rebuilt from its file, under a name of its own.
    const TFeedList *restored = work->Tree().GetFeedList(QStringLiteral("Winter_Backup05_03_2022"));
    ASSERT_NE(restored, nullptr);
    EXPECT_FALSE(restored->IsGuarantyFeedList);
    EXPECT_NE(restored->GetInfo(oatMash), nullptr);
    EXPECT_TRUE(QFile::exists(restored->FeedListFileName()));
    EXPECT_NE(work->Tree().GetFeedList(QStringLiteral("Winter")), nullptr);
    // What was replaced lies in a folder of its own.
    ASSERT_FALSE(result.ReplacedFolder.isEmpty());
    EXPECT_EQ(ReadAll(result.ReplacedFolder + QStringLiteral("UserData.xml")), userDataChanged);
    EXPECT_TRUE(ReadAll(result.ReplacedFolder + QStringLiteral("UserFeedCollection.xml")).contains("Oat mash, edited"));
    EXPECT_EQ(windowsClosed, 1);
    EXPECT_GT(pausesDuringSwap, 0) << "the autosave is paused while the tree is swapped";
    EXPECT_EQ(shell.State.AutosavePauses, 0);
    EXPECT_TRUE(QFile::exists(exportFile)) << "a file the user picked stays";
}

// A web-service feed withdrawn since it was fed is in no collection: the export cannot carry it,
// yet the ration keeps its line, with amount and price, as the next start would read it.
TEST_F(UserDataRestoreTest, KeepsARationLineWhoseFeedIsInNoCollection)
{
    const int withdrawn = 4711;
    ASSERT_EQ(TFeedList::GetFeed(withdrawn), nullptr);
    TStable *stable = work->Tree().Stables().front();
    const QString stableName = stable->StableName();
    THorse *horse = stable->ActiveHorses().front();
    const QString horseName = horse->HorseName;
    ASSERT_TRUE(horse->FeedList()->Add(withdrawn, TFeedInfo(2.5, 1.25)));
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const QByteArray userDataAtExport = writtenUserData();

    ASSERT_TRUE(LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), false).Restored);

    const TFeedInfo *line = nullptr;
    for (const TStable *restored : work->Tree().Stables())
        if (restored->StableName() == stableName)
            for (const THorse *restoredHorse : restored->ActiveHorses())
                if (restoredHorse->HorseName == horseName)
                    line = restoredHorse->FeedList()->GetInfo(withdrawn);
    ASSERT_NE(line, nullptr) << "the line of the missing feed was lost";
    EXPECT_DOUBLE_EQ(line->Price(), 2.5);
    EXPECT_DOUBLE_EQ(line->Kilo(), 1.25);
    EXPECT_EQ(writtenUserData(), userDataAtExport);
}

// End tags in a comment, a text and a CDATA section of a sound export, where a quick look for an
// element's end would take them for it: the restore reads the file all the same, as it stands.
TEST_F(UserDataRestoreTest, EndTagsInCommentsAndTextsDoNotEndAnElement)
{
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const QByteArray userDataAtExport = writtenUserData();
    QByteArray bytes = ReadAll(exportFile);
    const qsizetype stable = bytes.indexOf("<Stable>");
    const qsizetype collection = bytes.indexOf("<StableExportCollection>");
    ASSERT_GT(stable, 0);
    ASSERT_GT(collection, 0);
    bytes.insert(stable + 8, "<!-- </Stable> --><![CDATA[</Stable>]]>");
    bytes.insert(collection, "<!-- </StableExportCollection> --><Note>&lt;/FeedListExport&gt;</Note>");
    WriteRestoreBytes(exportFile, bytes);
    changeEverything();

    ASSERT_TRUE(LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), false).Restored);

    EXPECT_EQ(writtenUserData(), userDataAtExport);
}

TEST_F(UserDataRestoreTest, ASecondRestoreKeepsTheFirstReplacedStateAndItsLists)
{
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const TRestoreResult first = LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), false);
    const TRestoreResult second = LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), false);
    ASSERT_TRUE(first.Restored);
    ASSERT_TRUE(second.Restored);
    EXPECT_NE(first.ReplacedFolder, second.ReplacedFolder);
    EXPECT_EQ(backupFolders().size(), 2);
    EXPECT_NE(work->Tree().GetFeedList(QStringLiteral("Winter_Backup05_03_2022 -Dup")), nullptr);
}

// The horses of both stables eat an own feed that the export's lists carry under another name
// only: the first stable's reading adds it to the own feeds, and the second stable, read after it,
// finds it there, so both rations name the one feed added.
TEST_F(UserDataRestoreTest, AnOwnFeedOnlyTheRationsCarryIsAddedOnceForAllStables)
{
    const int haylage = makeOwnFeed(QStringLiteral("Haylage"), 55.0);
    ASSERT_TRUE(Nutrition().FeedSystem.SaveUserFeedsAndRefresh());
    QStringList stableNames;
    for (TStable *stable : work->Tree().Stables()) {
        ASSERT_TRUE(stable->ActiveHorses().front()->FeedList()->Add(haylage, TFeedInfo(1.0, 3.0)));
        stableNames << stable->StableName();
    }
    ASSERT_GE(stableNames.size(), 2);
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    QByteArray bytes = ReadAll(exportFile);
    const qsizetype stables = bytes.indexOf("<StableExportCollection");
    ASSERT_GT(stables, 0);
    QByteArray lists = bytes.left(stables);
    lists.replace("<FeedName>Haylage</FeedName>", "<FeedName>Haylage, other</FeedName>");
    WriteRestoreBytes(exportFile, lists + bytes.mid(stables));

    ASSERT_TRUE(LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), false).Restored);

    std::vector<int> added;
    for (const auto &[ID, feed] : Nutrition().FeedSystem.GUserFeedCollection->Feeds())
        if (feed->FeedName == QStringLiteral("Haylage"))
            added.push_back(ID);
    ASSERT_EQ(added.size(), 1u) << "the feed the rations carry is added once";
    QStringList restoredStables;
    for (const TStable *stable : work->Tree().Stables()) {
        restoredStables << stable->StableName();
        const THorse *horse = stable->ActiveHorses().front();
        const TFeedInfo *line = horse->FeedList()->GetInfo(added.front());
        ASSERT_NE(line, nullptr) << stable->StableName().toStdString() << " lost the feed's line";
        EXPECT_DOUBLE_EQ(line->Kilo(), 3.0);
    }
    EXPECT_EQ(restoredStables, stableNames);
}

// An export whose first stable's rations add an own feed, so that the stables are read in turn, and
// whose first stable bears one horse name twice: reading it tells the user of a renaming. The
// stables' part of the file may be changed before the restore.
struct ExportReadInTurn
{
    const char *name;
    std::function<QByteArray(const QByteArray &stables)> change;
};

class RestoreOfAnExportReadInTurn : public UserDataRestoreTest, public ::testing::WithParamInterface<ExportReadInTurn>
{
};

TEST_P(RestoreOfAnExportReadInTurn, TellsEachMessageOnce)
{
    const int haylage = makeOwnFeed(QStringLiteral("Haylage"), 55.0);
    ASSERT_TRUE(Nutrition().FeedSystem.SaveUserFeedsAndRefresh());
    for (TStable *stable : work->Tree().Stables())
        ASSERT_TRUE(stable->ActiveHorses().front()->FeedList()->Add(haylage, TFeedInfo(1.0, 3.0)));
    const std::vector<THorse *> horses = work->Tree().Stables().front()->ActiveHorses();
    ASSERT_GE(horses.size(), 2u);
    const QString twice = horses[0]->HorseName;
    horses[1]->HorseName = twice;
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const QByteArray bytes = ReadAll(exportFile);
    const qsizetype stables = bytes.indexOf("<StableExportCollection");
    ASSERT_GT(stables, 0);
    QByteArray lists = bytes.left(stables);
    lists.replace("<FeedName>Haylage</FeedName>", "<FeedName>Haylage, other</FeedName>");
    const QByteArray changed = GetParam().change(bytes.mid(stables));
    ASSERT_FALSE(changed.isEmpty());
    WriteRestoreBytes(exportFile, lists + changed);
    prompter.clearMessages();

    ASSERT_TRUE(LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), false).Restored);

    const QString renaming = QLatin1Char('"') + twice + QStringLiteral("\" -> \"");
    int told = 0;
    for (const QString &message : prompter.messages())
        told += message.contains(renaming) ? 1 : 0;
    EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreOfAnExportReadInTurn,
    ::testing::Values(ExportReadInTurn{"as_exported", [](const QByteArray &stables) { return stables; }},
                      // A later stable's part does not parse by itself: the whole document is read.
                      ExportReadInTurn{"read_again_as_a_whole",
                                       [](const QByteArray &stables) {
                                           QByteArray changed = stables;
                                           const qsizetype second =
                                               changed.indexOf("<Stable>", changed.indexOf("<Stable>") + 1);
                                           return second < 0 ? QByteArray()
                                                             : changed.insert(second + 8, "<!-- </Stable> -->");
                                       }}),
    [](const ::testing::TestParamInfo<ExportReadInTurn> &info) { return std::string(info.param.name); });

struct DamagedExport
{
    const char *name;
    std::function<QByteArray(const QByteArray &)> damage;
    // Part of the reason the user is told.
    const char *why;
};

// The export with an element that does not parse put before the first marker; empty without it.
std::function<QByteArray(const QByteArray &)> BrokenElementBefore(const char *marker)
{
    return [marker](const QByteArray &bytes) {
        QByteArray damaged = bytes;
        const qsizetype at = damaged.indexOf(marker);
        return at < 0 ? QByteArray() : damaged.insert(at, "<Note><b></Note>");
    };
}

class RestoreOfADamagedExport : public UserDataRestoreTest, public ::testing::WithParamInterface<DamagedExport>
{
};

TEST_P(RestoreOfADamagedExport, ChangesNothing)
{
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    changeEverything();
    const QByteArray userDataChanged = writtenUserData();
    const QByteArray userFeedsChanged = writtenUserFeeds();
    QStringList listsBefore;
    work->Tree().GetAllFeedListNames(listsBefore);
    WriteRestoreBytes(exportFile, GetParam().damage(ReadAll(exportFile)));

    const TRestoreResult result =
        LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), /*deleteFile=*/true);

    EXPECT_FALSE(result.Restored);
    EXPECT_TRUE(prompter.toldUser(exportFile));
    EXPECT_TRUE(prompter.toldUser(QString::fromLatin1(GetParam().why)));
    EXPECT_EQ(writtenUserData(), userDataChanged);
    EXPECT_EQ(writtenUserFeeds(), userFeedsChanged);
    QStringList listsAfter;
    work->Tree().GetAllFeedListNames(listsAfter);
    EXPECT_EQ(listsAfter, listsBefore);
    EXPECT_EQ(Nutrition().FeedSystem.GUserFeedCollection->GetFeed(oatMash)->FeedName,
              QStringLiteral("Oat mash, edited"));
    EXPECT_TRUE(backupFolders().isEmpty());
    EXPECT_EQ(windowsClosed, 0);
    EXPECT_EQ(shell.State.AutosavePauses, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreOfADamagedExport,
    ::testing::Values(
        DamagedExport{"truncated", [](const QByteArray &bytes) { return bytes.left(bytes.size() / 2); }, ""},
        DamagedExport{"foreign",
                      [](const QByteArray &) { return QByteArray("<?xml version=\"1.0\"?>\r\n<StableCollection/>"); },
                      "VandrelUserDataExport"},
        DamagedExport{
            "no_stable_collection",
            [](const QByteArray &) { return QByteArray("<?xml version=\"1.0\"?>\r\n<VandrelUserDataExport/>"); },
            "StableExportCollection"},
        // Well-formed, but a line of the user's list has lost its feed ID.
        DamagedExport{"damaged_list_line",
                      [](const QByteArray &bytes) {
                          QByteArray damaged = bytes;
                          const qsizetype list = damaged.lastIndexOf("<FeedListExport>");
                          const qsizetype at = damaged.indexOf("<FeedID>", list);
                          return at < 0 ? QByteArray() : damaged.insert(at + 8, "x");
                      },
                      "Winter: "},
        // Well-formed, but the second stable's horses cannot be read.
        DamagedExport{"damaged_stable",
                      [](const QByteArray &bytes) {
                          QByteArray damaged = bytes;
                          const qsizetype second = damaged.indexOf("<Stable>", damaged.indexOf("<Stable>") + 1);
                          const qsizetype at = damaged.indexOf("<HorseCollection>", second);
                          return at < 0 ? QByteArray()
                                        : damaged.replace(at, 17, "<HorseCollection><Horse><Nonsense/></Horse>");
                      },
                      ": not read: "},
        // Well-formed but for an element beside the stables, which the restore does not read.
        DamagedExport{"damaged_element_beside_the_stables", BrokenElementBefore("<Stable>"), ""},
        DamagedExport{"damaged_element_beside_the_lists", BrokenElementBefore("<StableExportCollection"), ""}),
    [](const ::testing::TestParamInfo<DamagedExport> &info) { return std::string(info.param.name); });

// A stable of 28 damaged horses, one of them a group's horse: the restore is cancelled and tells so
// in one message, which shows the first few horses' damage and counts them all, not in a message each.
TEST_F(UserDataRestoreTest, ManyDamagedHorsesAreToldInTheOneMessageOfTheOutcome)
{
    TStable *first = work->Tree().Stables().front();
    auto group = std::make_unique<THorseGroup>(QStringLiteral("Paddock"));
    group->AddActivity(group->NewActivity(QStringLiteral("Grazing")));
    first->HorseGroups.AddGroup(std::move(group));
    // The groups' horses are horses of the stable's too.
    int groupHorses = 0;
    for (int index = 0; index < first->HorseGroups.Count(); ++index)
        groupHorses += first->HorseGroups.GetHorseGroup(index)->ActivityCount();
    for (int i = 0; first->HorseCollection.TotalCount() + groupHorses < 28; ++i)
        first->AddHorse(THorse::Create(QStringLiteral("Damaged %1").arg(i)));
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    // The creation date goes from every horse of that stable.
    QString text = QString::fromUtf8(ReadAll(exportFile));
    const qsizetype damaged = text.indexOf(QString::fromLatin1(QByteArray("Damaged 0").toBase64()));
    ASSERT_GT(damaged, 0);
    const qsizetype start = text.lastIndexOf(QStringLiteral("<Stable>"), damaged);
    const qsizetype end = text.indexOf(QStringLiteral("</Stable>"), damaged);
    ASSERT_TRUE(start >= 0 && end > damaged);
    QString stable = text.mid(start, end - start);
    stable.remove(QRegularExpression(QStringLiteral("<CreatedDate>[^<]*</CreatedDate>")));
    WriteRestoreBytes(exportFile, (text.left(start) + stable + text.mid(end)).toUtf8());
    prompter.clearMessages();

    EXPECT_FALSE(LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), false).Restored);

    const std::vector<QString> &told = prompter.messages();
    ASSERT_EQ(told.size(), 1u) << QStringList(told.begin(), told.end()).join(u'|').toStdString();
    const QString &message = told.front();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(exportFile))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(": not read: 28: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(": 28\r\n\r\n"))) << message.toStdString();
    EXPECT_EQ(message.count(QStringLiteral("missing element CreatedDate")), MessagesShownOfARun);
    EXPECT_EQ(windowsClosed, 0);
}

// The state a restore would replace cannot be written aside (a full disk): the restore is cancelled
// and says that a save failed, not that the export file is bad.
TEST_F(UserDataRestoreTest, AStateThatCannotBeSetAsideCancelsAndSaysWhichSaveFailed)
{
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    changeEverything();
    const QByteArray userDataChanged = writtenUserData();
    TRestoreResult result;
    {
        const FileFaultInjection fullDisk(0);
        result = LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), /*deleteFile=*/false);
        ASSERT_TRUE(fullDisk.failed());
    }
    EXPECT_FALSE(result.Restored);
    ASSERT_EQ(prompter.messages().size(), 1u);
    const QString told = prompter.messages().front();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Install backup: cancelled"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Could not save")));
    EXPECT_TRUE(told.contains(QStringLiteral("UserData.xml: No space left on device")));
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(exportFile)));
    EXPECT_FALSE(told.contains(QStringLiteral("Illegal"))) << "the export file is sound";
    EXPECT_EQ(writtenUserData(), userDataChanged);
    EXPECT_EQ(windowsClosed, 0);
}

// A save of the restore's own feeds or of a restored list fails: the restore has taken place, and
// its one message says which file could not be saved instead of "completed!".
TEST_F(UserDataRestoreTest, ASaveThatFailsDuringTheRestoreIsToldInsteadOfCompleted)
{
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const struct
    {
        const char *what;
        QString file;
    } cases[] = {
        {"restored list", TPreferences::FeedsFolder() + QStringLiteral("Winter_Backup05_03_2022.xml")},
        {"own feeds", TFeedSystem::UserFeedFileName()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        prompter.clearMessages();
        QStringList failed;
        const TFileFaultCheck before = SetFileFaultCheck([&](TFileStep, const QString &fileName) {
            if (QFileInfo(fileName).fileName().compare(QFileInfo(c.file).fileName(), Qt::CaseInsensitive) != 0
                || fileName.contains(QStringLiteral("BeforeRestore_")))
                return OperationResult::success();
            failed << fileName;
            return OperationResult::failure(QStringLiteral("No space left on device"));
        });
        const TRestoreResult result =
            LoadVarnokBackupFile(work->Tree(), exportFile, QDate(2022, 3, 5), hooks(), /*deleteFile=*/false);
        SetFileFaultCheck(before);

        ASSERT_FALSE(failed.isEmpty()) << "the file was not saved at all";
        EXPECT_TRUE(result.Restored);
        ASSERT_EQ(prompter.messages().size(), 1u) << "each failure is told once, in the restore's message";
        const QString told = prompter.messages().front();
        EXPECT_FALSE(told.contains(QStringLiteral("completed"), Qt::CaseInsensitive)) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Could not save")));
        EXPECT_TRUE(
            told.contains(QDir::toNativeSeparators(failed.front()) + QStringLiteral(": No space left on device")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(result.ReplacedFolder)) << "where the replaced data went";
    }
}

TEST_F(UserDataRestoreTest, AMissingFileIsToldAndChangesNothing)
{
    const QString missing = TPreferences::TempFolder() + QStringLiteral("nothing.xml");
    EXPECT_FALSE(LoadVarnokBackupFile(work->Tree(), missing, QDate(2022, 3, 5), hooks(), true).Restored);
    EXPECT_TRUE(prompter.toldUser(missing));
    EXPECT_TRUE(backupFolders().isEmpty());
}

// The progress window shows each step of a restore, its bar counting what is done, and goes before
// the outcome is told; so it does when the file cannot be read.
TEST_F(UserDataRestoreTest, ShowsItsStepsInTheProgressWindowAndHidesItBeforeTheOutcome)
{
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const QString damaged = TPreferences::TempFolder() + QStringLiteral("damaged.xml");
    WriteRestoreBytes(damaged, "<VandrelUserDataExport><StableExportCollection><Stable>");
    for (const QString &file : {exportFile, damaged}) {
        SCOPED_TRACE(file.toStdString());
        FakeProgress progress;
        context.progress = &progress;
        const TRestoreResult result = LoadVarnokBackupFile(work->Tree(), file, QDate(2022, 3, 5), hooks(), false);
        context.progress = nullptr;
        EXPECT_EQ(progress.captions, QStringList{QStringLiteral("Install backup")});
        ASSERT_FALSE(progress.tasks.isEmpty());
        EXPECT_EQ(progress.tasks.front(), QStringLiteral("Reading: ") + file);
        EXPECT_FALSE(progress.visible) << "hidden before the outcome is told";
        if (file == exportFile) {
            ASSERT_TRUE(result.Restored);
            EXPECT_EQ(
                progress.tasks,
                (QStringList{QStringLiteral("Reading: ") + file,
                             QStringLiteral("Data backup: ") + result.ReplacedFolder, QStringLiteral("Stables: 2")}));
            // The replaced document's head, its two stables and its tail were written aside.
            EXPECT_EQ(progress.maximum, 4);
            EXPECT_EQ(progress.position, 4);
        } else {
            EXPECT_FALSE(result.Restored);
            EXPECT_EQ(progress.tasks.size(), 1);
        }
    }
}

TEST(RestoredFeedListName, CarriesTheBackupDateInTheShortFormWithoutSlashesAndWithTheWholeYear)
{
    {
        ScopedLocale british(QLocale(QLocale::English, QLocale::UnitedKingdom));
        EXPECT_EQ(RestoredFeedListName(QStringLiteral("Hay"), QDate(2022, 3, 5)),
                  QStringLiteral("Hay_Backup05_03_2022"));
    }
    {
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(RestoredFeedListName(QStringLiteral("Hay"), QDate(2022, 3, 5)),
                  QStringLiteral("Hay_Backup05.03.2022"));
    }
}

} // namespace

namespace {

// A restore pauses the autosave; a tick that comes meanwhile writes nothing, and the next one
// after the pause does.
TEST_F(UserDataRestoreTest, AnAutosaveTickDuringAPauseIsLeftOut)
{
    const int saves = work->Store().NoSaves;
    {
        const AutosavePause pause(&shell.State);
        ASSERT_TRUE(QMetaObject::invokeMethod(&work->AutosaveTimer(), "timeout", Qt::DirectConnection));
        EXPECT_EQ(work->Store().NoSaves, saves);
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(&work->AutosaveTimer(), "timeout", Qt::DirectConnection));
    EXPECT_EQ(work->Store().NoSaves, saves + 1);
}

} // namespace

// The export's bytes as the export writer has always made them, for a user whose horses and stables
// share their feeds: many horses naming one feed must still each carry it, element for element.
TEST_F(UserDataRestoreTest, ExportBytesMatchTheKeptExport)
{
    for (TStable *stable : work->Tree().Stables()) {
        for (THorse *horse : stable->ActiveHorses()) {
            horse->FeedList()->Add(beetPulp, TFeedInfo(0.5, 0.7));
            horse->FeedList()->Add(100, TFeedInfo(2.0, 0.4));
        }
        stable->StableFeedList->Add(beetPulp, TFeedInfo(0.0, 0.7));
    }
    ASSERT_TRUE(MakeExportBackupFile(work->Tree(), exportFile));
    const QString kept = QStringLiteral(VANDREL_FIXTURES_DIR "/shell/user_data_export.xml");
    const QByteArray written = ReadAll(exportFile);
    EXPECT_EQ(written, ReadAll(kept)) << "the export differs from " << kept.toStdString() << "; it was written as "
                                      << exportFile.toStdString();
}
