#include "shell/user_data_export.h"

#include "bench/generated_user_data.h"
#include "foundation/base64_text.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "shell/navigation_tree.h"
#include "support/fake_progress.h"
#include "support/file_fault_injection.h"
#include "support/file_size_limit.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<TFeedList> List(const char *name, bool TFeedList::*kind = nullptr)
{
    auto list = std::make_unique<TFeedList>(QString::fromLatin1(name));
    if (kind)
        (*list).*kind = true;
    return list;
}

class UserDataExport : public ::testing::Test
{
protected:
    // The document element of the export file of the tree.
    pugi::xml_node exported()
    {
        const QString file = root.filePath(QStringLiteral("UserBackup.xml"));
        EXPECT_TRUE(MakeExportBackupFile(tree, file));
        EXPECT_TRUE(document.load_file(QFile::encodeName(file).constData()));
        return document.document_element();
    }

    TestContext test;
    TempDataRoot root;
    QTreeWidget widget;
    TNavigationTree tree{widget};
    pugi::xml_document document;
};

TEST_F(UserDataExport, WithoutStablesTheCollectionIsStillThere)
{
    const pugi::xml_node top = exported();
    EXPECT_STREQ(top.name(), "VandrelUserDataExport");
    ASSERT_TRUE(top.child("StableExportCollection"));
    EXPECT_FALSE(top.child("StableExportCollection").first_child());
}

TEST_F(UserDataExport, StablesByNameIgnoringCaseThenTheUsersFeedLists)
{
    tree.AddGlobalFeedlist(List("Guaranty", &TFeedList::IsGuarantyFeedList));
    tree.AddGlobalFeedlist(List("My feeds", &TFeedList::IsUserFeedList));
    tree.AddGlobalFeedlist(List("Winter"));
    tree.AddGlobalFeedlist(List("Mix", &TFeedList::IsMixFeedList));
    tree.AddGlobalFeedlist(List("Quick", &TFeedList::IsQuickFeedList));
    tree.AddGlobalFeedlist(List("Open", &TFeedList::IsOpenSourceFeedList));
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("b")));
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("A")));

    EXPECT_EQ(GetBackupedUserFeedListNames(tree),
              QStringList({QStringLiteral("My feeds"), QStringLiteral("Winter"), QStringLiteral("Mix")}));
    const pugi::xml_node top = exported();
    QStringList stables;
    for (pugi::xml_node stable : top.child("StableExportCollection").children("Stable"))
        stables << DecodeBase64Text(QString::fromUtf8(stable.child_value("StableName")));
    EXPECT_EQ(stables, QStringList({QStringLiteral("A"), QStringLiteral("b")}));
    // The stable feed lists travel inside their stables, not beside them.
    QStringList lists;
    for (pugi::xml_node list = top.child("StableExportCollection").next_sibling(); list; list = list.next_sibling()) {
        EXPECT_STREQ(list.name(), "FeedListExport");
        lists << DecodeBase64Text(QString::fromUtf8(list.child("FeedList").child_value("Name")));
    }
    EXPECT_EQ(lists, GetBackupedUserFeedListNames(tree));
}

// Each list travels once, as itself: a stable's list that bears a user list's name neither travels
// nor makes the user's list travel twice.
TEST_F(UserDataExport, AUserListTravelsOnceBesideAStableListOfItsName)
{
    tree.AddGlobalFeedlist(List("Winter"));
    auto stable = std::make_unique<TStable>(QStringLiteral("A"));
    stable->StableFeedList = List("Winter");
    tree.AddStableToTVAll(std::move(stable));

    EXPECT_EQ(GetBackupedUserFeedListNames(tree), QStringList({QStringLiteral("Winter")}));
    QStringList lists;
    for (pugi::xml_node list : exported().children("FeedListExport"))
        lists << DecodeBase64Text(QString::fromUtf8(list.child("FeedList").child_value("Name")));
    EXPECT_EQ(lists, QStringList({QStringLiteral("Winter")}));
}

// Many stables of different sizes, added out of order: their elements are made side by side, and
// each must still come whole and in name order.
TEST_F(UserDataExport, ManyStablesComeWholeInNameOrder)
{
    std::vector<std::pair<QString, int>> expected;
    for (int number = 0; number < 40; ++number) {
        const int stable = (number * 17) % 40;
        const int horses = 1 + (stable * 7) % 9;
        tree.AddStableToTVAll(bench::MakeUserStable(stable, {1, horses, 2, 1}));
        expected.emplace_back(QStringLiteral("Stable %1 gen 0").arg(stable, 3, 10, QLatin1Char('0')), horses);
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::pair<QString, int>> stables;
    for (pugi::xml_node stable : exported().child("StableExportCollection").children("Stable")) {
        const pugi::xml_node horses = stable.child("HorseCollection");
        stables.emplace_back(DecodeBase64Text(QString::fromUtf8(stable.child_value("StableName"))),
                             int(std::distance(horses.children("Horse").begin(), horses.children("Horse").end())));
    }
    EXPECT_EQ(stables, expected);
}

// The two ways of making the export file: in one piece on the calling thread, and on a thread of
// its own while the calling thread turns its event loop.
struct ExportWay
{
    const char *what;
    std::function<OperationResult(const TNavigationTree &, const QString &)> run;
};

const ExportWay ExportWays[] = {
    {"in one piece", [](const TNavigationTree &tree, const QString &file) { return MakeExportBackupFile(tree, file); }},
    {"beside the event loop",
     [](const TNavigationTree &tree, const QString &file) {
         FakeProgress progress;
         return MakeExportBackupFileAside(tree, file, progress);
     }},
};

// Whichever step of the write fails, the export says so and names the file, and an export made
// before under that name stays as it was, with nothing left beside it; made either way.
TEST_F(UserDataExport, AFailedWriteKeepsTheEarlierExportAndIsTold)
{
    for (auto &stable : bench::MakeUserStables({3, 4, 2, 1}))
        tree.AddStableToTVAll(std::move(stable));
    tree.AddGlobalFeedlist(List("Winter"));
    struct Case
    {
        const char *what;
        int failingStep;  // of the fault hook: 0 the write, 1 the rename
        rlim_t sizeLimit; // 0 for none
    } const cases[] = {
        {"the write step", 0, 0},
        {"the rename", 1, 0},
        {"a write cut short by a full disk", -1, 4096},
    };
    const QString folder = root.filePath(QStringLiteral("Exports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/UserDataExport.xml");
    const QByteArray earlier("<VandrelUserDataExport>an earlier export</VandrelUserDataExport>\r\n");
    for (const auto &[way, run] : ExportWays) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(way) + ", " + c.what);
            ASSERT_TRUE(SaveBytesToFile(file, earlier));
            const OperationResult written = [&] {
                FileFaultInjection fault(c.failingStep);
                std::optional<FileSizeLimit> limit;
                if (c.sizeLimit > 0)
                    limit.emplace(c.sizeLimit);
                return run(tree, file);
            }();
            EXPECT_FALSE(written);
            EXPECT_TRUE(written.message.contains(QStringLiteral("UserDataExport.xml")))
                << written.message.toStdString();
            QFile kept(file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), earlier);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("UserDataExport.xml")});
        }
    }
    // The same export with a sound disk replaces the earlier one.
    ASSERT_TRUE(ExportWays[1].run(tree, file));
    ASSERT_TRUE(document.load_file(QFile::encodeName(file).constData()));
    EXPECT_EQ(std::distance(document.document_element().child("StableExportCollection").children("Stable").begin(),
                            document.document_element().child("StableExportCollection").children("Stable").end()),
              3);
}

// A user with what an export carries: stables of horses with rations and weights, each with its
// stable feed list inside it, and the user's own lists beside the stables.
void AddExportedUser(TNavigationTree &tree, const bench::UserDataShape &shape)
{
    for (auto &stable : bench::MakeUserStables(shape))
        tree.AddStableToTVAll(std::move(stable));
    tree.AddGlobalFeedlist(List("My feeds", &TFeedList::IsUserFeedList));
    tree.AddGlobalFeedlist(List("Winter"));
    tree.AddGlobalFeedlist(List("Mix", &TFeedList::IsMixFeedList));
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Made on a thread of its own, the export holds byte for byte what the export in one piece holds;
// the progress window counts every stable and is gone at the end, and the autosave was paused
// meanwhile and runs again.
TEST_F(UserDataExport, BesideTheEventLoopTheFileIsTheSameAsInOnePiece)
{
    AddExportedUser(tree, {9, 4, 3, 2});
    const QString whole = root.filePath(QStringLiteral("Whole.xml"));
    const QString aside = root.filePath(QStringLiteral("Aside.xml"));
    ASSERT_TRUE(MakeExportBackupFile(tree, whole));
    FakeProgress progress;
    ASSERT_TRUE(MakeExportBackupFileAside(tree, aside, progress));

    const QByteArray expected = FileBytes(whole);
    ASSERT_GT(expected.size(), 1000);
    EXPECT_EQ(FileBytes(aside), expected);
    EXPECT_EQ(progress.captions, QStringList{QStringLiteral("ExportFileTxt")});
    EXPECT_EQ(progress.maximum, 9);
    EXPECT_EQ(progress.position, 9);
    EXPECT_FALSE(progress.visible);
    EXPECT_EQ(test.shell.pauses, 1);
    EXPECT_EQ(test.shell.pauseDepth, 0);
    EXPECT_TRUE(test.prompter.messages().empty()) << test.prompter.messages().front().toStdString();
}

// While the export's thread makes the file, the windows' thread turns its event loop: a timer of
// that thread fires before the write reaches its end, and the autosave stays paused whenever the
// loop turns. The export's thread waits at the write of its file until the timer has fired (an
// export that held the windows' thread would wait in vain, and fail the test by the time limit).
TEST_F(UserDataExport, TheEventLoopTurnsWhileTheExportIsMade)
{
    AddExportedUser(tree, {12, 5, 2, 2});
    std::atomic<bool> fired = false;
    int pauseDepthWhenFired = -1;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        pauseDepthWhenFired = test.shell.pauseDepth;
        fired = true;
    });
    std::atomic<bool> waitedInVain = false;
    const TFileFaultCheck before = SetFileFaultCheck([&](TFileStep step, const QString &) {
        if (step != TFileStep::Write)
            return OperationResult::success();
        QElapsedTimer waited;
        waited.start();
        while (!fired && waited.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        waitedInVain = !fired;
        return OperationResult::success();
    });
    const QString file = root.filePath(QStringLiteral("Export.xml"));
    FakeProgress progress;
    timer.start();
    const OperationResult written = MakeExportBackupFileAside(tree, file, progress);
    timer.stop();
    SetFileFaultCheck(before);

    EXPECT_TRUE(written) << written.message.toStdString();
    EXPECT_FALSE(waitedInVain);
    EXPECT_EQ(pauseDepthWhenFired, 1);
    EXPECT_EQ(test.shell.pauseDepth, 0);
    const QString whole = root.filePath(QStringLiteral("Whole.xml"));
    ASSERT_TRUE(MakeExportBackupFile(tree, whole));
    EXPECT_EQ(FileBytes(file), FileBytes(whole));
}

} // namespace
