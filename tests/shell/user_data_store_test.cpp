#include "bench/generated_user_data.h"
#include "foundation/app_context.h"
#include "foundation/message_runs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "start_of_work_fixture.h"
#include "support/file_fault_injection.h"
#include "support/file_size_limit.h"
#include "support/golden_file.h"
#include "support/shipped_translation.h"
#include "support/temp_known_folders.h"
#include "user_data_store_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

TEST_F(UserDataStoreTest, DocumentHasDeclarationVersionStablesByNameAndCrLfLines)
{
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("beta")));
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Alpha")));
    const QByteArray bytes = document();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<StableCollection>\r\n"
                                 "  <FileVersion>3.33</FileVersion>\r\n  <Stable>"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n</StableCollection>\r\n"));
    EXPECT_LT(bytes.indexOf(QByteArray("Alpha").toBase64()), bytes.indexOf(QByteArray("beta").toBase64()));
    EXPECT_NE(bytes.indexOf(QByteArray("Alpha").toBase64()), -1);
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
}

// The file name of a horse report of number 3, dated today, with the name part given.
QString RequirementsReportWithPart(const QString &namePart)
{
    return QStringLiteral("03") + HorseReportTypeText(hrRequirements) + QLatin1Char('_') + namePart + QLatin1Char('_')
        + ReportFileDateText() + QStringLiteral("_00.htm");
}

TEST_F(UserDataStoreTest, ReportsNamedTheEarlierWayTakeTheNewNamesAtStartWhereTheirOwnerIsClear)
{
    UseTempKnownFolders(test.context.folders, root);
    const QString oslash(50, QChar(0x00F8));
    const QString north = oslash + QStringLiteral(" nord");                      // alone with its earlier folder
    const QString longA = QString(100, QLatin1Char('x')) + QStringLiteral(" A"); // these two shared one
    const QString longB = QString(100, QLatin1Char('x')) + QStringLiteral(" B");
    auto stable = std::make_unique<TStable>(north);
    for (const char *name : {"Smith & Sons Livery", "Star/1", "Star_1"})
        stable->AddHorse(THorse::Create(QString::fromUtf8(name)))->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    tree.AddStableToTVAll(std::move(stable));
    tree.AddStableToTVAll(std::make_unique<TStable>(longA));
    tree.AddStableToTVAll(std::make_unique<TStable>(longB));
    // A stable whose folder keeps its name holds a horse report named the earlier way.
    auto south = std::make_unique<TStable>(QStringLiteral("South"));
    south->AddHorse(THorse::Create(QStringLiteral("Smith & Sons Livery")))->Data.AnimalCategory =
        TAnimalCategory::acMaintenance;
    tree.AddStableToTVAll(std::move(south));
    root.write(QStringLiteral("UserData/UserData.xml"), document());

    const QString reports = TPreferences::UserReportsFolder();
    const QString earlierNorth = reports + TStable::EarlierNameComponent(north) + QLatin1Char('/');
    const QString smithReport =
        RequirementsReportWithPart(TStable::EarlierNameComponent(QStringLiteral("Smith & Sons Livery")));
    // "Star/1" and "Star_1" wrote this one file: it stays with "Star_1", whose name part it carries.
    const QString starReport = RequirementsReportWithPart(QStringLiteral("Star_1"));
    const QString stableReport = QStringLiteral("30Info_") + TStable::EarlierNameComponent(north) + QLatin1Char('_')
        + ReportFileDateText() + QStringLiteral(".htm");
    for (const QString &file : {smithReport, starReport, stableReport})
        root.write(QDir(root.path()).relativeFilePath(earlierNorth + file), "report");
    const QString southFolder = reports + TStable::NameComponent(QStringLiteral("South")) + QLatin1Char('/');
    root.write(QDir(root.path()).relativeFilePath(southFolder + smithReport), "south report");
    const QString sharedFolder = reports + TStable::EarlierNameComponent(longA) + QLatin1Char('/');
    root.write(QDir(root.path()).relativeFilePath(sharedFolder + QStringLiteral("30Info_x.htm")), "shared");

    NextStart next(root);
    const QString told = next.store.BootStables();
    EXPECT_TRUE(told.isEmpty()) << told.toStdString();
    TStable *read = next.tree.GetStable(north);
    ASSERT_NE(read, nullptr);
    const QString folder = read->ReportFolder();
    EXPECT_NE(QDir::cleanPath(folder), QDir::cleanPath(earlierNorth));
    EXPECT_FALSE(QDir(earlierNorth).exists());
    const THorse &smith = *read->GetHorse(QStringLiteral("Smith & Sons Livery"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{HorseInfoFileName(smith, hrRequirements), starReport,
                           QStringLiteral("30Info_") + read->StableNameComponent() + QLatin1Char('_')
                               + ReportFileDateText() + QStringLiteral(".htm")}));
    EXPECT_EQ(GetHorseReportFileCount(smith), 1);
    EXPECT_EQ(GetHorseReportFileCount(*read->GetHorse(QStringLiteral("Star_1"))), 1);
    EXPECT_EQ(GetHorseReportFileCount(*read->GetHorse(QStringLiteral("Star/1"))), 0);
    EXPECT_EQ(read->StableReportFileCount(), 1);
    const TStable &readSouth = *next.tree.GetStable(QStringLiteral("South"));
    const THorse &southSmith = *readSouth.GetHorse(QStringLiteral("Smith & Sons Livery"));
    EXPECT_EQ(QDir(southFolder).entryList(QDir::Files), QStringList{HorseInfoFileName(southSmith, hrRequirements)});
    EXPECT_EQ(GetHorseReportFileCount(southSmith), 1);
    // The folder two stables shared is neither's: it stays as it is.
    EXPECT_EQ(root.read(QDir(root.path()).relativeFilePath(sharedFolder + QStringLiteral("30Info_x.htm"))), "shared");
}

TEST_F(UserDataStoreTest, HorsesOfOneNameGiveTheSameFileOnEverySave)
{
    // Every start draws new keys; the file must not follow them.
    QByteArray firstFile;
    for (int round = 0; round < 20; ++round) {
        NextStart next(root);
        auto stable = std::make_unique<TStable>(QStringLiteral("North"));
        for (const char *owner : {"Kari", "Ola", "Per"}) {
            THorse *star = stable->AddHorse(THorse::Create(QStringLiteral("Star")));
            star->HorseOwner = QString::fromLatin1(owner);
        }
        next.tree.AddStableToTVAll(std::move(stable));
        QStringList lines;
        ASSERT_TRUE(next.store.MakeStablesXML(lines));
        const QByteArray file = TUserDataStore::DocumentBytes(lines);
        if (round == 0)
            firstFile = file;
        ASSERT_EQ(file, firstFile) << "round " << round;
    }
}
TEST_F(UserDataStoreTest, GeneratedUserDataLoadsIntoTheTreeAndBecomesTheFixture)
{
    // The generated feed lists are named with the texts' keys, as the fixture file holds them.
    test.context.LanguageOrganizer.reset();
    addStables({});
    ASSERT_TRUE(store.SaveStablesXML());
    const QByteArray first = ReadAll(store.UserDataFile());

    NextStart next(root);
    TNavigationTree &other = next.tree;
    TUserDataStore &reread = next.store;
    EXPECT_TRUE(reread.BootStables().isEmpty());
    EXPECT_EQ(other.StableCount(), 3);
    // Archived horses (index 6 of every seven) have no node.
    EXPECT_EQ(other.HorseCount(), 3 * 6);
    EXPECT_EQ(ReadAll(reread.HistoryFile()), first) << "the history file starts as a copy";
    ASSERT_TRUE(reread.WriteAtShutDown());
    // What the reader normalises (the date of an unsaved list, the weight of a new horse) is
    // written the same from the second write on: that file is the fixture of the tree tests.
    ExpectMatchesGoldenFile(ReadAll(reread.UserDataFile()), QStringLiteral("shell/UserData.xml"));
    EXPECT_FALSE(QFile::exists(reread.HistoryFile()));
}

struct HistoryCase
{
    const char *name;
    int size;         // the history file is padded to this many bytes
    bool foreignRoot; // another document element
    bool truncated;   // cut in the middle of an element
    TUserDataStore::THistoryOutcome outcome;
};

class HistoryRule : public UserDataStoreTest, public ::testing::WithParamInterface<HistoryCase>
{
};

QByteArray HistoryOfSize(int size, bool foreignRoot)
{
    const QByteArray head =
        foreignRoot ? "<?xml version=\"1.0\"?>\r\n<FeedList>" : "<?xml version=\"1.0\"?>\r\n<StableCollection>";
    const QByteArray tail = foreignRoot ? "</FeedList>\r\n" : "</StableCollection>\r\n";
    QByteArray padding(size - head.size() - tail.size() - 7, 'x');
    return head + "<!--" + padding + "-->" + tail;
}

const QString Stamp = QStringLiteral("_2024-06-15_12-00-00");

TEST_P(HistoryRule, ReplacesUserDataOnlyWhenLargerThan1000BytesAndWhole)
{
    using Outcome = TUserDataStore::THistoryOutcome;
    const HistoryCase c = GetParam();
    const QByteArray good = "\xEF\xBB\xBF<StableCollection></StableCollection>\r\n";
    root.write(QStringLiteral("UserData/UserData.xml"), good);
    QByteArray history = HistoryOfSize(c.size, c.foreignRoot);
    if (c.truncated)
        history = history.left(c.size - 30);
    ASSERT_EQ(history.size(), c.truncated ? c.size - 30 : c.size);
    root.write(QStringLiteral("UserData/UserData.$$$"), history);

    const TUserDataStore::THistoryRestore restore = TUserDataStore::RestoreUserDataFromHistoryFile(store.HistoryFile());
    EXPECT_EQ(restore.Outcome, c.outcome) << c.name;
    const QString aside = store.HistoryFile() + QStringLiteral("_Error") + Stamp;
    if (c.outcome == Outcome::Applied) {
        EXPECT_EQ(ReadAll(store.UserDataFile()), history);
        EXPECT_EQ(ReadAll(store.UserDataFile() + QStringLiteral(".bak") + Stamp), good);
        EXPECT_FALSE(QFile::exists(store.HistoryFile()));
        // The user learns which state was taken and where the other one is kept.
        EXPECT_TRUE(restore.Message.contains(store.UserDataFile() + QStringLiteral(".bak") + Stamp))
            << restore.Message.toStdString();
    } else {
        EXPECT_EQ(ReadAll(store.UserDataFile()), good);
    }
    // A history file that does not parse is set aside, and the user is told what and where.
    if (c.outcome == Outcome::SetAside) {
        EXPECT_EQ(ReadAll(aside), history);
        EXPECT_FALSE(QFile::exists(store.HistoryFile()));
        EXPECT_TRUE(restore.Message.contains(store.HistoryFile())) << restore.Message.toStdString();
        EXPECT_TRUE(restore.Message.endsWith(aside)) << restore.Message.toStdString();
    } else {
        EXPECT_FALSE(QFile::exists(aside));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HistoryRule,
    ::testing::Values(HistoryCase{"exactly 1000 bytes", 1000, false, false, TUserDataStore::THistoryOutcome::NotUsed},
                      HistoryCase{"1001 bytes", 1001, false, false, TUserDataStore::THistoryOutcome::Applied},
                      HistoryCase{"foreign root", 2000, true, false, TUserDataStore::THistoryOutcome::SetAside},
                      HistoryCase{"truncated", 2000, false, true, TUserDataStore::THistoryOutcome::SetAside}),
    [](const auto &info) { return std::to_string(info.index); });

// A copy set aside never takes the place of an earlier one: two damaged history files, two
// starts in the same second, two files; the user is told of each.
TEST_F(UserDataStoreTest, HistoryFilesSetAsideNeverReplaceEachOther)
{
    const QByteArray first = HistoryOfSize(2000, true);
    const QByteArray second = HistoryOfSize(3000, false).left(2500);
    for (const QByteArray &history : {first, second}) {
        root.write(QStringLiteral("UserData/UserData.$$$"), history);
        EXPECT_EQ(store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::SetAside);
    }
    const QString aside = store.HistoryFile() + QStringLiteral("_Error") + Stamp;
    EXPECT_EQ(ReadAll(aside), first);
    EXPECT_EQ(ReadAll(aside + QStringLiteral("_2")), second);
    ASSERT_EQ(test.prompter.messages().size(), 2u);
    EXPECT_TRUE(test.prompter.messages()[0].endsWith(aside));
    EXPECT_TRUE(test.prompter.messages()[1].endsWith(aside + QStringLiteral("_2")));
    test.prompter.clearMessages();
}

// A crash before the first tick leaves the history file as the start made it: a second name of
// "UserData.xml". The next start sees the same data and sets nothing aside.
TEST_F(UserDataStoreTest, AHistoryNeverWrittenSinceTheStartIsLeftAsItIs)
{
    addStables({2, 3, 1, 1});
    ASSERT_TRUE(store.SaveStablesXML());
    const QByteArray saved = ReadAll(store.UserDataFile());
    {
        NextStart crashed(root);
        EXPECT_TRUE(crashed.store.BootStables().isEmpty());
    }
    ASSERT_TRUE(QFile::exists(store.HistoryFile()));

    const TUserDataStore::THistoryRestore restore = TUserDataStore::RestoreUserDataFromHistoryFile(store.HistoryFile());
    EXPECT_EQ(restore.Outcome, TUserDataStore::THistoryOutcome::NotUsed);
    EXPECT_TRUE(restore.Message.isEmpty());
    EXPECT_EQ(ReadAll(store.UserDataFile()), saved);
    EXPECT_FALSE(QFile::exists(store.UserDataFile() + QStringLiteral(".bak") + Stamp));

    NextStart next(root);
    const QString told = next.store.BootStables();
    EXPECT_TRUE(told.isEmpty()) << told.toStdString();
    EXPECT_EQ(next.tree.StableCount(), 2);
    EXPECT_EQ(ReadAll(next.store.HistoryFile()), saved);
    EXPECT_FALSE(QFile::exists(next.store.HistoryFile() + QStringLiteral(".tmp")));
}

// A user whose last session ended without the shut-down: "UserData.xml" as before the session,
// the history file as its last tick wrote it (a stable more).
struct LastSession
{
    QByteArray before;
    QByteArray session;
};

LastSession WriteLastSession(const TempDataRoot &root)
{
    LastSession last;
    NextStart earlier(root);
    for (auto &stable : bench::MakeUserStables({1, 2, 1, 1}))
        earlier.tree.AddStableToTVAll(std::move(stable));
    EXPECT_TRUE(earlier.store.SaveStablesXML());
    last.before = ReadAll(earlier.store.UserDataFile());
    for (auto &stable : bench::MakeUserStables({1, 2, 1, 1}, 1))
        earlier.tree.AddStableToTVAll(std::move(stable));
    earlier.store.tiAutosaveTimer();
    last.session = ReadAll(earlier.store.HistoryFile());
    EXPECT_GT(last.session.size(), last.before.size());
    return last;
}

// A full disk at start: the old "UserData.xml" goes aside and the history file takes its place by
// renames, which need no space; the last session is what the start reads.
TEST_F(UserDataStoreTest, AFullDiskAtStartStillPutsTheLastSessionInPlace)
{
    const LastSession last = WriteLastSession(root);
    NextStart next(root);
    {
        FileSizeLimit limit(16);
        EXPECT_EQ(next.store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::Applied);
        EXPECT_TRUE(next.store.BootStables().isEmpty());
    }
    EXPECT_EQ(next.tree.StableCount(), 2);
    EXPECT_EQ(ReadAll(store.UserDataFile()), last.session);
    EXPECT_EQ(ReadAll(store.UserDataFile() + QStringLiteral(".bak") + Stamp), last.before);
    EXPECT_EQ(ReadAll(store.HistoryFile()), last.session);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].contains(store.UserDataFile() + QStringLiteral(".bak") + Stamp));
    test.prompter.clearMessages();
}

// A rename of the history rule that fails (the old file aside; the history file in its place):
// what was moved goes back, the user is told, and the history file keeps its name. The start reads
// it, it is never replaced by the older "UserData.xml", and the shut-down saves what it held.
TEST_F(UserDataStoreTest, AHistoryFileThatCouldNotTakeItsPlaceIsReadAndNeverReplaced)
{
    for (int failing : {0, 1}) {
        QFile::remove(store.HistoryFile());
        const LastSession last = WriteLastSession(root);
        NextStart next(root);
        {
            FileFaultInjection faults(failing, QStringLiteral("Input/output error"));
            EXPECT_EQ(next.store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::NotApplied) << failing;
            ASSERT_TRUE(faults.failed());
            EXPECT_EQ(faults.steps()[size_t(failing)].kind, TFileStep::Rename);
        }
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.messages()[0].contains(QStringLiteral("Input/output error")));
        EXPECT_TRUE(test.prompter.messages()[0].contains(store.HistoryFile()));
        test.prompter.clearMessages();
        EXPECT_EQ(ReadAll(store.UserDataFile()), last.before) << failing;

        EXPECT_TRUE(next.store.BootStables().isEmpty());
        EXPECT_EQ(next.tree.StableCount(), 2) << failing;
        EXPECT_EQ(ReadAll(store.HistoryFile()), last.session) << failing;
        ASSERT_TRUE(next.store.WriteAtShutDown());
        EXPECT_FALSE(QFile::exists(store.HistoryFile()));

        NextStart after(root);
        EXPECT_EQ(after.store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::NotUsed);
        EXPECT_TRUE(after.store.BootStables().isEmpty());
        EXPECT_EQ(after.tree.StableCount(), 2) << failing;
    }
}

// A horse born on the young-horse limit is an adult here as on the properties page.
TEST_F(UserDataStoreTest, AYoungHorseBornOnTheYoungHorseLimitOrBeforeBecomesMaintenance)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Barn"));
    const TDateTime today = Today();
    for (const auto &[name, age] : {std::pair{"Colt", 1094}, std::pair{"Filly", 1095}}) {
        auto horse = THorse::Create(QString::fromLatin1(name));
        horse->Data.AnimalCategory = TAnimalCategory::acYoung;
        horse->Data.BirthDate = today - age;
        stable->AddHorse(std::move(horse));
    }
    TStable *barn = tree.AddStableToTVAll(std::move(stable));
    // The filly's log as a young horse's: a registered weight, then a growth estimate of today.
    THorse *filly = barn->GetHorse(QStringLiteral("Filly"));
    filly->BodyWeights.Clear();
    filly->BodyWeights.Add(TWeight::Registered, 451, today - 400);
    filly->BodyWeights.Add(TWeight::Estimated, 0, today);
    EXPECT_EQ(store.CheckYoungHorseAges(), (QStringList{QStringLiteral("Barn, Filly"), QString()}));
    // As an adult she plans with her registered weight, not the growth estimate.
    EXPECT_EQ(filly->GetLastBW(), 451);
    EXPECT_EQ(filly->BodyWeightNow(), 451);
    EXPECT_EQ(barn->GetHorse(QStringLiteral("Filly"))->Data.AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_EQ(barn->GetHorse(QStringLiteral("Colt"))->Data.AnimalCategory, TAnimalCategory::acYoung);
}

// A file of many damaged horses in several stables: the start tells of them in one message that
// shows the first few and counts them all, not in a message each; the message that keeps the file
// names a few of each stable's horses too, not all of them.
TEST_F(UserDataStoreTest, ManyDamagedHorsesAreToldInOneMessage)
{
    addStables({2, 12, 1, 1});
    QString text = QString::fromUtf8(document());
    text.remove(QRegularExpression(QStringLiteral("<CreatedDate>[^<]*</CreatedDate>")));
    root.write(QStringLiteral("UserData/UserData.xml"), text.toUtf8());
    test.prompter.clearMessages();

    NextStart next(root);
    (void)next.store.BootStables();
    EXPECT_EQ(next.tree.StableCount(), 2);
    const std::vector<QString> &told = test.prompter.messages();
    ASSERT_EQ(told.size(), 2u) << QStringList(told.begin(), told.end()).join(u'|').toStdString();
    // Each stable's 12 horses and the horse of its group's activity.
    const QString &damage = told[0];
    EXPECT_TRUE(damage.contains(QStringLiteral(": 26\r\n"))) << damage.toStdString();
    EXPECT_EQ(damage.count(QStringLiteral("missing element CreatedDate")), MessagesShownOfARun);
    EXPECT_TRUE(damage.endsWith(QStringLiteral("...")));
    const QString &kept = told[1];
    EXPECT_TRUE(kept.contains(QStringLiteral("UserData.xml_NotReadInFull")));
    EXPECT_TRUE(kept.contains(QStringLiteral("Stable 001 gen 0: not read: 13: Horse Horse 1-00, ")));
    EXPECT_FALSE(kept.contains(QStringLiteral("Horse 1-11")));
}

// Each horse is checked itself, namesakes too: none of two young horses of one name is left young.
TEST_F(UserDataStoreTest, EveryYoungHorseTooOldIsCheckedItselfNamesakesToo)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Barn"));
    std::vector<THorse *> horses;
    for (int i = 0; i < 2; ++i) {
        THorse *horse = stable->AddHorse(THorse::Create(QStringLiteral("Twin")));
        horse->Data.AnimalCategory = TAnimalCategory::acYoung;
        horse->Data.BirthDate = Today() - 2000;
        horses.push_back(horse);
    }
    tree.AddStableToTVAll(std::move(stable));
    EXPECT_EQ(store.CheckYoungHorseAges(),
              (QStringList{QStringLiteral("Barn, Twin"), QStringLiteral("Barn, Twin"), QString()}));
    for (const THorse *horse : horses)
        EXPECT_EQ(horse->Data.AnimalCategory, TAnimalCategory::acMaintenance);
}

TEST(YoungHorseMessage, NamesAFewHorsesAndCountsTheRest)
{
    // Two stables' lines as CheckYoungHorseAges gives them: a stable's horses, then an empty line.
    const auto linesOf = [](int horses) {
        QStringList lines;
        for (int i = 0; i < horses; ++i)
            lines << QStringLiteral("Barn, Bella %1").arg(i);
        lines << QString() << QStringLiteral("Yard, Colt") << QString();
        return lines;
    };
    const QString few = TUserDataStore::YoungHorseMessage(linesOf(3));
    for (const char *name : {"Barn, Bella 0", "Barn, Bella 2", "Yard, Colt"})
        EXPECT_TRUE(few.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(few.contains(QStringLiteral("...")));

    const QString many = TUserDataStore::YoungHorseMessage(linesOf(2000));
    EXPECT_TRUE(many.contains(QStringLiteral("Barn, Bella 0")));
    EXPECT_FALSE(many.contains(QStringLiteral("Barn, Bella 1999")));
    EXPECT_FALSE(many.contains(QStringLiteral("Yard, Colt")));
    EXPECT_TRUE(many.contains(QStringLiteral("2001"))) << "the count of all horses changed";
    EXPECT_TRUE(many.contains(QStringLiteral("...")));
    EXPECT_LT(many.count(QLatin1Char('\n')), 25);
}

TEST_F(UserDataStoreTest, RecoveryReadsTheAutomaticBackupOnlyIntoAnEmptyTree)
{
    addStables({2, 2, 1, 1});
    ASSERT_TRUE(store.SaveStablesAutomaticBackupFile());
    EXPECT_EQ(store.miRecoverAutomaticBackupClick(), 0) << "the tree holds stables";

    QTreeWidget emptyWidget;
    TNavigationTree empty(emptyWidget);
    TUserDataStore recovering(empty, root.filePath(QStringLiteral("UserData")),
                              root.filePath(QStringLiteral("Automatic")));
    EXPECT_EQ(recovering.miRecoverAutomaticBackupClick(), 2);
    EXPECT_EQ(empty.StableCount(), 2);
    EXPECT_EQ(empty.HorseCount(), 4);
}

// "UserData.xml" that cannot be read at all: it is set aside under a dated name, and the recovery
// of the automatic backup is offered at once. Declined, the tree starts empty, the ticks leave the
// backup alone and the recovery command still finds it; accepted, the backup's stables are read.
TEST_F(UserDataStoreTest, UserDataThatCannotBeReadIsSetAsideAndTheRecoveryOffered)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *why;
        int answer;
    };
    const Case cases[] = {
        {"unparsable", "<StableCollection><Stable>", "", mrNo},
        {"wrong root", "\xEF\xBB\xBF<StableCollections><Stable></Stable></StableCollections>\r\n",
         "Wrong DocumentElement StableCollections", mrNo},
        {"wrong root, recovered", "<FeedList/>", "Wrong DocumentElement FeedList", mrYes},
    };
    addStables({1, 1, 1, 1});
    ASSERT_TRUE(store.SaveStablesAutomaticBackupFile());
    const QByteArray backup = ReadAll(store.AutomaticBackupFile());
    int kept = 0;
    for (const Case &c : cases) {
        NextStart booting(root);
        root.write(QStringLiteral("UserData/UserData.xml"), c.bytes);
        test.prompter.expectQuestion(TranslateKey("RecoverAutomaticBackupTxt"), c.answer);
        EXPECT_TRUE(booting.store.BootStables().isEmpty()) << c.name;
        const QString aside = store.UserDataFile() + QStringLiteral("_Error") + Stamp
            + (kept ? QStringLiteral("_%1").arg(kept + 1) : QString());
        ++kept;
        EXPECT_EQ(ReadAll(aside), c.bytes) << c.name;
        ASSERT_FALSE(test.prompter.questions().empty());
        const QString asked = test.prompter.questions().back().text;
        EXPECT_TRUE(asked.contains(aside)) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QString::fromUtf8(c.why))) << asked.toStdString();
        EXPECT_TRUE(asked.contains(booting.store.AutomaticBackupFile())) << asked.toStdString();
        if (c.answer == mrYes) {
            EXPECT_EQ(booting.tree.StableCount(), 1) << c.name;
            EXPECT_TRUE(booting.store.AutomaticBackupAllowed());
            continue;
        }
        EXPECT_EQ(booting.tree.StableCount(), 0) << c.name;
        booting.tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Made after the start")));
        for (int tick = 0; tick < 5; ++tick)
            booting.store.tiAutosaveTimer();
        EXPECT_EQ(ReadAll(booting.store.AutomaticBackupFile()), backup) << c.name;
        ASSERT_TRUE(booting.store.WriteAtShutDown());
        EXPECT_EQ(ReadAll(aside), c.bytes) << "the shut-down writes a new file beside the one set aside";
        QFile::remove(store.UserDataFile());
        NextStart later(root);
        EXPECT_EQ(later.store.miRecoverAutomaticBackupClick(), 1);
    }
}

// A file of which something could not be read: the file is kept as it was, under a dated name in
// the user-data folder; the user is told where and what was left out, and asked whether this
// session may replace the automatic backup. Without a yes the ticks leave the backup as it was;
// the shut-down writes "UserData.xml" and the kept file stays.
TEST_F(UserDataStoreTest, AFileReadInPartIsKeptAndTheBackupWaitsForTheUsersYes)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        QByteArray from;
        QByteArray to;
        const char *leftOut;
        int answer;
    };
    const Case cases[] = {
        {"stable type", "<StableType>0</StableType>", "<StableType>7</StableType>", "StableType \"7\"", mrNo},
        {"group", "<Count>10</Count>", "<Count>ten</Count>", "Count: \"ten\" is not a whole number", mrNo},
        {"exchange-form feed list", "<StableType>0</StableType>", "<StableType>0</StableType><FeedListExport/>",
         "FeedListExport", mrNo},
        {"weight flag", " RegBW=\"1\"", " RegBW=\"yes\"", "Horse Horse 0-00", mrNo},
        {"feed line", "<FeedID>100</FeedID>", "<FeedID>1OO</FeedID>", "Horse Horse 0-00", mrNo},
        {"answered yes", "<StableType>0</StableType>", "<StableType>x</StableType>", "StableType \"x\"", mrYes},
    };
    addStables({2, 2, 1, 1});
    ASSERT_TRUE(store.SaveStablesXML());
    ASSERT_TRUE(store.SaveStablesAutomaticBackupFile());
    const QByteArray whole = ReadAll(store.UserDataFile());
    const QByteArray backup = ReadAll(store.AutomaticBackupFile());
    int kept = 0;
    for (const Case &c : cases) {
        QByteArray damaged = whole;
        ASSERT_GE(damaged.indexOf(c.from), 0) << c.name;
        damaged.replace(damaged.indexOf(c.from), c.from.size(), c.to);
        root.write(QStringLiteral("UserData/UserData.xml"), damaged);
        root.write(QStringLiteral("Automatic/UserData.xml"), backup);

        NextStart next(root);
        test.prompter.expectQuestion(QStringLiteral("May the automatic saves replace it"), c.answer);
        EXPECT_TRUE(next.store.BootStables().isEmpty()) << c.name;
        EXPECT_EQ(next.tree.StableCount(), 2) << c.name;
        const QString copy = store.UserDataFile() + QStringLiteral("_NotReadInFull") + Stamp
            + (kept ? QStringLiteral("_%1").arg(kept + 1) : QString());
        ++kept;
        EXPECT_EQ(ReadAll(copy), damaged) << c.name;
        ASSERT_FALSE(test.prompter.questions().empty());
        const QString asked = test.prompter.questions().back().text;
        EXPECT_TRUE(asked.contains(copy)) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QString::fromUtf8(c.leftOut))) << asked.toStdString();

        for (int tick = 0; tick < 5; ++tick)
            next.store.tiAutosaveTimer();
        EXPECT_EQ(ReadAll(next.store.AutomaticBackupFile()) == backup, c.answer != mrYes) << c.name;
        ASSERT_TRUE(next.store.WriteAtShutDown());
        EXPECT_NE(ReadAll(store.UserDataFile()), damaged) << c.name;
        EXPECT_EQ(ReadAll(copy), damaged) << c.name;
        test.prompter.clearMessages();
    }
}

// The stables read part by part are the stables a parse of the whole document gives: a file that
// the parts cannot take (another declared encoding) is read whole, and both write the same bytes.
// Sound files that trip the quick scan (an end tag of a stable inside a comment or a CDATA section,
// a nested element of that name) or hold pieces it must step over are read whole too: every stable
// arrives and nothing is told.
TEST_F(UserDataStoreTest, StablesReadInPartsAreThoseOfTheWholeDocument)
{
    struct Case
    {
        const char *name;
        QByteArray from;
        QByteArray to;
    };
    const Case cases[] = {
        {"as written", "<FileVersion>3.33</FileVersion>", "<FileVersion>3.33</FileVersion>"},
        {"end tag in a comment", "<StableType>0</StableType>", "<StableType>0</StableType><!-- </Stable> -->"},
        {"end tag in CDATA", "<StableType>0</StableType>",
         "<StableType>0</StableType><Note><![CDATA[</Stable>]]></Note>"},
        {"nested element of the same name", "<StableType>0</StableType>",
         "<StableType>0</StableType><Extra><Stable></Stable></Extra>"},
        {"instruction and comment between stables", "</Stable>\r\n", "</Stable>\r\n<?note x?><!-- c -->"},
        {"version after the stables", "<FileVersion>3.33</FileVersion>", ""},
    };
    addStables({3, 4, 2, 2});
    ASSERT_TRUE(store.SaveStablesXML());
    const QByteArray clean = ReadAll(store.UserDataFile());
    // The whole document's reading: the text declares another encoding (it holds only ASCII).
    QByteArray latin1 = clean;
    latin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    ASSERT_NE(latin1, clean);
    root.write(QStringLiteral("UserData/UserData.xml"), latin1);
    QByteArray whole;
    {
        NextStart reference(root);
        EXPECT_TRUE(reference.store.BootStables().isEmpty());
        ASSERT_EQ(reference.tree.StableCount(), 3);
        ASSERT_TRUE(reference.store.SaveStablesXML());
        whole = ReadAll(reference.store.UserDataFile());
    }
    for (const Case &c : cases) {
        QByteArray changed = clean;
        const qsizetype at = changed.indexOf(c.from);
        ASSERT_GE(at, 0) << c.name;
        changed.replace(at, c.from.size(), c.to);
        if (QByteArray(c.name) == "version after the stables")
            changed.insert(changed.lastIndexOf("</StableCollection>"), "<FileVersion>3.33</FileVersion>");
        root.write(QStringLiteral("UserData/UserData.xml"), changed);
        NextStart next(root);
        EXPECT_TRUE(next.store.BootStables().isEmpty()) << c.name;
        EXPECT_TRUE(test.prompter.messages().empty()) << c.name;
        EXPECT_EQ(next.tree.StableCount(), 3) << c.name;
        EXPECT_EQ(next.tree.HorseCount(), 12) << c.name;
        ASSERT_TRUE(next.store.SaveStablesXML());
        EXPECT_EQ(ReadAll(next.store.UserDataFile()), whole) << c.name;
        test.prompter.clearMessages();
    }
}

// Stables of one name (letter case aside) in the file come into the tree under the names the tree
// gives stables added one after another.
TEST_F(UserDataStoreTest, StablesOfOneNameAreReadUnderTheNamesTheTreeGivesThemOneByOne)
{
    addStables({9, 1, 1, 1});
    ASSERT_TRUE(store.SaveStablesXML());
    QByteArray text = ReadAll(store.UserDataFile());
    const QStringList names{"North", "NORTH", "north -Dup", "North", "South", "North", "north", "North -Dup4", "North"};
    qsizetype at = 0;
    for (const QString &name : names) {
        at = text.indexOf("<StableName>", at) + qsizetype(std::strlen("<StableName>"));
        const qsizetype end = text.indexOf("</StableName>", at);
        ASSERT_GT(end, at);
        text.replace(at, end - at, name.toUtf8().toBase64());
    }
    root.write(QStringLiteral("UserData/UserData.xml"), text);
    NextStart next(root);
    EXPECT_TRUE(next.store.BootStables().isEmpty());

    QTreeWidget widget;
    TNavigationTree oneByOne(widget);
    QStringList expected;
    for (const QString &name : names)
        expected << oneByOne.AddStableToTVAll(std::make_unique<TStable>(name))->StableName();
    QStringList read;
    for (const TStable *stable : next.tree.Stables())
        read << stable->StableName();
    EXPECT_EQ(read, expected);
    EXPECT_EQ(QSet<QString>(read.begin(), read.end()).size(), names.size());
}

// A text of the file may come in any form XML allows: in a CDATA section, with escapes, cut by a
// comment or a child element, only blanks. Whatever the form, the stables read part by part are
// those a parse of the whole document gives (a file declaring another encoding is read whole).
TEST_F(UserDataStoreTest, TextsInEveryFormReadInPartsAsInTheWholeDocument)
{
    struct Case
    {
        const char *name;
        QByteArray tag;
        QByteArray content; // in place of the first such element's content
    };
    const Case cases[] = {
        {"CDATA", "StableOwner", "<![CDATA[T3duZXI=]]>"},
        {"CDATA after a text", "StableOwner", "T3du<![CDATA[ZXI=]]>"},
        {"escapes and line ends", "StableDiary", "a&amp;b&#13;&#10;c&lt;d"},
        {"cut by a comment", "StableDiary", "RGlh<!-- note -->cnk="},
        {"cut by a child element", "StableDiary", "RGlh<Extra/>cnk="},
        {"after a child element", "StableDiary", "<Extra>eA==</Extra>RGlhcnk="},
        {"only blanks", "StableDiary", " \r\n "},
        {"number in CDATA", "Kilo", "<![CDATA[7.25]]>"},
        {"number cut by a comment", "Price", "2<!-- c -->.5"},
    };
    addStables({3, 4, 2, 2});
    ASSERT_TRUE(store.SaveStablesXML());
    const QByteArray clean = ReadAll(store.UserDataFile());
    // The stables as the next start reads them from the text, saved again.
    const auto readAndSaved = [this](const QByteArray &text) {
        root.write(QStringLiteral("UserData/UserData.xml"), text);
        NextStart next(root);
        EXPECT_TRUE(next.store.BootStables().isEmpty());
        EXPECT_EQ(next.tree.StableCount(), 3);
        EXPECT_TRUE(next.store.SaveStablesXML());
        return ReadAll(next.store.UserDataFile());
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray changed = clean;
        const qsizetype start = changed.indexOf("<" + c.tag + ">");
        ASSERT_GE(start, 0);
        const qsizetype from = start + c.tag.size() + 2;
        const qsizetype to = changed.indexOf("</" + c.tag + ">", from);
        ASSERT_GE(to, from);
        changed.replace(from, to - from, c.content);
        QByteArray wholeForm = changed;
        wholeForm.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
        ASSERT_NE(wholeForm, changed);
        const QByteArray whole = readAndSaved(wholeForm);
        EXPECT_EQ(readAndSaved(changed), whole);
        EXPECT_TRUE(test.prompter.messages().empty());
        test.prompter.clearMessages();
    }
}

// Every save of "UserData.xml" (the shut-down's, the local backup's) leaves the history file
// holding the same state, so a program that dies after it never comes back with an older one:
// neither the state of the start nor that of the last tick.
TEST_F(UserDataStoreTest, ASaveOfUserDataLeavesNoOlderHistoryForTheNextStart)
{
    addStables({2, 2, 1, 1});
    ASSERT_TRUE(store.SaveStablesXML());
    for (const bool tickFirst : {false, true}) {
        SCOPED_TRACE(tickFirst ? "after a tick" : "before any tick");
        const QString owner = tickFirst ? QStringLiteral("Saved after a tick") : QStringLiteral("Saved at once");
        {
            NextStart session(root);
            EXPECT_EQ(session.store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::NotUsed);
            EXPECT_TRUE(session.store.BootStables().isEmpty());
            if (tickFirst) {
                session.tree.Stables().front()->FStableOwner = QStringLiteral("Only in a tick");
                session.store.MarkAllStablesChanged();
                session.store.tiAutosaveTimer();
            }
            session.tree.Stables().front()->FStableOwner = owner;
            ASSERT_TRUE(session.store.SaveStablesXML());
            EXPECT_EQ(ReadAll(session.store.HistoryFile()), ReadAll(session.store.UserDataFile()));
        } // the program dies here
        NextStart next(root);
        EXPECT_EQ(next.store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::NotUsed);
        EXPECT_TRUE(next.store.BootStables().isEmpty());
        ASSERT_EQ(next.tree.StableCount(), 2);
        EXPECT_EQ(next.tree.StablesInNameOrder().front()->FStableOwner, owner);
        EXPECT_TRUE(QDir(root.filePath(QStringLiteral("UserData")))
                        .entryList({QStringLiteral("UserData.xml.bak_*")}, QDir::Files)
                        .isEmpty());
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A last session that ended with no stable never replaces a file of stables without a word: the
// stables are read, and the empty state is kept aside where the user is told.
TEST_F(UserDataStoreTest, AHistoryWithoutStablesDoesNotSilentlyReplaceStables)
{
    addStables({1, 2, 1, 1});
    ASSERT_TRUE(store.SaveStablesXML());
    const QByteArray stables = ReadAll(store.UserDataFile());
    const QByteArray empty = HistoryOfSize(2000, false);
    // The save left the history file as a second name of "UserData.xml"; a session writes it anew.
    ASSERT_TRUE(QFile::remove(store.HistoryFile()));
    root.write(QStringLiteral("UserData/UserData.$$$"), empty);

    EXPECT_EQ(store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::SetAside);
    EXPECT_EQ(ReadAll(store.UserDataFile()), stables);
    const QString aside = store.HistoryFile() + QStringLiteral("_NoStables") + Stamp;
    EXPECT_EQ(ReadAll(aside), empty);
    EXPECT_FALSE(QFile::exists(store.HistoryFile()));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].contains(store.UserDataFile()));
    EXPECT_TRUE(test.prompter.messages()[0].endsWith(aside)) << test.prompter.messages()[0].toStdString();
    test.prompter.clearMessages();
}

// The start after a crash sets the older "UserData.xml" aside: after many crashes only the five
// newest of these copies are kept, and the user learns where they are.
TEST_F(UserDataStoreTest, OnlyTheNewestRecoveryCopiesAreKept)
{
    const QString folder = root.filePath(QStringLiteral("UserData"));
    const QStringList older = {QStringLiteral("2024-06-09_08-00-00"),   QStringLiteral("2024-06-10_08-00-00"),
                               QStringLiteral("2024-06-10_08-00-00_2"), QStringLiteral("2024-06-11_08-00-00"),
                               QStringLiteral("2024-06-12_08-00-00"),   QStringLiteral("2024-06-13_08-00-00")};
    // Each copy bears the time it was set aside, a day after the one before.
    QDateTime setAside(QDate(2024, 6, 9), QTime(8, 0));
    for (const QString &stamp : older) {
        root.write(QStringLiteral("UserData/UserData.xml.bak_") + stamp, "an older state");
        root.setModified(QStringLiteral("UserData/UserData.xml.bak_") + stamp, setAside);
        setAside = setAside.addSecs(3600);
    }
    const LastSession last = WriteLastSession(root);

    EXPECT_EQ(store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::Applied);
    EXPECT_EQ(ReadAll(store.UserDataFile()), last.session);
    const QStringList kept = QDir(folder).entryList({QStringLiteral("UserData.xml.bak_*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(kept,
              (QStringList{QStringLiteral("UserData.xml.bak_2024-06-10_08-00-00_2"),
                           QStringLiteral("UserData.xml.bak_2024-06-11_08-00-00"),
                           QStringLiteral("UserData.xml.bak_2024-06-12_08-00-00"),
                           QStringLiteral("UserData.xml.bak_2024-06-13_08-00-00"),
                           QStringLiteral("UserData.xml.bak") + Stamp}));
    EXPECT_EQ(ReadAll(store.UserDataFile() + QStringLiteral(".bak") + Stamp), last.before);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].contains(store.UserDataFile() + QStringLiteral(".bak") + Stamp));
    EXPECT_TRUE(test.prompter.messages()[0].endsWith(QDir(folder).absolutePath()))
        << test.prompter.messages()[0].toStdString();
    test.prompter.clearMessages();
}

// A clock that was set back: the copies set aside before bear dates ahead of the start's, which
// sets aside its own copy and names it. That copy stays, and of the others the newest on disk are
// kept, whatever the dates in their names say.
TEST_F(UserDataStoreTest, TheRecoveryCopyTheStartNamesIsKeptWhenOthersAreDatedAhead)
{
    const struct
    {
        const char *stamp;
        int hoursAgo;
    } older[] = {{"2031-01-01_08-00-00", 1}, {"2031-01-02_08-00-00", 6}, {"2031-01-03_08-00-00", 2},
                 {"2031-01-04_08-00-00", 5}, {"2031-01-05_08-00-00", 3}, {"2031-01-06_08-00-00", 4}};
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &copy : older) {
        const QString name = QStringLiteral("UserData/UserData.xml.bak_") + QLatin1String(copy.stamp);
        root.write(name, "an older state");
        root.setModified(name, now.addSecs(-3600 * copy.hoursAgo));
    }
    const LastSession last = WriteLastSession(root);

    EXPECT_EQ(store.RestoreHistoryFile(), TUserDataStore::THistoryOutcome::Applied);
    const QString made = store.UserDataFile() + QStringLiteral(".bak") + Stamp;
    EXPECT_EQ(ReadAll(made), last.before);
    const QStringList kept = QDir(root.filePath(QStringLiteral("UserData")))
                                 .entryList({QStringLiteral("UserData.xml.bak_*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(kept,
              (QStringList{QFileInfo(made).fileName(), QStringLiteral("UserData.xml.bak_2031-01-01_08-00-00"),
                           QStringLiteral("UserData.xml.bak_2031-01-03_08-00-00"),
                           QStringLiteral("UserData.xml.bak_2031-01-05_08-00-00"),
                           QStringLiteral("UserData.xml.bak_2031-01-06_08-00-00")}));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].contains(made));
    test.prompter.clearMessages();
}

// Damaged horses in many stables: the stables come in the file's order and each damage is told
// once, in the file's order, however the reading is shared out.
TEST_F(UserDataStoreTest, DamageInManyStablesIsToldInTheFilesOrder)
{
    addStables({24, 1, 1, 1});
    ASSERT_TRUE(store.SaveStablesXML());
    QByteArray bytes = ReadAll(store.UserDataFile());
    const QByteArray created("<CreatedDate>");
    for (qsizetype at = bytes.indexOf(created); at >= 0; at = bytes.indexOf(created, at + 1))
        bytes.replace(at + created.size(), bytes.indexOf('<', at + created.size()) - at - created.size(), "broken");
    root.write(QStringLiteral("UserData/UserData.xml"), bytes);

    NextStart next(root);
    TNavigationTree &other = next.tree;
    TUserDataStore &reread = next.store;
    EXPECT_TRUE(reread.BootStables().isEmpty());
    ASSERT_EQ(other.StableCount(), 24);
    // The horse of each stable and the horse of its group activity are told, in that order, in one
    // message that shows the first few; then where the file is kept.
    ASSERT_EQ(test.prompter.messages().size(), 2u);
    EXPECT_TRUE(test.prompter.messages().back().contains(QStringLiteral("UserData.xml_NotReadInFull")));
    const QString &damage = test.prompter.messages().front();
    EXPECT_TRUE(damage.contains(QStringLiteral(": 48\r\n"))) << damage.toStdString();
    qsizetype at = 0;
    for (const int stable : {0, 1, 2}) {
        at = damage.indexOf(QStringLiteral("Horse %1-00\r\nCreatedDate").arg(stable), at);
        EXPECT_GE(at, 0) << stable;
    }
    for (int stable = 0; stable < 24; ++stable)
        EXPECT_TRUE(other.Stables()[size_t(stable)]->StableName().startsWith(
            QStringLiteral("Stable %1").arg(stable, 3, 10, QLatin1Char('0'))));
    test.prompter.clearMessages();
}

TEST(UsageRecord, BodyBytes)
{
    EXPECT_EQ(
        UsageRecordBytes(3, 12, 0),
        QByteArray(
            "\xEF\xBB\xBF{\"version\" : 3.33,\"StableCount\" : 3,\"HorseCount\" : 12,\"UserFeedCount\" : 0}\r\n"));
    EXPECT_EQ(
        UsageRecordBody(1000, 20000, 7),
        QStringLiteral("{\"version\" : 3.33,\"StableCount\" : 1000,\"HorseCount\" : 20000,\"UserFeedCount\" : 7}"));
}

} // namespace
